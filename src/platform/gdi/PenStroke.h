#pragma once
// The pixels a pen sets along a polyline. One-pixel pens step from point to
// point and leave out each segment's last point; their dash patterns are
// 18-6 (dash), 3-3 (dot), 9-6-3-6 (dash-dot) and 9-3-3-3-3-3 (dash-dot-dot)
// pixels, on first. Wider pens are solid, centred on the line (an even width
// reaches one pixel further right and down), with round ends and joins.

#include "platform/gdi/PenObject.h"
#include "platform/gdi/Region.h"

#include <span>

namespace gdi {

struct Stroke {
    Region on;   // drawn in the pen's colour
    Region gaps; // the dash pattern's gaps (background colour when OPAQUE)
};

// Device points; closed adds a segment from the last point back to the first.
// styleStep is the position in the dash pattern, carried on. Pixels outside
// bounds may be left out.
Stroke StrokePolyline(std::span<const win::POINT> points, const PenObject& pen, bool closed, int& styleStep,
                      const win::RECT& bounds);

// Whether the pen sets every pixel of its path in its colour, one pixel wide.
bool IsSolidThinPen(const PenObject& pen);
// Whether a segment of the pen is a row or column of pixels in its colour
// only: a solid one-pixel pen along a row or a column.
bool IsStraightSolidLine(const PenObject& pen, win::POINT a, win::POINT b);
// The pixels inside bounds of such a segment, b left out (as StrokePolyline
// sets them), carrying the dash position on as StrokePolyline does.
win::RECT StraightLineRect(win::POINT a, win::POINT b, const win::RECT& bounds, int& styleStep);

struct LinePixel {
    win::POINT point;
    int step; // how many pixels before it on the line
};
// The points inside bounds that a one-pixel line from a to b sets, b left
// out; returns the number of pixels of the whole line.
int LinePixels(win::POINT a, win::POINT b, const win::RECT& bounds, std::vector<LinePixel>& out);

// A region of single pixels (any order, repeats allowed).
Region RegionFromPixels(std::vector<win::POINT> pixels);

} // namespace gdi
