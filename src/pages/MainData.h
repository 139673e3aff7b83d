#pragma once
// The main window's part in opening the atlas: the file names, the program
// cursors, and the store opened so that a damaged file costs only its own
// feature.

#include "data/AtlasStore.h"

#include <exception>
#include <functional>
#include <string>

namespace zafirel {

// Each file in the program directory first, then in the data directory (the
// language files in their language directories); "" for a file in neither.
TAtlasFileNames FindAtlasFileNames(const std::string& exeDir, const std::string& cdDir, const std::string& langDir);

// The cursor slots 1 to 6: hand, select, move, zoom, grab, push.
void LoadProgramCursors();

// Opens the store. A whole file that cannot be read is reported and leaves
// only its own feature empty: the files after it are still loaded.
void OpenMainData(const TAtlasFileNames& names, const std::function<void(const std::exception&)>& report);

} // namespace zafirel
