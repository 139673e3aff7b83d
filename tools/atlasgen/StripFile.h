#pragma once
// The overview-strip section lines, Zafi21.kds:
//
//   0           6 bytes, zero (not read)
//   6 + 2n      UInt16 group offset of figure n; 0: no lines
//   group       Int16 Count, then Count lines of 16 bytes:
//               Int16 Target, Int16 Points (2 or 3), three points {Int16 x, Int16 y}
//
// Figures of one series share their group: the viewer draws the current
// figure's own line red and the others blue. Unused points are zero.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <vector>

namespace atlasgen {

std::vector<uint8_t> EncodeStripFile(const Atlas& atlas);

} // namespace atlasgen
