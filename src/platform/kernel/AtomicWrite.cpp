#include "platform/kernel/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/kernel/PathMap.h"
#include "platform/kernel/WindowsDirectory.h"

namespace kernel {

namespace {

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        // write may take only part of the data, so the rest is offered again. A result of 0 counts
        // as failure, which keeps the loop from spinning.
        ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A symbolic link stays a link: its target is what gets replaced.
std::string ResolveLink(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* target = realpath(path.c_str(), nullptr);
    if (!target) return path;
    std::string resolved = target;
    free(target);
    return resolved;
}

} // namespace

bool WriteFileAtomic(std::string_view windowsPath, std::string_view data, int* error)
{
    auto fail = [error](int code) {
        if (error) *error = code;
        return false;
    };
    std::optional<std::string> mapped = MapPath(windowsPath);
    if (!mapped || mapped->back() == '/') return fail(ENOENT);
    std::string path = ResolveLink(*mapped);
    errno = 0;
    if (!PrepareParentDirectory(path)) return fail(errno ? errno : ENOTDIR);

    size_t slash = path.rfind('/');
    std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    std::string temp = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);

    struct stat old;
    mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, data) && fsync(fd) == 0;
    int code = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        return fail(code ? code : EIO);
    }
    // The rename itself must reach the disk too.
    if (int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

} // namespace kernel
