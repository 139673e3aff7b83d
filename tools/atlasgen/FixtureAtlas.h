#pragma once
// A complete atlas of a few kilobytes for the unit tests of the readers:
// every file, both languages, every format feature at least once, tiny
// pictures drawn without the art.

#include "atlasgen/AtlasModel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace atlasgen {

Atlas BuildFixtureAtlas();

// Writes the fixture into dir (created when missing); returns the files written.
std::vector<std::string> WriteFixtureAtlas(const std::filesystem::path& dir);

} // namespace atlasgen
