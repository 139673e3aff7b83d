#pragma once
// One of the vendored drawings, parsed once and rendered in crops.
//
// A crop is given in the drawing's own units: its top-left corner and the
// pixels per unit. Structures are coloured by a style sheet applied to the
// render (the drawings leave every structure unpainted by default).

#include "platform/gdi/Bitmap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace atlasgen {

struct Crop {
    double left = 0;  // drawing units
    double top = 0;   // drawing units
    double scale = 1; // pixels per unit
};

// A rectangle in drawing units.
struct UnitRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

class SvgDocument {
public:
    // Throws std::runtime_error when the file cannot be read or parsed.
    explicit SvgDocument(const std::string& path);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    double Width() const { return width_; }
    double Height() const { return height_; }

    // Renders the crop into a width x height picture over the background.
    // With antialias false every edge is hard (for colour-keyed masks).
    gdi::Bitmap Render(const Crop& crop, int width, int height, std::string_view styleSheet,
                       gdi::Pixel background = gdi::kWhitePixel, bool antialias = true) const;

    // The painted extent of the element with this id, in drawing units.
    std::optional<UnitRect> ElementBounds(std::string_view id) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace atlasgen
