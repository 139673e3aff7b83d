// The memo's line layout with a font of even advances: where hard breaks
// and word wrap end the lines, hanging blanks, words wider than a line,
// TAB stops, and the line a position belongs to.

#include "platform/vcl/TextEditingLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zf::test {
namespace {

using vcl::TEditLayout;
using vcl::TTextMeasure;
using Spans = std::vector<std::pair<int, int>>;

TTextMeasure EvenFont()
{
    TTextMeasure m;
    m.advance.fill(10);
    m.tabWidth = 40;
    m.lineHeight = 13;
    return m;
}

Spans SpansOf(const TEditLayout& layout)
{
    Spans spans;
    for (int i = 0; i < layout.LineCount(); ++i)
        spans.emplace_back(layout.Line(i).start, layout.Line(i).end);
    return spans;
}

TEST(MemoLayoutTest, LinesEndAtBreaksAndWrapAfterTheLastBlankThatFits)
{
    struct Case {
        const char* text;
        int wrapWidth;
        Spans lines;
    };
    const Case cases[] = {
        {"", 0, {{0, 0}}},
        {"aaa bbb ccc", 0, {{0, 11}}},
        {"aaa bbb ccc", 75, {{0, 8}, {8, 11}}},
        {"aaa bbb ccc", 80, {{0, 8}, {8, 11}}},
        {"aaa bbb ccc", 110, {{0, 11}}},
        // Blanks hang past the edge; the next line starts at the next word.
        {"aaa      bbb", 45, {{0, 9}, {9, 12}}},
        // A word wider than the line breaks where the line is full.
        {"abcdefghij", 35, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}},
        {"ab abcdefgh", 45, {{0, 3}, {3, 7}, {7, 11}}},
        // CR LF, LF and CR each end a line; a break at the end leaves an empty last line.
        {"ab\r\ncd\nef\r", 0, {{0, 2}, {4, 6}, {7, 9}, {10, 10}}},
        {"aaa bbb\r\nccc ddd", 45, {{0, 4}, {4, 7}, {9, 13}, {13, 16}}},
    };
    for (const Case& c : cases) {
        TEditLayout layout;
        layout.Build(c.text, EvenFont(), c.wrapWidth);
        EXPECT_EQ(SpansOf(layout), c.lines) << '"' << c.text << "\" at " << c.wrapWidth;
    }
}

TEST(MemoLayoutTest, WidthsLeaveHangingBlanksOutAndTabsGoToTheirStops)
{
    TEditLayout layout;
    layout.Build("aaa bbb ccc", EvenFont(), 75);
    EXPECT_EQ(layout.Line(0).width, 70);
    EXPECT_TRUE(layout.Line(0).wrapped);
    EXPECT_FALSE(layout.Line(1).wrapped);
    EXPECT_EQ(layout.MaxWidth(), 70);

    layout.Build("a\tbc\td", EvenFont(), 0);
    EXPECT_EQ(layout.XOf(0, 1), 10);
    EXPECT_EQ(layout.XOf(0, 2), 40);
    EXPECT_EQ(layout.XOf(0, 4), 60);
    EXPECT_EQ(layout.XOf(0, 5), 80);
    EXPECT_EQ(layout.Line(0).width, 90);
    // The nearest boundary to a point; a TAB's gap counts as one character.
    EXPECT_EQ(layout.PositionAt(0, 14), 1);
    EXPECT_EQ(layout.PositionAt(0, 26), 2);
    EXPECT_EQ(layout.PositionAt(0, -5), 0);
    EXPECT_EQ(layout.PositionAt(0, 500), 6);
}

TEST(MemoLayoutTest, AWrapPositionBelongsToTheNextLineUnlessTheEndIsAsked)
{
    TEditLayout layout;
    layout.Build("aaa bbb ccc", EvenFont(), 45);
    ASSERT_EQ(SpansOf(layout), (Spans{{0, 4}, {4, 8}, {8, 11}}));
    EXPECT_EQ(layout.LineOf(3), 0);
    EXPECT_EQ(layout.LineOf(4), 1);
    EXPECT_EQ(layout.LineOf(4, true), 0);
    EXPECT_EQ(layout.LineOf(11, true), 2);
    EXPECT_EQ(layout.LineOf(0, true), 0);

    layout.Build("ab\r\ncd", EvenFont(), 45);
    EXPECT_EQ(layout.LineOf(2), 0); // before the break
    EXPECT_EQ(layout.LineOf(4, true), 1); // a hard break has no line end to keep to
}

} // namespace
} // namespace zf::test
