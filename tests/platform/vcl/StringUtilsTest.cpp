/*
 * Checks integer conversion, case mapping, comparison and trimming on single-byte Windows-1252
 * text. Each row of the number table runs through StrToInt, and rows that must fail also go
 * through StrToIntDef to see its fallback returned.
 */
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/StringUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;

TEST(StringUtils, StrToIntAcceptsWhatTheLibraryAccepts)
{
    // Leading blanks are skipped, but a leading tab or a trailing blank is an error. Hex digits
    // may fill all 32 bits, so $FFFFFFFF gives -1, while decimal 2147483648 is one too large.
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"$1F", true, 31},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"1a", false, 0},
        {"$", false, 0},
        {"$1FFFFFFFF", false, 0},
        {"\t3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            EXPECT_THROW(StrToInt(c.text), EConvertError);
            EXPECT_EQ(StrToIntDef(c.text, -99), -99);
        }
    }
    try {
        StrToInt("x1");
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x1' is not a valid integer value");
    }
    EXPECT_EQ(IntToStr(-32768), "-32768");
}

TEST(StringUtils, CaseMappingOfWindows1252)
{
    // äöüß Größe éÿ š œ ž, ÷ and µ untouched
    EXPECT_EQ(AnsiUpperCase("\xE4\xF6\xFC\xDF Gr\xF6\xDF" "e \xE9\xFF\x9A\x9C\x9E\xF7\xB5"),
              "\xC4\xD6\xDC\xDF GR\xD6\xDF" "E \xC9\x9F\x8A\x8C\x8E\xF7\xB5");
    // D7 is the multiplication sign; it sits among the capital letters' codes but has no lower
    // case.
    EXPECT_EQ(AnsiLowerCase("\xC4\xD6\xDC \xD7 ABC \x9F"), "\xE4\xF6\xFC \xD7 abc \xFF");
    EXPECT_EQ(UpperCase("h\xF6he"), "H\xF6HE");
    EXPECT_TRUE(AnsiSameText("H\xD6HE", "h\xF6he"));
    // SameText folds only ASCII letters, so D6 and F6 differ here although AnsiSameText matches
    // them.
    EXPECT_FALSE(SameText("H\xD6HE", "h\xF6he"));
    EXPECT_TRUE(SameText("pbBild", "PBBILD"));
    EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
    // Case counts here, and "b" (62 hex) has a higher code than "B" (42 hex).
    EXPECT_GT(CompareStr("b", "B"), 0);
}

TEST(StringUtils, TrimDropsBlanksAndControlCharacters)
{
    EXPECT_EQ(Trim("\t  a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim(" \x01 "), "");
    EXPECT_EQ(Trim("\xA0" "x"), "\xA0" "x"); // a no-break blank is a character
}

} // namespace
