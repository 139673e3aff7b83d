/*
 * Draws a built atlas into pictures to look at and writes them as PNG files. FigurePreview lays
 * the overlay graphics and then the markers over a figure's picture, ContactSheet shrinks those
 * previews into a labelled grid, and WritePreviews calls both, so a figure is drawn twice in one
 * run. The drawing helpers share one cairo context per picture, so state that one of them changes
 * has to be put back or set again before the next stroke.
 */
#include "atlasgen/Preview.h"

#include "atlasgen/CanvasPainting.h"
#include "atlasgen/ImageScaling.h"
#include "atlasgen/PrintedNumbers.h"

#include "platform/gdi/BmpFile.h"
#include "platform/gdi/PngFile.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace atlasgen {

namespace {

// A 3 x 3 green square inside a 5 x 5 bevelled frame centred on the point. The black edges are
// drawn last and so take the two corners they share with the white ones.
void PointMarker(cairo_t* cr, int x, int y)
{
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_rectangle(cr, x - 1, y - 1, 3, 3);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x - 2, y - 2, 5, 1);
    cairo_rectangle(cr, x - 2, y - 2, 1, 5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, x - 2, y + 2, 5, 1);
    cairo_rectangle(cr, x + 2, y - 2, 1, 5);
    cairo_fill(cr);
}

// The tip lies on the point and the shaft trails away in the direction of the angle, given in
// degrees counterclockwise. At 90 the shaft runs from y - 10 to y - 20, above the point, so the
// arrow points down.
void ArrowMarker(cairo_t* cr, int x, int y, int angle)
{
    const double a = angle * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards in the picture.
    auto at = [&](double r, double da) {
        return std::pair{x + r * std::cos(a + da), y - r * std::sin(a + da)};
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    const auto s0 = at(10, 0), s1 = at(20, 0);
    cairo_move_to(cr, s0.first, s0.second);
    cairo_line_to(cr, s1.first, s1.second);
    cairo_stroke(cr);
    const double spread = 20 * std::numbers::pi / 180.0;
    const auto b1 = at(10, -spread), b2 = at(10, spread);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, b1.first, b1.second);
    cairo_line_to(cr, b2.first, b2.second);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
}

void Overlay(BitmapCanvas& canvas, const OverlayEntry& e)
{
    cairo_t* cr = canvas.Cairo();
    cairo_set_line_width(cr, 1);
    switch (e.type) {
    case 't': {
        std::string text = e.text;
        bool bold = false;
        // A leading '#', '&' or '$' is a style mark and is not drawn; '#' and '$' select bold.
        if (!text.empty() && (text[0] == '#' || text[0] == '&' || text[0] == '$')) {
            bold = text[0] != '&';
            text.erase(0, 1);
        }
        canvas.SetColor(gdi::kBlackPixel);
        canvas.Text(e.x, e.y + 10, text, "Liberation Sans", 11, bold);
        break;
    }
    case 's': {
        static const double dash[] = {4, 2};
        const double a = e.angle * std::numbers::pi / 180.0;
        canvas.SetColor(gdi::kBlackPixel);
        if (e.penStyle != 0)
            cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, e.x, e.y);
        cairo_line_to(cr, e.x + std::cos(a) * e.length, e.y - std::sin(a) * e.length);
        cairo_stroke(cr);
        // The dash pattern stays in the context and would otherwise carry over to the strokes
        // drawn next.
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case 'c':
        canvas.SetColor(gdi::kBlackPixel);
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y);
        // A zero radius would give a matrix that cairo cannot invert, which puts the context into
        // an error state.
        cairo_scale(cr, std::max<int>(1, e.radiusX), std::max<int>(1, e.radiusY));
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        // Restoring before the stroke keeps the line one pixel wide all round; the path itself
        // survives cairo_restore.
        cairo_restore(cr);
        cairo_stroke(cr);
        break;
    default: {
        const double x = e.x, y = e.y, l = e.length;
        canvas.SetColor(gdi::MakePixel(0xC0, 0xC0, 0xC0));
        // The sign bends the bracket's ends towards the structure. An 'L' at (20, 30) with length
        // 40 runs through (23, 30), (20, 33), (20, 66) and (24, 70).
        const double s = e.type == 'R' || e.type == 'B' ? -1 : 1;
        if (e.type == 'L' || e.type == 'R') {
            cairo_move_to(cr, x + 3 * s, y);
            cairo_line_to(cr, x, y + 3);
            cairo_line_to(cr, x, y + l - 4);
            cairo_line_to(cr, x + 4 * s, y + l);
        } else {
            cairo_move_to(cr, x, y + 3 * s);
            cairo_line_to(cr, x + 3, y);
            cairo_line_to(cr, x + l - 4, y);
            cairo_line_to(cr, x + l, y + 4 * s);
        }
        cairo_stroke(cr);
    }
    }
}

} // namespace

gdi::Bitmap ContactSheet(const BuiltAtlas& built)
{
    constexpr int kCellWidth = 220, kCellHeight = 214, kColumns = 6;
    const int count = static_cast<int>(built.figures.size());
    // Rounds up: 13 figures need (13 + 5) / 6 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    gdi::Bitmap sheet(kColumns * kCellWidth, std::max(1, rows) * kCellHeight, gdi::BitmapFormat::Rgb32,
                      gdi::kWhitePixel);
    for (int i = 0; i < count; ++i) {
        const gdi::Bitmap preview = FigurePreview(built.figures[static_cast<size_t>(i)]);
        int w = 0, h = 0;
        // The room is 212 x 194 pixels; starting 16 below the cell's top, it leaves 4 at the
        // bottom.
        FitInto(preview.Width(), preview.Height(), kCellWidth - 8, kCellHeight - 20, w, h);
        const int x = (i % kColumns) * kCellWidth;
        const int y = (i / kColumns) * kCellHeight;
        PasteBitmap(sheet, ShrinkBitmap(preview, w, h), x + (kCellWidth - w) / 2, y + 16);
        BitmapCanvas canvas(sheet);
        canvas.SetColor(gdi::kBlackPixel);
        canvas.Text(x + 4, y + 12, PrintedFigureNumber(i) + "  " + std::string(built.figures[static_cast<size_t>(i)].key),
                    "Liberation Sans", 11, true);
    }
    return sheet;
}

gdi::Bitmap FigurePreview(const BuiltFigure& figure)
{
    gdi::Bitmap preview = figure.picture;
    BitmapCanvas canvas(preview);
    cairo_set_antialias(canvas.Cairo(), CAIRO_ANTIALIAS_NONE);
    for (const OverlayEntry& e : figure.labels.overlay)
        Overlay(canvas, e);
    for (const Marker& m : figure.labels.markers) {
        if (m.x + m.y >= 30000)
            continue; // frame references
        if (m.angle == kNoAngle)
            PointMarker(canvas.Cairo(), m.x, m.y);
        else
            ArrowMarker(canvas.Cairo(), m.x, m.y, m.angle);
    }
    return preview;
}

std::vector<std::string> WritePreviews(const BuiltAtlas& built, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    std::vector<std::string> written;
    auto put = [&](const gdi::Bitmap& bitmap, const std::string& name) {
        std::string error;
        // The first failure stops the run; files written before it stay in the directory.
        if (!gdi::WritePngFile(bitmap, (dir / name).string(), &error))
            throw std::runtime_error("cannot write preview " + name + ": " + error);
        written.push_back(name);
    };
    for (size_t i = 0; i < built.figures.size(); ++i) {
        // Internal figure 1 is printed as 2a and becomes figure-1-2a.png.
        put(FigurePreview(built.figures[i]), "figure-" + std::to_string(i) + "-" + PrintedFigureNumber(static_cast<int>(i)) + ".png");
        // Strips are optional here: one that is empty or does not decode yields no file.
        const auto& strip = built.figures[i].figure.pictures->stripBmp;
        if (!strip.empty()) {
            if (auto decoded = gdi::ReadBmp(strip))
                put(decoded->bitmap, "strip-" + std::to_string(i) + ".png");
        }
    }
    put(ContactSheet(built), "sheet.png");
    put(built.contentsPicture, "contents.png");
    put(built.splash[kGerman], "splash-DL.png");
    put(built.splash[kEnglish], "splash-EL.png");
    return written;
}

} // namespace atlasgen
