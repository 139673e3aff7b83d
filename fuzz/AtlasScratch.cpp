#include "AtlasScratch.h"

#include "FuzzSupport.h"

#include <cstdio>
#include <exception>
#include <string>

namespace fuzzing {

namespace {

std::string PathOf(std::string_view extension)
{
    return ScratchDir() + "/Zafi21." + std::string(extension);
}

} // namespace

AtlasScratch::AtlasScratch(std::string_view extension, std::span<const uint8_t> bytes)
{
    // Every file a previous input left is taken away, then the whole files
    // the store needs are there empty.
    for (const char* e : {"kda", "kdc", "kdu", "kdl", "kdt", "kds", "kdw"})
        std::remove(PathOf(e).c_str());
    for (const char* e : {"kdl", "kdt", "kds"})
        WriteScratchFile(std::string("Zafi21.") + e, {});
    WriteScratchFile("Zafi21." + std::string(extension), bytes);
    zafirel::InitAtlasData();
    try {
        zafirel::OpenAtlasData({PathOf("kda"), PathOf("kdc"), PathOf("kdl"), PathOf("kdu"), PathOf("kdt"),
                                PathOf("kds"), PathOf("kdw")});
        opened_ = true;
    } catch (const std::exception&) {
    }
}

AtlasScratch::~AtlasScratch()
{
    zafirel::CloseAtlasData();
}

} // namespace fuzzing
