/*
 * Fits an area into a picture by its tighter axis.
 */
#include "atlasgen/ViewGeometry.h"

#include <algorithm>
#include <stdexcept>

namespace atlasgen {

ViewGeometry::ViewGeometry(const UnitRect& area, int width, int height) : width_(width), height_(height)
{
    if (width <= 0 || height <= 0 || area.Width() <= 0 || area.Height() <= 0)
        throw std::invalid_argument("empty view");
    crop_.scale = std::min(width / area.Width(), height / area.Height());
    // A 100 x 50 area in 200 x 200 pixels gets scale 2, and top moves up by (100 - 50) / 2 = 25
    // units.
    crop_.left = area.left - (width / crop_.scale - area.Width()) / 2;
    crop_.top = area.top - (height / crop_.scale - area.Height()) / 2;
}

} // namespace atlasgen
