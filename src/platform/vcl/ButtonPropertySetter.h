#pragma once
// The setters of the buttons and the other small controls store a value
// and repaint only when it changed.

namespace vcl {

// Stores value in field; true when that changed it.
template <class T>
bool SetIfChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace vcl
