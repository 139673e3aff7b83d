#pragma once
// A hidden window of the class library's own, for messages that belong to
// no control (timer ticks). Made when first asked for, and again when the
// window manager has started over.

#include "platform/user/UserTypes.h"

#include <functional>

namespace vcl {

using TUtilityHandler = std::function<win::LRESULT(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)>;

// The window; its messages go to the handler installed for each message
// number (others get the default handling).
win::HWND UtilityWindow();
void SetUtilityHandler(win::UINT msg, TUtilityHandler handler);

} // namespace vcl
