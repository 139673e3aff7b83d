/*
 * Draws on a bitmap through cairo and copies bitmaps into one another. A BitmapCanvas works
 * directly in the bitmap's pixel memory from construction to destruction, and its drawing is
 * certain to be complete there only once it is destroyed.
 */
#include "atlasgen/CanvasPainting.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace atlasgen {

BitmapCanvas::BitmapCanvas(gdi::Bitmap& bitmap)
{
    // No pixels are copied, so the bitmap must outlive the canvas and keep its storage in place.
    // The last argument is the row length in bytes: 4 per pixel, without padding.
    surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels().data()),
                                                   CAIRO_FORMAT_RGB24, bitmap.Width(), bitmap.Height(),
                                                   bitmap.Width() * 4);
    cr_ = cairo_create(surface_);
}

BitmapCanvas::~BitmapCanvas()
{
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

void BitmapCanvas::SetColor(gdi::Pixel p)
{
    cairo_set_source_rgb(cr_, gdi::PixelRed(p) / 255.0, gdi::PixelGreen(p) / 255.0, gdi::PixelBlue(p) / 255.0);
}

void BitmapCanvas::Text(double x, double y, std::string_view utf8, std::string_view family, double size, bool bold)
{
    // Cairo wants null-terminated strings, which a string_view does not promise, hence the copies.
    const std::string face(family);
    const std::string text(utf8);
    cairo_select_font_face(cr_, face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, text.c_str());
}

double BitmapCanvas::TextWidth(std::string_view utf8, std::string_view family, double size, bool bold)
{
    const std::string face(family);
    const std::string text(utf8);
    cairo_select_font_face(cr_, face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // The advance rather than the inked width, so trailing spaces count and a further text can
    // start at x plus this value.
    return extents.x_advance;
}

void ReleaseTextCaches()
{
    // Cairo may only be reset when none of its objects is in use, so every canvas must be gone by
    // now. It comes before FcFini because its font caches hold fontconfig objects.
    cairo_debug_reset_static_data();
    FcFini();
}

void PasteBitmap(gdi::Bitmap& target, const gdi::Bitmap& source, int x, int y)
{
    for (int sy = 0; sy < source.Height(); ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.Height())
            continue;
        for (int sx = 0; sx < source.Width(); ++sx) {
            // With x = -5, source columns 0 to 4 are skipped and column 5 lands in target column
            // 0.
            const int tx = x + sx;
            if (tx >= 0 && tx < target.Width())
                target.Set(tx, ty, source.At(sx, sy));
        }
    }
}

} // namespace atlasgen
