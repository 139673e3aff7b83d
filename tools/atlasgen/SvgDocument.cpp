/*
 * Loads an SVG drawing with librsvg, paints crops of it into bitmaps with cairo and measures
 * single elements. The constructor keeps the source text and one parsed, unstyled handle. Render
 * parses the text again for each picture, so no style sheet reaches the handle that ElementBounds
 * measures. After construction only ElementBounds uses the shared handle, which is why it alone
 * takes the lock. The size read at construction sets the viewport for both.
 */
#include "atlasgen/SvgDocument.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace atlasgen {

namespace {

// A handle is not for several threads at once: renders parse their own,
// the one shared handle (geometry) is used under this lock.
std::mutex& GeometryLock()
{
    // One lock serves every document, so measurements in different documents also wait for each
    // other.
    static std::mutex lock;
    return lock;
}

// Takes over the error: its text is copied before it is freed, so the caller must not use the
// pointer afterwards. Null gives a fallback text.
std::string TakeMessage(GError* error)
{
    std::string message = error ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return message;
}

} // namespace

// The parsed drawing, never styled (for geometry), and its source text: a
// handle keeps every style sheet ever set on it, so each render parses a
// handle of its own.
struct SvgDocument::Handle {
    RsvgHandle* rsvg = nullptr;
    std::string source;
    ~Handle()
    {
        if (rsvg)
            g_object_unref(rsvg);
    }
};

namespace {

// The caller owns the returned handle and must unref it; name only goes into the error message.
RsvgHandle* Parse(const std::string& source, const std::string& name)
{
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error);
    if (!handle)
        throw std::runtime_error("cannot parse drawing " + name + ": " + TakeMessage(error));
    return handle;
}

} // namespace

SvgDocument::SvgDocument(const std::string& path) : handle_(std::make_unique<Handle>())
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read drawing " + path);
    handle_->source.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    handle_->rsvg = Parse(handle_->source, path);
    gdouble w = 0, h = 0;
    // Both sides must be positive, since they become the viewport of every render and measurement.
    // A throw here still frees the parsed handle, because handle_ is already constructed.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_->rsvg, &w, &h) || w <= 0 || h <= 0)
        throw std::runtime_error("drawing without a size: " + path);
    width_ = w;
    height_ = h;
}

// Defaulted here, where Handle is complete, because unique_ptr cannot delete the type the header
// only declares.
SvgDocument::~SvgDocument() = default;

gdi::Bitmap SvgDocument::Render(const Crop& crop, int width, int height, std::string_view styleSheet,
                                gdi::Pixel background, bool antialias) const
{
    RsvgHandle* styled = Parse(handle_->source, "for rendering");
    GError* error = nullptr;
    if (!rsvg_handle_set_stylesheet(styled, reinterpret_cast<const guint8*>(styleSheet.data()), styleSheet.size(),
                                    &error)) {
        g_object_unref(styled);
        throw std::runtime_error("style sheet refused: " + TakeMessage(error));
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, gdi::PixelRed(background) / 255.0, gdi::PixelGreen(background) / 255.0,
                         gdi::PixelBlue(background) / 255.0);
    cairo_paint(cr);
    if (!antialias)
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The viewport is the whole scaled drawing, shifted so that the crop's corner falls on pixel
    // 0,0. With left 10 and scale 2 it starts at x = -20, so unit 10 lands on pixel 0.
    const RsvgRectangle viewport = {-crop.left * crop.scale, -crop.top * crop.scale, width_ * crop.scale,
                                    height_ * crop.scale};
    const bool ok = rsvg_handle_render_document(styled, cr, &viewport, &error);
    g_object_unref(styled);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);

    gdi::Bitmap bitmap(width, height);
    if (ok) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            auto* out = bitmap.Row(y);
            // The top byte of an RGB24 pixel is unused and its content undefined, hence the mask.
            for (int x = 0; x < width; ++x)
                out[x] = row[x] & gdi::kPixelMask;
        }
    }
    cairo_surface_destroy(surface);
    if (!ok)
        throw std::runtime_error("render failed: " + TakeMessage(error));
    return bitmap;
}

std::optional<UnitRect> SvgDocument::ElementBounds(std::string_view id) const
{
    std::lock_guard guard(GeometryLock());
    const std::string ref = "#" + std::string(id);
    // A viewport of the drawing's own size makes the result come back in drawing units, without
    // any scaling.
    const RsvgRectangle viewport = {0, 0, width_, height_};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle_->rsvg, ref.c_str(), &viewport, &ink, &logical, &error)) {
        if (error)
            g_error_free(error);
        return std::nullopt;
    }
    // An element that paints no area counts as not found, like an unknown id.
    if (ink.width <= 0 || ink.height <= 0)
        return std::nullopt;
    return UnitRect{ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
}

} // namespace atlasgen
