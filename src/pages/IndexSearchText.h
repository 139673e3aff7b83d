#pragma once
// What the index is searched for: the text of the index edit box cleaned of
// the list's bracket and asterisk characters, and a leading abbreviation
// such as "A." written out ("Arteria").

#include <cstdint>
#include <string>
#include <string_view>

namespace zafirel {

// The written-out first word for a text in the language (1, 2 or 3; 3
// writes the words out in English).
//   "A. carotis" -> "Arteria carotis" (1, 2), "Artery carotis" (3)
//   "(Nervus)" -> "Nervus"; "*Nervus" -> ""
std::string CleanIndexSearchText(std::string_view text, int16_t language);

// A see-also item as a search text: the parts in round brackets go (an
// unclosed one to the end), then everything up to and including the first
// blank. "siehe Nervus (N. X)" -> "Nervus".
std::string SeeAlsoSearchText(std::string_view item);

} // namespace zafirel
