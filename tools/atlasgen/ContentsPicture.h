#pragma once
// The contents page of the demo atlas: a man and a woman side by side with a
// brain below them, 210 x 402 pixels; the organs of each main chapter are
// painted in, and each chapter is a polygon over its body region (chapters
// 1-4, 6, 7 and 9 on the man, 5, 8 and 10 on the woman, 11 the brain),
// its number drawn at the anchor of the region's hint.

#include "atlasgen/AtlasModel.h"

#include "platform/gdi/Bitmap.h"

namespace atlasgen {

constexpr int kContentsWidth = 210;
constexpr int kContentsHeight = 402;

struct ContentsPictureResult {
    ContentsPage page;
    gdi::Bitmap picture; // as stored (quantised)
};

ContentsPictureResult BuildContentsPicture();

} // namespace atlasgen
