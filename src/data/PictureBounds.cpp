/*
 * Reads the width and height from a bitmap file's headers and holds them to kMaxPictureSide, so
 * that UnpackBitmap can refuse a block before it makes the picture.
 */
#include "data/PictureBounds.h"

#include <cstdlib>
#include <optional>

namespace zafirel {

namespace {

constexpr int64_t kInfoHeaderAt = 14;
constexpr uint32_t kCoreHeaderSize = 12;

} // namespace

bool IsSensiblePictureSize(int64_t width, int64_t height)
{
    // In 64 bits even the most negative 32-bit height loses its sign without overflow.
    return width >= 1 && width <= kMaxPictureSide && height != 0 && std::llabs(height) <= kMaxPictureSide;
}

bool HasSensiblePictureSize(ByteView bitmapFile)
{
    const std::optional<uint32_t> headerSize = bitmapFile.U32(kInfoHeaderAt);
    if (!headerSize)
        return false;
    // The core header has unsigned 16-bit sides at bytes 18 and 20, longer headers signed 32-bit
    // ones at 18 and 22.
    if (*headerSize == kCoreHeaderSize) {
        const std::optional<uint16_t> width = bitmapFile.U16(kInfoHeaderAt + 4);
        const std::optional<uint16_t> height = bitmapFile.U16(kInfoHeaderAt + 6);
        return width && height && IsSensiblePictureSize(*width, *height);
    }
    const std::optional<int32_t> width = bitmapFile.I32(kInfoHeaderAt + 4);
    const std::optional<int32_t> height = bitmapFile.I32(kInfoHeaderAt + 8);
    return *headerSize > kCoreHeaderSize && width && height && IsSensiblePictureSize(*width, *height);
}

} // namespace zafirel
