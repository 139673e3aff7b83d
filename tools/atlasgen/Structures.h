#pragma once
// The anatomical structures the demo atlas names: the structure of the
// drawings each is found in, its names in Latin, German and English, and the
// tint it is painted with.

#include "atlasgen/Palette.h"

#include <span>
#include <string_view>

namespace atlasgen {

struct Structure {
    std::string_view key;    // our name for it, used by the figure catalogue
    std::string_view svgId;  // the structure's id in the drawings
    std::string_view latin;  // the name on labels, may begin with an abbreviation ("A.")
    std::string_view german; // UTF-8
    std::string_view english;
    Tint tint;
};

std::span<const Structure> AllStructures();
// Throws std::out_of_range for an unknown key.
const Structure& StructureByKey(std::string_view key);

} // namespace atlasgen
