#pragma once
// Timers on the platform clock. A timer's WM_TIMER comes when the queue has
// nothing else; a late timer gives one tick, not a backlog. Killing a timer,
// or destroying its window, inside its own tick is safe.

#include "platform/user/UserTypes.h"

namespace win {

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Setting an existing (hwnd, id) restarts it with the new interval. A timer
// without a window gets a fresh id. Returns the id, 0 on failure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

} // namespace win
