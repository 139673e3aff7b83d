#pragma once
// The screen as the windows make it up, for the backends and snapshots.

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/WinTypes.h"

namespace zf::user {

// Paints every window that waits for it, frames included.
void UpdateAllWindows();
// The desktop with the visible top-level windows drawn back to front.
gdi::Bitmap ComposeScreen();
// A top-level window's back buffer (frame, client area and children), or
// nullptr for anything else.
const gdi::Bitmap* TopLevelPixels(win::HWND hwnd);

} // namespace zf::user
