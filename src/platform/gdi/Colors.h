#pragma once
// System colours, the default 20-colour palette, and the resolution of the
// class library's colour values to plain RGB.

#include "platform/kernel/WinTypes.h"

#include <array>
#include <cstdint>

namespace win {

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_DESKTOP = COLOR_BACKGROUND;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int kSysColorCount = 25;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The colour of a system element (Windows 95 defaults until SetSysColors);
// 0 for an index out of range.
COLORREF GetSysColor(int index);
BOOL SetSysColors(int count, const int* indices, const COLORREF* colors);
// Back to the defaults (for tests and a fresh session).
void ResetSysColors();

constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000u | RGB(r, g, b); }

// The entries of the default palette: 20 static colours, the first ten and
// the last ten of an 8-bit display's system palette.
constexpr int kDefaultPaletteSize = 20;
extern const std::array<COLORREF, kDefaultPaletteSize> kDefaultPaletteColors;

} // namespace win

namespace gdi {

// A class-library colour value resolved to plain RGB ($00BBGGRR):
// negative values -(index + 1) name system colours, $01xxxxxx is an index
// into the default palette (black past its end), $02xxxxxx is a
// palette-relative RGB, anything else keeps its low three bytes.
win::COLORREF ResolveColor(int32_t color);

// A COLORREF as drawn: PALETTEINDEX resolved through the given palette
// entries, PALETTERGB and stray high bytes dropped.
win::COLORREF ResolvePaletteColor(win::COLORREF color, const win::COLORREF* entries, int count);

} // namespace gdi
