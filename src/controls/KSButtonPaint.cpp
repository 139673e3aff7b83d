#include "controls/KSButtonPaint.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Canvas.h"

#include <algorithm>

namespace zafirel {

namespace {

enum GlyphColumn { kUpColumn = 0, kDownColumn = 1, kDisabledColumn = 2 };

struct FrameColors {
    vcl::TColor first;  // left and top
    vcl::TColor second; // right and bottom
    bool dotted = false;
};

FrameColors ChooseFrame(const TKSButtonLook& look, vcl::TColor light, vcl::TColor dark)
{
    const bool ownColors = look.Margin >= 0;
    if (!look.Enabled)
        return ownColors ? FrameColors{dark, light} : FrameColors{vcl::clSilver, vcl::clSilver, true};
    if (!ownColors)
        return {look.BackColor, look.BackColor};
    const bool sunken = look.Pressed || (look.Down && look.GroupIndex > 0);
    return sunken ? FrameColors{dark, light} : FrameColors{light, dark};
}

// The class library's 3-D frame drawn with a dotted pen, which it does not
// offer: the same edges, the gaps in the background colour.
void DottedFrame(vcl::TCanvas& canvas, const win::RECT& r, vcl::TColor color)
{
    const int right = r.right - 1, bottom = r.bottom - 1;
    const win::POINT top[] = {{r.left, bottom}, {r.left, r.top}, {right, r.top}};
    const win::POINT lower[] = {{right, r.top}, {right, bottom}, {r.left - 1, bottom}};
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(color);
    canvas.Pen()->SetStyle(vcl::psDot);
    canvas.Polyline(top);
    canvas.Polyline(lower);
    canvas.Pen()->SetStyle(vcl::psSolid);
}

bool Covers(const win::RECT& outer, const win::RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

TKSButtonCell KSButtonCell(const TKSButtonLook& look)
{
    const bool hasGlyph = look.Glyph && !look.Glyph->Empty();
    const int glyphWidth = hasGlyph ? look.Glyph->Width() : 0;
    const int glyphHeight = hasGlyph ? look.Glyph->Height() : 0;
    const int numGlyphs = std::max(look.NumGlyphs, 1);
    const int cellWidth = glyphWidth / numGlyphs;
    const int cellHeight = look.NumRows > 1 ? glyphHeight / look.NumRows : glyphHeight;

    int64_t rowTop = look.AktRow > 1 ? int64_t{cellHeight} * (look.AktRow - 1) : 0;
    const int column = !look.Enabled ? kDisabledColumn : look.Down ? kDownColumn : kUpColumn;
    int64_t srcLeft = int64_t{column} * cellWidth;
    int shiftX = 0, shiftY = 0;
    if (look.Pressed) {
        shiftX = look.RightDownX;
        shiftY = look.RightDownY;
        if (numGlyphs > 1)
            srcLeft += cellWidth;
    }
    // A cell the glyph does not have (a state or row beyond its grid) would
    // be cut from outside the bitmap: the first column or row stands in.
    if (srcLeft + cellWidth > glyphWidth)
        srcLeft = 0;
    if (rowTop + cellHeight > glyphHeight)
        rowTop = 0;

    TKSButtonCell cell;
    const int x = look.Width / 2 - cellWidth / 2 + shiftX;
    const int y = look.Height / 2 - cellHeight / 2 + shiftY;
    cell.Dest = {x, y, x + cellWidth, y + cellHeight};
    const int left = static_cast<int>(srcLeft), top = static_cast<int>(rowTop);
    cell.Source = {left, top, left + cellWidth, top + cellHeight};
    // The face shows wherever the glyph leaves the inside of the frame
    // uncovered, also beside a glyph shifted while pressed, which would
    // otherwise leave a line of what was painted before.
    cell.FillFace = !Covers(cell.Dest, {1, 1, look.Width - 1, look.Height - 1});
    return cell;
}

void PaintKSButton(vcl::TCanvas& canvas, const TKSButtonLook& look)
{
    const TKSButtonCell cell = KSButtonCell(look);
    const vcl::TColor face = look.ParentBackground.value_or(look.BackColor);
    const vcl::TColor light = look.ParentBackground.value_or(look.BorderColorLT);
    const vcl::TColor dark = look.ParentBackground.value_or(look.BorderColorRB);

    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(face);
    if (cell.FillFace)
        canvas.FillRect({1, 1, look.Width - 1, look.Height - 1});

    const FrameColors frame = ChooseFrame(look, light, dark);
    win::RECT r{0, 0, look.Width, look.Height};
    if (frame.dotted)
        DottedFrame(canvas, r, frame.first);
    else
        vcl::Frame3D(canvas, r, frame.first, frame.second, 1);

    if (cell.Source.Width() <= 0 || cell.Source.Height() <= 0)
        return;
    if (look.TransparentColor == look.BackColor) {
        canvas.CopyRect(cell.Dest, *look.Glyph->Canvas(), cell.Source);
    } else {
        canvas.Brush()->SetColor(face);
        canvas.BrushCopy(cell.Dest, *look.Glyph, cell.Source, look.TransparentColor);
    }
}

} // namespace zafirel
