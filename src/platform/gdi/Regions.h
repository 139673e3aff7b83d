#pragma once
// Region objects and the clip region of a DC. Regions and the clip are in
// device coordinates; the rectangles of the clip calls are logical. Results
// are NULLREGION, SIMPLEREGION, COMPLEXREGION, or ERROR.

#include "platform/gdi/GdiConstants.h"

namespace win {

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// Pixels inside by the fill mode (ALTERNATE or WINDING); left and top edges
// belong to the region, right and bottom edges do not.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL PtInRegion(HRGN region, int x, int y);
// Whether any pixel of the rectangle (right and bottom excluded) is in the region.
BOOL RectInRegion(HRGN region, const RECT* rect);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);

// A copy of region becomes the clip; null removes the clip.
int SelectClipRgn(HDC dc, HRGN region);
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
// The smallest rectangle around what may be drawn, in logical coordinates.
int GetClipBox(HDC dc, RECT* box);
// 1 and a copy in region when the DC has a clip region, 0 when not, -1 on error.
int GetClipRgn(HDC dc, HRGN region);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

} // namespace win
