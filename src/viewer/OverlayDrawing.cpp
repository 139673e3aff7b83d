/*
 * Walks the loaded label record's overlay entries in order and paints those whose type letter it
 * knows. Positions, ellipse radii and bracket lengths follow the picture's scale on each axis,
 * while text size and stroke length depend on the zoom. The entries share one canvas, so the
 * helpers set brush and pen style back to solid after changing them. LabelHeader and PictureView
 * must belong to the same picture when drawing starts.
 */
#include "viewer/OverlayDrawing.h"

#include "data/ArrowHead.h"
#include "data/LabelRecord.h"
#include "data/OverlayEntries.h"
#include "data/PictureView.h"

#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zafirel {

namespace {

constexpr int kFixedTextPoints = 9;
constexpr int kArialFromPoints = 8;

// Reference lengths to shown pixels.
struct TOverlayScale {
    double X = 0;
    double Y = 0;
    int ScaleX(int v) const { return RoundHalfEven(X * v); }
    int ScaleY(int v) const { return RoundHalfEven(Y * v); }
};

vcl::TPenStyle StrokePenStyle(uint8_t style)
{
    switch (style) {
    case 1: return vcl::psDash;
    case 2: return vcl::psDot;
    case 3: return vcl::psDashDot;
    case 4: return vcl::psDashDotDot;
    default: return vcl::psSolid;
    }
}

void DrawText(vcl::TCanvas& canvas, const TOverlayEntry& e, int x, int y, int16_t zoom)
{
    const TOverlayTextStyle style = OverlayTextStyle(e.Text, zoom);
    vcl::TFont& font = *canvas.Font();
    font.SetName(style.FontName);
    font.SetSize(style.Points);
    font.SetStyle(style.Bold ? vcl::TFontStyles{vcl::fsBold} : vcl::TFontStyles{});
    // A clear brush writes the letters without a background box, so the picture shows between
    // them.
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.TextOut(x, y, style.Text);
    canvas.Brush()->SetStyle(vcl::bsSolid);
}

void DrawEllipse(vcl::TCanvas& canvas, const TOverlayEntry& e, int x, int y, const TOverlayScale& scale)
{
    const int rx = scale.ScaleX(e.RadiusX), ry = scale.ScaleY(e.RadiusY);
    canvas.Pen()->SetColor(vcl::clBlack);
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Ellipse(x - rx, y - ry, x + rx, y + ry);
    canvas.Brush()->SetStyle(vcl::bsSolid);
}

// The stroke's length follows the zoom, not the reference size.
void DrawStroke(vcl::TCanvas& canvas, const TOverlayEntry& e, int x, int y, int16_t zoom)
{
    const double a = e.Angle * std::numbers::pi / 180.0;
    // A length of 40 at zoom 150 gives 60 pixels, whatever the angle.
    const double length = e.Length * static_cast<double>(zoom) / 100.0;
    canvas.Pen()->SetColor(vcl::clBlack);
    canvas.Pen()->SetStyle(StrokePenStyle(e.PenStyle));
    canvas.MoveTo(x, y);
    canvas.LineTo(RoundHalfEven(x + std::cos(a) * length), RoundHalfEven(y - std::sin(a) * length));
    // Ellipses and brackets set no pen style of their own and would otherwise take over the
    // dashes.
    canvas.Pen()->SetStyle(vcl::psSolid);
}

void DrawBracket(vcl::TCanvas& canvas, const TOverlayEntry& e, int x, int y, const TOverlayScale& scale)
{
    const bool vertical = e.Type == 'L' || e.Type == 'R';
    // The length is measured along the bracket: down for L and R, across for T and B.
    const int n = vertical ? scale.ScaleY(e.Length) : scale.ScaleX(e.Length);
    std::array<win::POINT, 4> p;
    switch (e.Type) {
    // An L with n 20 at (10, 50) runs through (13, 50), (10, 53), (10, 66) and (14, 70): a
    // straight side with both ends bent right. R mirrors it.
    case 'L': p = {{{x + 3, y}, {x, y + 3}, {x, y + n - 4}, {x + 4, y + n}}}; break;
    case 'R': p = {{{x - 3, y}, {x, y + 3}, {x, y + n - 4}, {x - 4, y + n}}}; break;
    case 'T': p = {{{x, y + 3}, {x + 3, y}, {x + n - 4, y}, {x + n, y + 4}}}; break;
    default: p = {{{x, y - 3}, {x + 3, y}, {x + n - 4, y}, {x + n, y - 4}}}; break;
    }
    canvas.Pen()->SetColor(vcl::clSilver);
    canvas.Polyline(p);
}

} // namespace

TOverlayTextStyle OverlayTextStyle(std::string_view text, int16_t zoom)
{
    TOverlayTextStyle style;
    // Calling front() on an empty view is undefined, so an empty text gets a sign that matches no
    // case.
    const char sign = text.empty() ? '\0' : text.front();
    if (sign == '#' || sign == '&') {
        style.Points = kFixedTextPoints;
        style.Bold = sign == '#';
        text.remove_prefix(1);
    } else {
        // 9 at 180 to 200 %, one point less for every 25 % below.
        style.Points = std::max(1, kFixedTextPoints - (200 - zoom) / 25);
        style.Bold = sign == '$';
        if (style.Bold)
            text.remove_prefix(1);
    }
    // Text still points into the caller's characters, so the style must not outlive them.
    style.Text = text;
    // Zoom 150 gives 9 - 2 = 7 points and so Small Fonts; zoom 175 gives 8 and Arial.
    style.FontName = style.Points < kArialFromPoints ? "Small Fonts" : "Arial";
    return style;
}

void DrawOverlay(vcl::TCanvas& canvas, int16_t zoom, int16_t originX, int16_t originY)
{
    if (LabelHeader.RefWidth == 0 || LabelHeader.RefHeight == 0)
        return;
    // A picture 600 wide over a reference width of 400 scales x by 1.5: an entry at 100 lands 150
    // right of the origin.
    const TOverlayScale scale{static_cast<double>(PictureView.PicWidth) / LabelHeader.RefWidth,
                              static_cast<double>(PictureView.PicHeight) / LabelHeader.RefHeight};
    int32_t position = OverlayStart();
    TOverlayEntry e;
    while (NextOverlayEntry(position, e)) {
        const int x = originX + scale.ScaleX(e.X);
        const int y = originY + scale.ScaleY(e.Y);
        switch (e.Type) {
        case 't': DrawText(canvas, e, x, y, zoom); break;
        case 'c': DrawEllipse(canvas, e, x, y, scale); break;
        case 's': DrawStroke(canvas, e, x, y, zoom); break;
        case 'L':
        case 'R':
        case 'T':
        case 'B': DrawBracket(canvas, e, x, y, scale); break;
        default: break;
        }
    }
}

} // namespace zafirel
