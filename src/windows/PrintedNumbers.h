#pragma once
// The figure numbers as printed in the atlas, in the order of the go-to
// list, whose item index is the internal figure: 1 to 1379, with 27 numbers
// left out and 11 split into lettered parts ("2a", "2b"). And the go-to
// list's type-ahead, which finds the item a typed number means.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zafirel {

inline constexpr int kPrintedNumberCount = 1368;

// All 1,368 printed numbers.
const std::vector<std::string>& PrintedNumbers();

// The item the typed text selects: one equal to the text without blanks;
// else the first whose number (its letter left out) is the text's digits
// (leading zeros dropped, "1" when there are none); else the last whose
// number is below it; else item 0. -1 for an empty list.
int TypeAheadItem(std::span<const std::string> items, std::string_view typed);

} // namespace zafirel
