#include "app/DataLocation.h"

#include "app/DriveKinds.h"
#include "data/AtlasFiles.h"
#include "windows/StartupState.h"

namespace zafirel {

namespace {

bool HasMarker(const std::string& dir)
{
    return FileExistsOnReadyDrive(MarkerFile(dir));
}

bool IsDriveLetter(char c)
{
    const char upper = static_cast<char>(c & ~0x20);
    return upper >= 'A' && upper <= 'Z';
}

// A drive path whose drive is not ready or empty is taken to mean the same
// directory on C:. Only "X:" paths have a drive letter to replace.
std::string OnReadyDrive(std::string dir)
{
    if (dir.size() >= 2 && dir[1] == ':' && IsDriveLetter(dir[0]) &&
        DriveState((dir[0] & ~0x20) - 64) != kDriveHasEntries)
        dir[0] = 'C';
    return dir;
}

bool Searchable(uint8_t kind)
{
    return kind == kKindFixed || kind == kKindRemote || kind == kKindCdRom;
}

} // namespace

std::string MarkerFile(const std::string& dir)
{
    return dir + std::string(BaseName) + ".kda";
}

std::optional<std::string> LocateDataDirectory(const std::vector<std::string>& params, const std::string& exeDir,
                                               vcl::TIniFile& ini)
{
    // An empty parameter names no directory.
    const bool given = !params.empty() && !params.front().empty();
    std::string dir = WithBackslash(given ? params.front() : exeDir);
    if (HasMarker(dir))
        return dir;

    std::string setting = ini.ReadString(kSettingsSection, key::CdDir, exeDir);
    if (setting.empty())
        setting = exeDir;
    dir = OnReadyDrive(WithBackslash(setting));
    if (HasMarker(dir))
        return dir;

    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (!Searchable(DriveKind(letter - 'A')))
            continue;
        dir = std::string(1, letter) + ":\\";
        if (HasMarker(dir)) {
            ini.WriteString(kSettingsSection, key::CdDir, dir);
            return dir;
        }
    }
    return std::nullopt;
}

} // namespace zafirel
