#pragma once
// The contents page, Zafi21.kdh:
//
//   0        UInt16, zero (not read)
//   2        UInt32 L1, then the region block of L1 bytes:
//              UInt16 zero, then per main chapter k = 1..11 in order:
//              Int16 region number (= k), Int16 P, Int16 HintX, Int16 HintY,
//              two Int16 zero (reserved), P points {Int16 x, Int16 y}
//   6 + L1   UInt32 L2, then the contents picture: a plain bitmap file
//
// The picture is stored unpacked: the page decodes it as a bitmap file.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <vector>

namespace atlasgen {

std::vector<uint8_t> EncodeContentsFile(const ContentsPage& page);

} // namespace atlasgen
