#pragma once
// The scroll bars of a screen view after its text was laid out.

#include "legend/LegendTypes.h"

namespace legend {

// r: the pane's rectangle after the frames; ruleOffset places the vertical
// bar under a header; firstRedLine (1-based, 0 none) its first position.
void SetUpScrollBars(TLegend& view, win::RECT r, int ruleOffset, int firstRedLine);

// Scroll stops for an over-wide view, continuing from its last column.
void AddScrollStops(TLegend& view);

} // namespace legend
