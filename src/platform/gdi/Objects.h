#pragma once
// Creating, selecting, describing and deleting GDI objects and memory DCs.

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiStructs.h"

namespace win {

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
// The bitmap's pixels are copied: the brush keeps its pattern when the bitmap changes.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HBRUSH GetSysColorBrush(int index);

// A bitmap of bitsPerPixel 1 is monochrome, any other depth colour (32-bit
// pixels). bits, when given, holds the rows top-down in the device layout:
// rows padded to 16 bits; 1 bit (most significant first, 1 white), 24 bits
// (B, G, R) or 32 bits (B, G, R, unused); other depths start black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap like the DC's: monochrome when the DC is a memory DC with a
// monochrome bitmap selected (as a new memory DC has), colour otherwise.
// Width or height 0 gives the stock 1x1 monochrome bitmap.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// A memory DC like dc (the display when null), with a 1x1 monochrome bitmap selected.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Returns the previous object of the kind, or null on failure. A bitmap can
// be selected into one memory DC at a time. A region is copied as the clip
// region and the result is its complexity (SIMPLEREGION, ...) as a handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The handle becomes invalid at once; an object still selected into a DC
// is freed when the DC lets go of it. Stock objects are never deleted.
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* out);
DWORD GetObjectType(HGDIOBJ object);
HGDIOBJ GetStockObject(int id);
// OBJ_PEN, OBJ_BRUSH, OBJ_PAL, OBJ_FONT or OBJ_BITMAP.
HGDIOBJ GetCurrentObject(HDC dc, UINT objectType);

} // namespace win
