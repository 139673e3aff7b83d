#pragma once
// What the fuzz targets share: option bytes taken from the front of an
// input, an input served as a file for the readers that open files by
// name, and a scratch directory for those that need a real one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzzing {

// An input read from the front: a few bytes that choose what to do, then
// the rest as the file. Bytes asked for beyond the end are 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : bytes_(data, size) {}

    uint8_t Byte()
    {
        if (bytes_.empty())
            return 0;
        const uint8_t b = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return b;
    }
    uint16_t U16() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
    std::span<const uint8_t> Rest() const { return bytes_; }

private:
    std::span<const uint8_t> bytes_;
};

// The input as the file of a path while this lives: served from memory,
// so the reader opens it by name as ever and nothing is written to disk.
// The path is nowhere on disk ("/zafirel-fuzz/NAME").
class InputFile {
public:
    InputFile(std::string_view name, std::span<const uint8_t> bytes);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A directory of this process (in memory when /dev/shm is there), made on
// first use and removed at exit.
const std::string& ScratchDir();
// Writes bytes as the file name in ScratchDir() and gives its path.
std::string WriteScratchFile(std::string_view name, std::span<const uint8_t> bytes);

} // namespace fuzzing
