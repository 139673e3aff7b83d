/*
 * Checks drawing a legend table that is scrolled sideways by whole columns. A wide view that shows
 * the table unscrolled serves as the reference, and the narrow view under test must show the same
 * pixels, shifted. The other tests check which canvas the view draws on after a scrolled row, when
 * it is freed or laid out again.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace legend::test {
namespace {

// Columns at 2 + 8, 18, 28, 38 and 48 character widths (42, 92, 142, 192,
// 242); the first column stays in place.
const std::string kTable =
    "\\>\\D-8,10,10,10,10;\\#;\\fhead\tone\ttwo\tthree\tfour\tfive\\n\r\n"
    "\\|X6\\ukey\\n\t\\#-;cell 1\t\\-B2cell 2\tcell 3\t\\&>cell 4\tcell 5 and more\r\n"
    "\\<Running text stays where it is, however far the table scrolls.";

// Pixels x0 to x1 - 1 of one line; x1 itself is left out.
std::vector<win::COLORREF> Span(LegendFixture& f, int y, int x0, int x1)
{
    std::vector<win::COLORREF> pixels;
    for (int x = x0; x < x1; ++x)
        pixels.push_back(f.Pixel(x, y));
    return pixels;
}

TEST(LegendColumnScroll, ScrolledRowShowsItsFrozenColumnThenTheColumnsFromTheOffset)
{
    LegendFixture wide(700, 60, kScreenView);
    wide.Layout(kTable);
    LegendPaint(wide.View());

    LegendFixture f(220, 60, kScreenView);
    f.Layout(kTable);
    const TLegend& v = f.V();
    ASSERT_NE(v.LineBitmap, nullptr);
    ASSERT_EQ(v.FrozenColumns, 1);
    LegendPaint(f.View());
    std::vector<std::vector<win::COLORREF>> running;
    for (int y = 2 * v.Pitch; y < 3 * v.Pitch; ++y)
        running.push_back(Span(f, y, 0, 220));
    // Skips two of the scrolling columns, so the third comes directly after the frozen one. The
    // running text was recorded before this point.
    f.V().ColumnOffset = 2;
    for (int row = 1; row <= 3; ++row)
        LegendDrawRow(f.View(), static_cast<uint16_t>(row), 0, true);

    // The scrolled part begins where column 1 stood (42) and shows what the wide view has from
    // column 3 on (142).
    const int w = v.Tabs[1];
    const int s = v.Tabs[3];
    const int end = v.ViewWidth + v.LeftMargin;
    for (int y = 0; y < 2 * v.Pitch; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(Span(f, y, 0, w), Span(wide, y, 0, w));
        EXPECT_EQ(Span(f, y, w, end), Span(wide, y, s, s + end - w));
    }
    // The running text is not redrawn.
    for (int y = 2 * v.Pitch; y < 3 * v.Pitch; ++y)
        EXPECT_EQ(Span(f, y, 0, 220), running[static_cast<std::size_t>(y - 2 * v.Pitch)]) << y;
}

TEST(LegendColumnScroll, FreeAfterAScrolledRow)
{
    LegendFixture f(220, 60, kScreenView);
    f.Layout(kTable);
    f.V().ColumnOffset = 1;
    LegendDrawRow(f.View(), 2, 0, true);
    // The line bitmap belongs to the view, so LegendFree must cope with a draw canvas that goes
    // away with it.
    EXPECT_EQ(f.V().DrawCanvas, f.V().LineBitmap->Canvas());
    // A reference to the fixture's own pointer, which LegendFree sets to null.
    PLegend& view = f.View();
    LegendFree(view);
    EXPECT_EQ(view, nullptr);
}

TEST(LegendColumnScroll, LayoutDrawsOnTheTargetAgain)
{
    LegendFixture f(220, 60, kScreenView);
    f.Layout(kTable);
    f.V().ColumnOffset = 1;
    LegendDrawRow(f.View(), 2, 0, true);
    // A new layout must end the scrolled state completely, both the offset and the canvas.
    f.LayoutAgain();
    EXPECT_EQ(f.V().DrawCanvas, f.V().TargetCanvas);
    EXPECT_EQ(f.V().ColumnOffset, 0);
}

} // namespace
} // namespace legend::test
