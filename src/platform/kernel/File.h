#pragma once
// An open file on a mapped path: the file streams of the class library and
// the notes store work on it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/MemoryFiles.h"

namespace kernel {

enum class FileAccess { Read, ReadWrite };
enum class SeekOrigin { Begin, Current, End };

class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // An existing regular file (never a directory, device or pipe), or a
    // path served from memory (read-only: opening it to write fails).
    bool Open(std::string_view windowsPath, FileAccess access = FileAccess::Read);
    // Creates the file, or empties an existing one; opened for reading and writing.
    bool Create(std::string_view windowsPath);
    bool IsOpen() const { return fd_ >= 0 || memory_; }
    void Close();

    // -1 on error.
    int64_t Size() const;
    int64_t Position() const;
    int64_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin);
    // Bytes read, fewer only at the end of the file; -1 on error.
    int64_t Read(void* buffer, size_t count);
    // All `count` bytes, or -1.
    int64_t Write(const void* buffer, size_t count);
    // Cuts (or extends with zeros) the file at `size`.
    bool Truncate(int64_t size);
    bool Sync();

    // The errno of the last failure.
    int Error() const { return error_; }

private:
    bool OpenMapped(std::string_view windowsPath, int flags);
    bool Fail();

    int fd_ = -1;
    int error_ = 0;
    // A file served from memory instead of fd_, and the place in it.
    ServedBytes memory_;
    int64_t memoryPosition_ = 0;
};

// The whole file, or none when it is missing, unreadable or larger than
// `maxBytes`; `error` then says why (an errno, EFBIG for the size).
std::optional<std::string> ReadWholeFile(std::string_view windowsPath, size_t maxBytes, int* error = nullptr);

} // namespace kernel
