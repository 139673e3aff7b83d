#include "LegendFixture.h"

#include <gtest/gtest.h>

namespace legend::test {
namespace {

TEST(LegendLayout, MetricsOfTheBaseFont)
{
    LegendFixture f(300, 200);
    f.Layout("Text");
    const TLegend& v = f.V();
    std::printf("TH %d asc %d desc %d cw %d pitch %d\n", v.TextHeight, v.Ascent, v.Descent, v.CharWidth, v.Pitch);
    EXPECT_EQ(v.TabWidth, 6 * v.CharWidth);
    EXPECT_EQ(v.HalfCharWidth, v.CharWidth / 2);
    EXPECT_EQ(v.Pitch, v.TextHeight + 1);
    EXPECT_EQ(v.ViewWidth, 300);
    EXPECT_EQ(v.WrapLimit, 298);
    EXPECT_EQ(v.LineCount, 1);
}

} // namespace
} // namespace legend::test
