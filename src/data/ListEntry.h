#pragma once
// The entries of the index and glossary files: where an entry lies, its
// title and body, the title as the edit box shows it, and an index body's
// figure hits and see-also items.
//
// An entry is a UInt16 L (the length of the rest), a UInt8 n (the title's
// length), n bytes of title and L - 1 - n bytes of body. An index body is
// items separated by ";": "F M" is a hit on figure F (counted from 1) with
// marker M (a label number, 0 none, -1 the legend, -2 the table text); an
// item beginning with "%" or "&" is a see-also item.

#include "data/ByteView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {
class TStream;
}

namespace zafirel {

// The part of a body that is kept.
inline constexpr size_t kEntryBodyMax = 600;
// The hits of one entry that are kept.
inline constexpr size_t kIndexHitsMax = 128;

struct TListEntry {
    std::string Title;
    std::string Body;      // at most kEntryBodyMax characters
    bool BodyCut = false;  // the body went on beyond them
};

// The entry of a row: its position (3 bytes at 3 x row of positions), then
// the entry read from the file, each part held to what the file holds.
// False, with an empty entry, when the row or its position lies outside.
bool ReadListEntry(vcl::TStream& file, ByteView positions, int32_t row, TListEntry& entry);

// The title without its markup, as the edit box shows it: the parts from
// "\[" to the next "\]" go with both escapes (an unclosed "\[" cuts the
// title there), then every backslash goes with the character after it.
std::string PlainListTitle(std::string_view title);

struct TIndexHit {
    int16_t Figure = 0; // counted from 1
    int16_t Marker = 0;
    bool operator==(const TIndexHit&) const = default;
};

struct TIndexBody {
    std::vector<TIndexHit> Hits;        // at most kIndexHitsMax
    std::vector<std::string> SeeAlso;   // without the prefix and the escapes
};

// The hits on figures 1 .. figureCount and the see-also items of a body. An
// item that is not two whole numbers with a blank between them is left
// out, and so is the last item of a body that was cut (its numbers may be
// cut short).
TIndexBody ParseIndexBody(std::string_view body, bool cut, int32_t figureCount);

} // namespace zafirel
