#pragma once
// Where the atlas files are: the program directory first, then the data
// directory. Paths are Windows-style; the kernel maps them.

#include <string>
#include <string_view>

namespace zafirel {

// Every atlas file is this name plus an extension.
inline constexpr std::string_view BaseName = "Zafi21";

// Whether the file exists, asking only drives that are there: a network
// path ("\\server\share\...") and a Linux path ("/...") are asked directly,
// a drive path ("X:...") when the drive exists; a relative path is never
// asked, so nothing is found by accident in the working directory.
bool FileExistsOnReadyDrive(std::string_view path);

// dir1 + name when it exists, else dir2 + name when it exists, else ""
// (not found: opening "" fails, so no file of the working directory is
// taken for atlas data).
std::string FindDataFile(std::string_view name, std::string_view dir1, std::string_view dir2);

} // namespace zafirel
