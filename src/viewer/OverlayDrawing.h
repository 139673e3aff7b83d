#pragma once
// Drawing the overlay graphics of the loaded label record: short texts,
// strokes, ellipses and brackets, scaled from the record's reference space
// to the shown picture (PictureView's PicWidth and PicHeight) and placed
// from the origin given.

#include <cstdint>
#include <string_view>

namespace vcl {
class TCanvas;
} // namespace vcl

namespace zafirel {

// How a text entry is written: its text without the leading sign, and the font.
struct TOverlayTextStyle {
    std::string_view Text;
    int Points = 0;
    bool Bold = false;
    const char* FontName = "";
};
// "#" 9 points bold and "&" 9 points at every zoom; otherwise a size that
// grows with the zoom, bold after "$". "Small Fonts" below 8 points.
TOverlayTextStyle OverlayTextStyle(std::string_view text, int16_t zoom);

// Draws every overlay entry. Font, pen colour and brush colour set by an
// entry stay on the canvas for the entries after it. A record whose
// reference size is 0 has no place for its entries: nothing is drawn.
void DrawOverlay(vcl::TCanvas& canvas, int16_t zoom, int16_t originX, int16_t originY);

} // namespace zafirel
