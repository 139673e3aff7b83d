// The collection file: read as far as it is sound, then written again; what
// is written must read back whole, with the same figures, all in the atlas.

#include "data/CollectionFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int32_t kFigures = 1368;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zafirel::TCollectionRead read = zafirel::ParseCollection(bytes, kFigures);
    const zafirel::TCollectionRecord& record = read.Record;
    if (record.Count < 0 || record.Count > zafirel::kCollectionCapacity)
        std::abort();
    for (int k = 0; k < record.Count; ++k)
        if (record.Figures[static_cast<size_t>(k)] < 0 || record.Figures[static_cast<size_t>(k)] >= kFigures)
            std::abort();
    const std::string written = zafirel::CollectionBytes(record);
    const zafirel::TCollectionRead again = zafirel::ParseCollection(written, kFigures);
    if (written.size() != zafirel::kCollectionFileSize || again.Damaged || again.Record.Count != record.Count ||
        again.Record.Figures != record.Figures)
        std::abort();
    return 0;
}
