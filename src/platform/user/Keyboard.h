#pragma once
// The keyboard focus and the state of the keys.

#include "platform/user/UserTypes.h"

namespace win {

// Sends WM_KILLFOCUS to the window losing the focus and WM_SETFOCUS to the
// one gaining it, activating its top-level window first. Returns the
// window that had the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// The key as of the message being handled: the high bit while it is down,
// the low bit toggled by each press.
SHORT GetKeyState(int vk);
// The key as of the latest input, ahead of the queue.
SHORT GetAsyncKeyState(int vk);
BOOL GetKeyboardState(BYTE* state); // 256 bytes

} // namespace win
