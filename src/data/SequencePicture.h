#pragma once
// Sequence pictures: several frames of one view in one container, kept
// packed in the picture cache; one frame at a time is decoded into a bitmap
// file. The container is the picture block without its first word.

#include "data/ByteView.h"

#include "platform/vcl/MemoryStream.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zafirel {

inline constexpr int32_t kSequenceHeaderSize = 1085;
// The decoded frame's pixels start here, after the file header, the info
// header and 256 palette entries.
inline constexpr int32_t kFramePixelOffset = 14 + 40 + 1024;

struct TSequenceHeader {
    uint16_t FrameCount = 0;
    uint8_t FillByte = 0;
    std::array<uint8_t, kFramePixelOffset> Headers{}; // file header, info header, palette as stored
    uint32_t FileSize = 0;                            // bfSize: one decoded frame
    int32_t Width = 0;
    int32_t Height = 0; // as stored (negative: top-down)
};

// The header of a container that can be decoded: at least one frame, a frame
// table inside the container, a sensible picture size (PictureBounds.h) that
// the container's tokens could fill. None otherwise.
std::optional<TSequenceHeader> ReadSequenceHeader(ByteView container);

// The frame a raw frame reference stands for: v of 31000 or more counts back
// from the last frame (31000 is the last), 30001 .. 30999 up from the first
// (30999 is frame 2); below 30001 it counts up as well. Always clamped to
// 1 .. frameCount, so a reference never names a missing frame.
int16_t FrameOfReference(int32_t v, uint16_t frameCount);

// Decodes frame (clamped to 1 .. FrameCount) into a bitmap file in target,
// positioned at 0, of the stored file size held between the decoded and the
// row-padded size of the frame. Tokens: T above 8000h copies T - 8000h literal bytes,
// else T fill bytes (8000h itself: 32,768). Decoding stops when the picture
// is full or the container ends, so damaged runs give a partial frame, never
// a read or write outside. False (target empty) for a container that is not
// one or a frame position outside it.
bool DecodeSequenceFrame(ByteView container, int16_t frame, vcl::TMemoryStream& target);

} // namespace zafirel
