/*
 * Builds the overview strips of the catalogue: for each series a rendered picture, a group of
 * section lines in that picture's pixels, and the link from the member figures to the group.
 * BuildStrips uses one ViewGeometry per series for both the lines and the picture, which is what
 * makes them fit each other. Groups and pictures grow together, so one index serves both lists,
 * and a figure may belong to at most one series.
 */
#include "atlasgen/StripBuilder.h"

#include "atlasgen/CatalogAtlas.h"
#include "atlasgen/IndexedPicture.h"
#include "atlasgen/PictureStyle.h"
#include "atlasgen/Structures.h"
#include "atlasgen/ViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace atlasgen {

namespace {

// Fill and outline are two shades of the same tint, taken from the structure table. The result is
// a complete bitmap file in the atlas palette.
std::vector<uint8_t> StripPicture(const StripSpec& spec, const ViewGeometry& view)
{
    StyleSheet sheet;
    for (std::string_view key : spec.painted) {
        const Structure& s = StructureByKey(key);
        sheet.Paint(s.svgId, TintShade(s.tint, 1), TintShade(s.tint, 3), 0.6, view.Scale());
    }
    const gdi::Bitmap rendered =
        DrawingDocument(spec.drawing).Render(view.CropAt(1), view.Width(), view.Height(), sheet.Text());
    return EncodePictureBmp(QuantizeBitmap(rendered, Quantizer::ForAtlas()), AtlasPalette());
}

int16_t Pixel16(double v, int limit) { return static_cast<int16_t>(std::clamp<long>(std::lround(v), 0, limit - 1)); }

} // namespace

StripSet BuildStrips(const Catalog& catalog, const FigureKeys& keys)
{
    StripSet set;
    // -1 marks a figure without a strip, and also serves below to tell whether a figure is already
    // taken.
    set.groupOfFigure.assign(catalog.figures.size(), -1);
    for (const StripSpec& spec : catalog.strips) {
        const ViewGeometry view(spec.area, spec.width, spec.height);
        std::vector<StripLine> lines;
        for (const StripLineSpec& l : spec.lines) {
            // Keeps the writes to line.point below within the three points a line has room for.
            if (l.points.size() < 2 || l.points.size() > 3)
                throw std::invalid_argument("a strip line has 2 or 3 points");
            StripLine line;
            line.target = static_cast<int16_t>(keys(l.target));
            line.points = static_cast<int16_t>(l.points.size());
            for (size_t k = 0; k < l.points.size(); ++k)
                line.point[k] = {Pixel16(view.X(l.points[k].first), spec.width),
                                 Pixel16(view.Y(l.points[k].second), spec.height)};
            lines.push_back(line);
        }
        // Taken before the push, so it is the index that the new group and its picture are about
        // to get.
        const int group = static_cast<int>(set.groups.size());
        set.groups.push_back(std::move(lines));
        set.pictures.push_back(StripPicture(spec, view));
        for (std::string_view member : spec.members) {
            // A reference, so that the assignment below lands in the table. Naming a member twice
            // within one series is refused too, because its slot is then already set.
            int& slot = set.groupOfFigure[static_cast<size_t>(keys(member))];
            if (slot >= 0)
                throw std::invalid_argument("figure in two strip series: " + std::string(member));
            slot = group;
        }
    }
    return set;
}

} // namespace atlasgen
