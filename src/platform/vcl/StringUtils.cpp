/*
 * Converts between integers and text, trims blanks, changes case and compares strings, with no
 * state shared between calls. The readers of integers all go through TryStrToInt and differ only
 * in how they report failure. Case mapping and comparison are each written once and take the fold
 * as a parameter, so the plain and the Ansi versions differ only in the function passed.
 */
#include "platform/vcl/StringUtils.h"

#include "platform/vcl/Exceptions.h"

#include "platform/kernel/Cp1252.h"

#include <algorithm>
#include <limits>

namespace vcl {

namespace {

bool IsBlank(char c)
{
    // The cast keeps bytes from 0x80 up out of the blanks: as a signed char, "Ä" (0xC4) would be
    // negative and get trimmed.
    return static_cast<unsigned char>(c) <= ' ';
}

// Takes hex digits whatever the base; the caller turns down a digit too large for its base, so
// "1A" fails as decimal.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The first differing folded byte decides, compared as unsigned; when one text begins the other,
// the shorter comes first, so "ab" is below "abc".
template <class Fold>
int CompareFolded(std::string_view a, std::string_view b, Fold fold)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(fold(a[i]));
        auto y = static_cast<unsigned char>(fold(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

template <class Fold>
std::string Mapped(std::string_view text, Fold fold)
{
    std::string out(text);
    for (char& c : out)
        c = fold(c);
    return out;
}

} // namespace

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}

bool TryStrToInt(std::string_view text, int32_t& value)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Rejects empty text, blanks alone, and a sign or "$" with no digit after it; value is written
    // only on success.
    if (i == text.size())
        return false;
    // Hex covers the full 32-bit pattern ($FFFFFFFF is -1), as the
    // class library's conversion does.
    const int64_t limit = base == 16 ? 0xFFFFFFFFll : (negative ? 0x80000000ll : 0x7FFFFFFFll);
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        int d = DigitValue(text[i]);
        if (d < 0 || d >= base)
            return false;
        v = v * base + d;
        // Checking after each digit keeps v within 0xFFFFFFFF before the next step, so the 64-bit
        // product cannot overflow however long the text is.
        if (v > limit)
            return false;
    }
    // The bit pattern becomes signed before the sign applies: "$80000000" gives -2147483648 and
    // "-$FFFFFFFF" gives 1.
    if (base == 16)
        v = static_cast<int32_t>(static_cast<uint32_t>(v));
    value = static_cast<int32_t>(negative ? -v : v);
    return true;
}

int32_t StrToInt(std::string_view text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback)
{
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

std::string TrimLeft(std::string_view text)
{
    size_t b = 0;
    while (b < text.size() && IsBlank(text[b]))
        ++b;
    return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text)
{
    size_t e = text.size();
    while (e > 0 && IsBlank(text[e - 1]))
        --e;
    return std::string(text.substr(0, e));
}

std::string Trim(std::string_view text)
{
    // The temporary from TrimRight lives until the whole expression ends, so the view TrimLeft
    // takes of it stays valid.
    return TrimLeft(TrimRight(text));
}

std::string UpperCase(std::string_view text)
{
    return Mapped(text, AsciiUpper);
}

std::string LowerCase(std::string_view text)
{
    return Mapped(text, AsciiLower);
}

char AnsiUpperChar(char c)
{
    return static_cast<char>(kernel::Cp1252ToUpper(static_cast<uint8_t>(c)));
}

char AnsiLowerChar(char c)
{
    return static_cast<char>(kernel::Cp1252ToLower(static_cast<uint8_t>(c)));
}

std::string AnsiUpperCase(std::string_view text)
{
    return Mapped(text, AnsiUpperChar);
}

std::string AnsiLowerCase(std::string_view text)
{
    return Mapped(text, AnsiLowerChar);
}

int CompareText(std::string_view a, std::string_view b)
{
    return CompareFolded(a, b, AsciiUpper);
}

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int AnsiCompareText(std::string_view a, std::string_view b)
{
    return CompareFolded(a, b, AnsiUpperChar);
}

bool AnsiSameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

int CompareStr(std::string_view a, std::string_view b)
{
    return CompareFolded(a, b, [](char c) { return c; });
}

} // namespace vcl
