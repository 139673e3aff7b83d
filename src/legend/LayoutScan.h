#pragma once
// One pass over a view's text that makes its lines and links: breaks,
// cuts, columns, positions and hanging indents.

#include "legend/LegendTypes.h"

namespace legend {

struct TLayoutResult {
    int HighestColumn = 0;
    int FirstRedLine = 0;                  // 1-based; 0 none
    int HeaderLine = -1;                   // index of the line with the first "\~"
    uint8_t HeaderLetter = 0;
};

// The view's metrics, Tabs, margins and wrap limit must be set; the view's
// lines and links are empty.
TLayoutResult ScanLegendText(PLegend& view);

// The x the sign escapes "\m", "\w" and "\=" move by, as they are drawn.
int MaleSignWidth(const TLegend& view);
int FemaleSignWidth(const TLegend& view);
int CorrespondsSignWidth(vcl::TCanvas& canvas);

} // namespace legend
