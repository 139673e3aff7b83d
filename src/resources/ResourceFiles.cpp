/*
 * Searches the embedded file table by exact, case-sensitive name, up to the entry whose name is
 * null; the views returned point at the table's own names and bytes.
 */
#include "resources/ResourceFiles.h"

namespace zafirel {

std::optional<std::string_view> ResourceFile(std::string_view name)
{
    for (const detail::EmbeddedFile* f = detail::kEmbeddedFiles; f->name; ++f) {
        if (name == f->name)
            return std::string_view(reinterpret_cast<const char*>(f->bytes), f->size);
    }
    return std::nullopt;
}

std::vector<std::string_view> ResourceFileNames()
{
    std::vector<std::string_view> names;
    for (const detail::EmbeddedFile* f = detail::kEmbeddedFiles; f->name; ++f)
        names.emplace_back(f->name);
    return names;
}

} // namespace zafirel
