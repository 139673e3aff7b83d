#pragma once
// The index-file container of the three large atlas files (figures,
// thumbnails, labels): a count, an optional record-size word, one record
// per figure, then the data blocks the records point to. The index part is
// held in memory; the file stays open for its blocks.

#include "platform/vcl/FileStream.h"
#include "platform/vcl/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zafirel {

struct TIndexLoad {
    int16_t Count = 0;      // records in the index part; 0 after a failure
    int32_t RecordSize = 0; // as given, or as the file gives it
};

// Largest count a file may give: figure numbers are 16-bit.
inline constexpr int32_t kMaxIndexCount = 32767;

// Opens the file and reads its index part. recordSize -1 takes the size
// from the file ((W + 1) x 4, W at offset 4; the index then starts at 6),
// else the index starts at 4. A missing file leaves both streams empty; a
// short or damaged one (too short for its header, a count above 32767, an
// index part longer than the file) leaves the file open and the index empty.
// A count whose index part would run into the first record's block is cut to
// the records before that block. Never throws.
TIndexLoad LoadIndexFile(std::unique_ptr<vcl::TMemoryStream>& index, std::unique_ptr<vcl::TFileStream>& file,
                         const std::string& name, int32_t recordSize);

// Whole records of recordSize in the index; 0 without one.
int32_t IndexRecordCount(const vcl::TMemoryStream* index, int32_t recordSize);

// Largest block read from an atlas file into memory.
inline constexpr int64_t kMaxBlockSize = int64_t{1} << 28;

// The count bytes at position of the file, or none when they do not all lie
// inside it (or exceed kMaxBlockSize, or cannot be read).
std::unique_ptr<vcl::TMemoryStream> ReadFileBlock(vcl::TFileStream* file, int64_t position, int64_t count);

} // namespace zafirel
