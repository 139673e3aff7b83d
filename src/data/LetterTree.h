#pragma once
// The letter tree of the index and glossary files, and the folding of a
// text to the key it is searched by.
//
// A node is a UInt32 mask (bit 0: a key ends here; bit k, 1 .. 26: a key
// goes on with letter k, A = 1) followed by one 3-byte pointer per set bit,
// in bit order. A pointer below kLeafFlag is the position of another node;
// one at or above it is a leaf, standing for row pointer - kLeafFlag - 1.
// Positions count from the tree's start; the root is at 0.

#include "data/ByteView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zafirel {

inline constexpr uint32_t kLeafFlag = 0x800000;

// The key of a Windows-1252 text: umlauts and accented letters to their
// base letters, ß to S, µ to M, upper case, and only A-Z kept.
// "Ärzte-Fuß 2" gives "ARZTEFUS".
std::string MakeSearchKey(std::string_view text);

// The row the tree gives for a key that is not empty: the first entry that
// starts with the key; where the key leaves the tree, the entry just before
// it in key order (or just after it when nothing precedes it in that node);
// where a leaf is met before the key is used up, that leaf's entry. None
// when the tree is damaged on the way: a node outside the tree, a mask
// without pointers or with bits above 26, a path deeper than any key. The
// walk reads at most one node per letter and one path down, so every
// search ends soon whatever the bytes are.
std::optional<int32_t> SearchLetterTree(ByteView tree, std::string_view key);

} // namespace zafirel
