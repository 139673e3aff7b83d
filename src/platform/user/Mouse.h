#pragma once
// Mouse capture and the pointer.

#include "platform/user/UserTypes.h"

namespace win {

// While a window holds the capture every mouse message goes to it as a
// client message (client coordinates, which may be negative) and no hit
// test is made. The window losing the capture gets WM_CAPTURECHANGED.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL GetCursorPos(POINT* pt);
// Moves the pointer (held to the ClipCursor rectangle) and lets the
// windows see the move as if the mouse had made it.
BOOL SetCursorPos(int x, int y);
// nullptr frees the pointer again.
BOOL ClipCursor(const RECT* rect);
BOOL GetClipCursor(RECT* rect);

// Two presses make a double click when the second comes within this time
// and within SM_CXDOUBLECLK x SM_CYDOUBLECLK of the first, on the same window.
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT ms);

} // namespace win
