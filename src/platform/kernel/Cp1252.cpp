/*
 * Converts text between Windows-1252 and UTF-8 and folds letter case within Windows-1252. Both
 * directions go through Unicode code points: single bytes are looked up and then encoded, while
 * UTF-8 is decoded strictly and then searched for in the same 32-entry table. The strict decoder
 * also decides whether a text counts as UTF-8, so conversion and detection agree on what is well
 * formed. Nothing here keeps state between calls.
 */
#include "platform/kernel/Cp1252.h"

#include <array>

namespace kernel {

namespace {

// Code points of 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks the shortest form by range, then puts six bits in each trailing byte. U+20AC takes the
// three-byte branch: E0|2, 80|02, 80|2C, giving E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at text[i]; returns its length, or
// 0 when the bytes there are not one (overlong forms and surrogates included).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp)
{
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t b0 = byte(i);
    size_t length;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes past i; a sequence cut off by
    // the end of the text is malformed.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest value for each length exposes overlong forms: C0 80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

} // namespace

char32_t Cp1252ToUnicode(uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

int UnicodeToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    // Code points 80..9F are looked up too, as the table holds only five of them: U+0081 is found
    // at index 1 and gives 81, while U+0080 is absent and gives -1.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<uint8_t>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text, char replacement)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) {
            // Steps over one byte only, so decoding can pick up again at the very next one: a lone
            // E9 before "abc" is kept and the letters follow unchanged.
            out += text[i];
            ++i;
            continue;
        }
        int b = UnicodeToCp1252(cp);
        out += b < 0 ? replacement : static_cast<char>(b);
        i += length;
    }
    return out;
}

bool IsNonAsciiUtf8(std::string_view text)
{
    bool nonAscii = false;
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) return false;
        nonAscii |= length > 1;
        i += length;
    }
    return nonAscii;
}

uint8_t Cp1252ToUpper(uint8_t b)
{
    if (b >= 'a' && b <= 'z') return static_cast<uint8_t>(b - 32);
    // F7 is the division sign and its partner D7 the multiplication sign, so neither is a letter
    // pair. DF (ß) lies below the range and stays as it is, since the code page has no capital for
    // it.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<uint8_t>(b - 32);
    switch (b) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return b;
    }
}

uint8_t Cp1252ToLower(uint8_t b)
{
    if (b >= 'A' && b <= 'Z') return static_cast<uint8_t>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<uint8_t>(b + 32);
    switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
    }
}

bool Cp1252EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Cp1252ToUpper(static_cast<uint8_t>(a[i])) != Cp1252ToUpper(static_cast<uint8_t>(b[i]))) return false;
    }
    return true;
}

} // namespace kernel
