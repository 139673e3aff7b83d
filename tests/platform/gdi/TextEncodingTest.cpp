/*
 * Passes single bytes through ToUnicode, each with its encoding, and compares the result with the
 * character expected in the table.
 */
#include <gtest/gtest.h>

#include "platform/gdi/TextEncoding.h"

namespace gdi {
namespace {

TEST(TextEncoding, BytesToCharacters)
{
    struct Case {
        TextEncoding encoding;
        uint8_t byte;
        char32_t ch;
    };
    // For Ansi, 0x80 and 0x9F become Windows-1252 characters, while 0x81, which has none, keeps
    // its value as U+0081. For Symbol an expected 0 means the byte has no character.
    const Case cases[] = {
        {TextEncoding::Ansi, 'a', U'a'},
        {TextEncoding::Ansi, 0x80, U'\u20AC'},
        {TextEncoding::Ansi, 0x9F, U'\u0178'},
        {TextEncoding::Ansi, 0x81, U'\u0081'},
        {TextEncoding::Ansi, 0xE4, U'\u00E4'},
        {TextEncoding::Symbol, 'a', U'\u03B1'},
        {TextEncoding::Symbol, 'W', U'\u03A9'},
        {TextEncoding::Symbol, 'J', U'\u03D1'},
        {TextEncoding::Symbol, 'j', U'\u03D5'},
        {TextEncoding::Symbol, 'V', U'\u03C2'},
        {TextEncoding::Symbol, '1', U'1'},
        {TextEncoding::Symbol, '"', U'\u2200'},
        {TextEncoding::Symbol, 0xA3, U'\u2264'},
        {TextEncoding::Symbol, 0xA5, U'\u221E'},
        {TextEncoding::Symbol, 0xB0, U'\u00B0'},
        {TextEncoding::Symbol, 0xB4, U'\u00D7'},
        {TextEncoding::Symbol, 0xBF, U'\u21B5'},
        {TextEncoding::Symbol, 0xFE, U'\u23AD'},
        {TextEncoding::Symbol, 0x7F, 0}, // undefined in the encoding
        {TextEncoding::Symbol, 0x90, 0},
        {TextEncoding::Symbol, 0xF0, 0},
        {TextEncoding::Symbol, 0xFF, 0},
    };
    // The byte is printed as an int, since a uint8_t would go to the stream as a raw character.
    for (const Case& c : cases)
        EXPECT_EQ(ToUnicode(c.encoding, c.byte), c.ch) << int(c.byte);
}

} // namespace
} // namespace gdi
