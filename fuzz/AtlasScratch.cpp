#include "AtlasScratch.h"

#include "platform/kernel/MemoryFiles.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace fuzzing {

namespace {

// A directory that is nowhere on disk: only what is served is there.
std::string PathOf(std::string_view extension)
{
    return "/zafirel-fuzz-atlas/Zafi21." + std::string(extension);
}

// The files the store reads whole; they must be there, even if empty.
constexpr std::array<std::string_view, 3> kWholeFiles = {"kdl", "kdt", "kds"};

bool IsWholeFile(std::string_view extension)
{
    return std::find(kWholeFiles.begin(), kWholeFiles.end(), extension) != kWholeFiles.end();
}

void ServeEmpty(std::string_view extension)
{
    kernel::ServeFromMemory(PathOf(extension), {});
}

// The files of the atlas with the input as the file of the extension. The
// others are not found, as at start-up: their name is empty, which no
// reader finds on disk.
zafirel::TAtlasFileNames NamesWith(std::string_view extension)
{
    static const bool served = [] {
        for (std::string_view e : kWholeFiles)
            ServeEmpty(e);
        return true;
    }();
    (void)served;
    auto name = [&](std::string_view e) { return IsWholeFile(e) || e == extension ? PathOf(e) : std::string(); };
    return {name("kda"), name("kdc"), name("kdl"), name("kdu"), name("kdt"), name("kds"), name("kdw")};
}

} // namespace

AtlasScratch::AtlasScratch(std::string_view extension, std::span<const uint8_t> bytes) : extension_(extension)
{
    const zafirel::TAtlasFileNames names = NamesWith(extension);
    kernel::ServeFromMemory(PathOf(extension), bytes);
    zafirel::InitAtlasData();
    try {
        zafirel::OpenAtlasData(names);
        opened_ = true;
    } catch (const std::exception&) {
    }
}

AtlasScratch::~AtlasScratch()
{
    zafirel::CloseAtlasData();
    if (IsWholeFile(extension_))
        ServeEmpty(extension_);
    else
        kernel::StopServing(PathOf(extension_));
}

} // namespace fuzzing
