/*
 * Loads the index part of an atlas file into memory and later fetches single data blocks from the
 * file, which stays open. LoadIndexFile replaces both streams and has ReadIndexPart check the
 * header against the file's size, read the records and cut off those that would overlap the first
 * block. ReadFileBlock needs the file stream this leaves behind, IndexRecordCount the index
 * stream. Exceptions raised while opening or reading are caught here and become an empty result or
 * a null block.
 */
#include "data/IndexFile.h"

#include "data/ByteView.h"

#include <array>
#include <optional>

namespace zafirel {

namespace {

// The blocks follow the index part. A first block that begins inside it
// shows a damaged count, which would take block bytes for records: the
// index then ends where that block begins. A first offset before the index
// part is a damaged record, not a count, and changes nothing.
int64_t WholeRecordsBeforeFirstBlock(vcl::TMemoryStream& index, int64_t headerSize, int32_t recordSize,
                                     int64_t records)
{
    const std::optional<uint32_t> first = ViewOf(index).U32(0);
    if (!first || *first < headerSize || *first >= headerSize + records * recordSize)
        return records;
    // With a 4-byte header, 16-byte records, a count of 10 and a first block at 100, the index
    // would reach 164. It keeps (100 - 4) / 16 = 6 records.
    const int64_t kept = (*first - headerSize) / recordSize;
    index.SetSize(kept * recordSize);
    index.SetPosition(0);
    return kept;
}

// Reads the index part; false when the file does not hold it.
bool ReadIndexPart(vcl::TFileStream& file, vcl::TMemoryStream& index, int32_t& recordSize, int16_t& count)
{
    const int64_t fileSize = file.Size();
    const int64_t headerSize = recordSize < 0 ? 6 : 4;
    std::array<uint8_t, 6> header{};
    file.SetPosition(0);
    if (fileSize < headerSize || file.Read(header.data(), static_cast<int32_t>(headerSize)) != headerSize)
        return false;
    const ByteView bytes(header.data(), static_cast<size_t>(headerSize));
    const uint16_t records = *bytes.U16(2);
    // The caller's negative size is replaced through the reference, so LoadIndexFile can report
    // the real one: a word of 3 gives 16 bytes.
    if (recordSize < 0)
        recordSize = (*bytes.U16(4) + 1) * 4;
    if (records > kMaxIndexCount || recordSize <= 0)
        return false;
    const int64_t size = int64_t{records} * recordSize;
    // Tested before SetSize, so a damaged count cannot ask for more memory than the file has
    // bytes.
    if (size > fileSize - headerSize)
        return false;
    index.SetSize(size);
    index.SetPosition(0);
    if (size > 0 && file.Read(index.Memory(), static_cast<int32_t>(size)) != size)
        return false;
    count = static_cast<int16_t>(WholeRecordsBeforeFirstBlock(index, headerSize, recordSize, records));
    return true;
}

} // namespace

TIndexLoad LoadIndexFile(std::unique_ptr<vcl::TMemoryStream>& index, std::unique_ptr<vcl::TFileStream>& file,
                         const std::string& name, int32_t recordSize)
{
    index.reset();
    file.reset();
    TIndexLoad result;
    try {
        index = std::make_unique<vcl::TMemoryStream>();
        file = std::make_unique<vcl::TFileStream>(name, vcl::fmOpenRead | vcl::fmShareDenyWrite);
    } catch (...) {
        index.reset();
        file.reset();
        return result;
    }
    try {
        int16_t count = 0;
        if (ReadIndexPart(*file, *index, recordSize, count)) {
            result.Count = count;
            result.RecordSize = recordSize;
            return result;
        }
    } catch (...) {
    }
    index.reset();
    return result;
}

int32_t IndexRecordCount(const vcl::TMemoryStream* index, int32_t recordSize)
{
    if (!index || recordSize <= 0)
        return 0;
    return static_cast<int32_t>(ViewOf(*index).Size() / static_cast<size_t>(recordSize));
}

std::unique_ptr<vcl::TMemoryStream> ReadFileBlock(vcl::TFileStream* file, int64_t position, int64_t count)
{
    if (!file || position < 0 || count < 0 || count > kMaxBlockSize)
        return nullptr;
    try {
        const int64_t fileSize = file->Size();
        // The position is tested first, so the subtraction cannot go negative, and comparing this
        // way avoids adding two large numbers.
        if (position > fileSize || count > fileSize - position)
            return nullptr;
        auto block = std::make_unique<vcl::TMemoryStream>();
        block->SetSizeUnfilled(count);
        file->SetPosition(position);
        // A short read drops the whole block, so no caller sees the bytes that SetSizeUnfilled
        // left unset.
        if (count > 0 && file->Read(block->Memory(), static_cast<int32_t>(count)) != count)
            return nullptr;
        block->SetPosition(0);
        return block;
    } catch (...) {
        return nullptr;
    }
}

} // namespace zafirel
