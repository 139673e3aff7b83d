#pragma once
// Files and directories by Windows-style path.

#include <string>
#include <string_view>

#include "platform/kernel/WinTypes.h"

namespace win {

// A file that is there and is no directory.
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// A file only, never a directory.
bool DeleteFile(std::string_view path);
// Fails when `newPath` exists already, as on the original system.
bool RenameFile(std::string_view oldPath, std::string_view newPath);
// One level; fails when the parent is missing or the name is taken.
bool CreateDir(std::string_view path);

// The working directory as a Windows-style path. The buffer form returns
// the length, or the size needed (with the terminating zero) when `size`
// is too small.
std::string GetCurrentDirectory();
DWORD GetCurrentDirectory(DWORD size, char* buffer);

} // namespace win
