/*
 * Replaces a file by writing a temporary one beside it, flushing it to disk and renaming it over
 * the target, with the temporary file removed when a step fails.
 */
#include "platform/gdi/FileReplacing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gdi {

namespace {

bool Fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

} // namespace

bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes, std::string* error)
{
    // The same directory means the same file system, which rename needs.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file beside " + path);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A short write just advances done, and empty input skips the loop and yields an empty
        // file.
        if (n <= 0) {
            // The message is built before close and unlink, which may change errno.
            const bool result = Fail(error, "cannot write " + temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return result;
        }
        done += static_cast<size_t>(n);
    }
    // mkstemp creates the file readable by its owner only, so the usual mode is set here.
    if (::fsync(fd) != 0 || ::fchmod(fd, 0644) != 0) {
        const bool result = Fail(error, "cannot finish " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return result;
    }
    ::close(fd);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const bool result = Fail(error, "cannot replace " + path);
        ::unlink(temp.c_str());
        return result;
    }
    return true;
}

} // namespace gdi
