#pragma once
// The figure numbers as printed in the atlas, in the order of the viewer's
// go-to list, whose item index is the internal figure number: 1 to 1379 with
// 27 numbers left out and 11 numbers split into lettered parts ("2a", "2b").

#include <string>

namespace atlasgen {

constexpr int kPrintedFigureCount = 1368;

// The printed number of internal figure n (0-based); throws std::out_of_range
// for n outside 0 .. kPrintedFigureCount - 1.
std::string PrintedFigureNumber(int n);

} // namespace atlasgen
