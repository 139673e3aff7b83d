/*
 * Drives the pane's scroll bars and checks their ranges and places, the first position and the
 * pixels after scrolling. Show lays out and paints a text; setting a bar's position then calls the
 * view through the bar's OnChange. Two methods check the drawing: comparing the scrolled pixels
 * with a full repaint, and planting marker pixels that survive where rows are copied and vanish
 * where they are drawn again.
 */
#include "PaneFixture.h"

#include "platform/user/Activation.h"
#include "platform/user/SystemMetrics.h"

#include <string>

namespace legend::test {
namespace {

// Green reads the same whether red or blue comes first, so the value serves both as a TColor to
// set and as a COLORREF to compare.
constexpr win::COLORREF kMarker = 0x00FF00;

// Line k holds one link with target k. With a head that has no links, Links[k] is therefore the
// link of line k.
std::string NumberedLines(int count, const std::string& head = "")
{
    std::string text = head;
    for (int k = 0; k < count; ++k)
        text += "Line " + std::to_string(k) + " with \\^" + std::to_string(k) + ";a link\\! and \\ucolour\\n\r\n";
    return text;
}

// Two header lines over a rule, then 40 body lines; 10 rows in the pane.
const std::string kHeaded = NumberedLines(40, "\\fTitle\\n\r\n\\~_Subtitle\r\n");

// A table wider than the pane, over running text.
std::string WideTable()
{
    // The minus in the column list marks the last column that stays in place while the others
    // scroll, here the first.
    std::string text = "\\>\\D-12,14,14,14,14,14;\\#;\\fName\tone\ttwo\tthree\tfour\tfive\\n\r\n\\~M\r\n";
    for (int k = 0; k < 14; ++k)
        text += "\\|X6row " + std::to_string(k) + "\t\\#-;cell\t\\-B2\\^" + std::to_string(k) +
                ";link\\!\tthree\t\\&>four\tfive and the rest\r\n";
    return text + "\\<Running text under the table, long enough to wrap in the pane.";
}

int Cxv()
{
    return win::GetSystemMetrics(win::SM_CXVSCROLL);
}

int Cyh()
{
    return win::GetSystemMetrics(win::SM_CYHSCROLL);
}

TEST_F(PaneTest, ShortTextDisablesTheVerticalBarAndHidesTheHorizontalOne)
{
    Show("short");
    EXPECT_FALSE(vbar->Enabled());
    EXPECT_EQ(vbar->Max(), 0);
    EXPECT_EQ(vbar->Position(), 0);
    EXPECT_FALSE(hbar->Visible());
    EXPECT_EQ(hbar->Max(), 0);
    EXPECT_EQ(vbar->BoundsRect(), (win::RECT{kFrame.right - Cxv(), kFrame.top, kFrame.right, kFrame.bottom}));
}

TEST_F(PaneTest, LongTextScrollsByRows)
{
    Show(NumberedLines(40));
    EXPECT_TRUE(vbar->Enabled());
    // The range ends at 40 - 1, so the last line can come up to the top row. A page is one row
    // less than the 10 visible, which keeps a row in sight.
    EXPECT_EQ(vbar->Max(), 39);
    EXPECT_EQ(vbar->LargeChange(), 9);
    EXPECT_EQ(vbar->Position(), 0);
}

TEST_F(PaneTest, HeaderPutsTheVerticalBarUnderItsRule)
{
    Show(kHeaded);
    EXPECT_EQ(view->HeaderLines, 2);
    EXPECT_EQ(vbar->Max(), 42 - 2 - 1);
    EXPECT_EQ(vbar->LargeChange(), 10 - 2 - 1);
    // The rule lies at the bottom of the second row.
    const int ruleY = kFrame.top + 14 + 13;
    // The rule is at 10 + 14 + 13 = 37, so the bar starts at 38 and leaves the header's rows
    // beside it free.
    EXPECT_EQ(vbar->BoundsRect(), (win::RECT{kFrame.right - Cxv(), ruleY + 1, kFrame.right, kFrame.bottom}));
}

TEST_F(PaneTest, FirstRedLineSetsTheFirstPosition)
{
    struct Case {
        int redLine;
        int position;
    };
    for (const Case c : {Case{30, 29}, Case{90, 81}, Case{5, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.redLine);
        std::string text;
        for (int k = 0; k < 100; ++k)
            text += (k == c.redLine ? "\\rred line " : "line ") + std::to_string(k) + "\r\n";
        Show(text, {10, 10, 330, 10 + 20 * 14});
        ASSERT_EQ(view->VisibleLines, 20);
        EXPECT_EQ(vbar->Position(), c.position);
    }
}

TEST_F(PaneTest, WideTableShowsTheHorizontalBarUnderThePane)
{
    // The horizontal bar's Tag moves its left edge in by that many pixels.
    hbar->SetTag(5);
    Show(WideTable());
    ASSERT_GT(view->WidestLine, view->ViewWidth);
    EXPECT_TRUE(hbar->Visible());
    EXPECT_EQ(hbar->BoundsRect(),
              (win::RECT{kFrame.left + 5, kFrame.bottom - Cyh(), kFrame.right - Cxv() + 1, kFrame.bottom}));
    EXPECT_EQ(box->Height(), 140 - Cyh());
    EXPECT_EQ(view->VisibleLines, (140 - Cyh()) / 14);
    EXPECT_EQ(view->FrozenColumns, 1);
    // Tabs[0] is the number of column stops, and the one frozen column is taken off it.
    EXPECT_EQ(hbar->Max(), view->Tabs[0] - 1);
    EXPECT_EQ(hbar->LargeChange(), 1);
    ASSERT_NE(view->LineBitmap, nullptr);
    EXPECT_EQ(vbar->BoundsRect().bottom, kFrame.bottom - Cyh());
}

TEST_F(PaneTest, BarsOfTheOldLookOverlapTheFrameByAPixel)
{
    WinMinorVersion = 10;
    Show(WideTable());
    const win::RECT r = kFrame;
    EXPECT_EQ(hbar->BoundsRect(), (win::RECT{r.left - 1, r.bottom - Cyh() + 1, r.right - Cxv() + 2, r.bottom + 1}));
    EXPECT_EQ(box->Height(), 140 + 1 - Cyh());
    // Under the header's rule at the middle of row 2.
    EXPECT_EQ(vbar->BoundsRect(),
              (win::RECT{r.right - Cxv() + 1, r.top + 14 + 7, r.right + 1, r.bottom + 2 - Cyh()}));
    Show(NumberedLines(40));
    EXPECT_EQ(vbar->BoundsRect(), (win::RECT{r.right - Cxv() + 1, r.top - 1, r.right + 1, r.bottom + 1}));
    // The version is a global that outlives this test's view, so it has to be put back.
    WinMinorVersion = 95;
}

TEST_F(PaneTest, MoreFrozenColumnsThanTheRowsUseLeaveNothingToScroll)
{
    // Column 1 at 27, three frozen columns, rows with one TAB that reach past the pane.
    Show("\\>\\D5,5,-5;a\t" + std::string(56, 'x'));
    // The row is too wide, so the bar appears, but with three frozen columns its range must stop
    // at 0 and not go negative.
    ASSERT_GT(view->WidestLine, view->ViewWidth);
    EXPECT_EQ(view->FrozenColumns, 3);
    EXPECT_TRUE(hbar->Visible());
    EXPECT_EQ(hbar->Max(), 0);
}

TEST_F(PaneTest, ScrollingByRowsGivesWhatAFreshPaintGives)
{
    Show(kHeaded);
    // There are 8 body rows. The steps of 1 and 3, up and down, leave rows that can be copied; the
    // jumps of 9, 11, 19 and 27 leave none.
    for (const int position : {1, 4, 3, 0, 9, 20, 39, 12, 11}) {
        SCOPED_TRACE(position);
        vbar->SetPosition(position);
        Pump();
        ASSERT_EQ(view->PaintedTop, position);
        // These pixels must be read first, because FreshPaint fills the same canvas with red and
        // paints over it.
        const std::vector<win::COLORREF> scrolled = Pixels();
        EXPECT_EQ(scrolled, FreshPaint());
    }
    // No change redraws the last row.
    LegendScrollV(view);
    EXPECT_EQ(Pixels(), FreshPaint());
}

// Markers on the background of header row 1 and body row 6, then a scroll:
// what is copied moves, what is drawn again loses its marker.
TEST_F(PaneTest, ScrollingCopiesTheBodyRowsThatStayAndKeepsTheHeader)
{
    struct Case {
        int position;
        int markerRow;                         // where the body marker is after the scroll, 0 gone
    };
    // The marker starts in row 6. Scrolling by 1 brings it to row 5, and by 3 to row 3, the first
    // under the header. At 8 and more, none of the 8 body rows is left to copy.
    for (const Case c : {Case{1, 5}, Case{3, 3}, Case{8, 0}, Case{9, 0}}) {
        SCOPED_TRACE(c.position);
        Show(kHeaded);
        const int p = view->Pitch;
        box->Canvas()->SetPixels(250, 3, static_cast<vcl::TColor>(kMarker));
        box->Canvas()->SetPixels(250, 5 * p + 3, static_cast<vcl::TColor>(kMarker));
        vbar->SetPosition(c.position);
        Pump();
        EXPECT_EQ(Pixel(250, 3), kMarker);
        for (int row = 3; row <= 10; ++row)
            EXPECT_EQ(Pixel(250, (row - 1) * p + 3) == kMarker, row == c.markerRow) << row;
    }
}

TEST_F(PaneTest, ScrollingUpCopiesTheBodyDown)
{
    Show(kHeaded);
    vbar->SetPosition(4);
    Pump();
    const int p = view->Pitch;
    box->Canvas()->SetPixels(250, 4 * p + 3, static_cast<vcl::TColor>(kMarker));
    vbar->SetPosition(2);
    Pump();
    // Going back from 4 to 2 moves the body down two rows, from the fifth row to the seventh.
    EXPECT_EQ(Pixel(250, 6 * p + 3), kMarker);
    EXPECT_NE(Pixel(250, 4 * p + 3), kMarker);
}

TEST_F(PaneTest, ScrollingUnderAnotherActiveWindowRedrawsEveryRow)
{
    Show(kHeaded);
    THostWindow other(nullptr, 200, 150);
    other.HandleNeeded();
    win::SetActiveWindow(other.Handle());
    box->Canvas()->SetPixels(250, 3, static_cast<vcl::TColor>(kMarker));
    // The other window overlaps the pane, so nothing may be copied and even the header is drawn
    // again, which removes its marker. PaintedTop is checked without a Pump, so the change itself
    // must do the painting.
    vbar->SetPosition(1);
    EXPECT_EQ(view->PaintedTop, 1);
    EXPECT_NE(Pixel(250, 3), kMarker);
}

TEST_F(PaneTest, ScrollingByColumnsGivesWhatAFreshPaintGives)
{
    Show(WideTable());
    // The list below goes to column 3, which a shorter range could not reach.
    ASSERT_GE(hbar->Max(), 3);
    for (const int column : {1, 2, 3, 0, hbar->Max(), 2}) {
        SCOPED_TRACE(column);
        hbar->SetPosition(column);
        Pump();
        ASSERT_EQ(view->ColumnOffset, column);
        const std::vector<win::COLORREF> scrolled = Pixels();
        EXPECT_EQ(scrolled, FreshPaint());
    }
    // Both ways at once.
    vbar->SetPosition(3);
    Pump();
    EXPECT_EQ(Pixels(), FreshPaint());
}

TEST_F(PaneTest, HitTestFollowsThePaintedRows)
{
    Show(kHeaded);
    const int p = view->Pitch;
    const int x = view->Links.at(7).StartX + 2;
    vbar->SetPosition(5);
    Pump();
    // Body row 3 shows line 2 + 5, which links to 5.
    EXPECT_EQ(LegendLinkAt(view, static_cast<int16_t>(x), static_cast<int16_t>(2 * p + 2)), 5);
    EXPECT_EQ(LegendLinkAt(view, static_cast<int16_t>(x), 2), NoLink);
}

} // namespace
} // namespace legend::test
