/*
 * Paints markers on a canvas in box coordinates, as a small framed square or as an arrow, chosen
 * by the angle. Drawing by index first asks MarkerPos for the point, so PictureView must already
 * describe the picture on show. Taking back a highlight either paints the normal look over it or,
 * with markers hidden, rebuilds that patch from the picture bitmap.
 */
#include "viewer/MarkerDrawing.h"

#include "data/ArrowHead.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Canvas.h"

#include "platform/gdi/GdiConstants.h"

#include <cmath>
#include <numbers>

namespace zafirel {

namespace {

constexpr int kShaftStart = 10;
constexpr int kShaftEnd = 20;
// Half the side of the square a marker covers.
constexpr int kPointMarkerReach = 3;
constexpr int kDirectedMarkerReach = 20;

void DrawPointMarker(vcl::TCanvas& canvas, int x, int y, bool selected, bool transparent)
{
    // Right and bottom edges are exclusive, so the marker is 5 x 5 pixels. Frame3D shrinks r by
    // its 1 pixel frame, which leaves the inner 3 x 3 for the fill.
    win::RECT r{x - 2, y - 2, x + 3, y + 3};
    if (selected)
        vcl::Frame3D(canvas, r, vcl::clBlack, vcl::clWhite, 1);
    else
        vcl::Frame3D(canvas, r, vcl::clWhite, vcl::clBlack, 1);
    if (transparent)
        return;
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(selected ? vcl::clRed : vcl::clLime);
    canvas.FillRect(r);
}

void DrawDirectedMarker(vcl::TCanvas& canvas, int x, int y, int16_t angle, bool selected)
{
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(selected ? vcl::clRed : vcl::clLime);
    canvas.Pen()->SetColor(selected ? vcl::clSilver : vcl::clBlack);
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // Box y grows downwards, so the sine is subtracted: at 90 degrees a marker at (100, 100) has
    // its shaft from (100, 90) to (100, 80).
    canvas.MoveTo(RoundHalfEven(x + kShaftStart * c), RoundHalfEven(y - kShaftStart * s));
    canvas.LineTo(RoundHalfEven(x + kShaftEnd * c), RoundHalfEven(y - kShaftEnd * s));
    TArrowHead head;
    ArrowHead(head, static_cast<int16_t>(x), static_cast<int16_t>(y), angle, kArrowSpread, kArrowLength);
    canvas.Polygon(head);
}

bool IsFrameReference(int16_t x, int16_t y)
{
    // The sum is cut to 16 bits first: above 32767 it wraps to a negative value.
    return static_cast<int16_t>(x + y) >= kFrameReference;
}

// The marker's point on the box, unless it has none.
bool MarkerPoint(int16_t index, int16_t& x, int16_t& y, int16_t& angle)
{
    return MarkerPos(index, x, y, angle) && !IsFrameReference(x, y);
}

} // namespace

void DrawMarkerAt(vcl::TCanvas& canvas, int x, int y, int16_t angle, bool selected, bool transparent)
{
    if (angle == kPointMarkerAngle)
        DrawPointMarker(canvas, x, y, selected, transparent);
    else
        DrawDirectedMarker(canvas, x, y, angle, selected);
}

void DrawMarker(vcl::TCanvas& canvas, bool selected, int16_t index, bool transparent)
{
    int16_t x = 0, y = 0, angle = 0;
    if (MarkerPoint(index, x, y, angle))
        DrawMarkerAt(canvas, x, y, angle, selected, transparent);
}

void UnhighlightMarker(vcl::TCanvas& canvas, int16_t index, const TMarkerOptions& options, vcl::TBitmap& picture)
{
    if (!options.Hidden) {
        DrawMarker(canvas, false, index, options.Transparent);
        return;
    }
    int16_t x = 0, y = 0, angle = 0;
    if (!MarkerPoint(index, x, y, angle))
        return;
    const int r = angle == kPointMarkerAngle ? kPointMarkerReach : kDirectedMarkerReach;
    const int side = 2 * r + 1;
    // A fresh bitmap is white, as the margins around a centred picture are.
    vcl::TBitmap square;
    square.SetSize(side, side);
    const TPictureView& view = PictureView;
    // Pixel (0, 0) of the square stands for box point (x - r, y - r). With x 100, r 3, no offset
    // and ScrollX 40 the picture goes to -137, so the square begins with picture column 137, the
    // one at box column 97.
    square.Canvas()->Draw(-(x - r) + view.OffsetX - view.ScrollX, -(y - r) + view.OffsetY - view.ScrollY, &picture);
    const vcl::TCopyMode oldMode = canvas.CopyMode();
    // CopyRect works in the canvas's copy mode, so a plain copy is set for it and the caller's
    // mode put back.
    canvas.SetCopyMode(win::SRCCOPY);
    canvas.CopyRect({x - r, y - r, x - r + side, y - r + side}, *square.Canvas(), {0, 0, side, side});
    canvas.SetCopyMode(oldMode);
}

} // namespace zafirel
