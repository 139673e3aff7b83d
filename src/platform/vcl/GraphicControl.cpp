#include "platform/vcl/GraphicControl.h"

#include "platform/user/Messages.h"

namespace vcl {

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TControlCanvas>(this))
{
    SetMessageHandler<&TGraphicControl::WMPaint>(win::WM_PAINT, this);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::BoundsChanged(const win::RECT& old)
{
    // The canvas's origin and clip belong to the old place.
    canvas_->FreeHandle();
    TControl::BoundsChanged(old);
}

void TGraphicControl::WMPaint(TMessage& msg)
{
    // The parent's paint DC, already moved to the control's place.
    if (auto dc = reinterpret_cast<win::HDC>(msg.WParam))
        canvas_->PaintOn(dc, [this] { Paint(); });
}

} // namespace vcl
