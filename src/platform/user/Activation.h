#pragma once
// The active window, enabling and disabling windows.

#include "platform/user/UserTypes.h"

namespace win {

// Activating sends WM_NCACTIVATE and WM_ACTIVATE to the window losing it
// and then to the one gaining it (WM_ACTIVATEAPP first when the program had
// no active window); the default WM_ACTIVATE gives the window the focus.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

// Disabling sends WM_CANCELMODE first; both ways send WM_ENABLE. Returns
// whether the window was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

} // namespace win
