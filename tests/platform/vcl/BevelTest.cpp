// Bevels: the colours of each shape's lines, lowered and raised, with the
// parent showing everywhere else.

#include "ButtonTestSupport.h"

#include "platform/vcl/Bevel.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

struct Dot {
    // Counted from the bevel's own top left corner, so 29 and 19 are the last column and row.
    int x, y;
    TColor color;
};

struct BevelShapeCase {
    const char* name;
    TBevelShape shape;
    TBevelStyle style;
    std::vector<Dot> dots; // in a 30 x 20 bevel
};

class BevelTest : public HostedControlTest, public ::testing::WithParamInterface<BevelShapeCase> {};

TEST_P(BevelTest, LinesOfTheShapeInTheStylesColours)
{
    const BevelShapeCase& c = GetParam();
    auto* bevel = Put<TBevel>(10, 10, 30, 20);
    bevel->SetShape(c.shape);
    bevel->SetStyle(c.style);
    for (const Dot& d : c.dots)
        EXPECT_EQ(PixelOf(bevel, d.x, d.y), Rgb(d.color)) << c.name << " at " << d.x << "," << d.y;
    // The middle of a 30 x 20 bevel is far from the lines of every shape, so the parent's white
    // must show there.
    EXPECT_EQ(PixelOf(bevel, 15, 10), Rgb(clWhite)) << c.name << ": no fill";
}

// Short names that keep the table below readable: highlight, shadow, and the white of the parent.
constexpr TColor H = clBtnHighlight;
constexpr TColor S = clBtnShadow;
constexpr TColor W = clWhite;

// A line shape is two pixels wide: lowered, the shadow comes first and the highlight after it, so
// the bottom line has S in row 18 and H in row 19. Raised swaps them, as the left line shows with
// H in column 0 and S in column 1. The case names become test names, for which googletest allows
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BevelTest,
    ::testing::Values(
        BevelShapeCase{"lowered_box", bsBox, bsLowered, {{0, 0, S}, {0, 19, S}, {15, 0, S}, {29, 0, H}, {29, 19, H}, {15, 19, H}, {1, 1, W}}},
        BevelShapeCase{"raised_box", bsBox, bsRaised, {{0, 0, H}, {0, 10, H}, {29, 10, S}, {15, 19, S}}},
        BevelShapeCase{"lowered_frame", bsFrame, bsLowered, {{0, 5, S}, {1, 5, H}, {28, 5, S}, {29, 5, H}, {2, 5, W}}},
        BevelShapeCase{"top_line", bsTopLine, bsLowered, {{5, 0, S}, {5, 1, H}, {5, 2, W}, {5, 19, W}}},
        BevelShapeCase{"bottom_line", bsBottomLine, bsLowered, {{5, 18, S}, {5, 19, H}, {5, 17, W}}},
        BevelShapeCase{"left_line", bsLeftLine, bsRaised, {{0, 5, H}, {1, 5, S}, {2, 5, W}}},
        BevelShapeCase{"right_line", bsRightLine, bsLowered, {{28, 5, S}, {29, 5, H}, {27, 5, W}}}),
    [](const ::testing::TestParamInfo<BevelShapeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zf::test
