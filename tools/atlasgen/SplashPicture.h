#pragma once
// The splash picture of a language directory (Zafi21.kdk): 408 x 408 pixels,
// the size of the splash window, 8 bits with the atlas palette.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <vector>

namespace atlasgen {

constexpr int kSplashSize = 408;

gdi::Bitmap BuildSplashPicture(size_t language); // as it will be stored
std::vector<uint8_t> EncodeSplashPicture(const gdi::Bitmap& picture);

} // namespace atlasgen
