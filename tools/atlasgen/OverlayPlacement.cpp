/*
 * Turns an overlay specification into an entry with whole-pixel coordinates. Texts and strokes
 * scale their fractions by the view size and return early. The other types look up a structure's
 * extent in the drawing, convert it to pixels, limit it to the picture and then hang an ellipse or
 * bracket on that rectangle.
 */
#include "atlasgen/OverlayPlacement.h"

#include "atlasgen/AtlasModel.h"
#include "atlasgen/AtlasText.h"
#include "atlasgen/Structures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace atlasgen {

namespace {

constexpr double kGap = 5;

int16_t Clamp16(double v, int limit) { return static_cast<int16_t>(std::clamp<long>(std::lround(v), 0, limit)); }

} // namespace

OverlayEntry PlaceOverlay(const OverlaySpec& o, Drawing drawing, const ViewGeometry& view, size_t language)
{
    const int w = view.Width();
    const int h = view.Height();
    OverlayEntry e;
    e.type = o.type;
    if (o.type == 't' || o.type == 's') {
        // A fraction of 1.0 in a view 400 pixels wide gives 400, which the clamp brings back to
        // 399, the last column.
        e.x = Clamp16(o.x * w, w - 1);
        e.y = Clamp16(o.y * h, h - 1);
        e.text = ToAtlasText(language == kGerman ? o.textDe : o.textEn);
        e.length = static_cast<int16_t>(o.length);
        e.angle = static_cast<int16_t>(o.angle);
        e.penStyle = static_cast<uint8_t>(o.penStyle);
        return e;
    }
    const auto bounds = DrawingDocument(drawing).ElementBounds(StructureByKey(o.around).svgId);
    if (!bounds)
        throw std::runtime_error("overlay around a structure without extent: " + std::string(o.around));
    PixelRect r = view.ToPixels(*bounds);
    // The inset of 6 leaves room for the gap: a left edge held at 6 puts its bracket at 1, a right
    // edge at w - 7 puts it at w - 2. std::clamp needs ordered bounds, so the view must be at
    // least 13 pixels wide and high.
    r = {std::clamp(r.left, 6.0, w - 7.0), std::clamp(r.top, 6.0, h - 7.0), std::clamp(r.right, 6.0, w - 7.0),
         std::clamp(r.bottom, 6.0, h - 7.0)};
    switch (o.type) {
    case 'c':
        e.x = Clamp16((r.left + r.right) / 2, w - 1);
        e.y = Clamp16((r.top + r.bottom) / 2, h - 1);
        e.radiusX = static_cast<int16_t>(std::lround(r.Width() / 2 + kGap));
        e.radiusY = static_cast<int16_t>(std::lround(r.Height() / 2 + kGap));
        break;
    case 'L':
    case 'R':
        e.x = Clamp16(o.type == 'L' ? r.left - kGap : r.right + kGap, w - 1);
        e.y = Clamp16(r.top, h - 1);
        e.length = static_cast<int16_t>(std::lround(r.Height()));
        break;
    case 'T':
    case 'B':
        e.x = Clamp16(r.left, w - 1);
        e.y = Clamp16(o.type == 'T' ? r.top - kGap : r.bottom + kGap, h - 1);
        e.length = static_cast<int16_t>(std::lround(r.Width()));
        break;
    default:
        throw std::invalid_argument(std::string("unknown overlay type ") + o.type);
    }
    return e;
}

} // namespace atlasgen
