/*
 * Checks what the layout leaves in the view: font metrics, tab stops, line records and links. A
 * test builds a pane of a chosen width, lays out a text and reads the records back through V(),
 * Line() and LineText(). Many panes are sized from measured text, often with a second fixture as
 * the ruler, so that a break falls at a known character. Positions in the text are byte indexes
 * with inclusive ends, and x positions include the left margin.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace legend::test {
namespace {

using Lines = std::vector<std::string>;

// v has to be the view of f, since the count comes from one and the text from the other. It goes
// by Lines.size() and not LineCount, which is 1 even when there are no records.
Lines AllLines(const LegendFixture& f, const TLegend& v)
{
    Lines lines;
    for (int k = 0; k < static_cast<int>(v.Lines.size()); ++k)
        lines.push_back(f.LineText(k));
    return lines;
}

TEST(LegendLayout, MetricsOfTheBaseFont)
{
    LegendFixture f(300, 200);
    f.Layout("Text");
    const TLegend& v = f.V();
    EXPECT_EQ(v.TextHeight, 13);
    EXPECT_EQ(v.Ascent, 11);
    EXPECT_EQ(v.Descent, 3);
    EXPECT_EQ(v.CharWidth, 5);
    EXPECT_EQ(v.TabWidth, 30);
    EXPECT_EQ(v.HalfCharWidth, 2);
    // The text height plus one pixel at 100 percent spacing.
    EXPECT_EQ(v.Pitch, 14);
    EXPECT_EQ(v.ViewWidth, 300);
    // The pane width less the right margin of 2.
    EXPECT_EQ(v.WrapLimit, 298);
    EXPECT_EQ(v.LeftMargin, 2);
    EXPECT_EQ(v.VisibleLines, 200 / 14);
    EXPECT_EQ(v.Background, vcl::clWhite);
    EXPECT_EQ(v.TextColor, vcl::clBlack);
    EXPECT_EQ(v.LightEdge, vcl::clSilver);
    EXPECT_EQ(v.DarkEdge, vcl::clGray);
}

TEST(LegendLayout, SpacingScalesThePitch)
{
    LegendFixture f(300, 200);
    f.SetText("Text");
    LegendLayout(f.View(), {0, 0, 300, 200}, 2, 2, 150, 90, "Arial");
    // Integer division drops the half: 13 * 150 / 100 is 19, and the pitch becomes 20.
    EXPECT_EQ(f.V().Pitch, 13 * 150 / 100 + 1);
}

TEST(LegendLayout, HardLineEnds)
{
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> firstLast;
    };
    // CR LF counts as one line end, and so does CR or LF alone. An empty line has Last = First -
    // 1, as {3, 2} between the two line ends of "A\r\n\r\nB". Blanks before a line end, the
    // no-break space included, stay outside First to Last, but the next line's First still counts
    // them.
    const Case cases[] = {
        {"A\r\nB", {{0, 0}, {3, 3}}},
        {"A\rB", {{0, 0}, {2, 2}}},
        {"A\nB", {{0, 0}, {2, 2}}},
        {"\r\nA", {{0, -1}, {2, 2}}},
        {"A\r\n\r\nB", {{0, 0}, {3, 2}, {5, 5}}},
        {"A  \xA0\r\nB", {{0, 0}, {6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LegendFixture f(300, 200);
        f.Layout(c.text);
        ASSERT_EQ(f.V().Lines.size(), c.firstLast.size());
        EXPECT_EQ(f.V().LineCount, c.firstLast.size());
        for (std::size_t k = 0; k < c.firstLast.size(); ++k) {
            EXPECT_EQ(f.Line(static_cast<int>(k)).First, c.firstLast[k].first) << k;
            EXPECT_EQ(f.Line(static_cast<int>(k)).Last, c.firstLast[k].second) << k;
        }
    }
}

// Text made of blanks and line ends alone is cut to length 0. LineCount is still 1 while Lines is
// empty, so code that goes by LineCount must not index Lines without checking.
TEST(LegendLayout, EmptyTextHasOneLineAndNoRecords)
{
    for (const char* text : {"", "  \r\n \t "}) {
        LegendFixture f(300, 200);
        f.Layout(text);
        EXPECT_EQ(f.V().TextLength, 0);
        EXPECT_EQ(f.V().LineCount, 1);
        EXPECT_TRUE(f.V().Lines.empty());
        EXPECT_TRUE(f.V().Links.empty());
    }
}

TEST(LegendLayout, TrailingBlanksAndLineEndsAreDropped)
{
    LegendFixture f(300, 200);
    f.Layout("Text \r\n\t ");
    EXPECT_EQ(f.V().TextLength, 4);
    EXPECT_EQ(f.V().LineCount, 1);
}

// The pane is sized so that the wrap limit falls inside the text's fifth
// character: "abcd" fits, "abcde" does not.
TEST(LegendLayout, WrappingBreaksAtBlanksHyphensSlashesOrCuts)
{
    struct Case {
        const char* text;
        Lines lines;
    };
    // A blank or TAB at the break belongs to neither line, while a hyphen or slash stays at the
    // end of the first. Without such a place the word is cut: after "ab", "cdefgh" is still too
    // long and gives "cdef" and "gh".
    const Case cases[] = {
        {"abcdefgh", {"abcd", "efgh"}},
        {"ab cdefgh", {"ab", "cdef", "gh"}},
        {"ab-cdefgh", {"ab-", "cdef", "gh"}},
        {"a/bcdefgh", {"a/", "bcde", "fgh"}},
        {"a b cdef", {"a b", "cdef"}},
        {"ab\tcdefgh", {"ab", "cdef", "gh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LegendFixture f(300, 100);
        // The left margin, four characters and one spare pixel. The pane is made 2 wider for the
        // right margin, so that its WrapLimit equals this value.
        const int limit = 2 + f.TextWidth("abcd") + 1;
        LegendFixture g(limit + 2, 100);
        g.Layout(c.text);
        EXPECT_EQ(AllLines(g, g.V()), c.lines);
    }
}

TEST(LegendLayout, CutLineStartsWithTheByteThatPassedTheLimit)
{
    LegendFixture probe(10, 10);
    const int limit = 2 + probe.TextWidth("abcd") + 1;
    LegendFixture f(limit + 2, 100);
    f.Layout("abcdefgh");
    ASSERT_EQ(f.V().Lines.size(), 2u);
    // A line cut inside a word gets the limit as its width, one pixel more here than the margin
    // plus "abcd".
    EXPECT_EQ(f.Line(0).Width, f.V().WrapLimit);
    EXPECT_EQ(f.Line(1).First, 4);
    EXPECT_EQ(f.Line(1).Width, 2 + probe.TextWidth("efgh"));
}

TEST(LegendLayout, BreakKeepsTheStyleOfTheBreakPoint)
{
    LegendFixture probe(10, 10);
    const int limit = 2 + probe.TextWidth("ab cd", vcl::fsBold) + 1;
    LegendFixture f(limit + 2, 100);
    // The limit is passed in "ef", after \k has ended bold, but the line breaks at the blank
    // before \k. The second line must therefore start with the style saved at that blank and not
    // with the one in force when the limit was passed.
    f.Layout("\\fab cd \\kef\\1 gh ij");
    ASSERT_GE(f.V().Lines.size(), 2u);
    // Style is the state at the start of the line, before its own \f takes effect.
    EXPECT_TRUE(f.Line(0).Style.Empty());
    EXPECT_EQ(f.Line(1).Style, vcl::TFontStyles(vcl::fsBold));
}

TEST(LegendLayout, ColumnList)
{
    LegendFixture f(600, 100);
    f.Layout("\\D4,-10,6;a\tb\tc\td");
    const TLegend& v = f.V();
    const int cw = v.CharWidth;
    // Widths add up: 4, 4 + 10 and 4 + 10 + 6 characters from the margin. Past the list, each
    // further stop is one TabWidth on.
    EXPECT_EQ(v.Tabs[1], 2 + 4 * cw);
    EXPECT_EQ(v.Tabs[2], 2 + 14 * cw);
    EXPECT_EQ(v.Tabs[3], 2 + 20 * cw);
    EXPECT_EQ(v.Tabs[4], 2 + 20 * cw + v.TabWidth);
    EXPECT_EQ(v.Tabs[5], 2 + 20 * cw + 2 * v.TabWidth);
    // The minus sign does not make the width negative; it marks column 2 as the last frozen one.
    EXPECT_EQ(v.FrozenColumns, 2);
    // The column count is the highest column a TAB reached.
    EXPECT_EQ(v.Tabs[0], 3);
}

TEST(LegendLayout, ColumnListItemsThatAreNoNumbersAreDropped)
{
    struct Case {
        const char* text;
        std::vector<int> widths;               // of Tabs[1], Tabs[2], ... in character widths
        int frozen;
    };
    const Case cases[] = {
        {"\\D4,x,,6;", {4, 10}, 0},
        {"\\D-x,3;", {3}, 1},
        {"\\D4 ,5;", {5}, 0},
        {"\\D--5,2;", {0, 2}, 1},
        {"\\D+3;", {3}, 0},
        {"\\D1234567,1;", {123456, 123457}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LegendFixture f(600, 100);
        f.Layout(c.text);
        const TLegend& v = f.V();
        for (std::size_t k = 0; k < c.widths.size(); ++k)
            EXPECT_EQ(v.Tabs[k + 1], std::min(30000, 2 + c.widths[k] * v.CharWidth)) << k;
        EXPECT_EQ(v.Tabs[c.widths.size() + 1], std::min(30000, v.Tabs[c.widths.size()] + v.TabWidth));
        EXPECT_EQ(v.FrozenColumns, c.frozen);
    }
}

TEST(LegendLayout, ColumnTableHoldsSixtyFourColumns)
{
    std::string list = "\\D";
    // More items than the table has columns, each wide enough to reach the cap on its own,
    // followed by more TABs than columns.
    for (int k = 0; k < 80; ++k)
        list += "999999,";
    list += ";x";
    std::string tabs(90, '\t');
    LegendFixture f(600, 100);
    f.Layout(list + "\\>" + tabs + "y\r\n" + tabs + "z");
    const TLegend& v = f.V();
    EXPECT_EQ(v.Tabs[0], 64);
    for (int k = 1; k <= 64; ++k) {
        // Stops never run backwards. For k = 1 the comparison is with Tabs[0], the column count of
        // 64, which the first stop also exceeds.
        EXPECT_GE(v.Tabs[static_cast<std::size_t>(k)], v.Tabs[static_cast<std::size_t>(k - 1)]);
        EXPECT_LE(v.Tabs[static_cast<std::size_t>(k)], 30000);
    }
    EXPECT_EQ(v.Lines.size(), 2u);
    // A sum of widths that overflowed could come out negative.
    EXPECT_GT(v.WidestLine, 0);
}

TEST(LegendLayout, AbsolutePositionStartsAHangingParagraph)
{
    LegendFixture probe(10, 10);
    const int cw = 5;
    const int hang = 2 + 5 * cw;
    // Leaves room for exactly two words to the right of the hanging position, so the four words
    // fill two lines.
    const int limit = hang + probe.TextWidth("word word") + 1;
    LegendFixture f(limit + 2, 200);
    f.Layout("1.\\\t5;word word word word\r\nnext");
    const TLegend& v = f.V();
    ASSERT_EQ(v.Lines.size(), 3u);
    // The sign tells the lines apart: the line holding the position stores it negated, -27 here,
    // and its continuation line stores +27. A hard line end sets the indent back to 0.
    EXPECT_EQ(f.Line(0).Indent, -hang);
    EXPECT_EQ(f.Line(1).Indent, hang);
    EXPECT_EQ(f.LineText(1), "word word");
    EXPECT_EQ(f.Line(2).Indent, 0);
    EXPECT_EQ(f.LineText(2), "next");
}

TEST(LegendLayout, PositionForms)
{
    struct Case {
        const char* text;
        int firstIndent;                       // of the first line
        int nextIndent;                        // of the continuation line
    };
    const int cw = 5;
    const Case cases[] = {
        // "-" N: the continuation lines hang at N, the first line stays.
        {"ab\\\t-3;c dddddddddddddddddddddddddddddddddddddddd", 0, 2 + 3 * cw},
        // nothing: two characters further on.
        {"\\\t;c dddddddddddddddddddddddddddddddddddddddd", -(2 + 2 * cw), 2 + 2 * cw},
        // "-" alone is no number and does nothing.
        {"\\\t-;c dddddddddddddddddddddddddddddddddddddddd", 0, 0},
        // other bytes are ignored.
        {"\\\tx4;c dddddddddddddddddddddddddddddddddddddddd", -(2 + 4 * cw), 2 + 4 * cw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The row of d's is far wider than 150 pixels, so every case gets a continuation line.
        LegendFixture f(150, 200);
        f.Layout(c.text);
        ASSERT_GE(f.V().Lines.size(), 2u);
        EXPECT_EQ(f.Line(0).Indent, c.firstIndent);
        EXPECT_EQ(f.Line(1).Indent, c.nextIndent);
    }
}

TEST(LegendLayout, AlignmentOnlyOnTheFirstLineWithAMargin)
{
    struct Case {
        int16_t margin;
        bool laterLinesAligned;
    };
    for (const Case c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.margin);
        LegendFixture f(300, 200);
        f.Layout("\\Zabc\r\n\\Zabc\r\n\\Rabc", c.margin, 2);
        const TLegend& v = f.V();
        const int width = c.margin + f.TextWidth("abc");
        ASSERT_EQ(v.Lines.size(), 3u);
        // \Z puts half of the free room before the line, \R all of it.
        EXPECT_EQ(f.Line(0).Shift, (v.WrapLimit - width) / 2);
        EXPECT_EQ(f.Line(1).Shift, c.laterLinesAligned ? (v.WrapLimit - width) / 2 : 0);
        EXPECT_EQ(f.Line(2).Shift, c.laterLinesAligned ? v.WrapLimit - width : 0);
    }
}

TEST(LegendLayout, TableRowsDoNotWrapAndReachTheNextColumn)
{
    LegendFixture f(100, 200);
    f.Layout("\\>\\D10,30;aaaa\tbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\r\n\\<cc");
    const TLegend& v = f.V();
    ASSERT_EQ(v.Lines.size(), 2u);
    // Wraps reflects a \> or \< inside the line itself, unlike Style and Color, which hold the
    // state before the line's marks.
    EXPECT_EQ(f.Line(0).Wraps, 0);
    EXPECT_GT(f.Line(0).Width, v.ViewWidth);
    EXPECT_EQ(f.Line(1).Wraps, 1);
    EXPECT_EQ(v.WidestLine, f.Line(0).Width);

    LegendFixture g(600, 200);
    g.Layout("\\>\\D10,30;a\tb");
    // The b ends well before the second stop, yet the row is as wide as its column: 2 + (10 + 30)
    // * 5 = 202.
    EXPECT_EQ(g.Line(0).Width, g.V().Tabs[2]);
}

TEST(LegendLayout, SignsTakeRoomAndMarksDoNot)
{
    LegendFixture f(300, 200);
    f.Layout("a\\mb");
    const int male = f.Line(0).Width;
    f.Layout("a\\wb");
    const int female = f.Line(0).Width;
    f.Layout("a\\=b");
    const int corresponds = f.Line(0).Width;
    f.Layout("a\\.\\-B2\\|X3\\#-LO;\\&>\\Nb");
    const int marks = f.Line(0).Width;
    // Marks, rules and boxes add no width, so the line measures the same as a plain "ab".
    EXPECT_EQ(marks, 2 + f.TextWidth("ab"));
    EXPECT_GT(male, marks);
    EXPECT_GT(female, marks);
    EXPECT_GT(corresponds, marks);
}

TEST(LegendLayout, LinksRecordWhereTheirTextIs)
{
    LegendFixture f(300, 200);
    const std::string text = "see \\^12b;Figure 12\\! here";
    f.Layout(text);
    const TLegend& v = f.V();
    ASSERT_EQ(v.Links.size(), 1u);
    const TLegendLink& link = v.Links[0];
    EXPECT_EQ(link.StartLine, 0);
    EXPECT_EQ(link.EndLine, 0);
    // The target is kept as a byte range in the text with an inclusive end: "12b" is bytes 6 to 8,
    // and the semicolon at 9 is left out.
    EXPECT_EQ(link.TargetStart, text.find("12b"));
    EXPECT_EQ(link.TargetEnd, text.find(';') - 1);
    EXPECT_EQ(link.StartX, 2 + f.TextWidth("see "));
    // The markup adds nothing to x, so the end is the width of the visible text up to \!.
    EXPECT_EQ(link.EndX, 2 + f.TextWidth("see Figure 12"));
}

TEST(LegendLayout, LinkCarriedByAWrapStartsOnTheNextLine)
{
    struct Case {
        const char* text;
        const char* fits;                      // what the first line holds
    };
    const Case cases[] = {
        {"see the \\^7;figure\\!", "see the"},
        {"see the\\^7; figure\\!", "see the"},
        {"seethe\\^7;f\\!", "seethe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LegendFixture probe(10, 10);
        LegendFixture f(2 + probe.TextWidth(c.fits) + 3, 200);
        f.Layout(c.text);
        const TLegend& v = f.V();
        ASSERT_EQ(v.Links.size(), 1u);
        ASSERT_EQ(v.Lines.size(), 2u);
        EXPECT_EQ(v.Links[0].StartLine, 1);
        EXPECT_EQ(v.Links[0].StartX, 2);
        EXPECT_EQ(v.Links[0].EndLine, 1);
    }
}

TEST(LegendLayout, UnclosedLinkRunsToTheEnd)
{
    LegendFixture f(300, 200);
    f.Layout("a \\^5;b\r\nc\r\nd");
    const TLegend& v = f.V();
    ASSERT_EQ(v.Links.size(), 1u);
    EXPECT_EQ(v.Links[0].StartLine, 0);
    EXPECT_EQ(v.Links[0].EndLine, 2);
    // With no \! to give an end position, EndX takes the largest value, so the link covers the
    // whole rest of its last line.
    EXPECT_EQ(v.Links[0].EndX, INT16_MAX);
    EXPECT_EQ(f.Line(1).LinkStyle, 1);
}

TEST(LegendLayout, LabelLinkState)
{
    LegendFixture f(300, 200);
    f.Layout("\\^-4;a\r\nb\\!\r\nc");
    // LinkStyle is the state at the start of the line: 0 outside links, 1 in a figure link and 2
    // in a label link, whose target begins with a minus sign.
    EXPECT_EQ(f.Line(1).LinkStyle, 2);
    EXPECT_EQ(f.Line(2).LinkStyle, 0);
}

TEST(LegendLayout, LineStartState)
{
    LegendFixture f(300, 200);
    f.Layout("\\f\\u\\rred\r\nnext\\1\r\nlast");
    EXPECT_TRUE(f.Line(0).Style.Empty());
    EXPECT_EQ(f.Line(0).Color, vcl::clBlack);
    // A line end ends style and underline; the colour carries over.
    EXPECT_TRUE(f.Line(1).Style.Empty());
    EXPECT_EQ(f.Line(1).Underlined, 0);
    EXPECT_EQ(f.Line(1).Color, vcl::clRed);
    EXPECT_EQ(f.Line(2).Color, vcl::clBlack);
}

TEST(LegendLayout, FirstMarkOfALine)
{
    LegendFixture f(300, 200);
    f.Layout("plain\r\nab\\fcd\r\nx\ty");
    EXPECT_EQ(f.Line(0).FirstMark, -1);
    // An index into the whole text, not into the line: "plain" and its line end take bytes 0 to 6,
    // so the backslash is byte 9. A TAB counts as a mark too, and -1 means the line has none.
    EXPECT_EQ(f.Line(1).FirstMark, 9);
    EXPECT_EQ(f.Line(2).FirstMark, 16);
}

TEST(LegendLayout, PrintViewHasNoHeaderAndCountsRowsOfItsRectangle)
{
    LegendFixture f(300, 200);
    f.SetText("\\~Mhead\r\nbody");
    LegendLayout(f.View(), {0, 20, 300, 160}, 10, 10, 100, 90, "Arial");
    const TLegend& v = f.V();
    EXPECT_EQ(v.HeaderLines, 0);
    // Rows are counted from the rectangle's own height, 160 - 20, and not from the 200 of the
    // pane.
    EXPECT_EQ(v.VisibleLines, 140 / v.Pitch);
    EXPECT_EQ(v.WrapLimit, 290);
    EXPECT_EQ(v.LeftMargin, 10);
}

// Data that cannot be laid out as meant still gives a bounded result.
TEST(LegendLayout, BadInputEndsWithABoundedResult)
{
    struct Case {
        const char* name;
        std::string text;
        int width;
    };
    const Case cases[] = {
        {"pane narrower than a character", "abc def ghi", 3},
        {"pane of no width", "abc", 0},
        {"hanging position beyond the limit", "\\\t200;abc def ghi jkl", 100},
        {"position with a large number", "\\\t999999;abc def", 100},
        {"text ends in a backslash", "abc\\", 100},
        {"text ends in a link target", "abc\\^12", 100},
        {"text ends in a column list", "abc\\D4,5", 100},
        {"text ends in a box", "abc\\#-", 100},
        {"text ends in hidden text", "abc\\{hidden", 100},
        {"text ends in a rule", "abc\\-B", 100},
        {"text ends in a position", "abc\\\t12", 100},
        {"one-character font at the end", "abc\\h", 100},
        {"sign wider than the pane", "\\m\\m\\m\\m\\w\\w\\=\\=", 8},
        {"many line ends", std::string(3000, '\r') + "x", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegendFixture f(c.width, 100);
        f.Layout(c.text);
        const TLegend& v = f.V();
        EXPECT_GE(v.LineCount, 1);
        // Each line has to use up at least one byte, even where not a single character fits;
        // otherwise the layout would never end. The last case reaches this bound: 3000 line ends
        // and an x make 3001 lines from 3001 bytes.
        EXPECT_LE(v.LineCount, std::max<int>(1, v.TextLength));
        for (const TLegendLine& line : v.Lines) {
            EXPECT_LE(line.Last, v.TextLength - 1);
            // First - 1 is the Last of an empty line, so nothing lower is valid.
            EXPECT_GE(line.Last, line.First - 1);
        }
    }
}

TEST(LegendLayout, TextLengthBeyondTheCapacityIsCut)
{
    LegendFixture f(300, 100, kPrintView, 10);
    f.SetText("0123456789");
    // A length the text memory cannot hold. It must be cut to the capacity of 10 before any byte
    // is read by it.
    f.V().TextLength = 60000;
    f.LayoutAgain();
    EXPECT_EQ(f.V().TextLength, 10);
}

// Lines and links are rebuilt on each layout; records kept from the longer text would point past
// the end of the new one.
TEST(LegendLayout, LayoutAgainStartsAfresh)
{
    LegendFixture f(300, 100);
    f.Layout("\\^3;a\\!\r\nb\r\nc");
    f.Layout("x");
    EXPECT_EQ(f.V().Lines.size(), 1u);
    EXPECT_TRUE(f.V().Links.empty());
    EXPECT_EQ(f.V().LineCount, 1);
}

} // namespace
} // namespace legend::test
