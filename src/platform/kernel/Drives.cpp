#include "platform/kernel/Drives.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/kernel/Cp1252.h"

namespace kernel {

namespace {

constexpr std::array kVolumeDirs = {std::string_view{"/media/"}, std::string_view{"/mnt/"}, std::string_view{"/run/media/"}};

constexpr std::array kNetworkTypes = {
    std::string_view{"nfs"}, std::string_view{"nfs4"}, std::string_view{"cifs"}, std::string_view{"smb3"},
    std::string_view{"smbfs"}, std::string_view{"ncpfs"}, std::string_view{"afs"}, std::string_view{"ceph"},
    std::string_view{"glusterfs"}, std::string_view{"9p"}, std::string_view{"davfs"}, std::string_view{"fuse.sshfs"},
    std::string_view{"fuse.rclone"}, std::string_view{"fuse.davfs2"}};

// Kernel bookkeeping that can be mounted below /mnt but holds no volume.
constexpr std::array kPseudoTypes = {
    std::string_view{"autofs"}, std::string_view{"proc"}, std::string_view{"sysfs"}, std::string_view{"devpts"},
    std::string_view{"cgroup"}, std::string_view{"cgroup2"}, std::string_view{"binfmt_misc"}, std::string_view{"fusectl"},
    std::string_view{"mqueue"}, std::string_view{"debugfs"}, std::string_view{"tracefs"}, std::string_view{"securityfs"},
    std::string_view{"configfs"}, std::string_view{"pstore"}, std::string_view{"bpf"}, std::string_view{"hugetlbfs"}};

template <size_t N>
bool OneOf(std::string_view value, const std::array<std::string_view, N>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsOptical(const Mount& m)
{
    return m.fsType == "iso9660" || m.fsType == "udf";
}

// Pseudo file systems are ruled out first, wherever they are mounted. A disc counts at any mount
// point except the root, which is C already; other types count only below one of the volume
// directories.
bool IsVolume(const Mount& m)
{
    if (OneOf(m.fsType, kPseudoTypes)) return false;
    if (IsOptical(m)) return m.mountPoint != "/";
    return std::any_of(kVolumeDirs.begin(), kVolumeDirs.end(),
                       [&](std::string_view dir) { return m.mountPoint.size() > dir.size() && m.mountPoint.rfind(dir, 0) == 0; });
}

// Stops at one character so that "/" survives. IsPathPrefix relies on this form, as it expects the
// separator right after the root.
std::string TrimTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::optional<DriveMedia> MediaNamed(std::string_view name)
{
    if (name == "fixed") return DriveMedia::Fixed;
    if (name == "removable") return DriveMedia::Removable;
    if (name == "remote") return DriveMedia::Remote;
    if (name == "cdrom") return DriveMedia::CdRom;
    if (name == "ramdisk") return DriveMedia::RamDisk;
    return std::nullopt;
}

// "D=cdrom:/path;E=/path"; entries that do not parse are left out.
std::vector<Drive> ParseOverrides(std::string_view text)
{
    std::vector<Drive> drives;
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        // Drops the entry just taken; the last one has no semicolon and leaves the text empty,
        // which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (entry.size() < 3 || entry[1] != '=') continue;
        char letter = static_cast<char>(Cp1252ToUpper(static_cast<uint8_t>(entry[0])));
        if (letter < 'A' || letter > 'Z') continue;
        std::string_view rest = entry.substr(2);
        DriveMedia media = DriveMedia::Fixed;
        // A colon marks a kind only when the value does not start with a slash, so "E=/data/a:b"
        // keeps its whole path. The length check above ensures that rest[0] exists.
        if (size_t colon = rest.find(':'); colon != std::string_view::npos && rest[0] != '/') {
            std::optional<DriveMedia> named = MediaNamed(rest.substr(0, colon));
            if (!named) continue;
            media = *named;
            rest = rest.substr(colon + 1);
        }
        if (rest.empty() || rest[0] != '/') continue;
        // A letter named twice keeps its last entry, so the result holds each letter once.
        std::erase_if(drives, [&](const Drive& d) { return d.letter == letter; });
        drives.push_back({letter, TrimTrailingSlashes(std::string(rest)), media});
    }
    return drives;
}

std::optional<NetworkShare> ShareOfMount(const Mount& m)
{
    if (m.fsType != "cifs" && m.fsType != "smb3" && m.fsType != "smbfs") return std::nullopt;
    std::string_view s = m.source;
    // Five characters is the shortest usable source, "//a/b".
    if (s.size() < 5 || s.substr(0, 2) != "//") return std::nullopt;
    s.remove_prefix(2);
    size_t slash = s.find('/');
    if (slash == 0 || slash == std::string_view::npos) return std::nullopt;
    std::string_view server = s.substr(0, slash);
    std::string_view share = s.substr(slash + 1);
    while (!share.empty() && share.back() == '/') share.remove_suffix(1);
    // Only the top of a share qualifies: "//nas/music/" gives server "nas" and share "music",
    // while "//nas/music/live" is left out because its mount point is not the share's own root.
    if (share.empty() || share.find('/') != std::string_view::npos) return std::nullopt;
    return NetworkShare{std::string(server), std::string(share), m.mountPoint};
}

bool IsPathPrefix(std::string_view root, std::string_view path)
{
    // The root needs its own case, since the test below looks for a slash after the prefix and
    // "/home" has an "h" there.
    if (root == "/") return !path.empty() && path[0] == '/';
    // The character after the prefix must end a component, so "/mnt/a" holds "/mnt/a/x" but not
    // "/mnt/ab".
    return path.rfind(root, 0) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

} // namespace

// The order decides: a disc is a CD-ROM even in a device that can be removed, and the removable
// test runs only for mounts that no type has settled. A null test counts as not removable.
DriveMedia MediaOfMount(const Mount& m, DriveTable::RemovableTest isRemovable)
{
    if (IsOptical(m)) return DriveMedia::CdRom;
    if (OneOf(m.fsType, kNetworkTypes)) return DriveMedia::Remote;
    if (m.fsType == "tmpfs" || m.fsType == "ramfs") return DriveMedia::RamDisk;
    if (isRemovable && isRemovable(m)) return DriveMedia::Removable;
    return DriveMedia::Fixed;
}

DriveTable DriveTable::FromMounts(const std::vector<Mount>& mounts, std::string_view overrides, RemovableTest isRemovable)
{
    DriveTable table;
    DriveMedia rootMedia = DriveMedia::Fixed;
    for (const Mount& m : mounts) {
        // With several mounts on "/", the last one in the list decides, as a later mount covers
        // the earlier ones.
        if (m.mountPoint == "/") rootMedia = MediaOfMount(m, isRemovable);
        if (std::optional<NetworkShare> share = ShareOfMount(m)) table.shares_.push_back(std::move(*share));
    }
    table.drives_.push_back({'C', "/", rootMedia});

    std::vector<Drive> named = ParseOverrides(overrides);
    // Looks at the text, not at the parsed entries: an override with no valid entry still turns
    // the mounted volumes off and leaves C alone. An entry for C replaces the default root drive.
    if (!overrides.empty()) {
        for (Drive& d : named) {
            std::erase_if(table.drives_, [&](const Drive& old) { return old.letter == d.letter; });
            table.drives_.push_back(std::move(d));
        }
    } else {
        std::vector<const Mount*> volumes;
        for (const Mount& m : mounts) {
            if (IsVolume(m)) volumes.push_back(&m);
        }
        // Letters follow the mount points, not the order of mounting: "/mnt/b" mounted before
        // "/mnt/a" still comes after it, so "/mnt/a" is D and "/mnt/b" is E.
        std::sort(volumes.begin(), volumes.end(), [](const Mount* a, const Mount* b) { return a->mountPoint < b->mountPoint; });
        char letter = 'D';
        for (const Mount* m : volumes) {
            // D to Z gives room for 23 volumes; those sorted after them get no letter.
            if (letter > 'Z') break;
            table.drives_.push_back({letter++, TrimTrailingSlashes(m->mountPoint), MediaOfMount(*m, isRemovable)});
        }
    }
    std::sort(table.drives_.begin(), table.drives_.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return table;
}

DriveTable DriveTable::Current()
{
    const char* variable = std::getenv("ZAFIREL_DRIVES");
    const std::string overrides = variable ? variable : "";
    // Every path the program maps asks for the drives: the table is made
    // again only when the mounts change (the kernel flags an open mount
    // table then) or the variable does.
    struct Cache {
        std::mutex mutex;
        int watch = -2; // -2: not opened yet, -1: cannot be watched
        std::optional<DriveTable> table;
        std::string overrides;
    };
    static Cache* cache = new Cache; // used until the very end of the run
    std::lock_guard lock(cache->mutex);
    if (cache->watch == -2)
        cache->watch = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    bool changed = cache->watch < 0 || !cache->table || cache->overrides != overrides;
    if (!changed) {
        pollfd p{cache->watch, POLLPRI, 0};
        changed = ::poll(&p, 1, 0) != 0;
    }
    if (changed) {
        cache->table = FromMounts(ReadMounts(), overrides);
        cache->overrides = overrides;
    }
    return *cache->table;
}

// Letters are taken as given, so callers must pass capitals: Find raises only the letter it is
// asked for.
DriveTable DriveTable::Of(std::vector<Drive> drives, std::vector<NetworkShare> shares)
{
    DriveTable table;
    table.drives_ = std::move(drives);
    table.shares_ = std::move(shares);
    std::sort(table.drives_.begin(), table.drives_.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return table;
}

// Takes either case. The pointer leads into this table and must not outlive it.
const Drive* DriveTable::Find(char letter) const
{
    letter = static_cast<char>(Cp1252ToUpper(static_cast<uint8_t>(letter)));
    for (const Drive& d : drives_) {
        if (d.letter == letter) return &d;
    }
    return nullptr;
}

const Drive* DriveTable::Containing(std::string_view path) const
{
    const Drive* best = nullptr;
    for (const Drive& d : drives_) {
        // "/" holds every absolute path, so the longest root has to win: with C at "/" and D at
        // "/mnt/data", the path "/mnt/data/x" belongs to D.
        if (IsPathPrefix(d.root, path) && (!best || d.root.size() > best->root.size())) best = &d;
    }
    return best;
}

const NetworkShare* DriveTable::FindShare(std::string_view server, std::string_view share) const
{
    for (const NetworkShare& s : shares_) {
        // Server and share are compared without regard to case, and the first match in mount order
        // is returned.
        if (Cp1252EqualNoCase(s.server, server) && Cp1252EqualNoCase(s.share, share)) return &s;
    }
    return nullptr;
}

int CdRomDriveCount()
{
    DriveTable table = DriveTable::Current();
    return static_cast<int>(std::count_if(table.Drives().begin(), table.Drives().end(),
                                          [](const Drive& d) { return d.media == DriveMedia::CdRom; }));
}

std::optional<DriveMedia> MediaOfDrive(int drive)
{
    // Keeps the sum below within 'A'..'Z'.
    if (drive < 0 || drive >= 26) return std::nullopt;
    DriveTable table = DriveTable::Current();
    const Drive* d = table.Find(static_cast<char>('A' + drive));
    if (!d) return std::nullopt;
    // Returns a copy of the media, as the table that the pointer leads into ends with this call.
    return d->media;
}

bool IsCdRomDrive(int drive)
{
    // A missing drive gives an empty optional, which equals no media, so the answer is false.
    return MediaOfDrive(drive) == DriveMedia::CdRom;
}

bool IsRamDiskDrive(int drive)
{
    return MediaOfDrive(drive) == DriveMedia::RamDisk;
}

} // namespace kernel

namespace win {

UINT GetDriveType(int drive)
{
    std::optional<kernel::DriveMedia> media = kernel::MediaOfDrive(drive);
    if (!media) return 0;
    switch (*media) {
    case kernel::DriveMedia::Removable: return DRIVE_REMOVABLE;
    case kernel::DriveMedia::Remote:
    case kernel::DriveMedia::CdRom: return DRIVE_REMOTE;
    case kernel::DriveMedia::Fixed:
    case kernel::DriveMedia::RamDisk: return DRIVE_FIXED;
    }
    return 0;
}

DWORD GetLogicalDrives()
{
    DWORD mask = 0;
    kernel::DriveTable table = kernel::DriveTable::Current();
    // Letters must lie in 'A'..'Z' for the shift to be valid; C and D alone give 4 | 8 = 12.
    for (const kernel::Drive& d : table.Drives()) mask |= 1u << (d.letter - 'A');
    return mask;
}

} // namespace win
