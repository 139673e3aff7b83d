#pragma once
// Reading a figure's still picture at a zoom. The picture for zooms of 50 to
// 100 % is the 100 % one, for 101 to 200 % the 200 % one; either is scaled
// by the percent that gives the zoom, while it is read, so the bitmap holds
// the picture at the size it is shown and draws like any other bitmap.
//
// This is an explicit call for the picture bitmap alone: no other bitmap
// read or drawn anywhere is affected, and a later plain read into the same
// bitmap (a sequence frame) keeps its stored size.

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Stream.h"

#include <cstdint>

namespace zafirel {

inline constexpr int32_t kMinZoom = 50;
inline constexpr int32_t kMaxZoom = 200;

struct TBitmapZoomRequest {
    int32_t Percent = 100;   // applied to the stored picture
    int32_t ZoomedWidth = 0; // the bitmap's size after the read
    int32_t ZoomedHeight = 0;
    int32_t StoredWidth = 0; // the file's picture
    int32_t StoredHeight = 0;
};

// The percent of the stored picture that shows zoom: halved (integer
// division) for 101 .. 200, where the stored picture is the 200 % one.
int32_t StoredPicturePercent(int32_t zoom);
// stored x percent / 100, rounded to the nearest integer, halves to even.
int32_t ZoomedExtent(int32_t stored, int32_t percent);

// Reads the bitmap file at the stream's position into bitmap, scaled for
// zoom (clamped to 50 .. 200) with COLORONCOLOR stretching (a monochrome
// picture as the default mode does). The bitmap keeps the file's palette.
// A file that is not a bitmap raises EInvalidGraphic and leaves the bitmap
// unchanged.
TBitmapZoomRequest ReadZoomedBitmap(vcl::TBitmap& bitmap, vcl::TStream& source, int32_t zoom);

} // namespace zafirel
