// DrawText: line breaks, heights, alignment, prefixes, clipping.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/TextDraw.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"
#include "TextCanvas.h"

namespace gdi::test {
namespace {

// Measures the text as one run, line-break characters included, which the DT_SINGLELINE case below
// relies on.
int Extent(win::HDC dc, const std::string& text)
{
    win::SIZE size;
    win::GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int LineHeight(win::HDC dc)
{
    win::TEXTMETRIC tm;
    win::GetTextMetrics(dc, &tm);
    return tm.tmHeight;
}

// The label list measures its rows this way: the height for a width.
TEST(DrawText, WordBreakHeights)
{
    // The canvas can be far smaller than the rectangles, as measuring depends on the font and not
    // on the bitmap.
    TextCanvas c(10, 10);
    c.UseFont("Arial", -13);
    const win::HDC dc = c.Dc();
    const int line = LineHeight(dc);
    const std::string text = "Musculus biceps brachii";
    struct Case {
        std::string text;
        int width;
        win::UINT extra;
        int lines;
        int widest;
    };
    // Widths are measured from the font, so no pixel counts are fixed here. "Musculus biceps" fits
    // at exactly its own width, so the space at the break does not count; one pixel less pushes
    // "biceps" to the second line, which is then the widest. A word too wide for the line is split
    // between characters. "\r\n" is one break, and "\n\n" leaves an empty line between "longum"
    // and "capitis".
    const Case cases[] = {
        {text, 1000, 0, 1, Extent(dc, text)},
        {text, Extent(dc, "Musculus biceps"), 0, 2, Extent(dc, "Musculus biceps")},
        {text, Extent(dc, "Musculus biceps") - 1, 0, 2, Extent(dc, "biceps brachii")},
        {text, Extent(dc, "Musculus"), 0, 3, Extent(dc, "Musculus")},
        {text, Extent(dc, "Muscul"), 0, 4, Extent(dc, "Muscul")}, // "Muscul|us|biceps|brachii"
        {"Caput\r\nlongum\n\ncapitis", 1000, 0, 4, Extent(dc, "longum")},
        {"Caput\r\nlongum", 1000, win::DT_SINGLELINE, 1, Extent(dc, "Caput\r\nlongum")},
        {"", 1000, 0, 0, 0},
    };
    for (const Case& k : cases) {
        // The bottom of 8 is there to be replaced: left and top stay, right follows the widest
        // line and bottom the height. Empty text shrinks the rectangle to {5, 7, 5, 7}.
        win::RECT r{5, 7, 5 + k.width, 8};
        const int height = win::DrawText(dc, k.text.c_str(), -1, &r,
                                         win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOCLIP | win::DT_NOPREFIX | k.extra);
        EXPECT_EQ(height, k.lines * line) << k.text << " in " << k.width;
        EXPECT_EQ(r, (win::RECT{5, 7, 5 + k.widest, 7 + height})) << k.text << " in " << k.width;
    }
    EXPECT_EQ(c.Ink().size(), 0u); // measuring draws nothing
}

TEST(DrawText, BrokenLinesAreDrawnAsSeparateRuns)
{
    TextCanvas drawn(200, 80);
    drawn.UseFont("Arial", -12);
    const win::HDC dc = drawn.Dc();
    // The rectangle is exactly as wide as the first line, so the break falls before "brachii",
    // which starts again at the left edge one line height down.
    win::RECT r{10, 5, 10 + Extent(dc, "Musculus biceps"), 75};
    EXPECT_EQ(win::DrawText(dc, "Musculus biceps brachii", -1, &r, win::DT_WORDBREAK), 2 * LineHeight(dc));

    TextCanvas expected(200, 80);
    expected.UseFont("Arial", -12);
    win::TextOut(expected.Dc(), 10, 5, "Musculus biceps", 15);
    win::TextOut(expected.Dc(), 10, 5 + LineHeight(dc), "brachii", 7);
    EXPECT_EQ(drawn.Ink(), expected.Ink());
}

TEST(DrawText, AlignmentInTheRectangle)
{
    const win::RECT r{20, 10, 180, 50};
    struct Case {
        win::UINT format;
        char h; // l, c, r
        char v; // t, c, b
    };
    const Case cases[] = {
        {win::DT_SINGLELINE, 'l', 't'},
        {win::DT_SINGLELINE | win::DT_CENTER, 'c', 't'},
        {win::DT_SINGLELINE | win::DT_RIGHT | win::DT_VCENTER, 'r', 'c'},
        {win::DT_SINGLELINE | win::DT_CENTER | win::DT_BOTTOM, 'c', 'b'},
        {win::DT_RIGHT | win::DT_VCENTER, 'r', 't'}, // vertical placement needs a single line
    };
    for (const Case& k : cases) {
        TextCanvas drawn(200, 60);
        drawn.UseFont("Arial", -12);
        const int w = Extent(drawn.Dc(), "Os ilium");
        const int h = LineHeight(drawn.Dc());
        // DrawText takes the rectangle by non-const pointer, so each case passes a copy and r
        // stays usable for the expected position.
        win::RECT rect = r;
        const int result = win::DrawText(drawn.Dc(), "Os ilium", 8, &rect, k.format);

        const int x = k.h == 'l' ? r.left : k.h == 'c' ? r.left + (r.Width() - w) / 2 : r.right - w;
        const int y = k.v == 't' ? r.top : k.v == 'c' ? r.top + (r.Height() - h) / 2 : r.bottom - h;
        EXPECT_EQ(result, k.v == 't' ? h : y + h - r.top) << k.format;
        TextCanvas expected(200, 60);
        expected.UseFont("Arial", -12);
        win::TextOut(expected.Dc(), x, y, "Os ilium", 8);
        EXPECT_EQ(drawn.Ink(), expected.Ink()) << k.format;
    }
}

TEST(DrawText, PrefixesAreUnderlined)
{
    TextCanvas c(120, 30);
    c.UseFont("Arial", -12);
    const win::HDC dc = c.Dc();
    win::TextOut(dc, 10, 5, "Datei", 5);
    PixelSet expected = c.Ink();
    win::TEXTMETRIC tm;
    win::GetTextMetrics(dc, &tm);
    const TextDecoration& d = c.Font().Decoration();
    // The underline spans the advance width of "D" rather than its ink, and its rows count from
    // the baseline, which lies tmAscent below the text's top at 5.
    for (int x = 10; x < 10 + Extent(dc, "D"); ++x)
        for (int t = 0; t < d.underlineThickness; ++t)
            expected.insert({x, 5 + tm.tmAscent + d.underlineTop + t});

    c.Clear();
    win::RECT r{10, 5, 110, 25};
    win::DrawText(dc, "&Datei", -1, &r, win::DT_SINGLELINE);
    EXPECT_EQ(c.Ink(), expected);

    struct Case {
        const char* text;
        win::UINT format;
        const char* shown;
    };
    for (const Case& k : {Case{"A&&B", 0, "A&B"}, Case{"&Datei", win::DT_NOPREFIX, "&Datei"}}) {
        c.Clear();
        // The wanted string is drawn first and its ink kept, then the canvas is cleared for
        // DrawText, so both use the same font and position.
        win::TextOut(dc, 10, 5, k.shown, static_cast<int>(std::strlen(k.shown)));
        const PixelSet plain = c.Ink();
        c.Clear();
        r = {10, 5, 110, 25};
        win::DrawText(dc, k.text, -1, &r, k.format);
        EXPECT_EQ(c.Ink(), plain) << k.text;
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip)
{
    TextCanvas c(200, 40);
    c.UseFont("Arial", -12);
    const win::RECT r{10, 10, 40, 30};
    win::RECT rect = r;
    win::DrawText(c.Dc(), "Processus coracoideus", -1, &rect, win::DT_SINGLELINE);
    // Inside accepts an empty set, so text that was not drawn at all has to be ruled out first.
    EXPECT_FALSE(c.Ink().empty());
    EXPECT_TRUE(Inside(c.Ink(), r));

    c.Clear();
    rect = r;
    win::DrawText(c.Dc(), "Processus coracoideus", -1, &rect, win::DT_SINGLELINE | win::DT_NOCLIP);
    EXPECT_FALSE(Inside(c.Ink(), r));
}

TEST(DrawText, ExpandedTabsAdvanceToStops)
{
    TextCanvas drawn(200, 30);
    drawn.UseFont("Arial", -12);
    win::RECT r{10, 5, 190, 25};
    win::DrawText(drawn.Dc(), "a\tb", -1, &r, win::DT_SINGLELINE | win::DT_EXPANDTABS);
    win::TEXTMETRIC tm;
    win::GetTextMetrics(drawn.Dc(), &tm);

    TextCanvas expected(200, 30);
    expected.UseFont("Arial", -12);
    win::TextOut(expected.Dc(), 10, 5, "a", 1);
    // The default tab stops lie eight average character widths apart, counted from the rectangle's
    // left edge, so "b" starts at the first stop and not where "a" ends.
    win::TextOut(expected.Dc(), 10 + 8 * tm.tmAveCharWidth, 5, "b", 1);
    EXPECT_EQ(drawn.Ink(), expected.Ink());
}

} // namespace
} // namespace gdi::test
