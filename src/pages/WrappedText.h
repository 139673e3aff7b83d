#pragma once
// Text wrapped at word breaks inside a rectangle, as the lists of the
// contents, abbreviation and tables pages measure and draw their rows:
// without clipping and without "&" prefixes, in the canvas's font.

#include "platform/kernel/WinTypes.h"

#include <string_view>

namespace vcl {
class TCanvas;
}

namespace zafirel {

// The rectangle the text takes wrapped within the rectangle's width, from
// its top left corner.
win::RECT WrappedTextExtent(vcl::TCanvas& canvas, std::string_view text, const win::RECT& rect);
// Its height.
int WrappedTextHeight(vcl::TCanvas& canvas, std::string_view text, const win::RECT& rect);
// Draws it there on a transparent background, in the font's colour.
void DrawWrappedText(vcl::TCanvas& canvas, std::string_view text, const win::RECT& rect);

} // namespace zafirel
