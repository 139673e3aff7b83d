/*
 * Shows a picture and keeps the control in step with it. The setters for stretching, centring and
 * transparency record a flag and ask for a repaint. Changes inside picture_ arrive through its
 * OnChange, hooked up in the constructor, and PictureChanged then resizes for AutoSize and
 * repaints. Paint takes its rectangle from DestRect and chooses plain or colour-keyed drawing.
 */
#include "platform/vcl/Image.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonPropertySetter.h"
#include "platform/vcl/Canvas.h"

namespace vcl {

TImage::TImage(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage()
{
    // The handler captures this, so it is unhooked before picture_ is destroyed and cannot call
    // into a control that is going away.
    picture_.OnChange = nullptr;
}

void TImage::PictureChanged()
{
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

void TImage::SetStretch(bool stretch)
{
    if (SetIfChanged(stretch_, stretch))
        Invalidate();
}

void TImage::SetCenter(bool center)
{
    if (SetIfChanged(center_, center))
        Invalidate();
}

void TImage::SetTransparent(bool transparent)
{
    if (SetIfChanged(transparent_, transparent))
        Invalidate();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_)
        PictureChanged();
}

win::RECT TImage::DestRect() const
{
    const int w = picture_.Width();
    const int h = picture_.Height();
    if (stretch_)
        return {0, 0, Width(), Height()};
    if (center_) {
        // A 32-pixel picture in a 105-pixel control starts at 73 / 2 = 36. A larger picture gives
        // a negative start, so it overhangs on both sides.
        const int x = (Width() - w) / 2;
        const int y = (Height() - h) / 2;
        return {x, y, x + w, y + h};
    }
    return {0, 0, w, h};
}

void TImage::Paint()
{
    TGraphic* graphic = picture_.Graphic();
    if (!graphic || graphic->Empty())
        return;
    TCanvas& canvas = *Canvas();
    const win::RECT dest = DestRect();
    auto* bitmap = dynamic_cast<TBitmap*>(graphic);
    if (!transparent_ || !bitmap) {
        canvas.StretchDraw(dest, graphic);
        return;
    }
    const TColor key = bitmap->Canvas()->Pixels(0, bitmap->Height() - 1);
    const int w = dest.right - dest.left;
    const int h = dest.bottom - dest.top;
    if (w == bitmap->Width() && h == bitmap->Height()) {
        DrawTransparentCell(canvas, dest.left, dest.top, *bitmap, {0, 0, w, h}, key);
        return;
    }
    if (w <= 0 || h <= 0)
        return;
    // Scaled first into a bitmap of the target size, so that the keyed drawing works pixel for
    // pixel.
    TBitmap stretched;
    stretched.SetSize(w, h);
    stretched.Canvas()->StretchDraw({0, 0, w, h}, bitmap);
    DrawTransparentCell(canvas, dest.left, dest.top, stretched, {0, 0, w, h}, key);
}

} // namespace vcl
