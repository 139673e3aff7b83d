#pragma once
// PNG previews of a built atlas, to look at: each figure's 100 % picture
// with its markers and overlay graphics drawn roughly as the viewer draws
// them, the strip, the contents page and the splash pictures.

#include "atlasgen/CatalogAtlas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace atlasgen {

gdi::Bitmap FigurePreview(const BuiltFigure& figure);
// All figure previews in a grid, each with its printed number and key.
gdi::Bitmap ContactSheet(const BuiltAtlas& built);

// Returns the files written.
std::vector<std::string> WritePreviews(const BuiltAtlas& built, const std::filesystem::path& dir);

} // namespace atlasgen
