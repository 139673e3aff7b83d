#pragma once
// The "Windows directory" that holds the settings, notes and collection
// files: $XDG_CONFIG_HOME/zafirel (~/.config/zafirel), created when a file
// is first written there.

#include <string>
#include <string_view>

#include "platform/kernel/WinTypes.h"

namespace kernel {

// The Linux path of the directory, without a trailing slash.
std::string ConfigDirectory();

// Creates the configuration directory when `linuxPath` names a file directly
// in it and the directory is missing; true when the parent is there now.
bool PrepareParentDirectory(std::string_view linuxPath);

} // namespace kernel

namespace win {

// The directory as a Windows-style path without a trailing backslash.
// Returns its length; when `size` is too small, the size needed (with the
// terminating zero) and nothing is copied.
UINT GetWindowsDirectory(char* buffer, UINT size);
std::string GetWindowsDirectory();

} // namespace win
