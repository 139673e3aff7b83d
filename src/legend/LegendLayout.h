#pragma once
// Laying out a view's marked-up text into lines, links, metrics, column
// positions and, for a screen view, its pane and scroll bars.

#include "legend/LegendTypes.h"

#include <string_view>

namespace legend {

// rect is in the coordinates of the pane's parent (screen view) or of the
// printer page (print view); spacing in percent, size in tenths of a point.
void LegendLayout(PLegend& view, const win::RECT& rect, int16_t leftMargin, int16_t rightMargin, int16_t spacing,
                  uint16_t sizeTenths, std::string_view fontName);

} // namespace legend
