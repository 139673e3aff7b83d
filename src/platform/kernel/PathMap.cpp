/*
 * Translates paths in both directions by cutting them into components and joining them again under
 * a drive root, a share's mount point or "/". ToLinux picks the base from the path's prefix,
 * pushes the current directory's components when the path is relative, then the path's own, and
 * lets Resolve look for them on disk. ToWindows works on the text alone: it makes the path
 * absolute, finds the containing drive and swaps separators. The free functions build a fresh
 * mapper for each call, so changes of drives or directory are seen.
 */
#include "platform/kernel/PathMap.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/kernel/Cp1252.h"

namespace kernel {

namespace {

// A path component: a Linux name taken from the file system as it stands,
// or a program name (Windows-1252) still to be found.
struct Component {
    std::string name;
    bool linux = false;
};

// The end of the string counts as a separator, which emits the last part, and empty parts are
// dropped: "a\\b\" gives "a" and "b". With `slashOnly` a backslash stays part of a Linux name. The
// parts are views into `path`, and ToLinux relies on that to compute an offset.
std::vector<std::string_view> Split(std::string_view path, bool slashOnly)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        bool separator = i == path.size() || path[i] == '/' || (!slashOnly && path[i] == '\\');
        if (!separator) continue;
        if (i > start) parts.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

// Since `out` holds only what lies below the base, ".." on an empty list does nothing and cannot
// climb out of it.
void Push(std::vector<Component>& out, std::string_view name, bool linux)
{
    if (name == ".") return;
    if (name == "..") {
        if (!out.empty()) out.pop_back();
        return;
    }
    out.push_back({std::string(name), linux});
}

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat, so a dangling link still counts as an existing name.
    return lstat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& dir, std::string_view name)
{
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

// The entry of `dir` whose name, seen as the program sees it, equals
// `wanted` without regard to case; the first in byte order when several do.
std::optional<std::string> FindNoCase(const std::string& dir, std::string_view wanted)
{
    DIR* d = opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> best;
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        if (Cp1252EqualNoCase(Utf8ToCp1252(name), wanted) && (!best || name < *best)) best = std::string(name);
    }
    closedir(d);
    return best;
}

// Tries the path exactly as written first, which spares reading directories in the common case.
// Otherwise it walks down one component at a time: for "DL\a.kdu" with "dl/A.KDU" on disk, "DL"
// becomes "dl", and "a.kdu" is then looked up inside "dl". Components already taken from the file
// system are never searched for.
std::string Resolve(const std::string& base, const std::vector<Component>& parts)
{
    std::string exact = base;
    for (const Component& c : parts) exact = Join(exact, c.linux ? c.name : Cp1252ToUtf8(c.name));
    if (Exists(exact)) return exact;

    std::string path = base;
    bool matching = true;
    for (const Component& c : parts) {
        std::string name = c.linux ? c.name : Cp1252ToUtf8(c.name);
        if (matching && !c.linux && !Exists(Join(path, name))) {
            if (std::optional<std::string> found = FindNoCase(path, c.name)) {
                name = *found;
            } else {
                // Nothing can exist below a missing component, so the search stops here and the
                // rest is joined as written.
                matching = false;
            }
        }
        path = Join(path, name);
    }
    return path;
}

// The components of an absolute Linux path below `root`.
void PushLinuxBelow(std::vector<Component>& out, std::string_view path, std::string_view root)
{
    // `path` must lie under `root`, as the prefix is cut by length alone: "/mnt/cd/DL" below
    // "/mnt/cd" leaves "/DL".
    std::string_view rest = root == "/" ? path : path.substr(root.size());
    for (std::string_view part : Split(rest, true)) Push(out, part, true);
}

} // namespace

PathMapper::PathMapper(DriveTable drives, std::string currentDirectory)
    : drives_(std::move(drives)), cwd_(std::move(currentDirectory))
{
}

PathMapper PathMapper::Current()
{
    char buffer[PATH_MAX];
    const char* cwd = getcwd(buffer, sizeof buffer);
    return PathMapper(DriveTable::Current(), cwd ? cwd : "/");
}

std::optional<std::string> PathMapper::ToLinux(std::string_view path) const
{
    // A length equal to PATH_MAX is refused too, because the limit includes the terminating zero.
    if (path.empty() || path.size() >= PATH_MAX || path.find('\0') != std::string_view::npos) return std::nullopt;

    std::string base;
    std::vector<Component> parts;
    std::string_view rest = path;
    // A single leading slash means a Linux path; two are left for the network branch below.
    if (path[0] == '/' && !(path.size() > 1 && path[1] == '/')) {
        base = "/";
    } else if (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1])) {
        std::vector<std::string_view> unc = Split(path, false);
        if (unc.size() < 2) return std::nullopt;
        const NetworkShare* share = drives_.FindShare(unc[0], unc[1]);
        if (!share) return std::nullopt;
        base = share->mountPoint;
        // unc[1] points into `path`, so its offset tells where the share name ends: in
        // "\\server\share\x" it starts at 9 and is 5 long, leaving "\x".
        rest = path.substr(static_cast<size_t>(unc[1].data() - path.data()) + unc[1].size());
    } else if (path.size() >= 2 && path[1] == ':') {
        const Drive* drive = drives_.Find(path[0]);
        if (!drive) return std::nullopt;
        base = drive->root;
        rest = path.substr(2);
        bool driveRelative = rest.empty() || !IsPathSeparator(rest[0]);
        // "C:x" starts from the current directory only when that lies on drive C; otherwise it
        // starts from the drive's root. The directory goes in first so that a later ".." can
        // remove its components.
        if (driveRelative && drives_.Containing(cwd_) == drive) PushLinuxBelow(parts, cwd_, drive->root);
    } else {
        const Drive* drive = drives_.Containing(cwd_);
        base = drive ? drive->root : "/";
        // "\x" starts at the root of the current drive, "x" in the current directory.
        if (!IsPathSeparator(path[0])) PushLinuxBelow(parts, cwd_, base);
    }

    for (std::string_view part : Split(rest, false)) Push(parts, part, false);
    std::string linuxPath = Resolve(base, parts);
    if (IsPathSeparator(path.back()) && linuxPath.back() != '/') linuxPath += '/';
    // Checked again because joining the base and converting to UTF-8 can both lengthen the path.
    if (linuxPath.size() >= PATH_MAX) return std::nullopt;
    return linuxPath;
}

std::string PathMapper::ToWindows(std::string_view linuxPath) const
{
    std::string absolute = LexicallyAbsolute(linuxPath, cwd_);
    const Drive* drive = drives_.Containing(absolute);
    if (!drive) return {};
    // The root "/" already ends in the separator, other roots do not: "/mnt/cd/DL" leaves "/DL"
    // here, and the next line drops its slash.
    std::string rest = absolute.substr(drive->root == "/" ? 1 : drive->root.size());
    if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    std::string out{drive->letter, ':', '\\'};
    out += Utf8ToCp1252(rest);
    for (char& c : out) {
        if (c == '/') c = '\\';
    }
    bool trailing = !linuxPath.empty() && linuxPath.back() == '/';
    if (trailing && out.back() != '\\') out += '\\';
    return out;
}

std::string LexicallyAbsolute(std::string_view path, const std::string& cwd)
{
    std::vector<Component> parts;
    // Pushing `cwd` first lets the path's ".." remove its parts: "../b" against "/a/c" gives
    // "/a/b".
    if (path.empty() || path[0] != '/') PushLinuxBelow(parts, cwd, "/");
    for (std::string_view part : Split(path, true)) Push(parts, part, true);
    std::string out;
    for (const Component& c : parts) out += "/" + c.name;
    return out.empty() ? "/" : out;
}

namespace {

// A path whose place the current directory does not enter into: a Linux
// path, a network path, or a drive letter with a path from its root.
bool IsFullPath(std::string_view path)
{
    if (path.empty())
        return false;
    if (path[0] == '/' || (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1])))
        return true;
    return path.size() >= 3 && path[1] == ':' && IsPathSeparator(path[2]);
}

} // namespace

std::optional<std::string> MapPath(std::string_view windowsPath)
{
    // Most paths the program maps are full ones: they spare asking the
    // system for the current directory.
    if (IsFullPath(windowsPath))
        return PathMapper(DriveTable::Current(), "/").ToLinux(windowsPath);
    return PathMapper::Current().ToLinux(windowsPath);
}

std::string ToWindowsPath(std::string_view linuxPath)
{
    return PathMapper::Current().ToWindows(linuxPath);
}

} // namespace kernel
