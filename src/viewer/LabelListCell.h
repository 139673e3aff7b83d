#pragma once
// One row of the label list: the label's name wrapped at the width its row
// was measured with, navy on white, or black on light yellow when the row
// is selected, with a green line under it across the list.

#include "platform/vcl/Color.h"
#include "platform/vcl/GridTypes.h"

#include <cstdint>

namespace vcl {
class TDrawGrid;
}

namespace zafirel {

// Pop-up labels, the selected label row and the quiz panels.
inline constexpr vcl::TColor LabelHintColor = 0x00C0FFFF;

// Draws label index (1-based) in rect. With no label loaded the cell is
// white; an index outside the labels draws nothing.
void DrawLabelCell(vcl::TDrawGrid& grid, int16_t index, const win::RECT& rect, vcl::TGridDrawState state);

} // namespace zafirel
