/*
 * Renders three tinted drawings onto one white canvas and projects the chapter polygons, given in
 * drawing units, into the same pixels. Both steps use the same ViewGeometry for a panel, so an
 * outline stays on the body part it was measured on. The numbered discs come after the regions,
 * whose hint points they need, and before quantising, so that they are part of the stored picture.
 * The bitmap file and the returned picture are made from the same indexed picture.
 */
#include "atlasgen/ContentsPicture.h"

#include "atlasgen/ArtLibrary.h"
#include "atlasgen/CanvasPainting.h"
#include "atlasgen/IndexedPicture.h"
#include "atlasgen/PictureStyle.h"
#include "atlasgen/Structures.h"
#include "atlasgen/ViewGeometry.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <initializer_list>
#include <numbers>

namespace atlasgen {

namespace {

struct Panel {
    Drawing drawing;
    // In units of the drawing, given as left, top, right and bottom; the next line is in canvas
    // pixels.
    UnitRect area;
    int x, y, width, height;
    // An initializer_list does not own its elements. These tables stand at namespace scope, so the
    // arrays behind the lists last for the whole run.
    std::initializer_list<std::string_view> painted;
};

// kRegions refers to these entries by index, 0 to 2, so a new order here moves the polygons to
// other drawings. The brain starts at row 214, below the figures, which end at 4 + 200 = 204.
const Panel kPanels[] = {
    {Drawing::Male,
     {0, 0, 106, 195},
     0,
     4,
     105,
     200,
     {"encephalon", "gl_thyroidea", "pulmo", "hepar", "gaster", "splen", "intestinum_tenue", "colon", "vesica_urinaria",
      "prostata", "testis", "m_quadriceps", "tibia_m"}},
    {Drawing::Female,
     {0, 0, 105.4, 194.7},
     105,
     4,
     105,
     200,
     {"cor", "aorta", "ren", "vesica_urinaria", "uterus", "ovarium", "mamma"}},
    {Drawing::Brain,
     {72, 62, 143, 121},
     0,
     214,
     210,
     176,
     {"lobus_frontalis", "lobus_parietalis", "lobus_temporalis", "lobus_occipitalis", "cerebellum"}},
};

struct RegionSpec {
    int panel;
    std::initializer_list<std::pair<double, double>> points; // drawing units of the panel
};

// Chapters 1..11 in order.
const RegionSpec kRegions[] = {
    {0, {{36, 108}, {70, 108}, {68, 194}, {38, 194}}},                       // 1 general anatomy: the legs
    {0, {{44, 0}, {62, 0}, {63, 12}, {61, 21}, {53, 24}, {45, 21}, {43, 12}}}, // 2 head
    {0, {{45, 24}, {61, 24}, {62, 31}, {44, 31}}},                           // 3 neck
    {0, {{36, 31}, {70, 31}, {70, 52}, {36, 52}}},                           // 4 thorax
    {1, {{38, 31}, {68, 31}, {68, 56}, {38, 56}}},                           // 5 heart
    {0, {{37, 52}, {69, 52}, {69, 68}, {37, 68}}},                           // 6 upper abdomen
    {0, {{37, 68}, {69, 68}, {66, 88}, {40, 88}}},                           // 7 intestine
    {1, {{39, 56}, {67, 56}, {67, 80}, {39, 80}}},                           // 8 urinary organs
    {0, {{42, 88}, {64, 88}, {61, 107}, {45, 107}}},                         // 9 male genital organs
    {1, {{39, 80}, {67, 80}, {63, 100}, {43, 100}}},                         // 10 female genital organs
    {2, {{76, 64}, {128, 62}, {142, 90}, {136, 116}, {98, 120}, {74, 100}}}, // 11 central nervous system
};

} // namespace

ContentsPictureResult BuildContentsPicture()
{
    gdi::Bitmap canvas(kContentsWidth, kContentsHeight, gdi::BitmapFormat::Rgb32, gdi::kWhitePixel);
    std::vector<ViewGeometry> views;
    for (const Panel& panel : kPanels) {
        const ViewGeometry view(panel.area, panel.width, panel.height);
        StyleSheet sheet;
        for (std::string_view key : panel.painted) {
            const Structure& s = StructureByKey(key);
            sheet.Paint(s.svgId, TintColor(s.tint), TintOutline(s.tint), 0.6, view.Scale());
        }
        PasteBitmap(canvas, DrawingDocument(panel.drawing).Render(view.CropAt(1), panel.width, panel.height, sheet.Text()),
                    panel.x, panel.y);
        // Appended in panel order, so that views[i] belongs to kPanels[i].
        views.push_back(view);
    }

    ContentsPictureResult result;
    for (size_t k = 0; k < std::size(kRegions); ++k) {
        const RegionSpec& spec = kRegions[k];
        const Panel& panel = kPanels[spec.panel];
        const ViewGeometry& view = views[static_cast<size_t>(spec.panel)];
        ContentsRegion region;
        region.number = static_cast<int16_t>(k + 1);
        // Start values beyond any pixel position, so that the first point replaces all four.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& [ux, uy] : spec.points) {
            // The view gives positions inside the panel; the panel's offset moves them onto the
            // canvas, and the clamp keeps them within 0..209 and 0..401.
            const double x = std::clamp(panel.x + view.X(ux), 0.0, kContentsWidth - 1.0);
            const double y = std::clamp(panel.y + view.Y(uy), 0.0, kContentsHeight - 1.0);
            region.points.push_back({static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y))});
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        // The middle of the bounding box, not the centroid: extra points between the extremes do
        // not move it.
        region.hintX = static_cast<int16_t>(std::lround((minX + maxX) / 2));
        region.hintY = static_cast<int16_t>(std::lround((minY + maxY) / 2));
        result.page.regions.push_back(std::move(region));
    }
    {
        // The chapter numbers, on white discs, at the regions' hint anchors.
        BitmapCanvas painter(canvas);
        cairo_set_antialias(painter.Cairo(), CAIRO_ANTIALIAS_GRAY);
        for (const ContentsRegion& region : result.page.regions) {
            const std::string number = std::to_string(region.number);
            painter.SetColor(gdi::kWhitePixel);
            cairo_arc(painter.Cairo(), region.hintX, region.hintY, 7, 0, 2 * std::numbers::pi);
            cairo_fill(painter.Cairo());
            painter.SetColor(gdi::MakePixel(0x00, 0x00, 0x80));
            // Measured first, so that "1" and "11" are both centred on the disc.
            const double w = painter.TextWidth(number, "Liberation Sans", 10, true);
            painter.Text(region.hintX - w / 2, region.hintY + 3.5, number, "Liberation Sans", 10, true);
        }
    }
    // The painter has gone out of scope here, before the canvas is read.
    const IndexedPicture stored = QuantizeBitmap(canvas, Quantizer::ForAtlas());
    result.page.bitmapFile = EncodePictureBmp(stored, AtlasPalette());
    result.picture = ExpandPicture(stored, AtlasPalette());
    return result;
}

} // namespace atlasgen
