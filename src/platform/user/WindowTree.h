#pragma once
// Creating and destroying windows, and walking the window tree.

#include "platform/user/UserTypes.h"

#include <functional>

namespace win {

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Creation sends WM_GETMINMAXINFO (top-level windows), WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE, then shows the window when
// WS_VISIBLE is given. A child window's parent is hwndParent; a top-level
// window given a parent is owned by that window's top-level window.
// `menu` is the child id of a child window. Handles are never reused.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                    int width, int height, HWND hwndParent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND hwndParent, HMENU menu, HINSTANCE instance, void* param);

// Destroys the window's owned windows, then sends WM_DESTROY to it and to
// its children (parent first) and WM_NCDESTROY (children first).
BOOL DestroyWindow(HWND hwnd);

BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// The parent of a child window, the owner of a popup window, else nullptr.
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
HWND GetDesktopWindow();

constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// Siblings are in z-order, front first; top-level windows are the siblings
// of each other.
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetTopWindow(HWND parent);

using WNDENUMPROC = std::function<BOOL(HWND, LPARAM)>;
// The top-level windows in z-order; stops when the callback answers FALSE.
BOOL EnumWindows(const WNDENUMPROC& fn, LPARAM lParam);
// Every descendant, depth first.
BOOL EnumChildWindows(HWND parent, const WNDENUMPROC& fn, LPARAM lParam);
// A top-level window by class name and/or exact title (nullptr matches any).
HWND FindWindow(const char* className, const char* windowName);

} // namespace win
