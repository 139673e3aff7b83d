/*
 * Finds a marker's position by masks: the structure map tells which pixels belong to a structure,
 * the finished picture tells which of them show its colour, and the deepest point of what remains
 * becomes the marker. An arrow then gets an angle that depends on this point and the picture's
 * size. Masks are computed on first use and kept per structure, since several markers may sit on
 * the same one.
 */
#include "atlasgen/MarkerPlacement.h"

#include "atlasgen/Palette.h"
#include "atlasgen/Structures.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace atlasgen {

namespace {

constexpr double kMarkerMargin = 22; // an arrow's shaft and head reach 20 pixels out

bool ArrowFits(double x, double y, int angle, int width, int height)
{
    const double a = angle * std::numbers::pi / 180.0;
    const double ex = x + kMarkerMargin * std::cos(a);
    // Angles run counter-clockwise while y grows downwards, hence the minus: at 90 degrees the
    // arrow extends towards the top.
    const double ey = y - kMarkerMargin * std::sin(a);
    return ex >= 0 && ey >= 0 && ex < width && ey < height;
}

} // namespace

int16_t ArrowAngle(const PixelPoint& p, const MarkerSpec& spec, int width, int height)
{
    int angle = spec.angle;
    if (angle == kAutoAngle) {
        const double dx = p.x - width / 2.0;
        const double dy = p.y - height / 2.0;
        // Within 12 pixels of the centre there is no clear outward direction, so 45 is used.
        // Elsewhere a point 100 right of and 100 above the centre has dx = 100, dy = -100, and
        // atan2(100, 100) gives 45 degrees, three steps of 15.
        angle = std::hypot(dx, dy) < 12
                    ? 45
                    : static_cast<int>(std::lround(std::atan2(-dy, dx) * 180.0 / std::numbers::pi / 15.0)) * 15;
    }
    // atan2 also gives negative angles; -90 becomes 270.
    angle = ((angle % 360) + 360) % 360;
    // Turn 0 tries the wanted angle first, then come its opposite, the right angles and the
    // diagonals. If none fits, as in a very small picture, the wanted angle stays.
    for (int turn : {0, 180, 90, 270, 45, 135, 225, 315}) {
        const int candidate = (angle + turn) % 360;
        if (ArrowFits(p.x, p.y, candidate, width, height))
            return static_cast<int16_t>(candidate);
    }
    return static_cast<int16_t>(angle);
}

// The spec and the picture are held by reference and must outlive the placer.
MarkerPlacer::MarkerPlacer(const FigureSpec& spec, const ViewGeometry& view, const std::vector<std::string>& painted,
                           const gdi::Bitmap& picture)
    : spec_(spec), map_(DrawingDocument(spec.drawing), view, painted), picture_(picture)
{
}

Marker MarkerPlacer::Place(const MarkerSpec& m, std::string_view labelStructure, uint16_t label)
{
    // A marker can sit on a structure other than the one its label names; without such a setting
    // it goes on the label's own.
    const std::string_view on = m.on.empty() ? labelStructure : m.on;
    const Masks& masks = MasksOf(on);
    auto point = DeepestPoint(masks.fill, map_.Width(), map_.Height(), m.window);
    if (!point)
        point = DeepestPoint(masks.visible, map_.Width(), map_.Height(), m.window);
    if (!point)
        throw std::runtime_error("figure " + std::string(spec_.key) + ": " + std::string(on) +
                                 " is not visible where its marker should go");
    Marker marker;
    marker.x = static_cast<int16_t>(point->x);
    marker.y = static_cast<int16_t>(point->y);
    marker.angle = m.arrow ? ArrowAngle(*point, m, map_.Width(), map_.Height()) : kNoAngle;
    marker.label = label;
    return marker;
}

const MarkerPlacer::Masks& MarkerPlacer::MasksOf(std::string_view key)
{
    // The returned reference stays valid when later calls add masks, because a std::map does not
    // move its elements. The keys are views, so their text must outlive the placer.
    if (const auto cached = masks_.find(key); cached != masks_.end())
        return cached->second;
    const Structure& s = StructureByKey(key);
    Masks masks;
    masks.visible = map_.Mask(s.svgId);
    masks.fill = masks.visible;
    // Painted pale in a sequence's other frames, in full in its own.
    const gdi::Pixel full = TintColor(s.tint), pale = TintShade(s.tint, 1);
    const auto pixels = picture_.Pixels();
    // Mask and picture are compared index by index, so the picture must have the map's width and
    // height.
    for (size_t i = 0; i < masks.fill.size(); ++i)
        masks.fill[i] = masks.fill[i] && (pixels[i] == full || pixels[i] == pale);
    return masks_.emplace(key, std::move(masks)).first->second;
}

} // namespace atlasgen
