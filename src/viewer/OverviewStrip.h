#pragma once
// The overview strip's section lines: per figure a group of lines, each
// standing for the figure that shows a section there, drawn over the strip
// picture (the current figure's red, the others blue) and hit by the
// pointer. The lines are read from the strip file in memory on every call;
// every read is bounded by it.

#include "data/ByteView.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>

namespace vcl {
class TCanvas;
}

namespace zafirel {

// The point (x, y) touches the segment from a to b: the 5 x 5 square
// around it meets a thin band along the segment, or one along the vertical
// through b between the heights of a and b.
bool NearSegment(win::POINT a, win::POINT b, int16_t x, int16_t y);

// In one pass over figure's lines of strip (the strip file): draws them on
// canvas when one is given, shifted by (offsetX, offsetY), and hit-tests
// (x, y). The target of the last line hit in file order that stands for
// another figure of the atlas (0 .. figureCount - 1); -1 when none.
int16_t StripLines(ByteView strip, vcl::TCanvas* canvas, int16_t figure, int16_t x, int16_t y, int16_t offsetX,
                   int16_t offsetY, int32_t figureCount);

} // namespace zafirel
