/*
 * Finds out which pixels belong to a structure and where a marker sits best inside it.
 * StructureMap renders the picture once with a flat key colour per painted structure, and Mask
 * then compares pixels with the colour of the wanted one. DeepestPoint takes such a mask and a
 * window and returns the point farthest from the structure's edge. The colours depend on the
 * position in the painted list, so the constructor and Mask must count it the same way.
 */
#include "atlasgen/StructureMap.h"

#include "atlasgen/PictureStyle.h"

#include <algorithm>
#include <cmath>

namespace atlasgen {

namespace {

// The red part carries the index, so the first 256 structures get different colours. Green and
// blue are fixed, which keeps each key colour apart from the white background.
gdi::Pixel KeyColor(size_t i) { return gdi::MakePixel(static_cast<uint8_t>(i + 1), 0x11, 0x22); }

// Compares for exact equality, so it depends on renders without blended edge pixels: a mixed
// colour would match no structure.
std::vector<uint8_t> MaskOf(const gdi::Bitmap& bitmap, gdi::Pixel key)
{
    std::vector<uint8_t> mask(bitmap.Pixels().size());
    const auto pixels = bitmap.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i)
        mask[i] = pixels[i] == key ? 1 : 0;
    return mask;
}

} // namespace

// Only a reference to the document is kept, so the document must outlive the map; the view and the
// list of ids are copied.
StructureMap::StructureMap(const SvgDocument& document, const ViewGeometry& view,
                           const std::vector<std::string>& painted)
    : document_(document), view_(view), painted_(painted)
{
    StyleSheet sheet;
    sheet.HideOutline().HardEdges();
    // The index i becomes the colour, and Mask finds the same i again by looking the id up in
    // painted_.
    for (size_t i = 0; i < painted_.size(); ++i)
        sheet.Key(painted_[i], KeyColor(i), view_.Scale());
    keyed_ = document_.Render(view_.CropAt(1), view_.Width(), view_.Height(), sheet.Text(), gdi::kWhitePixel, false);
}

// For a painted structure the mask holds only what the others leave uncovered, as it is read from
// the shared render. Any other id costs a new render on each call and comes out uncovered; an id
// that draws nothing gives a mask of zeros.
std::vector<uint8_t> StructureMap::Mask(std::string_view svgId) const
{
    const auto found = std::find(painted_.begin(), painted_.end(), svgId);
    if (found != painted_.end())
        return MaskOf(keyed_, KeyColor(static_cast<size_t>(found - painted_.begin())));
    // The structure is alone in this sheet, so it can use the first key colour without a clash.
    StyleSheet sheet;
    sheet.HideOutline().HardEdges().Key(svgId, KeyColor(0), view_.Scale());
    const gdi::Bitmap alone =
        document_.Render(view_.CropAt(1), view_.Width(), view_.Height(), sheet.Text(), gdi::kWhitePixel, false);
    return MaskOf(alone, KeyColor(0));
}

// The window is given in fractions of the picture, and the mask must hold width * height bytes,
// row by row. The result is in pixels of the whole picture. Nothing is returned when the window is
// empty or the structure does not show in it.
std::optional<PixelPoint> DeepestPoint(const std::vector<uint8_t>& mask, int width, int height, const Window& window)
{
    // Rounds outwards, so pixels cut by the window edge count as inside: with a width of 200, left
    // 0.333 gives 66 and right 0.666 gives 134. The right and bottom bounds are exclusive.
    const int x0 = std::clamp(static_cast<int>(std::floor(window.left * width)), 0, width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(window.right * width)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(window.top * height)), 0, height);
    const int y1 = std::clamp(static_cast<int>(std::ceil(window.bottom * height)), 0, height);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w <= 0 || h <= 0)
        return std::nullopt;
    // Chamfer distance (3-4) to the nearest pixel outside the structure or
    // the window, in two passes.
    constexpr int kFar = 1 << 28;
    std::vector<int> d(static_cast<size_t>(w) * static_cast<size_t>(h));
    auto at = [&](int x, int y) -> int& { return d[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; };
    // Neighbours beyond the window count as distance 0, which keeps the marker away from the
    // window edge as well as from the edge of the structure.
    auto get = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : at(x, y); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(x, y) = mask[static_cast<size_t>(y0 + y) * static_cast<size_t>(width) + static_cast<size_t>(x0 + x)]
                           ? kFar
                           : 0;
    // Downward pass: reads only the left neighbour and the three above, which are final for this
    // pass. A straight step costs 3 and a diagonal one 4, close to the true ratio of 1 to 1.41 in
    // whole numbers.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y))
                at(x, y) = std::min({at(x, y), get(x - 1, y) + 3, get(x, y - 1) + 3, get(x - 1, y - 1) + 4,
                                     get(x + 1, y - 1) + 4});
    std::optional<PixelPoint> best;
    int bestDistance = 0;
    // Upward pass in the opposite order, which brings in the distances from the right and below. A
    // fully covered window of 3 x 3 pixels ends with 3 around the rim and 6 in the middle, so the
    // middle is chosen.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x)
            if (at(x, y))
                at(x, y) = std::min({at(x, y), get(x + 1, y) + 3, get(x, y + 1) + 3, get(x + 1, y + 1) + 4,
                                     get(x - 1, y + 1) + 4});
    // The strict comparison keeps the first of equally deep points in reading order, and pixels of
    // distance 0 never qualify, so an empty mask leaves best unset.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) > bestDistance) {
                bestDistance = at(x, y);
                // The distances are indexed from the window's corner, so its origin is added back.
                best = PixelPoint{x0 + x, y0 + y};
            }
    return best;
}

} // namespace atlasgen
