/*
 * Gives fuzz targets their bytes as a named file, either served from memory for the lifetime of an
 * object or written into a per-process scratch directory made on first use.
 */
#include "FuzzSupport.h"

#include "platform/kernel/MemoryFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fuzzing {

namespace {

std::string MakeScratchDir()
{
    std::string base = "/tmp";
    if (std::filesystem::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0)
        base = "/dev/shm";
    std::string templ = base + "/zafirel-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place, so templ then holds the real path.
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("fuzz: cannot make a scratch directory");
    return templ;
}

} // namespace

const std::string& ScratchDir()
{
    static const std::string dir = [] {
        std::string made = MakeScratchDir();
        // The exit handler needs its own copy: dir is finished after the handler is registered, so
        // it is destroyed before the handler runs, while removed, built earlier, outlives it.
        static const std::string removed = made;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        return made;
    }();
    return dir;
}

InputFile::InputFile(std::string_view name, std::span<const uint8_t> bytes) : path_("/zafirel-fuzz/" + std::string(name))
{
    kernel::ServeFromMemory(path_, bytes);
}

InputFile::~InputFile()
{
    kernel::StopServing(path_);
}

std::string WriteScratchFile(std::string_view name, std::span<const uint8_t> bytes)
{
    std::string path = ScratchDir() + "/" + std::string(name);
    // A second write under the same name replaces the first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace fuzzing
