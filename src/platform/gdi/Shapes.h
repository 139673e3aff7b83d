#pragma once
// Lines, shapes, fills and pixels in logical coordinates. Lines leave out
// their last point; Rectangle and Ellipse exclude the right and bottom edge
// of their box and normalise reversed corners; Polygon fills by the DC's
// fill mode and outlines the closed shape with the pen. Pens and brushes
// combine with the destination by the DC's binary raster operation;
// FillRect, FrameRect and SetPixel copy.

#include "platform/gdi/GdiConstants.h"

namespace win {

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);

// brush may also be a system colour index + 1, as (HBRUSH)(COLOR_WINDOW + 1).
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A one-pixel border drawn with the brush.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
// The frame of a focused control: every other pixel of the border inverted,
// so drawing it twice takes it away.
BOOL DrawFocusRect(HDC dc, const RECT* rect);

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL InvertRgn(HDC dc, HRGN region);

// The colour set (as the device holds it), CLR_INVALID outside the clip.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

} // namespace win

namespace gdi {

// The class library's 3-D frame: width rings, each with its top and left
// edges in topLeft and its bottom and right edges (and the top-right and
// bottom-left corners) in bottomRight. rect becomes the area inside.
void Frame3D(win::HDC dc, win::RECT& rect, win::COLORREF topLeft, win::COLORREF bottomRight, int width);

} // namespace gdi
