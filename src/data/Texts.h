#pragma once
// The program's texts: the string table, read from its text form
// (resources/strings/Texts.txt describes it), and the routines that fetch a
// text in the chosen language and fill in its placeholders. Texts are
// Windows-1252.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zafirel {

// Text number → text. German texts are n, their English ones n + 1000.
using StringTable = std::map<uint16_t, std::string>;

// A line of the table's text form that was left out, counted from 1.
struct StringTableProblem {
    int Line = 0;
    std::string Message;
};

// Reads the table's text form (UTF-8) into Windows-1252 texts. Lines that
// cannot be read are left out and, when problems is given, listed there; so
// are characters outside the code page (they become "?") and second texts of
// a number (the first one stays).
StringTable ParseStringTable(std::string_view utf8, std::vector<StringTableProblem>* problems = nullptr);

// The table LoadText reads; empty until one is set.
void SetStringTable(StringTable table);
const StringTable& CurrentStringTable();

// The longest text LoadText gives.
inline constexpr size_t kMaxTextLength = 255;

// Text n in the chosen language (`Language` 1: entry n, any other: n + 1000),
// cut to 255 characters, with every "\042" turned into a double quote. A
// number without a text gives "".
std::string LoadText(int n);

// Replaces the first "%n" of text (n is 1 to 4) by value; a text without it
// stays as it is.
void ReplacePlaceholder(std::string& text, int n, std::string_view value);

// Upper case as the index search compares words: a..z become A..Z, and every
// character from 224 up loses the bit of value 32 (224..255 become
// 192..223, the rule the index keys are built with).
std::string UpperCaseText(std::string_view text);

} // namespace zafirel
