#pragma once
// How DrawText cuts a text into lines: at line ends, and, when words break,
// before the word that would pass the right edge.

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/FontInstance.h"

namespace gdi {

struct LineOptions {
    bool singleLine = false; // line ends are characters like any other
    bool wordBreak = false;
    bool prefixes = true;    // "&x" underlines x, "&&" is "&"
    int tabWidth = 0;        // tab stops every tabWidth pixels; 0: a tab is a character
};

struct TextLine {
    std::string text;               // the bytes drawn, prefix marks taken out
    std::vector<size_t> underlined; // indices in text of prefixed characters
    int width = 0;                  // pixels, blanks where the line breaks not counted
};

// The x of each byte of text relative to the line's start, and the x after
// the last one (so count + 1 values), with tabs advancing to the next stop.
std::vector<int> BytePositions(std::string_view text, const FontInstance& font, int tabWidth);

std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const LineOptions& options,
                                 const FontInstance& font);

} // namespace gdi
