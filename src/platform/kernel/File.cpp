#include "platform/kernel/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/kernel/PathMap.h"
#include "platform/kernel/WindowsDirectory.h"

namespace kernel {

File::~File()
{
    Close();
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), memory_(std::move(other.memory_)),
      memoryPosition_(other.memoryPosition_)
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        memory_ = std::move(other.memory_);
        memoryPosition_ = other.memoryPosition_;
    }
    return *this;
}

// Returns false so that callers can fail in one expression. It must run straight after the failed
// call, before another one can change errno.
bool File::Fail()
{
    error_ = errno;
    return false;
}

bool File::OpenMapped(std::string_view windowsPath, int flags)
{
    Close();
    if (ServedBytes served = ServedFile(windowsPath)) {
        if ((flags & O_ACCMODE) != O_RDONLY) {
            error_ = EROFS;
            return false;
        }
        memory_ = std::move(served);
        memoryPosition_ = 0;
        return true;
    }
    std::optional<std::string> path = MapPath(windowsPath);
    if (!path) {
        error_ = ENOENT;
        return false;
    }
    if ((flags & O_CREAT) && !PrepareParentDirectory(*path)) return Fail();
    // Non-blocking so that a pipe cannot hang the open; undone below.
    int fd = open(path->c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return Fail();
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

bool File::Open(std::string_view windowsPath, FileAccess access)
{
    return OpenMapped(windowsPath, access == FileAccess::Read ? O_RDONLY : O_RDWR);
}

bool File::Create(std::string_view windowsPath)
{
    return OpenMapped(windowsPath, O_RDWR | O_CREAT | O_TRUNC);
}

void File::Close()
{
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    memory_.reset();
}

int64_t File::Size() const
{
    if (memory_) return static_cast<int64_t>(memory_->size());
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

int64_t File::Position() const
{
    if (memory_) return memoryPosition_;
    return fd_ < 0 ? -1 : lseek(fd_, 0, SEEK_CUR);
}

int64_t File::Seek(int64_t offset, SeekOrigin origin)
{
    if (memory_) {
        // As lseek: anywhere from the start on, past the end too.
        const int64_t base = origin == SeekOrigin::Begin     ? 0
                             : origin == SeekOrigin::Current ? memoryPosition_
                                                             : static_cast<int64_t>(memory_->size());
        if (offset < -base || offset > INT64_MAX - base) {
            error_ = EINVAL;
            return -1;
        }
        return memoryPosition_ = base + offset;
    }
    int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
    off_t result = fd_ < 0 ? -1 : lseek(fd_, offset, whence);
    if (result < 0) Fail();
    return result;
}

int64_t File::Read(void* buffer, size_t count)
{
    if (memory_) {
        const auto size = static_cast<int64_t>(memory_->size());
        const size_t n = memoryPosition_ >= size ? 0 : std::min(count, static_cast<size_t>(size - memoryPosition_));
        if (n > 0) std::memcpy(buffer, memory_->data() + memoryPosition_, n);
        memoryPosition_ += static_cast<int64_t>(n);
        return static_cast<int64_t>(n);
    }
    if (fd_ < 0) return -1;
    size_t done = 0;
    while (done < count) {
        ssize_t n = read(fd_, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(), -1;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(done);
}

int64_t File::Write(const void* buffer, size_t count)
{
    if (memory_) return error_ = EBADF, -1;
    if (fd_ < 0) return -1;
    size_t done = 0;
    while (done < count) {
        ssize_t n = write(fd_, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail(), -1;
        done += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(done);
}

bool File::Truncate(int64_t size)
{
    if (memory_) return error_ = EBADF, false;
    return fd_ >= 0 && (ftruncate(fd_, size) == 0 || Fail());
}

bool File::Sync()
{
    if (memory_) return true;
    return fd_ >= 0 && (fsync(fd_) == 0 || Fail());
}

std::optional<std::string> ReadWholeFile(std::string_view windowsPath, size_t maxBytes, int* error)
{
    auto fail = [&](int why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    File file;
    if (!file.Open(windowsPath)) return fail(file.Error());
    int64_t size = file.Size();
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (size < 0 || static_cast<uint64_t>(size) > maxBytes) return fail(EFBIG);
    std::string data(static_cast<size_t>(size), '\0');
    int64_t n = file.Read(data.data(), data.size());
    if (n < 0) return fail(file.Error());
    // The file may have shrunk since its size was taken; the string is cut to what was read.
    data.resize(static_cast<size_t>(n));
    return data;
}

} // namespace kernel
