#pragma once
// Drive letters. C: is the root directory; D: onwards are the mounted
// volumes under /media, /mnt and /run/media and any optical disc, in the
// sorted order of their mount points, so the letters are the same on every
// start with the same mounts. ZAFIREL_DRIVES ("D=cdrom:/srv/atlas;E=/data",
// kinds fixed, removable, remote, cdrom, ramdisk) replaces the mounted
// volumes with the drives it names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/MountTable.h"
#include "platform/kernel/WinTypes.h"

namespace kernel {

enum class DriveMedia { Fixed, Removable, Remote, CdRom, RamDisk };

struct Drive {
    char letter = 0;  // 'A'..'Z'
    std::string root; // Linux directory, no trailing slash except "/"
    DriveMedia media = DriveMedia::Fixed;
};

// A "\\server\share" that is mounted (cifs) somewhere.
struct NetworkShare {
    std::string server;
    std::string share;
    std::string mountPoint;
};

class DriveTable {
public:
    using RemovableTest = bool (*)(const Mount&);

    // The drives of a mount table; `overrides` is the ZAFIREL_DRIVES text.
    static DriveTable FromMounts(const std::vector<Mount>& mounts, std::string_view overrides = {},
                                 RemovableTest isRemovable = IsRemovableDevice);
    // The drives of this process now (mounts and environment read afresh).
    static DriveTable Current();
    // A table of exactly these drives and shares.
    static DriveTable Of(std::vector<Drive> drives, std::vector<NetworkShare> shares = {});

    const std::vector<Drive>& Drives() const { return drives_; }
    const Drive* Find(char letter) const;
    // The drive whose root holds the absolute Linux path (longest root).
    const Drive* Containing(std::string_view linuxPath) const;
    const NetworkShare* FindShare(std::string_view server, std::string_view share) const;

private:
    std::vector<Drive> drives_; // sorted by letter
    std::vector<NetworkShare> shares_;
};

DriveMedia MediaOfMount(const Mount& mount, DriveTable::RemovableTest isRemovable);

// The media of drive 0 = A now, none when there is no such drive.
std::optional<DriveMedia> MediaOfDrive(int drive);

// The answers the DOS CD-ROM extension and the absolute disk read gave.
int CdRomDriveCount();
bool IsCdRomDrive(int drive);   // 0 = A
bool IsRamDiskDrive(int drive); // 0 = A

} // namespace kernel

namespace win {

constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;

// 0 = A. 0 for no such drive; CD-ROMs are remote drives (as under the
// CD-ROM extension), RAM disks fixed ones.
UINT GetDriveType(int drive);

// Bit n set for each drive present, bit 0 = A.
DWORD GetLogicalDrives();

} // namespace win
