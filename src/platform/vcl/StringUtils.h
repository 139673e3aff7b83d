#pragma once
// String routines of the class library. Strings hold Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

std::string IntToStr(int64_t value);
// Decimal with optional leading blanks and sign, or "$" and hex digits;
// anything else, or a value outside 32 bits, raises EConvertError.
int32_t StrToInt(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t fallback);
// The same parse without an exception.
bool TryStrToInt(std::string_view text, int32_t& value);

// Drop bytes up to the blank (control characters and blanks).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// a..z only.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Windows-1252 letters, umlauts and accented letters included; ß and µ have
// no single-byte capital and stay.
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);

// Comparisons without regard to case: <0, 0, >0. CompareText folds a..z
// only, AnsiCompareText every Windows-1252 letter.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
int CompareStr(std::string_view a, std::string_view b);

} // namespace vcl
