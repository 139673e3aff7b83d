#include "data/PictureUnpacking.h"

#include "data/PictureBounds.h"

#include <algorithm>
#include <cstring>

namespace zafirel {

std::array<uint8_t, 1024> FillBuffer{};

namespace {

constexpr int64_t kFileHeaderSize = 14;
constexpr int64_t kCoreHeaderSize = 12;
// A packed picture holds no more than a 32-bit picture of the largest size.
constexpr int64_t kMaxUnpackedSize = int64_t{kMaxPictureSide} * kMaxPictureSide * 4 + 65536;
// The most bytes one token gives (a fill run).
constexpr int64_t kLongestFillRun = 0x7FFF;

} // namespace

void ClearFillBuffer()
{
    FillBuffer.fill(0);
}

void SetFillByte(uint8_t fill)
{
    if (FillBuffer[0] != fill)
        FillBuffer.fill(fill);
}

bool UnpackBitmap(ByteView block, vcl::TMemoryStream& target)
{
    target.Clear();
    const auto fillWord = block.U16(0);
    const auto fileSize = block.U32(2 + 2);
    const auto pixelOffset = block.U32(2 + 10);
    if (!fillWord || !fileSize || !pixelOffset || *fillWord > 255)
        return false;
    const int64_t size = *fileSize;
    const int64_t headers = *pixelOffset;
    if (headers < kFileHeaderSize + kCoreHeaderSize || headers > size || size > kMaxUnpackedSize ||
        !block.Has(2, headers) || !HasSensiblePictureSize(block.From(2)))
        return false;
    // A picture larger than every token of the block could fill has a
    // damaged size: it is not made, however large it claims to be.
    const int64_t end = static_cast<int64_t>(block.Size());
    if (size - headers > (end - (headers + 2)) / 2 * kLongestFillRun)
        return false;

    SetFillByte(static_cast<uint8_t>(*fillWord));
    target.SetSizeUnfilled(size);
    uint8_t* out = target.Memory();
    std::memcpy(out, block.Data() + 2, static_cast<size_t>(headers));

    const uint8_t* in = block.Data();
    int64_t written = headers;
    int64_t p = headers + 2;
    while (p + 2 <= end && written < size) {
        const auto w = static_cast<uint16_t>(in[p] | (in[p + 1] << 8));
        p += 2;
        if (w >= 0x8000) {
            const int64_t n = std::min({int64_t{w} - 0x8000, end - p, size - written});
            std::memcpy(out + written, in + p, static_cast<size_t>(n));
            p += w - 0x8000;
            written += n;
        } else {
            const int64_t n = std::min<int64_t>(w, size - written);
            std::memset(out + written, FillBuffer[0], static_cast<size_t>(n));
            written += n;
        }
    }
    // A block that ends early leaves the rest of the picture zero.
    std::memset(out + written, 0, static_cast<size_t>(size - written));
    target.SetPosition(0);
    return true;
}

} // namespace zafirel
