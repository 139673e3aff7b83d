/*
 * Unpacks one frame of a packed multi-frame picture into a complete bitmap file in memory.
 * DecodeSequenceFrame starts with ReadSequenceHeader, whose checks let the later reads of the
 * frame table go without their own. The table gives the place of the frame's tokens, which are run
 * until the pixel area is full or the container ends. FrameOfReference stands apart and turns a
 * raw reference into a frame number.
 */
#include "data/SequencePicture.h"

#include "data/PictureBounds.h"
#include "data/PictureUnpacking.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zafirel {

namespace {

// The 1085 bytes before the table are 4 bytes not read here, the frame count (2), the fill byte
// (1) and 1078 bytes of headers and palette.
constexpr int32_t kFrameTableStart = kSequenceHeaderSize;
// The most pixels one token gives (8000h: a fill run of 32,768).
constexpr int64_t kLongestRun = 0x8000;

int64_t PixelCount(const TSequenceHeader& header)
{
    return int64_t{header.Width} * std::abs(int64_t{header.Height});
}

// The stored file size is kept where it fits the frame (its rows padded to
// 4 bytes), so a damaged size never makes a frame gigabytes large.
int64_t FrameFileSize(const TSequenceHeader& header)
{
    const int64_t rowBytes = (int64_t{header.Width} + 3) & ~int64_t{3};
    const int64_t decoded = kFramePixelOffset + PixelCount(header);
    const int64_t padded = kFramePixelOffset + rowBytes * std::abs(int64_t{header.Height});
    // For 5 by 10 pixels the limits are 1078 + 50 = 1128 and 1078 + 80 = 1158 bytes; the lower one
    // leaves room for every pixel the decoder writes.
    return std::clamp<int64_t>(header.FileSize, decoded, padded);
}

} // namespace

std::optional<TSequenceHeader> ReadSequenceHeader(ByteView container)
{
    if (!container.Has(0, kSequenceHeaderSize))
        return std::nullopt;
    TSequenceHeader header;
    header.FrameCount = *container.U16(4);
    header.FillByte = *container.U8(6);
    std::memcpy(header.Headers.data(), container.Data() + 7, header.Headers.size());
    header.FileSize = *container.U32(7 + 2);
    header.Width = *container.I32(7 + 14 + 4);
    header.Height = *container.I32(7 + 14 + 8);
    if (header.FrameCount == 0 || !container.Has(kFrameTableStart, int64_t{header.FrameCount} * 4))
        return std::nullopt;
    if (!IsSensiblePictureSize(header.Width, header.Height))
        return std::nullopt;
    // Frames larger than every token of the container could fill have a
    // damaged size.
    const int64_t tokenBytes =
        static_cast<int64_t>(container.Size()) - kFrameTableStart - int64_t{header.FrameCount} * 4;
    // A token takes at least 2 bytes, so 5 token bytes hold at most two tokens, or 65,536 pixels.
    if (PixelCount(header) > tokenBytes / 2 * kLongestRun)
        return std::nullopt;
    return header;
}

int16_t FrameOfReference(int32_t v, uint16_t frameCount)
{
    // With 10 frames, 31002 gives 8 and 30999 gives 2, while 30980 gives 21 and is clamped to 10.
    const int32_t frame = v >= 31000 ? frameCount - (v - 31000) : 31001 - v;
    return static_cast<int16_t>(std::clamp<int32_t>(frame, 1, std::max<int32_t>(frameCount, 1)));
}

bool DecodeSequenceFrame(ByteView container, int16_t frame, vcl::TMemoryStream& target)
{
    target.Clear();
    const std::optional<TSequenceHeader> header = ReadSequenceHeader(container);
    if (!header)
        return false;
    frame = static_cast<int16_t>(std::clamp<int32_t>(frame, 1, header->FrameCount));
    // The position counts from the container's start; one equal to its size passes, and the loop
    // then finds no token.
    const int32_t start = *container.I32(kFrameTableStart + 4 * (frame - 1));
    if (start < 0 || static_cast<size_t>(start) > container.Size())
        return false;

    const int64_t pixels = PixelCount(*header);
    const int64_t size = FrameFileSize(*header);
    target.SetSize(size);
    uint8_t* out = target.Memory();
    std::memcpy(out, header->Headers.data(), header->Headers.size());
    SetFillByte(header->FillByte);

    uint8_t* pixel = out + kFramePixelOffset;
    int64_t remaining = pixels;
    int64_t p = start;
    const auto end = static_cast<int64_t>(container.Size());
    while (remaining > 0 && p + 2 <= end) {
        const uint16_t t = *container.U16(p);
        p += 2;
        if (t > 0x8000) {
            // The copy is cut to what is left on both sides, but p moves by the full run, so a run
            // past the container's end also ends the loop.
            const int64_t n = std::min({int64_t{t} - 0x8000, end - p, remaining});
            std::memcpy(pixel, container.Data() + p, static_cast<size_t>(n));
            p += t - 0x8000;
            pixel += n;
            remaining -= n;
        } else {
            const int64_t n = std::min<int64_t>(t, remaining);
            std::memset(pixel, FillBuffer[0], static_cast<size_t>(n));
            pixel += n;
            remaining -= n;
        }
    }
    target.SetPosition(0);
    return true;
}

} // namespace zafirel
