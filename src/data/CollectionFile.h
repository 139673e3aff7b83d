#pragma once
// The reader's collection: a 16-bit count and 1,400 16-bit figure numbers
// (internal, from 0), which is also the whole content of "Zafi21.sam" in the
// Windows directory, little-endian, 2,802 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zafirel {

inline constexpr int kCollectionCapacity = 1400;
inline constexpr size_t kCollectionFileSize = 2 + 2 * kCollectionCapacity;

struct TCollectionRecord {
    int16_t Count = 0;
    // Figures[0 .. Count - 1] are the collection in display order; the
    // places behind keep what they held and are written as they are.
    std::array<int16_t, kCollectionCapacity> Figures{};
};

struct TCollectionRead {
    TCollectionRecord Record;
    // The bytes were not a sound collection of this atlas: a count outside
    // 0 .. 1,400 (the collection is then empty), entries running past the end
    // of the file or figures outside the atlas (those are left out).
    bool Damaged = false;
};

// Reads a collection from the file's bytes. Bytes missing at the end read
// as zero; bytes past the 2,802 are ignored.
TCollectionRead ParseCollection(std::string_view bytes, int32_t figureCount);

// The 2,802 bytes of the file.
std::string CollectionBytes(const TCollectionRecord& record);

// "Zafi21.sam" in the Windows directory.
std::string CollectionFilePath();

enum class TCollectionLoadResult { Missing, Read, Damaged, DamagedNotKept };

// Reads the file. A damaged file is first renamed to a name of its own
// beside it ("Zafi21.sam.damaged", then "-2", "-3", ...), so that nothing
// written later replaces it; DamagedNotKept when that fails, and the file
// must then not be written over.
TCollectionLoadResult LoadCollectionFile(const std::string& path, int32_t figureCount, TCollectionRecord& record,
                                         std::string* keptAs = nullptr);

// Writes the whole record beside the old file and renames it over, so that
// a crash leaves the old file or the new one; false when that fails.
bool SaveCollectionFile(const std::string& path, const TCollectionRecord& record);

} // namespace zafirel
