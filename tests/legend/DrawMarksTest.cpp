/*
 * Checks, pixel by pixel, the marks that legend texts can contain: rules, bars, boxes, braces, the
 * note icon, accents and signs. Most tests are tables of cases run by CheckMarks, which lays a
 * text out, draws its first row and compares chosen pixels with expected colours. Black or
 * coloured probes show where a mark must be, and white ones just beside it show where it must end.
 * The positions follow from the font measures given below, so another font or resolution would
 * move them.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace legend::test {
namespace {

// Arial 9 points at 96 pixels per inch: text height 13, ascent 11, descent
// 3, character width 5, half 2, arrowheads 3, pitch 14. "\D4,10,6;" puts
// the columns at 22, 72 and 102.
constexpr win::COLORREF kWhite = 0xFFFFFF;
// A COLORREF holds red in its lowest byte and blue in its third, so 0x0000FF is red and 0x800000
// is navy.
constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kGray = 0x808080;
constexpr win::COLORREF kSilver = 0xC0C0C0;
constexpr win::COLORREF kGreen = 0x008000;
constexpr win::COLORREF kYellow = 0x00FFFF;
constexpr win::COLORREF kNavy = 0x800000;
constexpr win::COLORREF kNoteYellow = 0x80FFFF;
constexpr win::COLORREF kRed = 0x0000FF;

// One pixel and the exact colour it must have; no tolerance is applied.
struct Probe {
    int x;
    int y;
    win::COLORREF color;
};

struct MarkCase {
    const char* name;
    std::string text;
    // kScreenView or kPrintView; several marks differ between the two or are left out on paper.
    uint8_t mode;
    // A function rather than a plain list, because some positions depend on text widths that can
    // only be measured once the fixture exists.
    std::function<std::vector<Probe>(LegendFixture&)> probes;
};

// Widths count in characters of 5 pixels from the left margin 2: 2 + 4 * 5 = 22, then 22 + 50 = 72
// and 72 + 30 = 102. Columns count from 0, and column 0 starts at the margin.
constexpr const char* kColumns = "\\>\\D4,10,6;";

std::string Table(const std::string& cells)
{
    return kColumns + cells;
}

// The pen x after the text before a sign, as drawn from the left margin.
int After(LegendFixture& f, const char* text)
{
    // Pass only the visible characters before the sign, without its backslash code.
    return 2 + f.TextWidth(text);
}

void CheckMarks(const std::vector<MarkCase>& cases)
{
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so no colour, brush or pen position carries over. The
        // height of 28 holds two rows of 14.
        LegendFixture f(200, 28, c.mode);
        f.Layout(c.text);
        // Wipes the picture after the layout, so the probes see nothing but the row drawn next.
        f.Clear();
        LegendDrawRow(f.View(), 1, 0, false);
        // The checks do not stop at a failure: each wrong pixel of a case is reported under the
        // case's name.
        for (const Probe& p : c.probes(f))
            EXPECT_EQ(f.Pixel(p.x, p.y), p.color) << "at " << p.x << ", " << p.y;
    }
}

TEST(LegendMarks, HeaderRules)
{
    // With pitch 14 and text height 13, the middle is y 7, half the text height is 6 and the
    // bottom line of the row is 13. On the screen a rule spans the whole view, 0 to 199; on paper
    // it keeps to the text area, 2 to 197.
    CheckMarks({
        {"screen rule at the middle", "\\~M", kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{0, 7, kBlack}, {199, 7, kBlack}, {5, 6, kWhite}, {5, 8, kWhite}}; }},
        {"lower case is grey", "\\~m", kScreenView, [](LegendFixture&) { return std::vector<Probe>{{50, 7, kGray}}; }},
        {"Z at half the text height", "\\~Z", kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{50, 6, kBlack}, {50, 7, kWhite}}; }},
        {"O at the top", "\\~O", kScreenView, [](LegendFixture&) { return std::vector<Probe>{{50, 0, kBlack}}; }},
        {"others at the bottom", "\\~_", kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{50, 13, kBlack}, {50, 12, kWhite}}; }},
        {"paper: margin to wrap limit", "\\~M", kPrintView,
         [](LegendFixture&) { return std::vector<Probe>{{1, 7, kWhite}, {2, 7, kBlack}, {197, 7, kBlack}, {198, 7, kWhite}}; }},
    });
}

TEST(LegendMarks, HorizontalRulesAcrossColumns)
{
    // A column's edge lies half a character, 2 pixels, before its text: 20, 70 and 100 for columns
    // 1 to 3. A rule runs up to and including the edge of the column after its last one, so over
    // columns 1 and 2 it covers 20 to 100. Lower case draws the arrowheads in grey too, and the
    // white pixel at (22, 4) shows that M has none.
    CheckMarks({
        {"both arrows over two columns", Table("a\t\\-B2b\tc\td"), kScreenView,
         [](LegendFixture&) {
             // From the edge before column 1 (20) to that before column 3, + 1 (101).
             return std::vector<Probe>{{19, 7, kWhite}, {20, 7, kBlack}, {100, 7, kBlack}, {101, 7, kWhite},
                                       {22, 4, kBlack}, {22, 8, kBlack}, {99, 4, kBlack}, {99, 8, kBlack}};
         }},
        {"to the row's end", Table("a\t\\-M-b\tc\td"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 7, kBlack}, {199, 7, kBlack}, {22, 4, kWhite}}; }},
        {"grey", Table("a\t\\-b2b\tc\td"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{50, 7, kGray}, {22, 4, kGray}}; }},
        {"remaining columns from column 0", Table("\\-Ox\tb\tc\td"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{0, 0, kBlack}, {100, 0, kBlack}, {101, 0, kWhite}}; }},
        {"N rule yellow on the screen", Table("a\t\\-N1b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{40, 7, kYellow}, {70, 7, kYellow}, {71, 7, kWhite}}; }},
        {"N rule silver on paper", Table("a\t\\-N1b\tc"), kPrintView,
         [](LegendFixture&) { return std::vector<Probe>{{40, 7, kSilver}}; }},
    });
}

TEST(LegendMarks, HatchedBars)
{
    // The first digit gives the height in tenths of the text height and the bar stands on y 13, so
    // a height of 6 begins at 13 - 6 = 7. The digit 0 stands for all 13 pixels, from y 0 to 12.
    // The second digit is the number of columns, here one, from 20 to 70.
    CheckMarks({
        {"half the text height", Table("a\t\\-51b\tc"), kScreenView,
         [](LegendFixture&) {
             // Round(5 * 13 / 10) = 6 (halves to even): from y 7 to 13.
             return std::vector<Probe>{{20, 7, kBlack}, {20, 12, kBlack}, {20, 6, kWhite}, {40, 7, kBlack},
                                       {40, 12, kBlack}, {70, 10, kBlack}, {71, 10, kWhite}};
         }},
        {"full height for 0", Table("a\t\\-01b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{40, 0, kBlack}, {40, 12, kBlack}}; }},
    });
}

// A hatched brush left on the canvas would show up in the background of the next row.
TEST(LegendMarks, HatchedBarLeavesASolidBrush)
{
    LegendFixture f(200, 28, kScreenView);
    f.Layout(Table("a\t\\-01b\tc\r\nnext"));
    LegendDrawRow(f.View(), 1, 0, false);
    LegendDrawRow(f.View(), 2, 0, false);
    // Looks to the right of the word, on the second pixel line of row 2. Windows hatch patterns
    // repeat every 8 pixels, so steps of 7 reach each column of the pattern.
    for (int x = 100; x < 200; x += 7)
        EXPECT_EQ(f.Pixel(x, 14 + 1), kWhite) << x;
}

TEST(LegendMarks, VerticalRulesAtColumnEdges)
{
    // The digit counts column edges, starting with the edge of the mark's own column. A count of 9
    // in column 1 of a table with columns 0 to 2 stops after 20 and 70. The halves meet between y
    // 6 and y 7.
    CheckMarks({
        {"three edges with both arrows", Table("a\t\\|X3b\tc\td"), kScreenView,
         [](LegendFixture&) {
             // The pixels to either side of x 20, at y 1 and y 12, belong to the arrowheads at the
             // two ends.
             return std::vector<Probe>{{20, 0, kBlack}, {20, 13, kBlack}, {70, 5, kBlack}, {100, 5, kBlack},
                                       {19, 1, kBlack}, {21, 1, kBlack}, {19, 12, kBlack}, {21, 12, kBlack},
                                       {130, 5, kWhite}};
         }},
        {"upper half", Table("a\t\\|O1b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 6, kBlack}, {20, 7, kWhite}, {70, 3, kWhite}}; }},
        {"lower half, grey", Table("a\t\\|u1b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 6, kWhite}, {20, 7, kGray}}; }},
        {"no more edges than columns", Table("a\t\\|X9b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 5, kBlack}, {70, 5, kBlack}, {100, 5, kWhite}}; }},
    });
}

TEST(LegendMarks, CellBoxes)
{
    // A sunken box is grey at the left and top and silver at the right and bottom; a raised one is
    // the other way round. The right edge is half a character before the next column: 72 - 2 = 70.
    CheckMarks({
        {"sunken, all edges", Table("a\t\\#-;b\tc\td"), kPrintView,
         [](LegendFixture&) {
             // Column 1 from 22 to 72: x1 22, x2 70, y 0 to 13.
             return std::vector<Probe>{{22, 5, kGray}, {40, 0, kGray}, {70, 5, kSilver}, {40, 13, kSilver},
                                       {21, 5, kWhite}, {71, 5, kWhite}};
         }},
        {"raised, left and top", Table("a\t\\#LO;b\tc\td"), kPrintView,
         [](LegendFixture&) {
             // Only the edges named by letters are drawn, so the right and the bottom stay white.
             return std::vector<Probe>{{22, 5, kSilver}, {40, 0, kSilver}, {70, 5, kWhite}, {40, 13, kWhite}};
         }},
        {"raised right and bottom", Table("a\t\\#ru;b\tc\td"), kPrintView,
         [](LegendFixture&) {
             return std::vector<Probe>{{22, 5, kWhite}, {70, 5, kGray}, {40, 13, kGray}};
         }},
    });
}

// The stem stands at x + v = 21, and a tip or turn reaches one pixel further, to 22 on the right
// or 20 on the left. In column 0 the same sum gives 2 - 2 + 1 = 1. The one-row brace S has to do
// both turns in a single row, from 22 at the top to 20 at the bottom. An unknown letter draws no
// piece.
TEST(LegendMarks, BracePieces)
{
    // Column 1: x = 22 - 2 = 20, v = 1, middle at 7.
    CheckMarks({
        {"straight", Table("a\t\\&|b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{21, 0, kBlack}, {21, 13, kBlack}, {20, 7, kWhite}}; }},
        {"tip right", Table("a\t\\&>b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{22, 7, kBlack}, {21, 3, kBlack}, {20, 7, kWhite}}; }},
        {"tip left", Table("a\t\\&<b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 7, kBlack}, {22, 7, kWhite}}; }},
        {"top turning right", Table("a\t\\&Tb\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{22, 0, kBlack}, {21, 5, kBlack}, {20, 0, kWhite}}; }},
        {"top turning left", Table("a\t\\&\\b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 0, kBlack}, {21, 5, kBlack}, {22, 0, kWhite}}; }},
        {"bottom turning right", Table("a\t\\&Lb\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{21, 5, kBlack}, {22, 13, kBlack}}; }},
        {"bottom turning left", Table("a\t\\&/b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{21, 5, kBlack}, {20, 13, kBlack}}; }},
        {"one-row brace", Table("a\t\\&Sb\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{22, 0, kBlack}, {21, 6, kBlack}, {20, 13, kBlack}}; }},
        {"one-row brace the other way", Table("a\t\\&2b\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{20, 0, kBlack}, {21, 6, kBlack}, {21, 13, kBlack}, {22, 13, kWhite}}; }},
        {"column 0 at the margin", Table("\\&|a\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{1, 5, kBlack}}; }},
        {"unknown piece", Table("a\t\\&xb\tc"), kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{21, 5, kWhite}}; }},
    });
}

TEST(LegendMarks, NoteIcon)
{
    // The icon covers x 2 to 14 and y 0 to 12, which makes 15 the first column outside it.
    CheckMarks({
        {"screen", "\\N", kScreenView,
         [](LegendFixture&) {
             // 13 wide and high (odd text height) at the margin; navy lines at odd rows 3 to 9.
             return std::vector<Probe>{{2, 0, kGray}, {14, 12, kGray}, {15, 5, kWhite}, {3, 1, kNoteYellow},
                                       {4, 3, kNavy}, {12, 9, kNavy}, {13, 3, kNoteYellow}, {5, 4, kNoteYellow},
                                       {5, 11, kNoteYellow}};
         }},
        {"nothing on paper", "\\N", kPrintView,
         [](LegendFixture&) { return std::vector<Probe>{{2, 0, kWhite}, {5, 4, kWhite}}; }},
    });
}

TEST(LegendMarks, NoteIconMovesTheText)
{
    LegendFixture f(200, 28, kScreenView);
    // The letter l is a single upright stroke, so its first black column lies close to the place
    // where the text starts.
    f.Layout("\\Nl");
    LegendDrawRow(f.View(), 1, 0, false);
    int ink = -1;
    // Starts at 15, just right of the icon, and stops at the first column with a black pixel. If
    // there is none, ink stays -1 and the lower bound fails.
    for (int x = 15; x < 40 && ink < 0; ++x)
        for (int y = 0; y < 14; ++y)
            if (f.Pixel(x, y) == kBlack)
                ink = x;
    // The text starts at 2 + 13 - 2 + 5.
    EXPECT_GE(ink, 18);
    // Leaves two pixels for the blank that a font puts before the stroke.
    EXPECT_LE(ink, 20);
}

TEST(LegendMarks, DotsBarsAndAccents)
{
    // These signs attach to the character before them. They are placed from the pen x after that
    // character and, for most of them, from its width w.
    CheckMarks({
        {"dot under", "o\\.", kScreenView,
         [](LegendFixture& f) {
             // The dot is two by two pixels, set around the middle of the character; the
             // subtraction of 1 puts one pixel on either side of it.
             const int x = After(f, "o") - f.TextWidth("o") / 2 - 1;
             return std::vector<Probe>{{x, 12, kGray}, {x + 1, 13, kGray}, {x + 2, 12, kWhite}, {x, 14, kWhite}};
         }},
        {"dot over", "\\r_\\'", kScreenView,
         [](LegendFixture& f) {
             // An underscore has no ink near the top of the row, so the pixels there come from the
             // dot alone. The colour code before it shows that the dot follows the current colour.
             const int x = After(f, "_") - f.TextWidth("_") / 2 - 1;
             return std::vector<Probe>{{x, 1, kRed}, {x + 1, 2, kRed}, {x, 0, kWhite}};
         }},
        {"dot at the pen", "o\\:", kScreenView,
         [](LegendFixture& f) {
             // No half width is taken off here, so the dot sits at the end of the character
             // instead of under its middle.
             const int x = After(f, "o") - 1;
             return std::vector<Probe>{{x, 12, kGray}, {x + 1, 13, kGray}};
         }},
        {"bar", "o\\/", kScreenView,
         [](LegendFixture& f) {
             // The bar stands in the pen column itself and runs from y 1 down to the ascent, 11.
             const int x = After(f, "o");
             return std::vector<Probe>{{x, 1, kGray}, {x, 11, kGray}, {x, 12, kWhite}, {x + 1, 5, kWhite}};
         }},
        {"overline", "o\\\xAF", kScreenView,
         [](LegendFixture& f) {
             // Covers the full character, from x - w to x - 1.
             const int x = After(f, "o");
             const int w = f.TextWidth("o");
             return std::vector<Probe>{{x - w, 1, kBlack}, {x - 1, 1, kBlack}, {x, 1, kWhite}, {x - 2, 2, kWhite}};
         }},
        {"short overline", "o\\\xAC", kScreenView,
         [](LegendFixture& f) {
             // Two pixels shorter at each end than the full overline: x - w + 2 to x - 3.
             const int x = After(f, "o");
             const int w = f.TextWidth("o");
             return std::vector<Probe>{{x - w + 1, 1, kWhite}, {x - w + 2, 1, kBlack}, {x - 3, 1, kBlack}, {x - 2, 1, kWhite}};
         }},
        {"plus", "o\\+", kScreenView,
         [](LegendFixture& f) {
             const int x = After(f, "o");
             const int w = f.TextWidth("o");
             const int left = x - w + 2;
             // The upright stroke is drawn one pixel left of this middle, so xm - 1 is black above
             // and below the line at y 2 while xm is white.
             const int xm = (x - 2 - left) / 2 + left;
             return std::vector<Probe>{{left, 2, kBlack}, {x - 3, 2, kBlack}, {xm - 1, 1, kBlack}, {xm - 1, 3, kBlack},
                                       {xm, 1, kWhite}};
         }},
        {"arrow right", "o\\\xBB", kScreenView,
         [](LegendFixture& f) {
             // The shaft lies at y 1 and its tip is at the pen, one pixel beyond the character.
             // The pixel at (x - 1, 2) belongs to the head.
             const int x = After(f, "o");
             const int w = f.TextWidth("o");
             return std::vector<Probe>{{x - w, 1, kBlack}, {x - 1, 1, kBlack}, {x, 1, kBlack}, {x - 1, 2, kBlack}};
         }},
        {"arrow left", "o\\\xAB", kScreenView,
         [](LegendFixture& f) {
             // The mirror image: the tip is at x - w and the head pixel lies one to the right of
             // it.
             const int x = After(f, "o");
             const int w = f.TextWidth("o");
             return std::vector<Probe>{{x, 1, kBlack}, {x - w + 1, 1, kBlack}, {x - w, 1, kBlack}, {x - w + 1, 2, kBlack}};
         }},
    });
}

TEST(LegendMarks, PlusKeepsThePenUnderTheSameCharacter)
{
    LegendFixture f(200, 28, kScreenView);
    // The dot must land where it would without the plus, so the plus may change neither the pen
    // nor the width remembered for the last character.
    f.Layout("o\\+\\.");
    LegendDrawRow(f.View(), 1, 0, false);
    const int x = After(f, "o") - f.TextWidth("o") / 2 - 1;
    EXPECT_EQ(f.Pixel(x, 12), kGray);
}

TEST(LegendMarks, Signs)
{
    CheckMarks({
        {"corresponds", "\\=", kScreenView,
         [](LegendFixture& f) {
             // The sign uses an odd width, so an even text width is reduced by one, for example 8
             // to 7.
             int n = f.TextWidth("=");
             if (n % 2 == 0)
                 --n;
             // One past the right end of the sign, which starts at the margin 2. The lines stop a
             // pixel earlier still, at x2 - 2.
             const int x2 = 2 + n;
             // Lines at 11 - 3 = 8 and 6, the hat from y 4 up.
             return std::vector<Probe>{{3, 8, kBlack}, {x2 - 2, 8, kBlack}, {3, 6, kBlack}, {x2 - 1, 8, kWhite},
                                       {3, 4, kBlack}, {3, 7, kWhite}};
         }},
        {"male", "\\m", kScreenView,
         [](LegendFixture&) {
             // N 5: circle in (2, 6) .. (7, 11); arrow from (6, 7) to (9, 4) with its head.
             return std::vector<Probe>{{2, 8, kBlack}, {4, 6, kBlack}, {4, 8, kWhite}, {8, 5, kBlack},
                                       {9, 5, kBlack}, {7, 4, kBlack}, {10, 4, kWhite}};
         }},
        {"female", "\\w", kScreenView,
         [](LegendFixture&) {
             // Circle in (2, 2) .. (7, 7); cross: x 4 from 7 to 12, y 9 from 2 to 7.
             return std::vector<Probe>{{2, 4, kBlack}, {4, 2, kBlack}, {4, 4, kWhite}, {4, 10, kBlack},
                                       {2, 9, kBlack}, {6, 9, kBlack}, {7, 9, kWhite}, {4, 12, kWhite}};
         }},
        {"signs in the current colour", "\\r\\m", kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{2, 8, kRed}, {9, 5, kRed}}; }},
    });
}

TEST(LegendMarks, BackStepMovesTheNextCharacterLeft)
{
    const auto firstInk = [](const char* text) {
        LegendFixture f(200, 28, kScreenView);
        f.Layout(std::string("ll") + text);
        LegendDrawRow(f.View(), 1, 0, false);
        // The scan goes from the right edge to the left, so the result is the rightmost column
        // with ink, the stroke of the last l. It is -1 if the row is empty.
        for (int x = 199; x >= 0; --x)
            for (int y = 0; y < 14; ++y)
                if (f.Pixel(x, y) != kWhite)
                    return x;
        return -1;
    };
    // The back step is half a character width, 2 pixels. Both texts end in the same letter, so its
    // shape cancels out of the comparison.
    EXPECT_EQ(firstInk("\\zl"), firstInk("l") - 2);
}

TEST(LegendMarks, UnknownLettersDrawNothing)
{
    // The probes are white at the margin and further right, so an unknown code is not printed as
    // ordinary text there either.
    CheckMarks({
        {"unknown mark", "\\?\\Q\\(", kScreenView,
         [](LegendFixture&) { return std::vector<Probe>{{2, 5, kWhite}, {10, 5, kWhite}}; }},
    });
}

} // namespace
} // namespace legend::test
