#pragma once
// The mounted file systems, as the kernel reports them in /proc/self/mountinfo.

#include <string>
#include <string_view>
#include <vector>

namespace kernel {

struct Mount {
    std::string mountPoint; // absolute, unescaped
    std::string fsType;     // "ext4", "iso9660", "cifs", "fuse.sshfs", ...
    std::string source;     // "/dev/sr0", "//server/share", ...
};

// One entry per mount point, in the order of the text; a mount point that
// is mounted over again keeps only its uppermost mount. Malformed lines are
// skipped.
std::vector<Mount> ParseMountInfo(std::string_view text);

// The mounts this process sees now (empty when the table cannot be read).
std::vector<Mount> ReadMounts();

// Whether the block device behind a mount reports removable media.
bool IsRemovableDevice(const Mount& mount);

} // namespace kernel
