#pragma once
// An 8-bit picture as palette indices, the form every atlas picture is
// stored in, and its meeting with the RGB bitmaps of the drawing code.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace atlasgen {

class Quantizer;

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices; // row-major, top row first

    std::span<const uint8_t> Row(int y) const
    {
        return std::span<const uint8_t>(indices).subspan(static_cast<size_t>(y) * static_cast<size_t>(width),
                                                         static_cast<size_t>(width));
    }
    uint8_t At(int x, int y) const { return indices[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

IndexedPicture QuantizeBitmap(const gdi::Bitmap& bitmap, const Quantizer& quantizer);
gdi::Bitmap ExpandPicture(const IndexedPicture& picture, std::span<const gdi::Pixel> palette);

// The bitmap file of the picture: 8 bits, the whole palette, rows bottom-up.
std::vector<uint8_t> EncodePictureBmp(const IndexedPicture& picture, std::span<const gdi::Pixel> palette);

} // namespace atlasgen
