/*
 * Parses a mask into a list of places, each a literal or an input place with its own case rule,
 * and converts between program text and shown text. The constructor sets the places and options,
 * and the other methods only read them. IsLiteral and Accept are the base: the searches for input
 * places use the first, and FormatText and TextOf use both.
 */
#include "platform/vcl/MaskEditMask.h"

#include "platform/vcl/StringUtils.h"

#include "platform/kernel/Cp1252.h"

#include <algorithm>

namespace vcl {

namespace {

bool IsLetter(char c)
{
    auto b = static_cast<uint8_t>(c);
    // A letter is taken to be a character with two case forms. 0xDF, the sharp s, has no capital
    // in code page 1252 and has to be named separately.
    return kernel::Cp1252ToUpper(b) != kernel::Cp1252ToLower(b) || b == 0xDF;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsMaskChar(char c)
{
    return std::string_view("LlAaCc09#").find(c) != std::string_view::npos;
}

} // namespace

TEditMask::TEditMask(std::string_view mask)
{
    // The fields after the mask: SAVE and BLANK.
    size_t first = mask.find(';');
    // "00/00;0;*" splits into the places 00/00, literals left out of the text, and * as the blank.
    // A field that is absent or empty keeps its default.
    std::string_view chars = mask.substr(0, first);
    if (first != std::string_view::npos) {
        std::string_view rest = mask.substr(first + 1);
        size_t second = rest.find(';');
        std::string_view save = rest.substr(0, second);
        if (!save.empty())
            saveLiterals_ = save[0] != '0';
        if (second != std::string_view::npos && second + 1 < rest.size())
            blank_ = rest[second + 1];
    }
    // The case in force is copied into each input place as it is made, so a later marker does not
    // affect earlier places.
    TCase charCase = TCase::AsTyped;
    for (size_t i = 0; i < chars.size(); ++i) {
        char c = chars[i];
        TPlace place;
        if (c == '!') {
            reverse_ = true;
            continue;
        }
        // This pair has to be tested before the single markers, or it would be read as lower case
        // followed by upper case.
        if (c == '<' && i + 1 < chars.size() && chars[i + 1] == '>') {
            charCase = TCase::AsTyped;
            ++i;
            continue;
        }
        if (c == '>' || c == '<') {
            charCase = c == '>' ? TCase::Upper : TCase::Lower;
            continue;
        }
        // A backslash that ends the mask has nothing to escape and becomes a literal itself.
        if (c == '\\' && i + 1 < chars.size()) {
            place.literal = chars[++i];
        } else if (c == '_') {
            place.literal = ' ';
        } else if (IsMaskChar(c)) {
            place.kind = c;
            place.charCase = charCase;
        } else {
            place.literal = c;
        }
        places_.push_back(place);
    }
}

bool TEditMask::IsLiteral(int pos) const
{
    // Positions outside the mask count as literals, so Accept refuses them and needs no range
    // check of its own.
    return pos < 0 || pos >= Length() || places_[static_cast<size_t>(pos)].kind == 0;
}

char TEditMask::Accept(int pos, char c) const
{
    if (IsLiteral(pos))
        return 0;
    const TPlace& place = places_[static_cast<size_t>(pos)];
    bool fits = false;
    // Required and optional kinds take the same characters; the mask does not check here that
    // required places are filled.
    switch (place.kind) {
    case 'L':
    case 'l': fits = IsLetter(c); break;
    case 'A':
    case 'a': fits = IsLetter(c) || IsDigit(c); break;
    case 'C':
    case 'c': fits = static_cast<uint8_t>(c) >= ' '; break;
    case '0':
    case '9': fits = IsDigit(c); break;
    case '#': fits = IsDigit(c) || c == '+' || c == '-'; break;
    default: break;
    }
    if (!fits)
        return 0;
    if (place.charCase == TCase::Upper)
        return AnsiUpperChar(c);
    if (place.charCase == TCase::Lower)
        return AnsiLowerChar(c);
    return c;
}

int TEditMask::NextInputPlace(int pos) const
{
    for (int i = pos < 0 ? 0 : pos; i < Length(); ++i) {
        if (!IsLiteral(i))
            return i;
    }
    return -1;
}

int TEditMask::PreviousInputPlace(int pos) const
{
    for (int i = pos >= Length() ? Length() - 1 : pos; i >= 0; --i) {
        if (!IsLiteral(i))
            return i;
    }
    return -1;
}

std::string TEditMask::EmptyEditText() const
{
    std::string text;
    for (const TPlace& place : places_)
        text += place.kind ? blank_ : place.literal;
    return text;
}

std::string TEditMask::FormatText(std::string_view text) const
{
    std::string edit = EmptyEditText();
    // The places the text fills, in the order it fills them.
    std::vector<int> order;
    for (int i = 0; i < Length(); ++i) {
        // When literals are saved, their places use up a character of the text too, although the
        // loop below does not write it.
        if (saveLiterals_ || !IsLiteral(i))
            order.push_back(i);
    }
    size_t count = std::min(order.size(), text.size());
    // From the right: the last characters go into the last places.
    size_t firstPlace = reverse_ ? order.size() - count : 0;
    // With the mask !000 and the text 12, count is 2 and firstPlace is 1, which gives _12. If the
    // text is too long, the characters at its start are dropped instead of those at its end.
    size_t firstChar = reverse_ ? text.size() - count : 0;
    for (size_t k = 0; k < count; ++k) {
        int pos = order[firstPlace + k];
        if (IsLiteral(pos))
            continue;
        // A refused character is still used up and its place stays blank: a5 in the mask 00 shows
        // _5.
        char c = Accept(pos, text[firstChar + k]);
        if (c)
            edit[static_cast<size_t>(pos)] = c;
    }
    return edit;
}

std::string TEditMask::TextOf(std::string_view editText) const
{
    std::string text;
    for (int i = 0; i < Length() && i < static_cast<int>(editText.size()); ++i) {
        char c = editText[static_cast<size_t>(i)];
        if (IsLiteral(i)) {
            if (saveLiterals_)
                text += c;
        } else {
            // An unfilled place becomes a space so that later characters keep their position:
            // 1_/34 without literals reads as "1 34". The blank is compared first because a C
            // place would accept it as input.
            text += c == blank_ || !Accept(i, c) ? ' ' : c;
        }
    }
    return text;
}

} // namespace vcl
