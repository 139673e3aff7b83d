#pragma once
// The windrose neighbours, Zafi21.kdw:
//
//   0        UInt16, zero (not read)
//   2 + 3k   UInt16 Figure, UInt8 Kind: Kind 0 opens the group of Figure, the
//            records after it, up to the next Kind 0, are its neighbours with
//            their direction bits.
//
// At most 5 neighbours per figure, the room the viewer has.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <vector>

namespace atlasgen {

constexpr size_t kMaxNeighbours = 5;

std::vector<uint8_t> EncodeWindroseFile(const Atlas& atlas);

} // namespace atlasgen
