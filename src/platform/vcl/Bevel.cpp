/*
 * Paints a two-colour frame or line with one-pixel pen strokes. Paint picks the dark and light
 * colours from the style, then hands the coordinates of the current shape to BevelRect or
 * BevelLine, which set the pen colour before drawing. Changing the shape or style only requests a
 * repaint.
 */
#include "platform/vcl/Bevel.h"

#include "platform/vcl/ButtonPropertySetter.h"

#include <utility>

namespace vcl {

namespace {

// Left and top edges in first, right and bottom ones in second; the
// bottom-left corner takes first, the top-right one second.
void BevelRect(TCanvas& canvas, const win::RECT& r, TColor first, TColor second)
{
    // The two strokes share both end corners. The corner colours rely on Polyline leaving out its
    // last point; otherwise the second stroke would also take the bottom-left corner.
    const win::POINT upper[] = {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}};
    const win::POINT lower[] = {{r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    canvas.Pen()->SetColor(first);
    canvas.Polyline(upper);
    canvas.Pen()->SetColor(second);
    canvas.Polyline(lower);
}

void BevelLine(TCanvas& canvas, TColor color, int x1, int y1, int x2, int y2)
{
    canvas.Pen()->SetColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace

TBevel::TBevel(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    // Setting the value it already has causes no repaint.
    if (SetIfChanged(shape_, shape))
        Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (SetIfChanged(style_, style))
        Invalidate();
}

void TBevel::Paint()
{
    TCanvas& canvas = *Canvas();
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(psSolid);
    TColor dark = clBtnShadow;
    TColor light = clBtnHighlight;
    // Swapping once here turns every shape below from lowered to raised.
    if (style_ == bsRaised)
        std::swap(dark, light);
    const int w = Width();
    const int h = Height();
    switch (shape_) {
    case bsBox:
        // The last pixel is at w - 1: a width of 50 puts the right edge at 49.
        BevelRect(canvas, {0, 0, w - 1, h - 1}, dark, light);
        break;
    case bsFrame:
        // Two rings a pixel apart: the groove (or ridge) of an etched frame.
        BevelRect(canvas, {1, 1, w - 1, h - 1}, light, light);
        // Drawn second, so dark wins where the rings cross: at 50 by 50 that is (1, 48) and (48,
        // 1).
        BevelRect(canvas, {0, 0, w - 2, h - 2}, dark, dark);
        break;
    case bsTopLine:
        // Ending at w covers column w - 1 even when a line leaves out its end point.
        BevelLine(canvas, dark, 0, 0, w, 0);
        BevelLine(canvas, light, 0, 1, w, 1);
        break;
    case bsBottomLine:
        BevelLine(canvas, dark, 0, h - 2, w, h - 2);
        BevelLine(canvas, light, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        BevelLine(canvas, dark, 0, 0, 0, h);
        BevelLine(canvas, light, 1, 0, 1, h);
        break;
    case bsRightLine:
        BevelLine(canvas, dark, w - 2, 0, w - 2, h);
        BevelLine(canvas, light, w - 1, 0, w - 1, h);
        break;
    }
}

} // namespace vcl
