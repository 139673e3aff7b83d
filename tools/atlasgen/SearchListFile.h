#pragma once
// The index (Zafi21.kdr) and glossary (Zafi21.kdg) search lists:
//
//   0        UInt16, zero (not read)
//   2        UInt32 N = entry count + 1
//   6        UInt32 T, file offset of the letter tree
//   10       N 3-byte entry positions; the last one is an end marker, the
//            offset just behind the last entry (= T), never shown as a row
//   ...      entries: UInt16 L, UInt8 n, n bytes of title, L - 1 - n bytes of body
//   T        letter tree: per node a UInt32 mask (bit 0 a key ends here, bit k
//            letter k = A..Z continues) and one 3-byte pointer per set bit in
//            bit order, positions counted from T, root at 0; a pointer with
//            bit 23 set is a leaf standing for row pointer - 800000h - 1.
//
// Entries are kept in the order of their search keys (ties by title), the
// key of an entry being the viewer's folding of the title as the viewer
// writes it into the edit box (markup removed). A subtree holding one entry,
// or entries of one key only, is a leaf to its first row; where several
// entries share a key, the tree reaches the first of them. The root is
// always a node.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

constexpr uint32_t kLeafFlag = 0x800000;
// The viewer reads at most this much of an entry's body.
constexpr size_t kMaxEntryBody = 600;

// The folding of a Windows-1252 text to the letters A-Z.
std::string MakeSearchKey(std::string_view text);
// A list title without its markup, as the viewer puts it into the edit box.
std::string PlainListTitle(std::string_view title);
std::string SearchKeyOfTitle(std::string_view title);

// Sorts into list order: by search key, then by title.
void SortSearchEntries(std::vector<SearchEntry>& entries);

// The entries must be in list order (throws std::invalid_argument
// otherwise), titles at most 255 bytes, bodies at most kMaxEntryBody
// (std::length_error), so that no reader cuts a figure hit in two.
std::vector<uint8_t> EncodeSearchList(const std::vector<SearchEntry>& entries);

} // namespace atlasgen
