/*
 * Hands the painting to OnPaint, setting the canvas's font and brush colour anew before each run.
 */
#include "platform/vcl/PaintBox.h"

namespace vcl {

TPaintBox::TPaintBox(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint()
{
    Canvas()->SetFont(*Font());
    Canvas()->Brush()->SetColor(Color());
    if (TNotifyEvent handler = OnPaint)
        handler(this);
}

} // namespace vcl
