#pragma once
// The legend file (Zafi21.kdl) and the table-text file (Zafi21.kdt):
//
//   0            UInt32, zero (not interpreted)
//   4 + 6(k-1)   Int32 Offset, UInt16 Length of entry k (figure k - 1);
//                an entry without a text has Offset 0 and Length 0
//   Offset       the marked-up text, Windows-1252, lines ending in CR LF
//
// A text may hold at most kMaxLegendText bytes, what a legend view holds.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace atlasgen {

constexpr size_t kMaxLegendText = 12287;

enum class TextKind { Legend, Table };

std::vector<uint8_t> EncodeTextFile(const std::vector<AtlasFigure>& figures, size_t language, TextKind kind);

} // namespace atlasgen
