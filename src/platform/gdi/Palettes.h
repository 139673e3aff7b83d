#pragma once
// Logical palettes. On a true-colour display selecting and realising a
// palette changes nothing but what PALETTEINDEX colours mean. On an 8-bit
// display realising a palette puts its colours into the system palette
// (between the 20 static colours), and every solid colour drawn on the
// display, or on a bitmap of a DC made compatible with it, becomes the
// nearest colour of the system palette. Blits copy pixels as they are.

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiStructs.h"

namespace win {

HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// The number of entries that went into the system palette (0 on a true-colour display).
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
// The colour the DC would draw for color.
COLORREF GetNearestColor(HDC dc, COLORREF color);

} // namespace win
