#pragma once
// Windows BMP files: read (12-byte core and 40-byte and later info headers;
// 1, 4, 8, 16, 24 and 32 bits; palettes; bottom-up and top-down; BI_RGB, and
// BI_BITFIELDS for 16 and 32 bits) and write (1, 4, 8 and 24 bits).
// Run-length compressed files (BI_RLE8, BI_RLE4) and embedded JPEG or PNG are
// refused with an error. Every read is bounded by the data given.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gdi {

struct DecodedBmp {
    // 1-bit pictures whose two colours are black and white come out
    // monochrome; everything else as 32-bit colour.
    Bitmap bitmap;
    uint16_t bitsPerPixel = 0;
    bool coreHeader = false; // the 12-byte header of the oldest format
    bool topDown = false;
    std::vector<Pixel> palette; // the colour table as stored (may be shorter than 2^bits)
    size_t endOffset = 0;       // offset just past the pixel data
};

// Decodes the file in data (starting with "BM"). On failure returns nothing
// and, when error is given, says why. With recycle (a picture about to be
// replaced by this one), a sound file's pixels are decoded into recycle's
// memory, which leaves recycle empty; a file found unsound leaves it alone.
std::optional<DecodedBmp> ReadBmp(std::span<const uint8_t> data, std::string* error = nullptr,
                                  Bitmap* recycle = nullptr);
std::optional<DecodedBmp> ReadBmpFile(const std::string& path, std::string* error = nullptr);

// The size a picture is read at, from its stored size and whether it comes
// out monochrome; nothing: it is not read.
using BmpPickedSize = std::function<std::optional<std::pair<int, int>>(int width, int height, bool monochrome)>;
// Decodes the file scaled while it is read, to the size that size gives:
// each output pixel is the stored pixel a COLORONCOLOR stretch keeps
// (StretchPick on each axis), and only those are decoded. Nothing, and no
// error, when size declines.
std::optional<DecodedBmp> ReadBmpPicked(std::span<const uint8_t> data, const BmpPickedSize& size,
                                        std::string* error = nullptr, Bitmap* recycle = nullptr);

// Encodes a picture. bitsPerPixel is 1, 4, 8 or 24. For 1, 4 and 8 bits each
// pixel takes the palette entry of its colour (the nearest entry when it has
// none); with an empty palette, the picture's own colours in order of
// appearance (monochrome: black, white), which throws std::invalid_argument
// when there are more than 2^bits. The colour table is always written in full
// (2^bits entries), so an 8-bit file's pixels start at offset 1078.
std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap, int bitsPerPixel, std::span<const Pixel> palette = {});

// Encodes palette indices as given: one byte per pixel (row-major, top row
// first, width * height bytes), each below 2^bitsPerPixel (1, 4 or 8).
std::vector<uint8_t> EncodeIndexedBmp(int width, int height, int bitsPerPixel, std::span<const Pixel> palette,
                                      std::span<const uint8_t> indices);

} // namespace gdi
