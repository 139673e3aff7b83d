/*
 * Draws single rows of legend markup and checks the pixels that come out. Most tests take the same
 * path: Layout measures the text, Clear wipes the pane, LegendDrawRow paints one row, and the
 * helpers read the result back with Pixel. Layout has to come first, since the expected positions
 * are taken from the line widths and tab stops it leaves in the view. Text starts at x = 2, and a
 * row is 14 pixels high, with its underline in pixel row 13.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace legend::test {
namespace {

// COLORREF keeps blue in the high byte and red in the low one (0xBBGGRR), so 0x0000FF is red and
// 0x800000 is dark blue.
constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kGreen = 0x008000;
constexpr win::COLORREF kRed = 0x0000FF;

// Both edges are inclusive. The start values lie beyond any pixel the tests read, so the first
// inked pixel replaces all four, and right stays -1 when there was none.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

// The box around every pixel other than white in x0 .. x1 of row 1.
Ink InkOf(LegendFixture& f, int x0, int x1, int y0 = 0, int y1 = 14)
{
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (f.Pixel(x, y) != kWhite) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The match is exact, so a pixel blended with the background does not count. x1 and y1 are
// exclusive; passing y1 = 13 leaves the underline out.
bool HasColor(LegendFixture& f, win::COLORREF color, int x0, int x1, int y0 = 0, int y1 = 14)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (f.Pixel(x, y) == color)
                return true;
    return false;
}

// Row 1 at offset 0 covers pixel rows 0 to 13. The fixture can be drawn on again, because each
// call lays out and clears afresh.
void DrawFirstRow(LegendFixture& f, const std::string& text)
{
    f.Layout(text);
    f.Clear();
    LegendDrawRow(f.View(), 1, 0, false);
}

// Pixels x0 to x1 - 1 of one pixel row, as a vector, so that a single EXPECT_EQ compares whole
// strips.
std::vector<win::COLORREF> Row(LegendFixture& f, int y, int x0, int x1)
{
    std::vector<win::COLORREF> pixels;
    for (int x = x0; x < x1; ++x)
        pixels.push_back(f.Pixel(x, y));
    return pixels;
}

TEST(LegendDrawText, UnderlinesOfLinksAndUnderlinedText)
{
    struct Case {
        const char* name;
        const char* text;
        win::COLORREF textColor;
        win::COLORREF lineColor;
        // A dotted line sets the even x positions only.
        bool dotted;
    };
    const Case cases[] = {
        {"underline in the text colour under red text", "\\r\\uabc", kRed, kBlack, false},
        {"figure link", "\\^5;abc\\!", kGreen, kGreen, false},
        {"label link", "\\^-5;abc\\!", kGreen, kGreen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegendFixture f(200, 28, kScreenView);
        DrawFirstRow(f, c.text);
        const int end = 2 + f.TextWidth("abc");
        // Stops above pixel row 13, so that the line's own colour cannot stand in for the text's.
        EXPECT_TRUE(HasColor(f, c.textColor, 2, end, 0, 13));
        for (int x = 2; x < end; ++x) {
            const bool set = !c.dotted || x % 2 == 0;
            EXPECT_EQ(f.Pixel(x, 13), set ? c.lineColor : kWhite) << x;
        }
        // The line covers exactly the text's advance width: neither the margin pixel before it nor
        // the first pixel after it is set.
        EXPECT_EQ(f.Pixel(end, 13), kWhite);
        EXPECT_EQ(f.Pixel(1, 13), kWhite);
    }
}

TEST(LegendDrawText, UnderlineRunsOnThroughTabGaps)
{
    LegendFixture f(200, 28, kScreenView);
    DrawFirstRow(f, "\\ua\tb\\n c");
    // Tabs[1] is the first column stop; Tabs[0] holds the column count instead.
    const int tab = f.V().Tabs[1];
    const int end = tab + f.TextWidth("b");
    for (int x = 2; x < end; ++x)
        EXPECT_EQ(f.Pixel(x, 13), kBlack) << x;
    // Two pixels past the b lies in the blank after \n, where underlining is already off.
    EXPECT_EQ(f.Pixel(end + 2, 13), kWhite);
}

TEST(LegendDrawText, TabMovesToTheColumn)
{
    LegendFixture f(200, 28, kScreenView);
    DrawFirstRow(f, "\\D10;a\tl");
    const int tab = f.V().Tabs[1];
    // Starting five pixels before the stop leaves the a out of the box but still catches an l
    // drawn too early. The stop is at 2 + 10 * 5 = 52.
    const Ink ink = InkOf(f, tab - 5, 200);
    // An empty box has left = 1 << 20, which would pass the first comparison below.
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, tab);
    EXPECT_LE(ink.left, tab + 2);
}

// Hidden text and a mark without width split the string into three runs. A rounding error or a
// shift at a seam would show as a difference in one of the 14 pixel rows.
TEST(LegendDrawText, RunsSplitByMarksDrawLikeOneRun)
{
    LegendFixture one(200, 28, kScreenView);
    DrawFirstRow(one, "Arteria carotis");
    LegendFixture split(200, 28, kScreenView);
    DrawFirstRow(split, "Arter\\{x}ia ca\\Lrotis");
    for (int y = 0; y < 14; ++y)
        EXPECT_EQ(Row(one, y, 0, 200), Row(split, y, 0, 200)) << y;
}

TEST(LegendDrawText, PaletteColours)
{
    struct Case {
        const char* text;
        win::COLORREF color;
    };
    const Case cases[] = {
        {"\\3llll", 0x000080}, {"\\4llll", 0x008000}, {"\\6llll", 0x800000}, {"\\9llll", 0xC0C0C0},
        {"\\rllll", kRed}, {"\\r\\1llll", kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LegendFixture f(200, 28, kScreenView);
        DrawFirstRow(f, c.text);
        EXPECT_TRUE(HasColor(f, c.color, 2, 30));
    }
}

// On a white pane, the background colour leaves no pixel that differs from white.
TEST(LegendDrawText, HiddenTextInTheBackgroundColour)
{
    LegendFixture f(200, 28, kScreenView);
    DrawFirstRow(f, "\\0hidden");
    EXPECT_TRUE(InkOf(f, 0, 200).Empty());
}

TEST(LegendDrawText, RaisedAndLoweredCharactersThenTheBaseFontAgain)
{
    LegendFixture f(200, 28, kScreenView);
    DrawFirstRow(f, "x\\h2x");
    const int xw = f.TextWidth("x");
    const Ink first = InkOf(f, 2, 2 + xw);
    // Width counts from the pane's left edge, margin included, so the last x begins at Width - xw
    // and the small character fills the gap between the two.
    const Ink raised = InkOf(f, 2 + xw, f.Line(0).Width - xw);
    const Ink last = InkOf(f, f.Line(0).Width - xw, 200);
    // An empty box has bottom -1 and would pass the next check without anything having been drawn.
    ASSERT_FALSE(raised.Empty());
    // Its foot lies above the base line, and it is smaller than base-font text.
    EXPECT_LT(raised.bottom, first.bottom - 2);
    // Equal top, bottom and extent show that font and base line are both back after the raised
    // character.
    EXPECT_EQ(last.top, first.top);
    EXPECT_EQ(last.bottom, first.bottom);
    EXPECT_EQ(last.right - last.left, first.right - first.left);

    DrawFirstRow(f, "x\\t2x");
    // The width is read again because this second layout replaced the line record; first still
    // serves as the reference for the base line.
    const Ink lowered = InkOf(f, 2 + xw, f.Line(0).Width - xw);
    ASSERT_FALSE(lowered.Empty());
    EXPECT_GT(lowered.bottom, first.bottom);
}

TEST(LegendDrawText, SymbolCharacter)
{
    LegendFixture plain(200, 28, kScreenView);
    DrawFirstRow(plain, "a");
    LegendFixture symbol(200, 28, kScreenView);
    DrawFirstRow(symbol, "\\ya");
    // Without this check, a symbol that is not drawn at all would also differ from the plain a.
    EXPECT_FALSE(InkOf(symbol, 0, 200).Empty());
    bool differs = false;
    for (int y = 0; y < 14; ++y)
        differs = differs || Row(plain, y, 0, 20) != Row(symbol, y, 0, 20);
    EXPECT_TRUE(differs);
}

TEST(LegendDrawText, LastLineClearsThePaneBelowIt)
{
    LegendFixture f(200, 60, kScreenView);
    f.Layout("one line");
    // Starting from red makes untouched pixels visible: the two points below the only line turn
    // white only if drawing the row clears down to the pane's bottom right corner.
    f.Clear(vcl::clRed);
    LegendDrawRow(f.View(), 1, 0, false);
    EXPECT_EQ(f.Pixel(100, 20), kWhite);
    EXPECT_EQ(f.Pixel(199, 59), kWhite);
}

TEST(LegendDrawText, TextAfterASignIsDrawnWhereLayoutPutIt)
{
    // Goes column by column, so the result is the leftmost black x, or -1 if there is none.
    const auto firstBlack = [](LegendFixture& f) {
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 14; ++y)
                if (f.Pixel(x, y) == kBlack)
                    return x;
        return -1;
    };
    LegendFixture plain(200, 28, kScreenView);
    DrawFirstRow(plain, "l");
    // The blank columns between the pen position and the stem of the l. They are the same wherever
    // the l stands, so they can be added to the laid out position below.
    const int bearing = firstBlack(plain) - 2;
    // The signs in red, the text after them in black.
    for (const char* sign : {"\\m", "\\w", "\\=", "ab\\\t-3;", "ab\\\t;", "\\\t4;"}) {
        SCOPED_TRACE(sign);
        LegendFixture f(200, 28, kScreenView);
        DrawFirstRow(f, std::string("\\r") + sign + "\\1l");
        // The l comes last, so its start is the line width less its own advance.
        const int laidOut = f.Line(0).Width - f.TextWidth("l");
        EXPECT_EQ(firstBlack(f), laidOut + bearing);
    }
}

TEST(LegendDrawText, CanvasKeepsItsTextAlignment)
{
    LegendFixture f(200, 28, kScreenView);
    DrawFirstRow(f, "a\\fb\\uc");
    f.Clear();
    // A clear brush keeps TextOut from filling the box behind the l.
    f.Canvas().Brush()->SetStyle(vcl::bsClear);
    f.Canvas().TextOut(100, 0, "l");
    const Ink ink = InkOf(f, 0, 200);
    // With a right or centred alignment left on the canvas, the l would reach to the left of 100.
    EXPECT_GE(ink.left, 100);
}

// A wide table row printed in strips of 96 pixels: each strip shows, between
// the margins, what a wide enough page shows at that place.
TEST(LegendDrawText, PaperStripsShowTheContinuationBetweenTheMargins)
{
    const std::string row =
        "\\>\\D10,10,10,10;\\ucell one\tcell two\\n\t\\#-;cell three\t\\-B1four\tfive and more text";
    // \> keeps the row from wrapping, so the wide page and the narrow strips lay out the same
    // single line.
    LegendFixture wide(600, 28, kPrintView);
    DrawFirstRow(wide, row);
    for (int strip = 0; strip < 4; ++strip) {
        SCOPED_TRACE(strip);
        LegendFixture f(100, 28, kPrintView);
        f.Layout(row);
        // Each strip moves the row left by another 96 pixels, the 100 of the page less 2 for each
        // margin. Strip 3 therefore shows x = 290 to 385 of the wide page.
        f.V().ColumnOffset = static_cast<int16_t>(-96 * strip);
        f.Clear();
        LegendDrawRow(f.View(), 1, 0, false);
        for (int y = 0; y < 14; ++y) {
            EXPECT_EQ(Row(f, y, 0, 2), std::vector<win::COLORREF>(2, kWhite)) << y;
            EXPECT_EQ(Row(f, y, 98, 100), std::vector<win::COLORREF>(2, kWhite)) << y;
            EXPECT_EQ(Row(f, y, 2, 98), Row(wide, y, 2 + 96 * strip, 98 + 96 * strip)) << y;
        }
    }
}

TEST(LegendDrawText, PaperRowsAtThePageOffset)
{
    LegendFixture f(200, 100, kPrintView);
    f.Layout("first\r\nsecond\r\nthird");
    // PaintedTop counts lines from 0, while the row passed to LegendDrawRow counts from 1.
    f.V().PaintedTop = 1;
    f.Clear();
    LegendDrawRow(f.View(), 2, 30, false);
    // Row 2 of a page whose first line is line 1: line 2 at 30 + 14.
    EXPECT_TRUE(InkOf(f, 0, 200, 0, 44).Empty());
    const Ink ink = InkOf(f, 0, 200, 44, 58);
    EXPECT_FALSE(ink.Empty());
    // Both edges are inclusive, hence the + 1. The inked width is one pixel less than the advance
    // width, which includes blank space beside the letters.
    EXPECT_EQ(ink.right - ink.left + 1, f.TextWidth("third") - 1);
}

} // namespace
} // namespace legend::test
