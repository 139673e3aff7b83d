#pragma once
// Which installed family stands in for a face name the program asks for.

#include <string_view>

#include "platform/gdi/TextEncoding.h"

namespace gdi {

struct FaceChoice {
    const char* family;    // fontconfig family name
    TextEncoding encoding; // how the text's bytes map to characters
    unsigned char pitchAndFamily; // FF_* | pitch, as the original face is
};

// Face names match without regard to case; an empty, "System" or unknown
// name gets the default face.
FaceChoice MapFaceName(std::string_view faceName);

// The face name GetTextFace reports: a known name as the program spells
// it, else the name of the default face.
std::string_view ReportedFaceName(std::string_view faceName);

// The family used when the one chosen is not installed.
const char* FallbackFamily();

} // namespace gdi
