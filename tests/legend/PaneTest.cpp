#include "PaneFixture.h"

#include "platform/user/Activation.h"
#include "platform/user/SystemMetrics.h"

namespace legend::test {
namespace {

TEST_F(PaneTest, LayoutPlacesThePaintBoxAndTakesItsColours)
{
    box->SetColor(vcl::clSilver);
    box->Font()->SetColor(vcl::clNavy);
    Show("text");
    EXPECT_EQ(box->BoundsRect(), kFrame);
    EXPECT_EQ(view->Background, vcl::clSilver);
    EXPECT_EQ(view->TextColor, vcl::clNavy);
    EXPECT_EQ(view->LightEdge, vcl::clWhite);
    EXPECT_EQ(view->DarkEdge, vcl::clSilver);
    EXPECT_EQ(view->ViewWidth, 320 - win::GetSystemMetrics(win::SM_CXVSCROLL));
    EXPECT_EQ(view->VisibleLines, 140 / 14);
}

TEST_F(PaneTest, EmptyViewPaintsTheBackground)
{
    box->SetColor(vcl::clSilver);
    box->Canvas()->Brush()->SetColor(vcl::clRed);
    box->Canvas()->FillRect({0, 0, 320, 140});
    Show("");
    for (const win::POINT p : {win::POINT{0, 0}, win::POINT{319, 139}, win::POINT{160, 70}})
        EXPECT_EQ(Pixel(p.x, p.y), 0xC0C0C0u);
}

TEST_F(PaneTest, PaneIsClearedBelowTheLastLine)
{
    box->Canvas()->Brush()->SetColor(vcl::clRed);
    box->Canvas()->FillRect({0, 0, 320, 140});
    Show("one\r\ntwo");
    EXPECT_EQ(Pixel(100, 2 * 14 + 1), 0xFFFFFFu);
    EXPECT_EQ(Pixel(319, 139), 0xFFFFFFu);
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
    other.SetBounds(600, 500, 100, 100);
    EXPECT_FALSE(LegendObscured(view));
}

} // namespace
} // namespace legend::test
