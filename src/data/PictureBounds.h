#pragma once
// The largest picture an atlas file may hold: far above the largest the
// atlas has (878 x 800 at 200 %), so that a damaged size, which would
// otherwise make a picture of gigabytes, is refused as damage.

#include "data/ByteView.h"

#include <cstdint>

namespace zafirel {

inline constexpr int32_t kMaxPictureSide = 2048;

// width by |height| (negative: a top-down picture) is at least a pixel and
// at most kMaxPictureSide each way.
bool IsSensiblePictureSize(int64_t width, int64_t height);

// The bitmap file's headers are there (the 12-byte core header or a longer
// info header) and give a sensible picture size.
bool HasSensiblePictureSize(ByteView bitmapFile);

} // namespace zafirel
