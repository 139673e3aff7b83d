#pragma once
// Whole-file writes that a crash cannot half-do: the data go to a temporary
// file in the same directory, are synced, and replace the old file by rename.

#include <string_view>

namespace kernel {

// False when anything fails; the old file is then untouched, no temporary
// file is left behind and `error` (when given) holds the errno of the
// failure (ENOENT for a path that maps nowhere).
bool WriteFileAtomic(std::string_view windowsPath, std::string_view data, int* error = nullptr);

} // namespace kernel
