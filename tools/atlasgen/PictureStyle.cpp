/*
 * Collects CSS rules as text, starting from a base sheet that unpaints structures by id prefix;
 * the methods append to it and return the sheet so that calls can be chained. The declarations are
 * !important, which lets them override inline styles in the drawings. Among them the more specific
 * selector wins, so a rule with an id beats the base sheet's attribute selectors, and of two rules
 * for the same id the later one counts.
 */
#include "atlasgen/PictureStyle.h"

#include <cstdio>

namespace atlasgen {

namespace {

// The structure and everything inside it: some drawings give the shapes of
// a structure inline styles of their own.
std::string Selector(std::string_view svgId)
{
    const std::string id(svgId);
    return "#" + id + ", #" + id + " *";
}

} // namespace

std::string CssColor(gdi::Pixel p)
{
    // A hash sign, six digits and the terminating zero fill the eight bytes exactly.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(p & gdi::kPixelMask));
    return buffer;
}

StyleSheet::StyleSheet()
    : text_("a { display: none !important; }\n"
            "[id^=\"UBERON\"], [id^=\"CL_\"] { fill: none !important; stroke: none !important; }\n")
{
}

StyleSheet& StyleSheet::Paint(std::string_view svgId, gdi::Pixel fill, gdi::Pixel stroke, double strokePixels,
                              double scale)
{
    char width[32];
    // CSS widths are in drawing units, so the scale is divided out: 1.5 pixels at 3 pixels per
    // unit become 0.5000. The scale must not be zero.
    std::snprintf(width, sizeof width, "%.4f", strokePixels / scale);
    text_ += Selector(svgId) + " { fill: " + CssColor(fill) + " !important; fill-opacity: 1 !important; " +
             "stroke: " + CssColor(stroke) + " !important; stroke-opacity: 1 !important; stroke-width: " + width +
             " !important; }\n";
    return *this;
}

StyleSheet& StyleSheet::Key(std::string_view svgId, gdi::Pixel fill, double scale)
{
    // Stroked too: some structures are drawn as lines only.
    char width[32];
    std::snprintf(width, sizeof width, "%.4f", 1.5 / scale);
    text_ += Selector(svgId) + " { fill: " + CssColor(fill) + " !important; fill-opacity: 1 !important; " +
             "stroke: " + CssColor(fill) + " !important; stroke-opacity: 1 !important; stroke-width: " + width +
             " !important; }\n";
    return *this;
}

StyleSheet& StyleSheet::HideOutline()
{
    text_ += "#LAYER_OUTLINE { display: none !important; }\n";
    return *this;
}

StyleSheet& StyleSheet::HardEdges()
{
    text_ += "* { shape-rendering: crispEdges !important; }\n";
    return *this;
}

} // namespace atlasgen
