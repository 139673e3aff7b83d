/*
 * Draws the marks that a backslash and a letter stand for in legend text, as lines, rectangles and
 * ellipses. DrawSign picks the mark by its letter and places it from the pen position and the
 * row's top; marks that belong to the character before them measure that character back from the
 * pen. Signs with a width of their own move the pen to their right edge and then call
 * LegendUnderline, which works from RunStartX to the pen, so the pen has to be moved first. The
 * text colour comes from the shared Markup() state.
 */
#include "legend/CanvasText.h"
#include "legend/LayoutScan.h"
#include "legend/LegendMarks.h"
#include "legend/LegendView.h"
#include "legend/MarkupState.h"
#include "legend/Positions.h"

#include "platform/vcl/Canvas.h"

namespace legend {

namespace {

// Codes above 127 are kept as uint8_t so that they compare equal to text bytes; a signed char
// would make them negative.
constexpr uint8_t kOverline = 175;
constexpr uint8_t kShortOverline = 172;
constexpr uint8_t kRightArrow = 187;
constexpr uint8_t kLeftArrow = 171;

// Leaves the pen at the end of the line, so the signs below put it back with MoveTo before they
// underline.
void Line(vcl::TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// A 2 x 2 dot with its top left corner at (x, y).
void Dot(vcl::TCanvas& canvas, vcl::TColor color, int x, int y)
{
    canvas.Pen()->SetColor(color);
    canvas.Rectangle(x, y, x + 2, y + 2);
}

// The width of the character a mark belongs to: the byte before its backslash.
int WidthBefore(TRowContext& row, int backslash)
{
    // A mark that opens the line has no character before it on this row; the byte there would
    // belong to the line above. Width 0 then places the mark at the pen itself.
    if (backslash <= row.Line.First)
        return 0;
    return ByteWidth(row.Canvas, TextByte(row.V(), backslash - 1));
}

// Half the size of the male and female signs, odd.
int SignSize(const TLegend& view)
{
    return FemaleSignWidth(view);
}

// Two level lines with a hat above them. It starts at RunStartX, not at the pen, and taking 2 off
// n leaves a pixel free at either side. With s = 10 and a width of 12, x2 is 22 and n is 10: the
// lines run from 11 to 21 and the hat peaks at x = 16, 5 pixels above yt.
void DrawCorresponds(TRowContext& row)
{
    TLegend& view = row.V();
    vcl::TCanvas& canvas = row.Canvas;
    canvas.Pen()->SetColor(Markup().CurrentColor);
    const int s = row.RunStartX;
    int n = CorrespondsSignWidth(canvas);
    const int x2 = s + n;
    n -= 2;
    const int yy = row.Y + view.Ascent - view.Descent;
    Line(canvas, s + 1, yy, x2 - 1, yy);
    Line(canvas, s + 1, yy - 2, x2 - 1, yy - 2);
    const int yt = yy - 4;
    const win::POINT hat[] = {{s + 1, yt}, {s + n / 2 + 1, yt - n / 2}, {x2 - 1, yt + 1}};
    canvas.Polyline(hat);
    canvas.MoveTo(x2, row.Y);
    LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
}

// The male sign: a circle on the base line with an arrow to the upper right.
void DrawMale(TRowContext& row)
{
    TLegend& view = row.V();
    vcl::TCanvas& canvas = row.Canvas;
    canvas.Pen()->SetColor(Markup().CurrentColor);
    const int x = canvas.PenPos().x;
    const int yb = row.Y + view.Ascent;
    const int n = SignSize(view);
    canvas.Ellipse(x, yb - n, x + n, yb);
    // Offsets are fractions of the circle's diameter, so the arrow grows with the sign. With n =
    // 9, 0.85 gives 8 and 1.45 gives 13: the shaft runs from (x + 8, yb - 8) to (x + 13, yb - 13),
    // and both barbs are 5 long.
    const auto r = [n](double f) { return static_cast<int>(RoundHalfEven(n * f)); };
    const win::POINT arrow[] = {{x + r(0.85), yb - r(0.85)}, {x + r(1.45), yb - r(1.45)}, {x + r(1.45), yb - r(0.85)}};
    canvas.Polyline(arrow);
    Line(canvas, x + r(1.45), yb - r(1.45), x + r(0.85), yb - r(1.45));
    canvas.MoveTo(x + r(1.45), row.Y);
    LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
}

// The female sign: a circle with a cross under it.
void DrawFemale(TRowContext& row)
{
    TLegend& view = row.V();
    vcl::TCanvas& canvas = row.Canvas;
    canvas.Pen()->SetColor(Markup().CurrentColor);
    const int x = canvas.PenPos().x;
    const int n = SignSize(view);
    const int y1 = row.Y + view.TextHeight - view.Ascent;
    canvas.Ellipse(x, y1, x + n, y1 + n);
    // An odd n makes n / 2 the middle column: with n = 9 the stem stands at x + 4, from y1 + 9 to
    // y1 + 18, and the cross bar lies at y1 + 13.
    Line(canvas, x + n / 2, y1 + n, x + n / 2, y1 + 2 * n);
    Line(canvas, x, y1 + n + n / 2, x + n, y1 + n + n / 2);
    canvas.MoveTo(x + n, row.Y);
    LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
}

} // namespace

// Returns false for a letter that is no drawn sign, with nothing drawn and the pen unmoved, so the
// caller can treat it otherwise. The pen position is read once at the start because the drawing
// calls below move the pen.
bool DrawSign(TRowContext& row, uint8_t letter, int backslash)
{
    TLegend& view = row.V();
    vcl::TCanvas& canvas = row.Canvas;
    const win::POINT pen = canvas.PenPos();
    const int y = row.Y;
    const vcl::TColor color = Markup().CurrentColor;
    switch (letter) {
    case '.':
        // Centred under the character: with the pen at 100 and a width of 9 the character covers
        // 91 to 99, and the dot covers 95 and 96.
        Dot(canvas, vcl::clGray, pen.x - WidthBefore(row, backslash) / 2 - 1, y + view.Ascent + 1);
        break;
    case '\'':
        Dot(canvas, color, pen.x - WidthBefore(row, backslash) / 2 - 1, y + 1);
        break;
    case ':':
        // Sits on the boundary between two characters, one pixel to each side of the pen, so no
        // width is measured.
        Dot(canvas, vcl::clGray, pen.x - 1, y + view.Ascent + 1);
        break;
    case '/':
        canvas.Pen()->SetColor(vcl::clGray);
        // Rectangles leave out their right and bottom edges, so this is a rule one pixel wide. It
        // takes up that pixel, and the pen moves on by one.
        canvas.Rectangle(pen.x, y + 1, pen.x + 1, y + view.TextHeight - 1);
        canvas.MoveTo(pen.x + 1, y);
        LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
        break;
    case 'z':
        // Steps back half a character width, so that what follows is drawn closer; a CharWidth of
        // 7 gives 3 pixels.
        canvas.MoveTo(pen.x - view.CharWidth / 2, pen.y);
        LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
        break;
    case kOverline: {
        const int w = WidthBefore(row, backslash);
        canvas.Pen()->SetColor(color);
        canvas.Rectangle(pen.x - w, y + 1, pen.x, y + 2);
        canvas.MoveTo(pen.x, pen.y);
        break;
    }
    case kShortOverline: {
        const int w = WidthBefore(row, backslash);
        canvas.Pen()->SetColor(color);
        // Two pixels shorter at each end than the full overline: with the pen at 100 and w = 9 it
        // covers 93 to 97 instead of 91 to 99.
        canvas.Rectangle(pen.x - w + 2, y + 1, pen.x - 2, y + 2);
        canvas.MoveTo(pen.x, pen.y);
        break;
    }
    case '+': {
        const int w = WidthBefore(row, backslash);
        const int left = pen.x - w + 2;
        const int right = pen.x - 2;
        // With the pen at 100 and w = 10, left is 92, right 98 and xm 95: the bar covers 92 to 97
        // and the upright fills column 94, three pixels high.
        const int xm = (right - left) / 2 + left;
        canvas.Pen()->SetColor(color);
        canvas.Rectangle(left, y + 2, right, y + 3);
        canvas.Rectangle(xm - 1, y + 1, xm, y + 4);
        canvas.MoveTo(pen.x, pen.y);
        break;
    }
    case kRightArrow: {
        const int w = WidthBefore(row, backslash);
        canvas.Pen()->SetColor(color);
        canvas.MoveTo(pen.x - w, y + 1);
        canvas.LineTo(pen.x, y + 1);
        // The first barb goes on from the tip; the second needs a new start there, hence Line.
        canvas.LineTo(pen.x - 2, y);
        Line(canvas, pen.x, y + 1, pen.x - 2, y + 3);
        break;
    }
    case kLeftArrow: {
        const int w = WidthBefore(row, backslash);
        canvas.Pen()->SetColor(color);
        canvas.MoveTo(pen.x, y + 1);
        canvas.LineTo(pen.x - w, y + 1);
        canvas.LineTo(pen.x - w + 2, y);
        Line(canvas, pen.x - w, y + 1, pen.x - w + 2, y + 3);
        break;
    }
    case '=':
        DrawCorresponds(row);
        break;
    case 'm':
        DrawMale(row);
        break;
    case 'w':
        DrawFemale(row);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace legend
