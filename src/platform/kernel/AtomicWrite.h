#pragma once
// Whole-file writes that a crash cannot half-do: the data go to a temporary
// file in the same directory, are synced, and replace the old file by rename.

#include <string_view>

namespace kernel {

// False when anything fails; the old file is then untouched and no
// temporary file is left behind.
bool WriteFileAtomic(std::string_view windowsPath, std::string_view data);

} // namespace kernel
