// Group boxes: the etched frame with the caption set into its top edge.

#include "ButtonTestSupport.h"

#include "platform/vcl/GroupBox.h"

namespace zf::test {
namespace {

using namespace vcl;

class GroupBoxTest : public HostedControlTest {};

TEST_F(GroupBoxTest, EtchedFrameWithTheCaptionInItsTopEdge)
{
    auto* group = Put<TGroupBox>(10, 10, 200, 100);
    group->SetColor(clYellow);
    group->Font()->SetName("Arial");
    group->Font()->SetHeight(-12);
    group->Font()->SetColor(clBlack);
    group->SetCaption("  Ansicht:  ");
    win::RECT ink = InkBounds(group, clBlack);
    ASSERT_GT(ink.right, ink.left);
    EXPECT_GT(ink.left, 8);
    EXPECT_LT(ink.top, 6);
    const int y = 50;
    EXPECT_EQ(PixelOf(group, 0, y), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(group, 1, y), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(group, 198, y), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(group, 199, y), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(group, 100, 50), Rgb(clYellow));
    // The top edge runs at half the caption's height, broken by the caption.
    const int top = ink.top + (ink.bottom - ink.top) / 2;
    bool edge = false;
    for (int dy = -3; dy <= 3; ++dy)
        edge = edge || PixelOf(group, 4, top + dy) == Rgb(clBtnShadow);
    EXPECT_TRUE(edge);
    EXPECT_NE(PixelOf(group, 9, 7), Rgb(clBtnShadow));

    group->SetCtl3D(false);
    EXPECT_EQ(PixelOf(group, 0, y), Rgb(clWindowFrame));
    EXPECT_EQ(PixelOf(group, 1, y), Rgb(clYellow));
}

} // namespace
} // namespace zf::test
