#pragma once
// Per-window values: the window longs, the window text and properties.

#include "platform/user/UserTypes.h"

namespace win {

constexpr int GWL_WNDPROC = -4;
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;

// A non-negative index reads the window's extra bytes (cbWndExtra).
// Writing GWL_STYLE changes only the stored style: the frame is
// recalculated by SetWindowPos with SWP_FRAMECHANGED.
LONG_PTR GetWindowLong(HWND hwnd, int index);
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);

// Window texts are Windows-1252. These go through WM_GETTEXT / WM_SETTEXT.
int GetWindowText(HWND hwnd, char* buffer, int size);
int GetWindowTextLength(HWND hwnd);
BOOL SetWindowText(HWND hwnd, const char* text);

BOOL SetProp(HWND hwnd, const char* name, HANDLE data);
HANDLE GetProp(HWND hwnd, const char* name);
HANDLE RemoveProp(HWND hwnd, const char* name);

} // namespace win
