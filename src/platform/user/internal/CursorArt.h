#pragma once
// The layer's own pictures of the standard cursors and icons.

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace zf::user::detail {

struct Picture {
    gdi::Bitmap image;
    gdi::Bitmap mask; // monochrome, white where transparent
    win::POINT hotSpot;
};

// id: an IDC_ value; false for an id without a picture.
bool StandardCursorPicture(uintptr_t id, Picture& out);
// id: an IDI_ value; size 32 or 16.
bool StandardIconPicture(uintptr_t id, int size, Picture& out);

} // namespace zf::user::detail
