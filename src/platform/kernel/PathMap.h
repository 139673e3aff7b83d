#pragma once
// Windows-style paths of the program ("DL\Zafi21.kdu", "C:\...", "..\x",
// "\\server\share\x", Windows-1252 bytes) to Linux paths (UTF-8) and back.
//
// Backslash and slash both separate; "." and ".." are resolved on the
// Windows side, so ".." never climbs above a drive's root. A component that
// does not exist as written is matched without regard to case (copies of
// CD-ROMs are often upper case); from the first component that matches
// nothing on, the rest is kept as written, so new files get the program's
// names. A path that begins with "/" is taken as a Linux path.

#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/Drives.h"

namespace kernel {

class PathMapper {
public:
    // `currentDirectory` is an absolute Linux path.
    PathMapper(DriveTable drives, std::string currentDirectory);
    // The drives and the working directory of this process now.
    static PathMapper Current();

    // None when the path names no place: empty, a NUL byte, a drive letter
    // without a drive, a share that is not mounted, longer than PATH_MAX.
    std::optional<std::string> ToLinux(std::string_view windowsPath) const;

    // The Windows-style path the program sees for a Linux path (relative
    // ones against the current directory); a trailing slash is kept.
    std::string ToWindows(std::string_view linuxPath) const;

    const DriveTable& Drives() const { return drives_; }

private:
    DriveTable drives_;
    std::string cwd_;
};

std::optional<std::string> MapPath(std::string_view windowsPath);
// An absolute Linux path with "." and ".." resolved and separators single,
// relative ones taken against `cwd`; links are not followed.
std::string LexicallyAbsolute(std::string_view linuxPath, const std::string& cwd = "/");
std::string ToWindowsPath(std::string_view linuxPath);

// True for the separators of a Windows-style path.
inline bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace kernel
