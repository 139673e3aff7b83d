#pragma once
// TEditMask: an edit mask as the masked edit reads it, "MASK;SAVE;BLANK":
// MASK holds one character per place of the box: L/l a letter, A/a a letter
// or digit, C/c any character, 0/9 a digit, # a digit or sign (upper case
// required, lower case optional), \ makes the next character a literal,
// _ a blank literal, > and < turn what follows into upper or lower case
// (<> back to as typed), ! fills the text from the right. Every other
// character is a literal. SAVE 0 leaves the literals out of Text; BLANK is
// the character shown in a place not yet filled ("_" unless given).

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TEditMask {
public:
    TEditMask() = default;
    explicit TEditMask(std::string_view mask);

    bool Empty() const { return places_.empty(); }
    // The places of the box, literals included.
    int Length() const { return static_cast<int>(places_.size()); }
    bool IsLiteral(int pos) const;
    char Blank() const { return blank_; }
    bool SaveLiterals() const { return saveLiterals_; }

    // The character as the place takes it (its case turned), or 0 when the
    // place does not take it.
    char Accept(int pos, char c) const;
    // The first place from pos on (or before pos, backwards) that is not a literal; -1 when none.
    int NextInputPlace(int pos) const;
    int PreviousInputPlace(int pos) const;

    // The box with nothing filled in: literals and blanks.
    std::string EmptyEditText() const;
    // What the box shows for a text as the program sets it.
    std::string FormatText(std::string_view text) const;
    // The text of what the box shows: places not filled in are blanks.
    std::string TextOf(std::string_view editText) const;

private:
    enum class TCase { AsTyped, Upper, Lower };
    struct TPlace {
        char kind = 0; // the mask character; 0 for a literal
        char literal = 0;
        TCase charCase = TCase::AsTyped;
    };

    std::vector<TPlace> places_;
    bool saveLiterals_ = true;
    bool reverse_ = false;
    char blank_ = '_';
};

} // namespace vcl
