/*
 * Checks what layout and painting do to a pane before any scrolling: the places of the controls,
 * the colours taken from the paint box, the cleared background, the header and panes too small for
 * text. Tests of the background first fill the box with red, so a spot left unpainted shows up.
 * Sizes rest on a row height of 14 pixels, which gives 10 rows in the usual frame.
 */
#include "PaneFixture.h"

#include "platform/user/Activation.h"
#include "platform/user/SystemMetrics.h"

namespace legend::test {
namespace {

TEST_F(PaneTest, LayoutPlacesThePaintBoxAndTakesItsColours)
{
    // Colours are set before Show because the layout takes them over into the view.
    box->SetColor(vcl::clSilver);
    box->Font()->SetColor(vcl::clNavy);
    Show("text");
    EXPECT_EQ(box->BoundsRect(), kFrame);
    EXPECT_EQ(view->Background, vcl::clSilver);
    EXPECT_EQ(view->TextColor, vcl::clNavy);
    EXPECT_EQ(view->LightEdge, vcl::clWhite);
    EXPECT_EQ(view->DarkEdge, vcl::clSilver);
    // The bar's width is taken off even for this short text, since the vertical bar is then
    // disabled but still there.
    EXPECT_EQ(view->ViewWidth, 320 - win::GetSystemMetrics(win::SM_CXVSCROLL));
    EXPECT_EQ(view->VisibleLines, 140 / 14);
}

TEST_F(PaneTest, EmptyViewPaintsTheBackground)
{
    box->SetColor(vcl::clSilver);
    box->Canvas()->Brush()->SetColor(vcl::clRed);
    box->Canvas()->FillRect({0, 0, 320, 140});
    Show("");
    for (const win::POINT p : {win::POINT{0, 0}, win::POINT{view->ViewWidth - 1, 139}, win::POINT{160, 70}})
        EXPECT_EQ(Pixel(p.x, p.y), 0xC0C0C0u) << p.x << ", " << p.y;
}

TEST_F(PaneTest, PaneIsClearedBelowTheLastLine)
{
    box->Canvas()->Brush()->SetColor(vcl::clRed);
    box->Canvas()->FillRect({0, 0, 320, 140});
    Show("one\r\ntwo");
    // Two lines fill y 0 to 27, so y 29 is in the first empty row.
    EXPECT_EQ(Pixel(100, 2 * 14 + 1), 0xFFFFFFu);
    EXPECT_EQ(Pixel(view->ViewWidth - 1, 139), 0xFFFFFFu);
}

TEST_F(PaneTest, ObscuredOnlyWhenAnotherActiveWindowOverlapsThePane)
{
    Show("text");
    win::SetActiveWindow(host->Handle());
    EXPECT_FALSE(LegendObscured(view));
    // The pane is at (110, 110) .. (430, 250) of the screen, give or take the frame.
    THostWindow other(nullptr, 200, 150);
    other.HandleNeeded();
    win::SetActiveWindow(other.Handle());
    ASSERT_EQ(win::GetActiveWindow(), other.Handle());
    EXPECT_TRUE(LegendObscured(view));
    // The other window is still active, but now starts at x 600, right of the pane's edge near
    // 430, so it no longer covers anything.
    other.SetBounds(600, 500, 100, 100);
    EXPECT_FALSE(LegendObscured(view));
}

} // namespace
} // namespace legend::test

namespace legend::test {
namespace {

TEST_F(PaneTest, FirstHeaderRuleMakesTheHeader)
{
    struct Case {
        int height;
        int headerLines;
    };
    const std::string text = "title\r\nsubtitle\r\n\\~Mcolumns\r\nbody\r\n\\~Zmore\r\nlast";
    for (const Case c : {Case{140, 3}, Case{14 * 5, 3}, Case{14 * 4, 0}, Case{14 * 2, 0}, Case{14, 0}, Case{10, 0}}) {
        SCOPED_TRACE(c.height);
        Show(text, {10, 10, 330, 10 + c.height});
        EXPECT_EQ(view->HeaderLines, c.headerLines);
    }
}

TEST_F(PaneTest, HeaderRuleCarriedByAWrapCountsItsNewLine)
{
    // "\~" stands after the break point, so it belongs to the second line.
    Show("aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa \\~Mhead\r\nbody");
    ASSERT_GE(view->Lines.size(), 3u);
    int line = 0;
    const int index = static_cast<int>(std::string_view(reinterpret_cast<const char*>(view->Text.data()),
                                                        view->TextLength).find("\\~"));
    // Stops at the last line that starts at or before the mark, which is the line holding it. That
    // index counts from 0, hence the + 1 in the check.
    while (line + 1 < static_cast<int>(view->Lines.size()) && view->Lines[static_cast<std::size_t>(line + 1)].First <= index)
        ++line;
    EXPECT_EQ(view->HeaderLines, line + 1);
}

TEST_F(PaneTest, PaneNarrowerThanTheScrollBarHasNoWidth)
{
    Show("some text that wraps", {10, 10, 15, 150});
    EXPECT_EQ(view->ViewWidth, 0);
    EXPECT_EQ(view->WrapLimit, 0);
    // Even with no width to wrap in, a line must take at least one character, or the layout would
    // not come to an end.
    EXPECT_LE(view->LineCount, view->TextLength);
}

TEST_F(PaneTest, PaneLowerThanARowShowsItsBackground)
{
    box->SetColor(vcl::clSilver);
    box->Canvas()->Brush()->SetColor(vcl::clRed);
    box->Canvas()->FillRect({0, 0, 320, 140});
    Show("text", {10, 10, 330, 20});
    // The frame is 10 pixels high, less than one row of 14, yet its background must still be
    // painted.
    EXPECT_EQ(view->VisibleLines, 0);
    EXPECT_EQ(Pixel(5, 5), 0xC0C0C0u);
}

} // namespace
} // namespace legend::test

namespace legend::test {
namespace {

TEST_F(PaneTest, FramesGetTheRectangleAndThePaneWhatLiesInside)
{
    auto* outer = new vcl::TGraphicControl(host.get());
    outer->SetParent(host.get());
    auto* frame = new vcl::TGraphicControl(host.get());
    frame->SetParent(host.get());
    // A second view on the same controls, now with both frames. Each frame takes one pixel per
    // side, so the left edge goes from 10 to 11 to 12.
    PLegend framed = LegendCreate(box, vbar, hbar, frame, outer, host->Handle(), box->Canvas(), 100, kScreenView);
    LegendLayout(framed, kFrame, 2, 2, 100, 90, "Arial");
    EXPECT_EQ(outer->BoundsRect(), kFrame);
    EXPECT_EQ(frame->BoundsRect(), (win::RECT{11, 11, 329, 149}));
    EXPECT_EQ(box->BoundsRect(), (win::RECT{12, 12, 328, 148}));
    EXPECT_EQ(vbar->BoundsRect().right, 328);
    LegendFree(framed);
}

} // namespace
} // namespace legend::test
