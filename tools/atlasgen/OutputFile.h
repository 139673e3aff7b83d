#pragma once
// A file written whole: the bytes go to a temporary file beside it, which
// replaces the file only when everything was written, so an interrupted run
// never leaves a half-written atlas file under its real name.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>

namespace atlasgen {

class OutputFile {
public:
    // Throws std::runtime_error when the temporary file cannot be created.
    explicit OutputFile(std::filesystem::path path);
    ~OutputFile(); // drops the temporary file when Commit was not reached
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::span<const uint8_t> bytes);
    void Write(std::string_view bytes);
    void WriteZeros(size_t count);
    uint64_t Written() const { return written_; }

    // Throws std::runtime_error when writing or renaming failed.
    void Commit();

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    uint64_t written_ = 0;
    bool committed_ = false;
};

void WriteWholeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace atlasgen
