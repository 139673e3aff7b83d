#pragma once
// Windows-1252, the program's text encoding, and its meeting with the
// outside world (UTF-8 file names, glyphs, the clipboard).

#include <cstdint>
#include <string>
#include <string_view>

namespace kernel {

// The Unicode code point of a Windows-1252 byte. The five unassigned bytes
// (81, 8D, 8F, 90, 9D) map to the C1 controls of the same value, so every
// byte survives a round trip.
char32_t Cp1252ToUnicode(uint8_t byte);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// Valid UTF-8 sequences become their Windows-1252 byte, or `replacement`
// when the code page lacks the character; a byte that is not part of a valid
// sequence is taken as a Windows-1252 byte as it stands (names written in a
// legacy code page keep their letters).
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

// True when the text is well-formed UTF-8 and holds at least one non-ASCII
// character (plain ASCII reads the same in both encodings).
bool IsNonAsciiUtf8(std::string_view text);

// Case mapping of the Windows-1252 letters (ASCII, Latin-1, Š Œ Ž Ÿ).
uint8_t Cp1252ToUpper(uint8_t byte);
uint8_t Cp1252ToLower(uint8_t byte);

// Equality without regard to case.
bool Cp1252EqualNoCase(std::string_view a, std::string_view b);

} // namespace kernel
