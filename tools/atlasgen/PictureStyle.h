#pragma once
// Style sheets for rendering the drawings: which structures are painted and
// how. The drawings leave their structures unpainted; a sheet starts from
// that, hides the drawings' attribution badge (credited in the help file)
// and paints what a picture shows.

#include "platform/gdi/Bitmap.h"

#include <string>
#include <string_view>

namespace atlasgen {

class StyleSheet {
public:
    StyleSheet();

    // Filled in gdi colour with an outline stroke of strokePixels at the
    // render's scale (pixels per drawing unit).
    StyleSheet& Paint(std::string_view svgId, gdi::Pixel fill, gdi::Pixel stroke, double strokePixels, double scale);
    // Filled and stroked (1.5 pixels) in one flat colour: the colour keys of
    // a structure map.
    StyleSheet& Key(std::string_view svgId, gdi::Pixel fill, double scale);
    StyleSheet& HideOutline();
    StyleSheet& HardEdges();

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

std::string CssColor(gdi::Pixel p);

} // namespace atlasgen
