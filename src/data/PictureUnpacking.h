#pragma once
// Still pictures packed with the atlas's run-length scheme: a fill byte,
// the bitmap file's headers and palette stored plainly, then tokens of
// literal bytes and fill runs.

#include "data/ByteView.h"

#include "platform/vcl/MemoryStream.h"

#include <array>
#include <cstdint>

namespace zafirel {

// Every byte equal to the fill byte of the last unpacked picture.
extern std::array<uint8_t, 1024> FillBuffer;

// Module initialisation: FillBuffer all zeros.
void ClearFillBuffer();
// Makes every byte of FillBuffer the fill byte, unless it is that already.
void SetFillByte(uint8_t fill);

// Unpacks a packed still picture into a bitmap file in target (sized to the
// file size its header gives, positioned at 0). Tokens: a UInt16 W; from
// 8000h on, W - 8000h literal bytes follow (8000h itself: none); below, W
// copies of the fill byte. Copies are bounded by the block and the picture;
// a block too short for its headers, whose pixel offset lies beyond the
// block or the picture, or whose picture is larger than all its tokens could
// fill, or whose headers give a size beyond kMaxPictureSide (PictureBounds.h),
// leaves target empty and gives false.
bool UnpackBitmap(ByteView block, vcl::TMemoryStream& target);

} // namespace zafirel
