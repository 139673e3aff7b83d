#pragma once
// Cairo drawing straight onto a gdi::Bitmap (its pixel layout is cairo's
// RGB24), for the pictures atlasgen composes itself: the contents page, the
// splash picture and the previews.

#include "platform/gdi/Bitmap.h"

#include <string_view>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace atlasgen {

class BitmapCanvas {
public:
    explicit BitmapCanvas(gdi::Bitmap& bitmap);
    ~BitmapCanvas(); // flushes the drawing into the bitmap
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;

    cairo_t* Cairo() { return cr_; }

    void SetColor(gdi::Pixel p);
    // Text with its baseline starting at (x, y), in a fontconfig family.
    void Text(double x, double y, std::string_view utf8, std::string_view family, double size, bool bold = false);
    double TextWidth(std::string_view utf8, std::string_view family, double size, bool bold = false);

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Frees what cairo and fontconfig keep for text between drawings; called
// once drawing is over (the leak checker of the sanitizer build would
// otherwise count their caches).
void ReleaseTextCaches();

// Copies source into target with its top-left corner at (x, y), clipped.
void PasteBitmap(gdi::Bitmap& target, const gdi::Bitmap& source, int x, int y);

} // namespace atlasgen
