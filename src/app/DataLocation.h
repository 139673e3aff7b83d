#pragma once
// Where the atlas is: the directory whose figure file "Zafi21.kda" is
// there, tried in turn on the command line, in the program directory, in
// the settings' "CD-Dir", and on every fixed, network or CD-ROM drive from
// C: to Z: (the drive found is written back to "CD-Dir").

#include "platform/vcl/IniFile.h"

#include <optional>
#include <string>
#include <vector>

namespace zafirel {

// The marker file's path in a directory that ends in a backslash.
std::string MarkerFile(const std::string& dir);

// params: the command-line parameters after the program's name. The data
// directory, ending in a backslash, or none when no place holds the marker.
std::optional<std::string> LocateDataDirectory(const std::vector<std::string>& params, const std::string& exeDir,
                                               vcl::TIniFile& ini);

} // namespace zafirel
