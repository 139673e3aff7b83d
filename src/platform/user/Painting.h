#pragma once
// Invalidation, WM_PAINT and the device contexts of windows.
//
// Every top-level window has a back buffer holding its frame, its client
// area and all its child windows; a window DC draws into that buffer at the
// window's place, clipped to the part of the window that is not covered by
// siblings in front of it, nor by its children when it has WS_CLIPCHILDREN
// (a window without it paints over them, and they are painted again after
// it). A DC follows its window: moves, sizes and visibility changes after it
// was given out apply to it at once. The screen is composed from the
// buffers in z-order, so what is drawn outside WM_PAINT stays.

#include "platform/user/MessageStructs.h"
#include "platform/user/UserTypes.h"

namespace win {

// rect in client coordinates; nullptr for the whole client area. hwnd
// nullptr invalidates every window.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
// The bounding rectangle of the invalid part; erase sends WM_ERASEBKGND
// when an erase is pending.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT at once when part of the window is invalid.
BOOL UpdateWindow(HWND hwnd);

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;
// The rectangle form of RedrawWindow; the region argument is ignored.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);

// Sends WM_NCPAINT when the frame is due and WM_ERASEBKGND when an erase is
// due; the DC is clipped to the invalid part, which becomes valid.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// A DC on the client area (origin at its top-left), or on the whole window
// frame included (GetWindowDC). hwnd nullptr gives the desktop. Each must
// be given back with ReleaseDC.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// The window a DC from GetDC/GetWindowDC/BeginPaint belongs to.
HWND WindowFromDC(HDC dc);

} // namespace win
