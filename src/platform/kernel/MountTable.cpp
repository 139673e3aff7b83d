/*
 * Turns the kernel's mount table into Mount entries and asks sysfs whether the device behind one
 * is removable. ReadMounts feeds the live table to ParseMountInfo, which splits each line into
 * fields and unescapes only the ones it keeps. An unreadable file becomes empty text, and so an
 * empty list.
 */
#include "platform/kernel/MountTable.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kernel {

namespace {

// mountinfo writes space, tab, newline and backslash as \ooo.
std::string Unescape(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    auto octal = [&](size_t k) { return k < field.size() && field[k] >= '0' && field[k] <= '7'; };
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            int v = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            // "\040" gives 4 * 8 = 32, a space. Zero and values above 255 are no valid byte here,
            // so such text stays as written.
            if (v > 0 && v < 256) {
                out += static_cast<char>(v);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

std::string ReadSmallTextFile(const std::string& path)
{
    // Reads to the end of the stream rather than by file size, which proc and sysfs files do not
    // report reliably.
    std::ifstream in(path);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

std::vector<Mount> ParseMountInfo(std::string_view text)
{
    std::vector<Mount> mounts;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        // id parent major:minor root mount-point options [optional...] - type source super-options
        std::vector<std::string_view> f = SplitFields(line);
        // The number of optional fields varies, so the "-" is searched from index 6 on; type and
        // source are the two fields after it.
        size_t dash = 6;
        while (dash < f.size() && f[dash] != "-") ++dash;
        if (f.size() < 7 || dash + 2 >= f.size()) continue;
        Mount m{Unescape(f[4]), Unescape(f[dash + 1]), Unescape(f[dash + 2])};
        if (m.mountPoint.empty() || m.mountPoint[0] != '/') continue;
        // A later line for the same mount point hides the earlier one, so the old entry goes and
        // the new one takes its place at the end.
        std::erase_if(mounts, [&](const Mount& old) { return old.mountPoint == m.mountPoint; });
        mounts.push_back(std::move(m));
    }
    return mounts;
}

std::vector<Mount> ReadMounts()
{
    return ParseMountInfo(ReadSmallTextFile("/proc/self/mountinfo"));
}

bool IsRemovableDevice(const Mount& mount)
{
    if (mount.source.rfind("/dev/", 0) != 0) return false;
    // Resolves links to the device's real name, the one sysfs uses. The result is malloc'd and
    // must be freed.
    char* device = realpath(mount.source.c_str(), nullptr);
    if (!device) return false;
    std::string name = device;
    free(device);
    name = name.substr(name.rfind('/') + 1);
    std::string sys = "/sys/class/block/" + name;
    // A partition has no flag of its own; its disk is the parent directory.
    for (const std::string& flag : {sys + "/removable", sys + "/../removable"}) {
        // The entry under /sys/class/block is a link. It is followed before "..", so for sdb1 the
        // second path ends in the directory of sdb.
        char* resolved = realpath(flag.c_str(), nullptr);
        if (!resolved) continue;
        std::string value = ReadSmallTextFile(resolved);
        free(resolved);
        // The first flag file that resolves decides; the parent is tried only when the device has
        // none.
        return !value.empty() && value[0] == '1';
    }
    return false;
}

} // namespace kernel
