#pragma once
// The geometry and pen state of the row being drawn, shared by the row
// drawing and the drawn marks.

#include "legend/LegendTypes.h"

namespace legend {

struct TRowContext {
    PLegend& View;
    vcl::TCanvas& Canvas;                  // DrawCanvas
    const TLegendLine& Line;
    int Row = 0;
    int Y = 0;                             // row top
    int RowWidth = 0;                      // pane, bitmap or paper width
    int Column = 0;                        // TABs passed
    int RunStartX = 0;                     // where the next run begins; underlines start here
    int XShift = 0;                        // paper: minus the strip's offset
    bool Paper = false;

    TLegend& V() const { return *View; }
    // Where column k starts, on this row.
    int ColumnStart(int k) const;
    // The middle of the gap before column k (k >= 1).
    int ColumnEdge(int k) const;
};

// Draws the underline of the run just drawn, from the run start to the pen,
// and moves the run start to the pen.
void LegendUnderline(TRowContext& row, int underline, int linkStyle);

} // namespace legend
