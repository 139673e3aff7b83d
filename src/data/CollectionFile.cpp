/*
 * Converts the collection between its record and its file bytes, and loads and saves that file.
 * Loading goes through ParseCollection, which keeps the usable entries and flags the rest as
 * damage; a flagged file is renamed aside before the result is returned. Saving writes the full
 * fixed-size image made by CollectionBytes.
 */
#include "data/CollectionFile.h"

#include "platform/kernel/AtomicWrite.h"
#include "platform/kernel/File.h"
#include "platform/kernel/FileSystem.h"
#include "platform/kernel/WindowsDirectory.h"

#include <cerrno>

namespace zafirel {

namespace {

// Little-endian; a value that does not lie wholly inside the bytes reads as 0.
int16_t Int16At(std::string_view bytes, size_t offset)
{
    if (offset + 2 > bytes.size())
        return 0;
    const auto lo = static_cast<uint8_t>(bytes[offset]);
    const auto hi = static_cast<uint8_t>(bytes[offset + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

// The first name beside the file that is free, for keeping a damaged one.
std::string FreeDamagedName(const std::string& path)
{
    const std::string base = path + ".damaged";
    if (!win::FileExists(base))
        return base;
    for (int n = 2; n < 1000; ++n) {
        std::string name = base + "-" + std::to_string(n);
        if (!win::FileExists(name))
            return name;
    }
    // Empty when the plain name and all of "-2" to "-999" are taken; the caller then leaves the
    // file where it is.
    return {};
}

} // namespace

// Any figure at or above figureCount is left out as damage, so with a figureCount of 0 every
// non-empty collection counts as damaged.
TCollectionRead ParseCollection(std::string_view bytes, int32_t figureCount)
{
    TCollectionRead read;
    TCollectionRecord& record = read.Record;
    const std::string_view used = bytes.substr(0, kCollectionFileSize);
    for (int k = 0; k < kCollectionCapacity; ++k)
        record.Figures[static_cast<size_t>(k)] = Int16At(used, 2 + 2 * static_cast<size_t>(k));

    const int16_t count = Int16At(used, 0);
    if (count < 0 || count > kCollectionCapacity) {
        // Nothing says how many entries are meant.
        read.Damaged = true;
        record.Count = 0;
        return read;
    }
    // Whole entries really present: 7 bytes give (7 - 2) / 2 = 2, the odd last byte not counting.
    // Without this, the zeros read past the end would pass for figure 0.
    const size_t inFile = used.size() < 2 ? 0 : (used.size() - 2) / 2;
    int16_t kept = 0;
    for (int16_t k = 0; k < count; ++k) {
        const int16_t figure = record.Figures[static_cast<size_t>(k)];
        if (static_cast<size_t>(k) >= inFile || figure < 0 || figure >= figureCount) {
            read.Damaged = true;
            continue;
        }
        // Closes the gaps in place; kept never exceeds k, so no entry is overwritten before it is
        // read. With figureCount 100, the entries 5, 900, 7 become 5, 7 with a count of 2, and the
        // third place still holds 7.
        record.Figures[static_cast<size_t>(kept++)] = figure;
    }
    record.Count = kept;
    return read;
}

std::string CollectionBytes(const TCollectionRecord& record)
{
    std::string bytes(kCollectionFileSize, '\0');
    auto put = [&](size_t offset, int16_t value) {
        const auto v = static_cast<uint16_t>(value);
        bytes[offset] = static_cast<char>(v & 0xFF);
        bytes[offset + 1] = static_cast<char>(v >> 8);
    };
    put(0, record.Count);
    for (size_t k = 0; k < record.Figures.size(); ++k)
        put(2 + 2 * k, record.Figures[k]);
    return bytes;
}

std::string CollectionFilePath()
{
    return win::GetWindowsDirectory() + "\\Zafi21.sam";
}

TCollectionLoadResult LoadCollectionFile(const std::string& path, int32_t figureCount, TCollectionRecord& record,
                                         std::string* keptAs)
{
    record = TCollectionRecord{};
    if (!win::FileExists(path))
        return TCollectionLoadResult::Missing;
    // A much larger file is no collection; what matters are its first bytes.
    int error = 0;
    std::optional<std::string> bytes = kernel::ReadWholeFile(path, 1 << 20, &error);
    // A file that exists but cannot be read is treated as damaged, with an empty record.
    TCollectionRead read = bytes ? ParseCollection(*bytes, figureCount) : TCollectionRead{{}, true};
    // Handed over even when damaged, so the caller gets the entries that could be kept.
    record = read.Record;
    if (!read.Damaged)
        return TCollectionLoadResult::Read;
    const std::string kept = FreeDamagedName(path);
    if (kept.empty() || !win::RenameFile(path, kept))
        return TCollectionLoadResult::DamagedNotKept;
    if (keptAs)
        *keptAs = kept;
    return TCollectionLoadResult::Damaged;
}

bool SaveCollectionFile(const std::string& path, const TCollectionRecord& record)
{
    return kernel::WriteFileAtomic(path, CollectionBytes(record));
}

} // namespace zafirel
