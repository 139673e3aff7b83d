/*
 * Paints a windowed control by lending the paint DC to its canvas while the virtual Paint runs.
 */
#include "platform/vcl/CustomControl.h"

namespace vcl {

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>(this))
{
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(win::HDC dc)
{
    canvas_->PaintOn(dc, [this] { Paint(); });
}

} // namespace vcl
