/*
 * Looks up data files in two directories, treating a path that cannot be checked as a missing
 * file.
 */
#include "data/AtlasFiles.h"

#include "platform/kernel/Drives.h"
#include "platform/kernel/FileSystem.h"

namespace zafirel {

namespace {

int DriveNumberOf(std::string_view path)
{
    if (path.size() < 2 || path[1] != ':')
        return -1;
    // Clearing bit 0x20 turns a lower-case letter into upper case: 'c' becomes 'C', which gives
    // drive 2.
    const char letter = static_cast<char>(path[0] & ~0x20);
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

} // namespace

bool FileExistsOnReadyDrive(std::string_view path)
{
    if (path.empty())
        return false;
    const bool network = path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
    const bool linuxPath = path[0] == '/';
    bool askable = network || linuxPath;
    if (!askable) {
        const int drive = DriveNumberOf(path);
        askable = drive >= 0 && win::GetDriveType(drive) != 0;
    }
    // A failing lookup counts as not found, so callers need no handler.
    try {
        return askable && win::FileExists(path);
    } catch (...) {
        return false;
    }
}

std::string FindDataFile(std::string_view name, std::string_view dir1, std::string_view dir2)
{
    for (std::string_view dir : {dir1, dir2}) {
        // No separator is added, so each directory must already end with one.
        std::string path = std::string(dir) + std::string(name);
        if (FileExistsOnReadyDrive(path))
            return path;
    }
    return {};
}

} // namespace zafirel
