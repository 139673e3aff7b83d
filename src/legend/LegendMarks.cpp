/*
 * Draws the marks of a row with pen and brush. DrawMark looks at the letter after the backslash,
 * reads the argument bytes behind it and hands over to one drawing function per kind of mark;
 * letters it does not handle itself go to DrawSign. Positions across come from the row's column
 * edges, heights from Pitch and TextHeight, both set by layout. The functions share the canvas pen
 * and brush, so each sets the pen colour it needs, and those that change the brush put back a
 * background-coloured one.
 */
#include "legend/LegendMarks.h"

#include "legend/LegendView.h"
#include "legend/MarkupState.h"
#include "legend/Positions.h"

#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <array>

namespace legend {

namespace {

// Larger than any column number, so column plus count lies beyond the last column and the rule
// runs to RowWidth.
constexpr int kToRowEnd = 32000;

uint8_t Upper(uint8_t letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<uint8_t>(letter - 32) : letter;
}

// Upper-case letters, digits and most signs draw in the text colour, lower
// case in grey.
void UseRulePen(TRowContext& row, uint8_t letter)
{
    // The test is on the byte value, so digits and signs below 'a' count as upper case. Callers
    // therefore pass the letter as written, before Upper.
    row.Canvas.Pen()->SetColor(letter < 'a' ? row.V().TextColor : GrayLineColor);
}

void Line(vcl::TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void Polyline(vcl::TCanvas& canvas, std::initializer_list<win::POINT> points)
{
    canvas.Polyline(std::span<const win::POINT>(points.begin(), points.size()));
}

// '0' and bytes that are no digit give otherwise, which callers set to the columns or edges left
// in the row.
int CountOf(uint8_t n, int otherwise)
{
    return n >= '1' && n <= '9' ? n - '0' : otherwise;
}

// "\~" X: a rule across the row.
void DrawHeaderRule(TRowContext& row, uint8_t letter)
{
    TLegend& view = row.V();
    UseRulePen(row, letter);
    // Layout calls the same RuleOffset for the header's rule, so both work with one height.
    const int y = row.Y + RuleOffset(view, letter);
    if (row.Paper)
        Line(row.Canvas, view.LeftMargin, y, view.WrapLimit, y);
    else
        Line(row.Canvas, 0, y, row.RowWidth, y);
}

void DrawHatchedBar(TRowContext& row, int x1, int x2, uint8_t digit)
{
    TLegend& view = row.V();
    const int th = view.TextHeight;
    // The digit is the height in tenths of TextHeight, with '0' for the full height. At TextHeight
    // 16, '5' gives 8 pixels and '3' gives 4.8, rounded to 5.
    const int h = digit == '0' ? th : static_cast<int>(RoundHalfEven((digit - '0') * th / 10.0));
    if (x1 >= x2)
        return;
    vcl::TBrush& brush = *row.Canvas.Brush();
    brush.SetStyle(vcl::bsBDiagonal);
    brush.SetColor(Markup().CurrentColor);
    row.Canvas.Rectangle(x1, row.Y + th - h, x2, row.Y + th);
    // Back to solid and the background colour, so that the hatching does not carry over into what
    // is drawn next with this brush.
    brush.SetStyle(vcl::bsSolid);
    brush.SetColor(view.Background);
}

// "\-" X N: a rule, an arrow or a hatched bar across N columns.
void DrawColumnRule(TRowContext& row, uint8_t letter, uint8_t count)
{
    TLegend& view = row.V();
    const int columns = view.Tabs[0];
    const int c = row.Column;
    const int n = count == '-' ? kToRowEnd : CountOf(count, columns - c);
    const int x1 = c > 0 && c <= columns ? row.ColumnEdge(c) : 0;
    // With four columns, column 1 and count '2', the rule runs from edge 1 to edge 3. The extra
    // pixel is there because LineTo leaves out its end point.
    const int x2 = c + n > columns ? row.RowWidth : row.ColumnEdge(c + n) + 1;
    UseRulePen(row, letter);
    const uint8_t x = Upper(letter);
    // A digit in the letter's place means a hatched bar, which works out its own height from the
    // row's top.
    if (x >= '0' && x <= '9') {
        DrawHatchedBar(row, x1, x2, x);
        return;
    }
    const int p = view.Pitch;
    int yy = row.Y;
    if (x == 'Z')
        yy += view.TextHeight / 2;
    else if (x == 'M' || x == 'L' || x == 'R' || x == 'B' || x == 'N')
        yy += p / 2;
    else if (x != 'O')
        yy += p - 1;
    vcl::TPen& pen = *row.Canvas.Pen();
    if (x == 'N') {
        // Yellow on the screen, silver on paper.
        pen.SetColor(vcl::clSilver);
        if (x1 < x2)
            Line(row.Canvas, x1, yy, x2, yy);
        if (!row.Paper)
            pen.SetColor(vcl::clYellow);
    }
    if (x1 < x2)
        Line(row.Canvas, x1, yy, x2, yy);
    // Length of an arrow head's legs, three quarters of a character: a HalfCharWidth of 4 gives 6.
    // 'L' puts the head at the left end, 'R' at the right, 'B' at both.
    const int a = view.HalfCharWidth * 3 / 2;
    if (x == 'L' || x == 'B')
        Polyline(row.Canvas, {{x1 + a, yy - a - 1}, {x1, yy - 1}, {x1 + a + 1, yy + a}});
    if (x == 'R' || x == 'B')
        Polyline(row.Canvas, {{x2 - a, yy - a - 1}, {x2, yy - 1}, {x2 - a - 1, yy + a}});
}

// "\|" X N: vertical rules at N column edges.
void DrawColumnEdges(TRowContext& row, uint8_t letter, uint8_t count)
{
    TLegend& view = row.V();
    const int columns = view.Tabs[0];
    const int c = row.Column;
    if (c > columns)
        return;
    // Edges are counted inclusively: from column 2 of four there are three, 2, 3 and 4. A larger
    // digit is cut to that number.
    const int n = std::min(CountOf(count, columns - c + 1), columns - c + 1);
    UseRulePen(row, letter);
    const uint8_t x = Upper(letter);
    int y1 = row.Y;
    int y2 = row.Y + view.Pitch;
    // 'O' keeps the upper half of the row and 'U' the lower half; other letters draw the full
    // Pitch, so rules on successive rows join up.
    if (x == 'O')
        y2 = row.Y + view.Pitch / 2;
    else if (x == 'U')
        y1 = row.Y + view.Pitch / 2;
    const int a = view.HalfCharWidth * 3 / 2;
    for (int j = c; j < c + n; ++j) {
        const int ex = j > 0 ? row.ColumnEdge(j) : -view.HalfCharWidth;
        Line(row.Canvas, ex, y1, ex, y2);
        // Arrow heads: 'A' at the top, 'V' at the bottom, 'X' at both ends.
        if (x == 'A' || x == 'X')
            Polyline(row.Canvas, {{ex - a + 1, y1 + a - 1}, {ex, y1}, {ex + a, y1 + a}});
        if (x == 'V' || x == 'X')
            Polyline(row.Canvas, {{ex - a + 1, y2 - a}, {ex, y2 - 1}, {ex + a, y2 - a - 1}});
    }
}

// "\#" ["-"] letters ";": the edges of a raised or sunken cell box; index
// moves to the ";".
void DrawCellBox(TRowContext& row, int& index)
{
    TLegend& view = row.V();
    int i = index + 1;
    const bool sunken = TextByte(view, i) == '-';
    if (sunken)
        ++i;
    bool left = false, top = false, right = false, bottom = false;
    // Taken after the optional '-', so that "\#;" and "\#-;" both count as having no letters and
    // get all four edges.
    const int lettersStart = i;
    for (; i < TextEnd(view) && TextByte(view, i) != ';'; ++i) {
        switch (Upper(TextByte(view, i))) {
        case 'L': left = true; break;
        case 'O': top = true; break;
        case 'R': right = true; break;
        case 'U': bottom = true; break;
        default: break;
        }
    }
    if (i == lettersStart)
        left = top = right = bottom = true;
    // Set before drawing, and held to the text's end when the ";" is missing.
    index = std::min<int>(i, TextEnd(view));

    const int columns = view.Tabs[0];
    const int c = row.Column;
    const int x1 = c > 0 && c <= columns ? row.ColumnStart(c) : 0;
    const int x2 = (c + 1 > columns ? row.RowWidth : row.ColumnStart(c + 1) - 1) - 1;
    const int y1 = row.Y;
    const int y2 = row.Y + view.Pitch - 1;
    vcl::TPen& pen = *row.Canvas.Pen();
    // Swapping the two colours is all that makes a box look sunken instead of raised.
    const vcl::TColor lit = sunken ? view.DarkEdge : view.LightEdge;
    const vcl::TColor shaded = sunken ? view.LightEdge : view.DarkEdge;
    pen.SetColor(lit);
    if (left)
        Line(row.Canvas, x1, y1, x1, y2 + 1);
    if (top)
        Line(row.Canvas, x1, y1, x2 + 1, y1);
    // Right and bottom come second, so their colour wins at the corners they share with the top
    // and left edges.
    pen.SetColor(shaded);
    if (right)
        Line(row.Canvas, x2, y1, x2, y2 + 1);
    if (bottom)
        Line(row.Canvas, x1, y2, x2 + 1, y2);
}

// "\&" X: one row's piece of a tall brace in the gap before the column.
void DrawBracePiece(TRowContext& row, uint8_t piece)
{
    TLegend& view = row.V();
    row.Canvas.Pen()->SetColor(view.TextColor);
    const int x = row.Column > 0 ? row.ColumnEdge(row.Column) : view.LeftMargin - view.HalfCharWidth;
    // The brace's spine stands at x + v, and its pieces reach from this row's top to the next
    // one's, so rows stacked on each other join. With HalfCharWidth 4 and Pitch 20, '>' leaves the
    // spine 8 pixels down, has its tip at x + 4 after 10 and is back after 12.
    const int v = view.HalfCharWidth / 2;
    const int y1 = row.Y;
    const int y2 = row.Y + view.Pitch;
    const int m = row.Y + view.Pitch / 2;
    vcl::TCanvas& canvas = row.Canvas;
    switch (piece) {
    case '|':
        Polyline(canvas, {{x + v, y1}, {x + v, y2}});
        break;
    case '>':
        Polyline(canvas, {{x + v, y1}, {x + v, m - v}, {x + 2 * v, m}, {x + v, m + v}, {x + v, y2}});
        break;
    case '<':
        Polyline(canvas, {{x + v, y1}, {x + v, m - v}, {x, m}, {x + v, m + v}, {x + v, y2}});
        break;
    case 'T':
        Polyline(canvas, {{x + 2 * v, y1}, {x + v, y1 + v}, {x + v, y2}});
        break;
    case '\\':
        Polyline(canvas, {{x, y1}, {x + v, y1 + v}, {x + v, y2}});
        break;
    case 'L':
        Polyline(canvas, {{x + v, y1}, {x + v, y2 - v - 1}, {x + 2 * v + 1, y2}});
        break;
    case '/':
        Polyline(canvas, {{x + v, y1}, {x + v, y2 - v - 1}, {x - 1, y2}});
        break;
    case 'S':
        Polyline(canvas, {{x + 2 * v, y1}, {x + v, y1 + v}, {x + v, y2 - v - 1}, {x - 1, y2}});
        break;
    case '2':
        Polyline(canvas, {{x, y1}, {x + v, y1 + v}, {x + v, y2 - v}, {x + 2 * v, y2}});
        break;
    default:
        break;
    }
}

// "\N": the note icon at the left margin, screen only; the text goes on
// right of it.
void DrawNoteIcon(TRowContext& row)
{
    if (row.Paper)
        return;
    TLegend& view = row.V();
    vcl::TCanvas& canvas = row.Canvas;
    const int th = view.TextHeight;
    const int lm = view.LeftMargin;
    // An odd height spaces the lines inside evenly: for TextHeight 16 it is 17, and the lines fall
    // on offsets 3, 5 and so on to 13.
    const int h = th % 2 != 0 ? th : th + 1;
    canvas.Pen()->SetColor(vcl::clGray);
    canvas.Brush()->SetColor(static_cast<vcl::TColor>(win::RGB(255, 255, 128)));
    canvas.Rectangle(lm, row.Y, lm + th, row.Y + h);
    canvas.Pen()->SetColor(vcl::clNavy);
    for (int yy = row.Y + 2; yy <= row.Y + h - 3; ++yy) {
        if ((yy - row.Y) % 2 != 0)
            Line(canvas, lm + 2, yy, lm + th - 2, yy);
    }
    canvas.Pen()->SetColor(view.TextColor);
    canvas.Brush()->SetColor(view.Background);
    row.RunStartX = lm + th - 2 + view.CharWidth;
}

} // namespace

int RuleOffset(const TLegend& view, uint8_t letter)
{
    switch (Upper(letter)) {
    case 'Z':
        return view.TextHeight / 2;
    case 'M':
        return view.Pitch / 2;
    case 'O':
        return 0;
    default:
        return view.Pitch - 1;
    }
}

// On entry index is on the mark's letter. For "\-L3" it moves from the '-' to the '3'; marks
// without arguments leave it where it is.
void DrawMark(TRowContext& row, int& index, int backslash)
{
    const TLegend& view = row.V();
    const uint8_t letter = TextByte(view, index);
    switch (letter) {
    case '~':
        ++index;
        DrawHeaderRule(row, TextByte(view, index));
        break;
    case '-':
        DrawColumnRule(row, TextByte(view, index + 1), TextByte(view, index + 2));
        index += 2;
        break;
    case '|':
        DrawColumnEdges(row, TextByte(view, index + 1), TextByte(view, index + 2));
        index += 2;
        break;
    case '#':
        // The box has no fixed length, so DrawCellBox moves index itself.
        DrawCellBox(row, index);
        break;
    case '&':
        ++index;
        DrawBracePiece(row, TextByte(view, index));
        break;
    case 'N':
        DrawNoteIcon(row);
        break;
    default:
        DrawSign(row, letter, backslash);
        break;
    }
}

} // namespace legend
