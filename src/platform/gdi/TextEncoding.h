#pragma once
// Byte encodings of text: the program speaks Windows-1252, and the "Symbol"
// face speaks the Symbol encoding. Glyphs are looked up by Unicode.

#include <cstdint>

namespace gdi {

enum class TextEncoding : uint8_t {
    Ansi,   // Windows-1252
    Symbol, // Greek letters and mathematical signs on the Latin bytes
};

// The Unicode character of a Symbol-encoded byte; U+0000 for a byte the
// encoding leaves undefined.
char32_t SymbolToUnicode(uint8_t byte);

// The character a byte stands for: Windows-1252 through the kernel's table.
char32_t ToUnicode(TextEncoding encoding, uint8_t byte);

} // namespace gdi
