#pragma once
// The windrose: the neighbouring views of the current figure, read from the
// windrose file in memory, and the compass icon that shows their directions
// (side bar and windrose dialog draw it from one geometry).

#include "data/ByteView.h"

#include "platform/vcl/Color.h"

#include <array>
#include <cstdint>

namespace vcl {
class TCanvas;
}

namespace zafirel {

// Direction bits of a neighbour; 64 and 128 have no arrow.
inline constexpr uint8_t kWindroseLeft = 1;
inline constexpr uint8_t kWindroseRight = 2;
inline constexpr uint8_t kWindroseUp = 4;
inline constexpr uint8_t kWindroseDown = 8;
inline constexpr uint8_t kWindroseDownLeft = 16;
inline constexpr uint8_t kWindroseUpRight = 32;

struct TWindroseEntry {
    uint8_t Directions = 0;
    int16_t Figure = -1;
};
// Room for more neighbours than the dialog shows at once: it scrolls
// through the rest rather than leave them out.
inline constexpr int kWindroseRoom = 32;
// The neighbours of the current figure in file order; WindroseCount say how many.
extern std::array<TWindroseEntry, kWindroseRoom> WindroseTable;
extern uint8_t WindroseCount;

// Fills WindroseTable with figure's neighbours from the windrose file and
// gives their direction mask (0 for none, or without the file). Neighbours
// outside the atlas (0 .. figureCount - 1) and those beyond the table's room
// are left out; a record cut off by the file's end is not read.
uint8_t CollectNeighbors(ByteView windrose, int16_t figure, int32_t figureCount);

// One arrow of the compass (bit: one direction bit) at (ox, oy): blue when
// the bit is in mask, else offColour (grey on the side bar, silver in the dialog).
void DrawWindroseArrow(vcl::TCanvas& canvas, uint8_t bit, uint8_t mask, int ox, int oy, vcl::TColor offColour);
// The compass on its 23 x 23 area: the centre pixel and the six arrows.
void DrawWindrose(vcl::TCanvas& canvas, uint8_t mask, int ox, int oy, vcl::TColor offColour);

} // namespace zafirel
