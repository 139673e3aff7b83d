/*
 * Decodes the contents picture with its regions and the chapter index, both built on a length word
 * at offset 2 and the block behind it. LengthBlock cuts that block to the bytes present, and the
 * parsers walk it record by record; one that does not fit ends the walk and keeps what was read
 * before. The results own their data, so the input bytes are not needed afterwards.
 */
#include "pages/ContentsFiles.h"

#include "data/ByteView.h"

#include <algorithm>
#include <cstdlib>

namespace zafirel {

namespace {

constexpr int64_t kBlockStart = 6;
constexpr int64_t kRecordsStart = 2;
constexpr int64_t kRegionHeaderSize = 12;
constexpr int64_t kPointSize = 4;
constexpr int64_t kPictureWidthAt = 18;
constexpr int64_t kPictureHeightAt = 22;
constexpr int64_t kPictureHeaderSize = 26;

// The block of a length word at offset: its bytes, cut at the end of the
// file; the offset just after it (as the length says) in next.
ByteView LengthBlock(const ByteView& file, int64_t at, int64_t& next)
{
    // An unreadable length counts as 0 and gives an empty block. The next offset is not cut to the
    // file, so it can lie past the end; 64 bits keep the sum from overflowing.
    const uint32_t length = file.U32(at).value_or(0);
    next = at + 4 + static_cast<int64_t>(length);
    const ByteView from = file.From(at + 4);
    return ByteView(from.Data(), std::min<size_t>(from.Size(), length));
}

int32_t PictureSide(int32_t value)
{
    // Widened first, because the magnitude of the smallest 32-bit value does not fit in 32 bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    return static_cast<int32_t>(std::min<int64_t>(magnitude, kMaxContentsPictureSide));
}

} // namespace

TContentsFileData ParseContentsFile(std::span<const uint8_t> bytes)
{
    TContentsFileData data;
    const ByteView file(bytes);
    int64_t pictureAt = 0;
    const ByteView block = LengthBlock(file, 2, pictureAt);

    int64_t p = kRecordsStart;
    for (int16_t k = 1; k <= kMainChapterCount && p < static_cast<int64_t>(block.Size()); ++k) {
        const std::optional<int16_t> region = block.I16(p);
        const std::optional<int16_t> count = block.I16(p + 2);
        // The points must fit before the record is used: with a count of 3 they take 12 bytes
        // after the 12 of the header, and the next record begins at p + 24.
        if (!region || !count || *count < 0 || !block.Has(p + kRegionHeaderSize, kPointSize * *count))
            break;
        const int64_t points = p + kRegionHeaderSize;
        // Non-empty Points marks a slot as taken, so the first record with points for a region
        // number stays.
        if (*region >= 1 && *region <= kMainChapterCount && data.Regions[*region - 1].Points.empty()) {
            TContentsRegionRecord& slot = data.Regions[*region - 1];
            slot.Chapter = k;
            slot.HintX = *block.I16(p + 4);
            slot.HintY = *block.I16(p + 6);
            slot.Reserved[0] = *block.I16(p + 8);
            slot.Reserved[1] = *block.I16(p + 10);
            slot.Points.reserve(static_cast<size_t>(*count));
            for (int i = 0; i < *count; ++i)
                slot.Points.push_back({*block.I16(points + kPointSize * i), *block.I16(points + kPointSize * i + 2)});
        }
        p = points + kPointSize * *count;
    }

    if (pictureAt > static_cast<int64_t>(file.Size()))
        return data;
    const std::optional<uint32_t> length = file.U32(pictureAt);
    // 26 bytes reach just past the height field at 22, so both sides can be read below without a
    // test.
    if (!length || *length < kPictureHeaderSize || !file.Has(pictureAt + 4, *length))
        return data;
    const std::span<const uint8_t> picture = file.Bytes(pictureAt + 4, *length);
    data.Picture.assign(picture.begin(), picture.end());
    const ByteView header(picture);
    data.PictureWidth = PictureSide(*header.I32(kPictureWidthAt));
    data.PictureHeight = PictureSide(*header.I32(kPictureHeightAt));
    return data;
}

TSubChapterInfo TSubChapterInfo::FromValue(uint32_t value)
{
    // For example, 0x02050010 gives first figure 16, 5 figures and last column 2.
    return {static_cast<uint16_t>(value & 0xFFFF), static_cast<uint8_t>((value >> 16) & 0xFF),
            static_cast<uint8_t>(value >> 24)};
}

TChapterIndexData ParseChapterIndex(std::span<const uint8_t> bytes)
{
    TChapterIndexData data;
    const ByteView file(bytes);
    int64_t end = 0;
    const ByteView block = LengthBlock(file, 2, end);
    int64_t p = 0;
    int c = 0;
    while (p < static_cast<int64_t>(block.Size())) {
        const std::optional<int32_t> value = block.I32(p);
        const std::optional<uint8_t> length = block.U8(p + 4);
        if (!value || !length || !block.Has(p + 5, *length))
            break;
        const std::span<const uint8_t> name = block.Bytes(p + 5, *length);
        std::string title(name.begin(), name.end());
        // Value 4 bytes, name length 1, then the name: a name of 7 bytes moves p by 12.
        p += 5 + *length;
        // A value of 0 marks a heading; any other belongs to the latest heading.
        if (*value == 0) {
            // A twelfth heading leaves the loop before anything is stored, so HeadingCount stays
            // at 11.
            if (++c > kMainChapterCount)
                break;
            data.Titles[c - 1] = std::move(title);
            data.HeadingCount = c;
        } else if (c > 0) {
            data.SubChapters[c - 1].push_back({std::move(title), TSubChapterInfo::FromValue(static_cast<uint32_t>(*value))});
        }
    }
    return data;
}

void ReplaceChapterTitles(TChapterIndexData& index, const TChapterIndexData& other)
{
    for (int c = 0; c < other.HeadingCount; ++c) {
        index.Titles[c] = other.Titles[c];
        std::vector<TSubChapter>& mine = index.SubChapters[c];
        const std::vector<TSubChapter>& theirs = other.SubChapters[c];
        for (size_t j = 0; j < std::min(mine.size(), theirs.size()); ++j)
            mine[j].Title = theirs[j].Title;
    }
}

} // namespace zafirel
