/*
 * Checks the stops that AddScrollStops adds to a bare TLegend, so that wide lines without enough
 * columns can still be scrolled sideways. Tabs[0] holds the count and the positions follow it.
 */
#include "LegendFixture.h"

#include "legend/ScreenSetup.h"

#include <gtest/gtest.h>

namespace legend::test {
namespace {

TEST(LegendScrollStops, FromTheLeftMarginWithoutColumns)
{
    TLegend v;
    v.LeftMargin = 2;
    v.WrapLimit = 300;
    v.WidestLine = 650;
    AddScrollStops(v);
    ASSERT_EQ(v.Tabs[0], 6);
    // The step is a third of the wrap width, 300 / 3 = 100, from the margin at 2. The sixth stop
    // is 602, as 702 would pass the widest line.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(v.Tabs[static_cast<std::size_t>(k)], 2 + 100 * k);
}

TEST(LegendScrollStops, GoOnFromTheLastColumn)
{
    TLegend v;
    v.LeftMargin = 2;
    v.WrapLimit = 300;
    v.Tabs[0] = 2;
    v.Tabs[1] = 500;
    v.Tabs[2] = 900;
    v.WidestLine = 1350;
    AddScrollStops(v);
    ASSERT_EQ(v.Tabs[0], 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_GT(v.Tabs[static_cast<std::size_t>(k)], v.Tabs[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(v.Tabs[3], 1000);
    EXPECT_EQ(v.Tabs[6], 1300);
}

TEST(LegendScrollStops, NoneWhenTheColumnsReachFarEnough)
{
    TLegend v;
    v.WrapLimit = 300;
    v.Tabs[0] = 1;
    v.Tabs[1] = 500;
    // The last column plus the wrap width is 500 + 300 = 800, which already covers 790.
    v.WidestLine = 790;
    AddScrollStops(v);
    EXPECT_EQ(v.Tabs[0], 1);
}

TEST(LegendScrollStops, AtMostSixtyFourAndForwardInAPaneOfNoWidth)
{
    TLegend v;
    v.WrapLimit = 0;
    v.WidestLine = 30000;
    AddScrollStops(v);
    // A third of no width is 0, so the step must be at least 1 to move forward.
    EXPECT_EQ(v.Tabs[0], 64);
    EXPECT_EQ(v.Tabs[64], 64);
}

} // namespace
} // namespace legend::test
