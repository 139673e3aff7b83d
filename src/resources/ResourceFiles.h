#pragma once
// The resource files built into the program (EmbedResources.cmake): form
// layouts, the string table and the pixel art, by their path below
// src/resources ("forms/Main.txt"), with forward slashes.

#include <optional>
#include <string_view>
#include <vector>

namespace zafirel {

// The bytes of a built-in file, or nothing when there is none of that name.
std::optional<std::string_view> ResourceFile(std::string_view name);
// Every built-in file's name, in sorted order.
std::vector<std::string_view> ResourceFileNames();

namespace detail {

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    unsigned long size;
};

// Ends with an entry whose name is null.
extern const EmbeddedFile kEmbeddedFiles[];

} // namespace detail

} // namespace zafirel
