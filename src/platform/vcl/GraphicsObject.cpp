#include "platform/vcl/GraphicsObject.h"

#include "platform/gdi/Objects.h"

namespace vcl {

TGraphicsObject::~TGraphicsObject()
{
    if (handle_)
        win::DeleteObject(handle_);
}

win::HGDIOBJ TGraphicsObject::ObjectHandle()
{
    if (!handle_)
        handle_ = CreateHandle();
    return handle_;
}

void TGraphicsObject::HandleChanged()
{
    // A DC that still has the old object selected keeps it until it lets go.
    if (handle_) {
        win::DeleteObject(handle_);
        handle_ = nullptr;
    }
    Changed();
}

void TGraphicsObject::Changed()
{
    if (OnChange)
        OnChange(this);
}

} // namespace vcl
