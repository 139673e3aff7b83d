/*
 * Writes to a temporary file beside the target and renames it over the target on commit, so an
 * existing file stays as it was until the new one is complete. Callers construct, write any number
 * of times, then commit; without a successful commit, the destructor deletes the temporary file.
 */
#include "atlasgen/OutputFile.h"

#include <stdexcept>
#include <system_error>

namespace atlasgen {

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path))
{
    temporary_ = path_;
    temporary_ += ".tmp";
    out_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!out_)
        throw std::runtime_error("cannot create " + temporary_.string());
}

// The file is closed first because Windows does not normally delete an open one. The error code
// overload keeps a failed removal from throwing out of the destructor.
OutputFile::~OutputFile()
{
    if (!committed_) {
        out_.close();
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void OutputFile::Write(std::span<const uint8_t> bytes)
{
    // A failed write is not reported here: the stream keeps its error state, which Commit tests.
    out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    written_ += bytes.size();
}

void OutputFile::Write(std::string_view bytes)
{
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    written_ += bytes.size();
}

void OutputFile::WriteZeros(size_t count)
{
    static const char zeros[256] = {};
    while (count > 0) {
        // Zeros go out in pieces of at most 256 bytes: 600 become 256, 256 and 88.
        const size_t n = count < sizeof zeros ? count : sizeof zeros;
        Write(std::string_view(zeros, n));
        count -= n;
    }
}

void OutputFile::Commit()
{
    // Flushing brings out errors of bytes still buffered, and the test after closing catches those
    // of the close itself.
    out_.flush();
    const bool ok = static_cast<bool>(out_);
    out_.close();
    if (!ok || out_.fail())
        throw std::runtime_error("cannot write " + temporary_.string());
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error)
        throw std::runtime_error("cannot replace " + path_.string() + ": " + error.message());
    // Set last, so that a failed write or rename still leaves the temporary file for the
    // destructor to remove.
    committed_ = true;
}

void WriteWholeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    OutputFile file(path);
    file.Write(bytes);
    file.Commit();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    OutputFile file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace atlasgen
