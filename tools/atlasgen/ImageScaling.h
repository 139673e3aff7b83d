#pragma once
// Shrinking a picture by averaging the source pixels under each target pixel
// (area sampling): thumbnails and strip pictures.

#include "platform/gdi/Bitmap.h"

namespace atlasgen {

gdi::Bitmap ShrinkBitmap(const gdi::Bitmap& source, int width, int height);

// The largest size of the source's proportions within maxWidth x maxHeight.
void FitInto(int sourceWidth, int sourceHeight, int maxWidth, int maxHeight, int& width, int& height);

} // namespace atlasgen
