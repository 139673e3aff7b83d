/*
 * Checks how a link's target text becomes a number and which link lies under a point of the view.
 * Both need a layout first, since it records the links and their ends. The hit tests then set
 * scroll state by hand where needed, because nothing is painted here.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

namespace legend::test {
namespace {

int32_t ValueOf(const std::string& target)
{
    // The target is wrapped in link markup and laid out, so NoLink can mean that no link was
    // recorded as well as that its target was unreadable.
    LegendFixture f(300, 100);
    f.Layout("\\^" + target + ";text\\!");
    if (f.V().Links.empty())
        return NoLink;
    return LegendParseLink(f.V(), f.V().Links[0]);
}

TEST(LegendLinks, TargetValues)
{
    struct Case {
        const char* target;
        int32_t value;
    };
    // A final letter of either case multiplies the number by 100 and adds its place in the
    // alphabet: 123b is 123 * 100 + 2 = 12302. With a minus the letter is still added: -21474836a
    // is -2147483600 + 1. Ten characters count, sign included, so -2147483647 loses its last
    // digit. Results outside 32 signed bits give NoLink; 42949673a would be 4294967301, which must
    // not wrap round to 5.
    const Case cases[] = {
        {"123", 123},
        {"123b", 12302},
        {"123B", 12302},
        {"12a", 1201},
        {"-7", -7},
        {"0", 0},
        {"", NoLink},
        {"12x3", NoLink},
        {"b", NoLink},
        {"-", NoLink},
        {"12~", NoLink},
        {"1234567890123", 1234567890},
        {"123456789b", NoLink},
        {"21474836b", 2147483602},
        {"42949673a", NoLink},
        {"2147483648", NoLink},
        {"-2147483647", -214748364},
        {"-21474836a", -2147483599},
        {"-21474837a", NoLink},
        {"+5", 5},
        {" 5", NoLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(ValueOf(c.target), c.value);
    }
}

class LegendHitTest : public ::testing::Test {
protected:
    LegendFixture f_{300, 140};
};

TEST_F(LegendHitTest, OneLineLinkBetweenItsEnds)
{
    f_.Layout("see \\^12;Figure 12\\! here");
    const TLegendLink& link = f_.V().Links.at(0);
    const int y = 5;
    struct Case {
        int x;
        int32_t value;
    };
    // Both end pixels belong to the link; the pixels just outside them do not.
    for (const Case c : {Case{link.StartX - 1, NoLink}, Case{link.StartX, 12}, Case{link.EndX, 12},
                         Case{link.EndX + 1, NoLink}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(LegendLinkAt(f_.View(), static_cast<int16_t>(c.x), y), c.value);
    }
    EXPECT_EQ(LegendLinkAt(f_.View(), static_cast<int16_t>(link.StartX + 2), f_.V().Pitch + 2), NoLink);
}

TEST_F(LegendHitTest, MiddleLineOfAThreeLineLinkAtAnyX)
{
    f_.Layout("a \\^4;b\r\nmiddle\r\nend\\! z");
    const int p = f_.V().Pitch;
    EXPECT_EQ(LegendLinkAt(f_.View(), 0, 0), NoLink);
    // On its first line the link reaches right from its start, even past the end of the text.
    EXPECT_EQ(LegendLinkAt(f_.View(), 200, 0), 4);
    EXPECT_EQ(LegendLinkAt(f_.View(), 0, static_cast<int16_t>(p + 1)), 4);
    EXPECT_EQ(LegendLinkAt(f_.View(), 250, static_cast<int16_t>(p + 1)), 4);
    EXPECT_EQ(LegendLinkAt(f_.View(), 3, static_cast<int16_t>(2 * p + 1)), 4);
    EXPECT_EQ(LegendLinkAt(f_.View(), 200, static_cast<int16_t>(2 * p + 1)), NoLink);
}

TEST_F(LegendHitTest, UnreadableTargetGoesOnToTheNextLink)
{
    // Both links start at the same text, and the first target has no number, so the search must go
    // on to 5.
    f_.Layout("\\^x;\\^5;text\\!");
    EXPECT_EQ(LegendLinkAt(f_.View(), 5, 2), 5);
}

TEST_F(LegendHitTest, HeaderRowsShowTheFirstLinesAndBodyRowsScroll)
{
    std::string text;
    for (int k = 0; k < 10; ++k)
        text += "\\^" + std::to_string(k) + ";line\\!\r\n";
    f_.Layout(text);
    TLegend& v = f_.V();
    v.HeaderLines = 2;
    v.PaintedTop = 5;
    const int p = v.Pitch;
    EXPECT_EQ(LegendLinkAt(f_.View(), 5, static_cast<int16_t>(1 * p + 1)), 1);
    EXPECT_EQ(LegendLinkAt(f_.View(), 5, static_cast<int16_t>(3 * p + 1)), 8);
}

TEST_F(LegendHitTest, PointsOutsideThePaneHitNothing)
{
    f_.Layout("\\^3;all of it is a link that runs on\\!");
    TLegend& v = f_.V();
    EXPECT_EQ(LegendLinkAt(f_.View(), 20, 2), 3);
    for (const win::POINT p : {win::POINT{20, -2}, win::POINT{-1, 2}, win::POINT{static_cast<int>(v.ViewWidth), 2},
                               win::POINT{20, v.VisibleLines * v.Pitch}}) {
        EXPECT_EQ(LegendLinkAt(f_.View(), static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)), NoLink);
    }
}

TEST_F(LegendHitTest, AlignedLinesAreHitWhereTheyAreDrawn)
{
    f_.Layout("\\Z\\^6;centred\\!", 0, 0);
    const TLegend& v = f_.V();
    const int shift = v.Lines.at(0).Shift;
    ASSERT_GT(shift, 10);
    EXPECT_EQ(LegendLinkAt(f_.View(), 3, 2), NoLink);
    EXPECT_EQ(LegendLinkAt(f_.View(), static_cast<int16_t>(shift + 3), 2), 6);
}

TEST(LegendHitTestScrolled, TableRowsAreHitWhereTheScrolledColumnsShowThem)
{
    LegendFixture f(200, 60, kScreenView);
    f.Layout("\\>\\D-8,10,10,10;key\tone\ttwo\t\\^9;link\\!\tfour\r\n\\<\\^5;running text\\!");
    TLegend& v = f.V();
    const int w = v.Tabs[1];
    EXPECT_EQ(LegendLinkAt(f.View(), static_cast<int16_t>(v.Tabs[3] + 2), 2), 9);
    v.ColumnOffset = 2;
    // With two columns scrolled away, the fourth cell is drawn where the second one was, while the
    // first column stays in place.
    EXPECT_EQ(LegendLinkAt(f.View(), static_cast<int16_t>(w + 2), 2), 9);
    EXPECT_EQ(LegendLinkAt(f.View(), 5, 2), NoLink);
    // Running text does not scroll.
    EXPECT_EQ(LegendLinkAt(f.View(), 5, static_cast<int16_t>(v.Pitch + 2)), 5);
}

TEST_F(LegendHitTest, EmptyOrNeverLaidOutViewHitsNothing)
{
    EXPECT_EQ(LegendLinkAt(f_.View(), 5, 5), NoLink);
    // Text alone is not enough: without a layout there are no links to hit.
    f_.SetText("\\^3;x\\!");
    EXPECT_EQ(LegendLinkAt(f_.View(), 5, 5), NoLink);
}

} // namespace
} // namespace legend::test
