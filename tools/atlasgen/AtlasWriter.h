#pragma once
// Writes an atlas into a directory: the language-independent files at its
// top, the language files in DL/ and EL/.

#include "atlasgen/AtlasModel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace atlasgen {

// Returns the paths written, relative to dir. Throws on the first failure;
// files already written stay complete (each is replaced as a whole).
std::vector<std::string> WriteAtlas(const Atlas& atlas, const std::filesystem::path& dir);

} // namespace atlasgen
