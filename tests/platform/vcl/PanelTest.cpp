// Panels: the rings of their bevels and border by pixel, the window border
// of bsSingle with and without Ctl3D, the caption, and children inside.

#include "ButtonTestSupport.h"

#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Compares single pixels of painted panels with the colours expected there. For bevels, a table
// lists rings counted from the panel's edge, and one parameterised test sets up the panel from a
// table row and probes all four sides of each ring, then the face inside. The other tests use a
// plain fixture for the window border, the caption and child controls. There, pixel positions
// count from the client area, so the window border lies at negative coordinates or past the client
// size.
struct Ring {
    int inset; // from the panel's edge
    TColor topLeft;
    TColor bottomRight;
};

// A panel's settings and the rings they must produce, ordered from the edge inwards; the test
// takes the start of the face from the last entry.
struct BevelCase {
    const char* name;
    TBevelCut outer;
    TBevelCut inner;
    int bevelWidth;
    int borderWidth;
    std::vector<Ring> rings; // the face (clYellow) follows the last
};

class PanelBevelTest : public HostedControlTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(PanelBevelTest, RingsFromTheEdgeInwards)
{
    const BevelCase& c = GetParam();
    auto* panel = Put<TPanel>(10, 10, 60, 40);
    panel->SetColor(clYellow);
    panel->SetBevelOuter(c.outer);
    panel->SetBevelInner(c.inner);
    panel->SetBevelWidth(c.bevelWidth);
    panel->SetBorderWidth(c.borderWidth);
    for (const Ring& r : c.rings) {
        EXPECT_EQ(PixelOf(panel, r.inset, r.inset + 5), Rgb(r.topLeft)) << c.name << ", left edge at " << r.inset;
        EXPECT_EQ(PixelOf(panel, r.inset + 5, r.inset), Rgb(r.topLeft)) << c.name << ", top edge at " << r.inset;
        // The panel is 60 by 40, so its last column is 59 and its last row 39. The offset of 5
        // along each side keeps the probe away from the corners, where the two colours meet.
        EXPECT_EQ(PixelOf(panel, 59 - r.inset, r.inset + 5), Rgb(r.bottomRight)) << c.name << ", right edge";
        EXPECT_EQ(PixelOf(panel, r.inset + 5, 39 - r.inset), Rgb(r.bottomRight)) << c.name << ", bottom edge";
    }
    // Without rings the face starts at the edge, and back() may not be called on an empty vector.
    // In the widest case the last ring is 6, so the face starts at 7, which is 2 + 3 + 2.
    const int face = c.rings.empty() ? 0 : c.rings.back().inset + 1;
    EXPECT_EQ(PixelOf(panel, face, face + 5), Rgb(clYellow)) << c.name << ", the face";
}

constexpr TColor H = clBtnHighlight;
constexpr TColor S = clBtnShadow;
constexpr TColor F = clYellow;

// In the last case the outer bevel covers insets 0 and 1, the border 2 to 4 in the face colour,
// and the inner bevel 5 and 6. The case names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bevels, PanelBevelTest,
    ::testing::Values(BevelCase{"raised_outer", bvRaised, bvNone, 1, 0, {{0, H, S}}},
                      BevelCase{"lowered_outer", bvLowered, bvNone, 1, 0, {{0, S, H}}},
                      BevelCase{"no_bevel", bvNone, bvNone, 1, 0, {}},
                      BevelCase{"lowered_inner_only", bvNone, bvLowered, 1, 0, {{0, S, H}}},
                      BevelCase{"both_wide_with_a_border", bvRaised, bvLowered, 2, 3,
                                {{0, H, S}, {1, H, S}, {2, F, F}, {4, F, F}, {5, S, H}, {6, S, H}}}),
    [](const ::testing::TestParamInfo<BevelCase>& info) { return std::string(info.param.name); });

class PanelTest : public HostedControlTest {};

TEST_F(PanelTest, SingleBorderIsSunkenWithCtl3DAndBlackWithout)
{
    auto* panel = Put<TPanel>(10, 10, 60, 40);
    panel->SetColor(clYellow);
    // Turns the bevel off, so that the pixels next to the client edge are plain face.
    panel->SetBevelOuter(bvNone);
    panel->SetBorderStyle(bsSingle);
    // The sunken border takes 2 pixels on each side: 60 - 4 = 56 and 40 - 4 = 36.
    EXPECT_EQ(panel->ClientWidth(), 56);
    EXPECT_EQ(panel->ClientHeight(), 36);
    EXPECT_EQ(PixelOf(panel, -2, 10), Rgb(clBtnShadow));
    // The client area ends at 55, so 57 is the outermost column on the right, as -2 is on the
    // left.
    EXPECT_EQ(PixelOf(panel, 57, 10), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(panel, 0, 10), Rgb(clYellow));

    panel->SetCtl3D(false);
    // Without Ctl3D the border is a single pixel, so 60 - 2 = 58, with its columns at -1 and 58.
    EXPECT_EQ(panel->ClientWidth(), 58);
    EXPECT_EQ(PixelOf(panel, -1, 10), Rgb(clWindowFrame));
    EXPECT_EQ(PixelOf(panel, 58, 10), Rgb(clWindowFrame));
    EXPECT_EQ(PixelOf(panel, 0, 10), Rgb(clYellow));

    panel->SetBorderStyle(bsNone);
    EXPECT_EQ(panel->ClientWidth(), 60);
}

TEST_F(PanelTest, CaptionIsCentredOrAligned)
{
    auto* panel = Put<TPanel>(10, 10, 120, 30);
    panel->Font()->SetName("Arial");
    panel->Font()->SetHeight(-13);
    panel->Font()->SetColor(clBlack);
    panel->SetCaption("Richtig!");
    win::RECT ink = InkBounds(panel, clBlack);
    // Without any black pixels the position checks below would mean nothing, so the test stops
    // here.
    ASSERT_GT(ink.right, ink.left);
    // For centred ink left + right equals the width of 120. Comparing the sum avoids a rounded
    // half, and a tolerance of 3 allows the text to sit 1.5 pixels off.
    EXPECT_LE(std::abs(ink.left + ink.right - 120), 3);
    EXPECT_LE(std::abs(ink.top + ink.bottom - 30), 4);
    panel->SetAlignment(taLeftJustify);
    EXPECT_LE(InkBounds(panel, clBlack).left, 3);
    panel->SetAlignment(taRightJustify);
    EXPECT_GE(InkBounds(panel, clBlack).right, 117);
}

TEST_F(PanelTest, ChildrenLiveInItsClientAreaAndGetItsColour)
{
    auto* panel = Put<TPanel>(10, 10, 200, 60);
    panel->SetColor(clYellow);
    panel->SetBorderStyle(bsSingle);
    auto* button = Put<TSpeedButton>(5, 5, 40, 20, panel);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    ClickIn(button, 3, 3);
    EXPECT_EQ(clicks, 1);
    // The child is placed from the panel's client origin, inside the border, and not from its
    // outer edge.
    EXPECT_EQ(At(button, 0, 0).x, panel->ClientOrigin().x + 5);
    EXPECT_EQ(PixelOf(button, 0, 0), Rgb(clBtnHighlight));
    // Recreating the window for another border keeps the child.
    panel->SetCtl3D(false);
    ClickIn(button, 3, 3);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace zf::test
