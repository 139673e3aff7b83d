#pragma once
// The sequence picture of a figure block: several 8-bit frames of one view
// that the viewer keeps packed and decodes one at a time.
//
// Block layout (offsets below count from block offset 2, the container):
//   block 0   UInt16 kSequenceMark (any first word above 255 marks a sequence)
//   0         4 bytes, zero (not read)
//   4         UInt16 FrameCount
//   6         UInt8 fill byte of the frames' fill runs
//   7         bitmap file header of one decoded frame (bfSize = 1078 + w * h)
//   21        40-byte info header (width, height, 8 bits, 256 colours)
//   61        palette, 256 entries
//   1085      FrameCount Int32 positions of the frames' token runs
//   ...       the token runs
//
// A decoded frame is w * h pixel bytes written from offset 1078, without
// row padding, so the frame width is a multiple of 4 and the decoded frame is
// an ordinary bitmap file. Each token run yields exactly w * h bytes, never a
// token 8000h (32,768 fill bytes for this decoder, an empty literal for the
// still-picture one) and never a token 0.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace atlasgen {

struct IndexedPicture;

constexpr uint16_t kSequenceMark = 0xFFFF;
constexpr size_t kSequenceHeaderSize = 1085;

// Frames share their size and the palette; throws std::invalid_argument when
// there is no frame, the sizes differ or the width is not a multiple of 4.
std::vector<uint8_t> BuildSequenceBlock(std::span<const IndexedPicture> frames, std::span<const gdi::Pixel> palette);

} // namespace atlasgen
