#include <gtest/gtest.h>

#include "platform/gdi/TextLines.h"

namespace gdi {
namespace {

// Letters 10 pixels wide, the blank 5: line breaks by plain arithmetic.
class EvenSource final : public GlyphSource {
public:
    Glyph Render(char32_t ch) override { return Glyph{ch == U' ' ? 5 : 10}; }
};

const FontInstance& EvenFont()
{
    static const FontInstance font("even", win::TEXTMETRIC{}, TextDecoration{}, TextEncoding::Ansi, 0,
                                   std::make_unique<EvenSource>());
    return font;
}

std::string Joined(const std::vector<TextLine>& lines)
{
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i)
        s += (i ? "|" : "") + lines[i].text;
    return s;
}

TEST(TextLines, WordBreaks)
{
    struct Case {
        const char* text;
        int width;
        const char* lines;
    };
    const Case cases[] = {
        {"aa bb cc", 55, "aa bb|cc"},
        {"aa bb cc", 45, "aa bb|cc"},  // exactly at the edge still fits
        {"aa bb cc", 44, "aa|bb|cc"},
        {"aa bb cc", 500, "aa bb cc"},
        {"aa  bb", 25, "aa|bb"},        // the blanks at the break are dropped
        {"  aa bb", 30, "  aa|bb"},     // leading blanks of a paragraph stay
        {"abcdef", 35, "abc|def"},      // a word wider than the line is cut
        {"abcdef", 0, "a|b|c|d|e|f"},   // one character a line at least
        {"aa abcdef", 35, "aa|abc|def"},
        {"aa bb\r\ncc dd", 25, "aa|bb|cc|dd"},
        {"", 100, ""},
    };
    for (const Case& c : cases) {
        LineOptions o;
        o.wordBreak = true;
        EXPECT_EQ(Joined(BreakLines(c.text, c.width, o, EvenFont())), c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLines, WidthLeavesOutTheBlanksAtABreak)
{
    LineOptions o;
    o.wordBreak = true;
    const auto lines = BreakLines("aa bb cc", 55, o, EvenFont());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].width, 45);
    EXPECT_EQ(lines[1].width, 20);
    EXPECT_EQ(BreakLines("aa ", 100, LineOptions{}, EvenFont())[0].width, 25); // unbroken: all of it
}

TEST(TextLines, LineEnds)
{
    struct Case {
        const char* text;
        bool singleLine;
        const char* lines;
    };
    const Case cases[] = {
        {"aa\r\nbb\ncc\rdd", false, "aa|bb|cc|dd"},
        {"aa\n\nbb", false, "aa||bb"},
        {"aa\n", false, "aa"},        // a closing line end opens no line
        {"\n", false, ""},
        {"aa\nbb", true, "aa\nbb"},   // a single line keeps its line ends
    };
    for (const Case& c : cases) {
        LineOptions o;
        o.singleLine = c.singleLine;
        EXPECT_EQ(Joined(BreakLines(c.text, 0, o, EvenFont())), c.lines) << c.text;
    }
}

TEST(TextLines, Prefixes)
{
    struct Case {
        const char* text;
        bool prefixes;
        const char* shown;
        std::vector<size_t> underlined;
    };
    const Case cases[] = {
        {"&File", true, "File", {0}},
        {"Save &as", true, "Save as", {5}},
        {"A&&B", true, "A&B", {}},
        {"&&&x", true, "&x", {1}},
        {"end&", true, "end", {}},
        {"&File", false, "&File", {}},
    };
    for (const Case& c : cases) {
        LineOptions o;
        o.prefixes = c.prefixes;
        const auto lines = BreakLines(c.text, 0, o, EvenFont());
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].text, c.shown);
        EXPECT_EQ(lines[0].underlined, c.underlined) << c.text;
    }
    // The mark goes with its character onto the next line, and is not
    // measured.
    LineOptions o;
    o.wordBreak = true;
    const auto lines = BreakLines("aa b&b", 45, o, EvenFont());
    ASSERT_EQ(Joined(lines), "aa bb");
    EXPECT_EQ(lines[0].width, 45);
    EXPECT_EQ(lines[0].underlined, std::vector<size_t>{4});
}

TEST(TextLines, TabsAdvanceToTheNextStop)
{
    EXPECT_EQ(BytePositions("a\tb\t", EvenFont(), 40), (std::vector<int>{0, 10, 40, 50, 80}));
    EXPECT_EQ(BytePositions("a\tb", EvenFont(), 0), (std::vector<int>{0, 10, 20, 30}));
}

} // namespace
} // namespace gdi
