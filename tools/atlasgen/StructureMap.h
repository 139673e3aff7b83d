#pragma once
// Where each structure is visible in a picture, found from a render in which
// every painted structure has a flat colour of its own and hard edges, and
// the point inside a structure a marker is put on.

#include "atlasgen/Catalog.h"
#include "atlasgen/ViewGeometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

class StructureMap {
public:
    // painted: the drawing ids painted in the picture, in any order.
    StructureMap(const SvgDocument& document, const ViewGeometry& view, const std::vector<std::string>& painted);

    // One byte per pixel, 1 where the structure shows. A structure that is
    // not painted in the picture is taken as it would show alone.
    std::vector<uint8_t> Mask(std::string_view svgId) const;

    int Width() const { return view_.Width(); }
    int Height() const { return view_.Height(); }

private:
    const SvgDocument& document_;
    ViewGeometry view_;
    std::vector<std::string> painted_;
    gdi::Bitmap keyed_;
};

// The point of the mask inside the window that lies deepest inside it (the
// largest distance to its edge; the first in reading order on a tie).
std::optional<PixelPoint> DeepestPoint(const std::vector<uint8_t>& mask, int width, int height, const Window& window);

} // namespace atlasgen
