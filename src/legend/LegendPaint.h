#pragma once
// Painting a screen view into its pane and scrolling it by rows and by
// columns.

#include "legend/LegendTypes.h"

namespace legend {

// Every visible row.
void LegendPaint(PLegend& view);
// After the vertical bar's position changed: what stays visible is copied,
// the rows that come in are drawn.
void LegendScrollV(PLegend& view);
// After the horizontal bar's position changed: the table rows are drawn again.
void LegendScrollH(PLegend& view);
// Another window is active and lies over the pane, so its pixels cannot be
// copied.
bool LegendObscured(PLegend& view);

} // namespace legend
