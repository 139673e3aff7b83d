/*
 * Checks the conversion of legend markup to plain text. LegendStartup provides the global
 * TextBuffer, LegendToText fills it from a laid out view, and LegendShutdown takes it away again,
 * so an export has to happen between the two. The tests cover the escapes, markup cut off at the
 * end, character ranges, the size limit and a call without a buffer.
 */
#include "LegendFixture.h"

#include <gtest/gtest.h>

namespace legend::test {
namespace {

class LegendExport : public ::testing::Test {
protected:
    void SetUp() override { LegendStartup(); }
    void TearDown() override { LegendShutdown(); }

    // A count of -1 means up to the end of the text. The result is copied out, because the next
    // export overwrites the buffer.
    std::string Export(std::string_view text, uint16_t start = 0, int16_t count = -1)
    {
        f_.Layout(text);
        // Old contents make an export that writes nothing, or leaves out the terminator, show up
        // as a wrong result.
        std::strcpy(TextBuffer, "a note left in the buffer");
        LegendToText(f_.View(), start, count);
        return std::string(TextBuffer);
    }

    LegendFixture f_{300, 100};
};

TEST_F(LegendExport, EveryEscape)
{
    struct Case {
        const char* text;
        const char* plain;
    };
    // A hex escape in a C++ literal takes in every hex digit that follows, so a new case with a
    // letter from a to f right after such a byte needs the literal split in two.
    const Case cases[] = {
        {"\\fbold\\k\\K\\U\\u\\n plain", "bold plain"},
        {"\\r\\0\\1\\2\\9colours", "colours"},
        {"see \\^12b;Figure 12\\!.", "see Figure 12."},
        {"\\yb \\yF \\y\xA3 \\y7 \\ya\\yJ\\yj\\yQ\\yq", "<beta> <F> <= 7 <alpha><Theta><phi><Theta><q>"},
        {"\\y\xA1\\y\xA2\\y\xA6\\y\xAE\\y\xB2\\y\xB7\\y\xBF", "T\xB4\x83->\"\x95<-'"},
        {"x\\h0 x\\h1 x\\h2 x\\h3 x\\h4", "x\xB0 x\xB9 x\xB2 x\xB3 x4"},
        {"H\\t2O", "H2O"},
        {"a\\{hidden}b", "ab"},
        {"a\\#-LO;b", "ab"},
        {"a\\\t4;b", "a\tb"},
        {"a\tb", "a\tb"},
        {"\\D4,5;a", "a"},
        {"\\m\\w\\=", "mw="},
        {"\\~Ma\\-B2b\\|X3c\\&>d", "abcd"},
        {"a\\.\\'\\:\\/\\z\\+\\N\\L\\R\\Z\\<\\>b", "ab"},
        {"o\\\xAF o\\\xAC o\\\xBB o\\\xAB", "o o o o"},
        {"line\r\nnext", "line\r\nnext"},
        {"\\?unknown", "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Export(c.text), c.plain);
    }
}

TEST_F(LegendExport, EscapesCutOffAtTheEndStayInside)
{
    // The byte behind the text is never read, whatever it holds.
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"abc\\", "abc"}, {"abc\\y", "abc"}, {"abc\\h", "abc"}, {"abc\\^12", "abc"},
        {"abc\\{hid", "abc"}, {"abc\\-B", "abc"}, {"abc\\&", "abc"}, {"abc\\#-L", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        f_.SetText(c.text);
        // Set again after the layout, so that both the layout and the export meet a stray byte
        // where a terminator might be expected. Export() is not used here because it would lay out
        // the text anew.
        f_.V().Text[f_.V().TextLength] = 'X';
        f_.LayoutAgain();
        f_.V().Text[f_.V().TextLength] = 'X';
        LegendToText(f_.View(), 0, -1);
        EXPECT_STREQ(TextBuffer, c.plain);
    }
}

TEST_F(LegendExport, EmptyViewGivesTheEmptyString)
{
    // The note put into the buffer beforehand has to be gone, so even an empty text must write a
    // terminator.
    EXPECT_EQ(Export(""), "");
}

TEST_F(LegendExport, Ranges)
{
    struct Case {
        uint16_t start;
        int16_t count;
        const char* plain;
    };
    // The digits are bytes 0 to 9, the line end 10 and 11, and "second" starts at 12. A count of 0
    // stops at the end of the line, -1 runs to the end of the text, and a count that is too large
    // is cut: from 15, only "ond" is left. A start beyond the text gives the empty string.
    const Case cases[] = {
        {3, 5, "34567"}, {0, 0, "0123456789"}, {12, 0, "second"}, {3, -1, "3456789\r\nsecond"},
        {15, 100, "ond"}, {40, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(Export("0123456789\r\nsecond", c.start, c.count), c.plain);
    }
}

TEST_F(LegendExport, LongTextIsCutToTheBuffer)
{
    LegendFixture big(300, 100, kPrintView, -1);
    big.Layout(std::string(65534, 'x'));
    LegendToText(big.View(), 0, -1);
    // One byte of the buffer is kept for the terminator.
    EXPECT_EQ(std::strlen(TextBuffer), TextBufferSize - 1);
}

// A plain TEST, so the fixture's SetUp does not run and no buffer is created.
TEST(LegendExportWithoutBuffer, DoesNothing)
{
    LegendShutdown();
    LegendFixture f(300, 100);
    f.Layout("text");
    LegendToText(f.View(), 0, -1);
    EXPECT_EQ(TextBuffer, nullptr);
}

} // namespace
} // namespace legend::test
