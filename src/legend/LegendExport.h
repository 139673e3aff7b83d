#pragma once
// A view's text without its markup, written into TextBuffer.

#include "legend/LegendTypes.h"

#include <array>
#include <string_view>

namespace legend {

// The names written for the letters after "\y", "A" to "Z" and "a" to "z".
extern const std::array<std::string_view, 26> GreekUpperNames;
extern const std::array<std::string_view, 26> GreekLowerNames;
// The text written for the bytes 161 to 191 after "\y".
extern const std::array<std::string_view, 31> SymbolFallbacks;

// From start: count -1 to the end of the text, 0 up to the next CR, n > 0
// that many bytes. Nothing happens without TextBuffer; the text is cut at
// TextBufferSize - 1 bytes.
void LegendToText(PLegend& view, uint16_t start, int16_t count);

} // namespace legend
