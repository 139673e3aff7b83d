#pragma once
// Drawing one laid-out row: text runs in their fonts and colours,
// underlines, columns and the drawn marks.

#include "legend/LegendTypes.h"

namespace legend {

// Row 1 is the top row of the pane or page; yOffset moves it down (the page
// top on paper). onlyNoWrap draws table rows only (scrolling by columns).
void LegendDrawRow(PLegend& view, uint16_t row, int16_t yOffset, bool onlyNoWrap);

// The line a row shows: header rows the first lines, body rows the lines
// from the bar's position (screen) or from PaintedTop (paper).
int LineOfRow(const TLegend& view, int row);

} // namespace legend
