/*
 * Finds the art directory and hands out its drawings, parsing each on first request.
 */
#include "atlasgen/ArtLibrary.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace atlasgen {

std::string ArtDirectory()
{
    if (const char* dir = std::getenv("ATLASGEN_ART_DIR"); dir && *dir)
        return dir;
    return ATLASGEN_ART_DIR;
}

const SvgDocument& DrawingDocument(Drawing drawing)
{
    static std::mutex lock;
    static std::array<std::unique_ptr<SvgDocument>, 3> documents;
    // Indexed by Drawing, so the order must match the enum.
    static constexpr const char* kFiles[] = {"homo_sapiens.male.svg", "homo_sapiens.female.svg",
                                             "homo_sapiens.brain.svg"};
    // Held while parsing too, so two threads cannot fill one slot; a throwing parse leaves it
    // empty.
    std::lock_guard guard(lock);
    auto& slot = documents[static_cast<size_t>(drawing)];
    if (!slot)
        slot = std::make_unique<SvgDocument>(ArtDirectory() + "/" + kFiles[static_cast<size_t>(drawing)]);
    return *slot;
}

} // namespace atlasgen
