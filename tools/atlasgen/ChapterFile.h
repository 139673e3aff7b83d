#pragma once
// The chapter index, Zafi21.kdi:
//
//   0   UInt16, zero (not read)
//   2   UInt32 L, then L bytes of records:
//       Int32 Value, UInt8 n, n bytes of name (Windows-1252)
//       Value 0: a main-chapter heading; otherwise a sub-chapter of the last
//       heading with bits 0-15 FirstFigure, 16-23 FigureCount (1..255),
//       24-31 LastColumn (below FigureCount).
//
// Exactly 11 headings; both language files have the same structure.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <vector>

namespace atlasgen {

uint32_t PackSubChapter(const SubChapter& sub);
std::vector<uint8_t> EncodeChapterFile(const std::vector<Chapter>& chapters);

} // namespace atlasgen
