#pragma once
// The label list beside the picture: a figure's label record loaded, one
// row per label, each as high as its text needs at the list's width.

#include <cstdint>

namespace vcl {
class TDrawGrid;
}

namespace zafirel {

// The width label texts are measured in and drawn at: the list's width
// less its margins, less the scroll bar too when the rows need one.
extern int32_t LabelTextWidth;

// Loads the figure's label record (LoadLabelRecord) and fits the list to
// it: row 0 selected, a row per label (one at least, drawn empty when
// there is none), each row the height of its stored text wrapped in the
// list's canvas font, plus 6. False when the record loads empty.
bool LoadFigureLabels(int32_t figure, vcl::TDrawGrid& grid);
// As LoadFigureLabels for a list whose size changed: the rows are fitted
// anew and the selected row stays, where the list still has it.
void RefitFigureLabels(int32_t figure, vcl::TDrawGrid& grid);

} // namespace zafirel
