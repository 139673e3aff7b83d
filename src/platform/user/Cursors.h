#pragma once
// Cursors and icons: the standard ones are the layer's own pixel art;
// others are made from pixels with a transparency mask and a hot spot.

#include "platform/user/UserTypes.h"

#include <string>

namespace gdi {
class Bitmap;
}

namespace win {

// Standard cursor ids (LoadCursor with a null instance).
inline const char* const IDC_ARROW = MAKEINTRESOURCE(32512);
inline const char* const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const char* const IDC_WAIT = MAKEINTRESOURCE(32514);
inline const char* const IDC_CROSS = MAKEINTRESOURCE(32515);
inline const char* const IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const char* const IDC_SIZE = MAKEINTRESOURCE(32640);
inline const char* const IDC_ICON = MAKEINTRESOURCE(32641);
inline const char* const IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const char* const IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const char* const IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const char* const IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const char* const IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const char* const IDC_NO = MAKEINTRESOURCE(32648);
inline const char* const IDC_HAND = MAKEINTRESOURCE(32649);
inline const char* const IDC_APPSTARTING = MAKEINTRESOURCE(32650);
inline const char* const IDC_HELP = MAKEINTRESOURCE(32651);

// Standard icon ids (LoadIcon with a null instance).
inline const char* const IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const char* const IDI_HAND = MAKEINTRESOURCE(32513);
inline const char* const IDI_ERROR = IDI_HAND;
inline const char* const IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const char* const IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const char* const IDI_WARNING = IDI_EXCLAMATION;
inline const char* const IDI_ASTERISK = MAKEINTRESOURCE(32516);
inline const char* const IDI_INFORMATION = IDI_ASTERISK;

// With a null instance: a standard cursor. Otherwise the cursor registered
// under that name (RegisterNamedCursor); nullptr when there is none.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
// Returns the previous cursor; nullptr hides the pointer.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
// Monochrome planes as Windows lays them out: rows padded to 16 bits, the
// most significant bit leftmost. AND 1 / XOR 0 is transparent, 0/0 black,
// 0/1 white, 1/1 inverts (drawn black).
HCURSOR CreateCursor(HINSTANCE instance, int xHot, int yHot, int width, int height, const void* andPlane,
                     const void* xorPlane);
// Standard cursors and icons are never destroyed.
BOOL DestroyCursor(HCURSOR cursor);

HICON LoadIcon(HINSTANCE instance, const char* name);
HICON CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bitsPixel, const BYTE* andPlane,
                 const BYTE* xorPlane);
BOOL DestroyIcon(HICON icon);
// Draws the icon at its own size with its transparent pixels left alone.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// cx, cy 0: the icon's size; another size scales it (nearest pixel).
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker, UINT flags);

} // namespace win

namespace zf::user {

// A colour cursor or icon from pixels (0x00RRGGBB) and a monochrome mask
// of the same size, white where the image is transparent.
win::HCURSOR CreateColorCursor(const gdi::Bitmap& image, const gdi::Bitmap& mask, win::POINT hotSpot);
win::HICON CreateColorIcon(const gdi::Bitmap& image, const gdi::Bitmap& mask);
// Makes LoadCursor / LoadIcon with a non-null instance find these by name
// (the program's resource cursors and icons).
void RegisterNamedCursor(const std::string& name, win::HCURSOR cursor);
void RegisterNamedIcon(const std::string& name, win::HICON icon);

// The pixels of a cursor or icon, for the backends and tests.
struct CursorPixels {
    const gdi::Bitmap* image = nullptr;
    const gdi::Bitmap* mask = nullptr;
    win::POINT hotSpot;
};
bool GetCursorPixels(win::HCURSOR cursor, CursorPixels* out);
bool GetIconPixels(win::HICON icon, CursorPixels* out);

} // namespace zf::user
