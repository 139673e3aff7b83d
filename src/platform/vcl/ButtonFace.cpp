/*
 * Paints a button's bevelled face and reports where its contents belong. One rectangle is threaded
 * through the work: it starts as the client area, is filled, and shrinks with each ring, so the
 * focus rectangle and the returned area follow from what was drawn before. The canvas's pen and
 * brush keep the settings made here.
 */
#include "platform/vcl/ButtonFace.h"

#include "platform/vcl/Canvas.h"

#include <algorithm>

namespace vcl {

void Frame3D(TCanvas& canvas, win::RECT& r, TColor topColor, TColor bottomColor, int width)
{
    // Drawn with the canvas's pen, so that the canvas reports the change;
    // the pen is left one pixel wide in the bottom colour.
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(psSolid);
    for (int ring = 0; ring < width; ++ring) {
        // Polyline leaves out its last point. For a rectangle from 0 to 10 the top line stops
        // short of (9, 0), which the lower one starts with, and the lower one aims at (-1, 9) so
        // that (0, 9) is still painted.
        const int right = r.right - 1, bottom = r.bottom - 1;
        const win::POINT top[] = {{r.left, bottom}, {r.left, r.top}, {right, r.top}};
        const win::POINT lower[] = {{right, r.top}, {right, bottom}, {r.left - 1, bottom}};
        canvas.Pen()->SetColor(topColor);
        canvas.Polyline(top);
        canvas.Pen()->SetColor(bottomColor);
        canvas.Polyline(lower);
        win::InflateRect(&r, -1, -1);
    }
}

win::RECT DrawButtonFace(TCanvas& canvas, const win::RECT& client, int bevelWidth, TButtonStyle style,
                         bool isRounded, bool isDown, bool isFocused)
{
    win::RECT r = client;
    const int bevel = std::max(bevelWidth, 1);
    canvas.Brush()->SetColor(clBtnFace);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(r);
    if (style == bsWin31) {
        // A black border, its corners left out when rounded, around a bevel.
        canvas.Pen()->SetColor(clWindowFrame);
        canvas.Pen()->SetWidth(1);
        canvas.Pen()->SetStyle(psSolid);
        const int c = isRounded ? 1 : 0;
        canvas.MoveTo(r.left + c, r.top);
        canvas.LineTo(r.right - c, r.top);
        canvas.MoveTo(r.left + c, r.bottom - 1);
        canvas.LineTo(r.right - c, r.bottom - 1);
        canvas.MoveTo(r.left, r.top + c);
        canvas.LineTo(r.left, r.bottom - c);
        canvas.MoveTo(r.right - 1, r.top + c);
        canvas.LineTo(r.right - 1, r.bottom - c);
        win::InflateRect(&r, -1, -1);
        if (isDown)
            Frame3D(canvas, r, clBtnShadow, clBtnFace, bevel);
        else
            Frame3D(canvas, r, clBtnHighlight, clBtnShadow, bevel);
    } else if (isDown) {
        Frame3D(canvas, r, clWindowFrame, clBtnHighlight, 1);
        // The outer ring counts towards the bevel, so a bevel of 1 draws no ring here.
        Frame3D(canvas, r, clBtnShadow, clBtnFace, bevel - 1);
    } else {
        Frame3D(canvas, r, clBtnHighlight, clWindowFrame, 1);
        Frame3D(canvas, r, clBtnFace, clBtnShadow, bevel - 1);
    }
    if (isFocused) {
        // Taken from r before the shift below: the focus rectangle stays put while the contents
        // move.
        win::RECT focus = r;
        win::InflateRect(&focus, -1, -1);
        canvas.DrawFocusRect(focus);
    }
    if (isDown)
        win::OffsetRect(&r, 1, 1);
    return r;
}

} // namespace vcl
