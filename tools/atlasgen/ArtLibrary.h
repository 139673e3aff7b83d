#pragma once
// The vendored drawings (tools/atlasgen/art), each parsed once on first use.

#include "atlasgen/SvgDocument.h"

#include <string>

namespace atlasgen {

enum class Drawing : uint8_t { Male, Female, Brain };

// The art directory: $ATLASGEN_ART_DIR when set, else the one of the source
// tree this program was built from.
std::string ArtDirectory();

const SvgDocument& DrawingDocument(Drawing drawing);

} // namespace atlasgen
