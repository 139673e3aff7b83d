/*
 * Encodes a bitmap as PNG in memory through libpng and optionally writes it to disk. EncodePng
 * repacks the pixels as RGB bytes with a table of row pointers, and EncodeRows feeds these to
 * libpng, whose output is appended to a vector. Errors change form on the way: longjmp becomes
 * false, then an exception, then false with a message in WritePngFile.
 */
#include "platform/gdi/PngFile.h"

#include "platform/gdi/FileReplacing.h"

#include <csetjmp>
#include <png.h>
#include <stdexcept>

namespace gdi {

namespace {

void AppendToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but a null callback would select libpng's default, which treats
// the I/O pointer as a FILE.
void NoFlush(png_structp) {}

// Kept free of C++ objects with destructors: libpng reports errors by longjmp.
bool EncodeRows(std::vector<uint8_t>* out, png_bytep* rows, uint32_t width, uint32_t height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must be set before the calls below, since libpng jumps back here when one of them fails. The
    // output vector may then hold part of a file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendToVector, NoFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const Bitmap& bitmap)
{
    if (bitmap.IsEmpty())
        throw std::runtime_error("cannot write an empty picture as PNG");
    const size_t width = static_cast<size_t>(bitmap.Width());
    // Rows are packed without padding, so a width of 5 takes 15 bytes a row. The row pointers lead
    // into this buffer, which must keep its size until encoding ends.
    std::vector<uint8_t> rgb(width * 3 * static_cast<size_t>(bitmap.Height()));
    std::vector<png_bytep> rows(static_cast<size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        uint8_t* row = rgb.data() + width * 3 * static_cast<size_t>(y);
        rows[static_cast<size_t>(y)] = row;
        const Pixel* src = bitmap.Row(y);
        for (size_t x = 0; x < width; ++x) {
            row[3 * x] = PixelRed(src[x]);
            row[3 * x + 1] = PixelGreen(src[x]);
            row[3 * x + 2] = PixelBlue(src[x]);
        }
    }
    std::vector<uint8_t> out;
    if (!EncodeRows(&out, rows.data(), static_cast<uint32_t>(width), static_cast<uint32_t>(bitmap.Height())))
        throw std::runtime_error("PNG encoder failed");
    return out;
}

bool WritePngFile(const Bitmap& bitmap, const std::string& path, std::string* error)
{
    std::vector<uint8_t> bytes;
    try {
        // Encoding finishes before the path is touched, so an encoder failure leaves an existing
        // file alone.
        bytes = EncodePng(bitmap);
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
    return WriteFileReplacing(path, bytes, error);
}

} // namespace gdi
