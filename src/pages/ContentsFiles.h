#pragma once
// The two files of the contents page, read from their bytes: the contents
// picture with its chapter regions (Zafi21.kdh) and the chapter index with
// the main chapters' titles and their sub-chapters (Zafi21.kdi). Every read
// stays inside the bytes given; what cannot be read is left out.

#include "platform/user/UserTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zafirel {

inline constexpr int kMainChapterCount = 11;

// One region record of the contents picture, in the slot of its region
// number. Points is empty for a slot no record filled.
struct TContentsRegionRecord {
    int16_t Chapter = 0; // the record's place in the block, 1 .. 11
    int16_t HintX = 0;
    int16_t HintY = 0;
    int16_t Reserved[2] = {0, 0};
    std::vector<win::POINT> Points;
};

struct TContentsFileData {
    std::array<TContentsRegionRecord, kMainChapterCount> Regions; // slot r - 1 for region number r
    std::vector<uint8_t> Picture; // a bitmap file; empty when it could not be read
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
};

// The largest contents picture the page is sized for, each way.
inline constexpr int32_t kMaxContentsPictureSide = 4096;

// A record whose region number lies outside 1 .. 11, or that repeats one
// already read, is skipped (it still counts as a chapter's place); a point
// count that is negative or runs past the block ends the regions. A
// picture block that does not lie wholly in the file, or is too short for
// a bitmap header, gives no picture; its size is held to 0 ..
// kMaxContentsPictureSide (a negative height counts as its magnitude).
TContentsFileData ParseContentsFile(std::span<const uint8_t> file);

// The packed value of a sub-chapter record.
struct TSubChapterInfo {
    uint16_t FirstFigure = 0; // 0-based
    uint8_t FigureCount = 0;
    uint8_t LastColumn = 0;   // the thumbnail column selected last

    static TSubChapterInfo FromValue(uint32_t value);
};

struct TSubChapter {
    std::string Title;
    TSubChapterInfo Info;
};

struct TChapterIndexData {
    // The main chapters' titles; those the file does not give stay empty.
    std::array<std::string, kMainChapterCount> Titles;
    int HeadingCount = 0;
    std::array<std::vector<TSubChapter>, kMainChapterCount> SubChapters;
};

// Reading ends at the end of the block (held to the file), at a record that
// runs past it, and at a twelfth heading; sub-chapter records before the
// first heading are skipped.
TChapterIndexData ParseChapterIndex(std::span<const uint8_t> file);

// The titles of another language's chapter index put in place by position:
// the i-th heading's title for main chapter i, the j-th sub-chapter's for
// row j of its chapter. What the other file lacks keeps its old title, what
// it has beyond the loaded lists is left out; the sub-chapters' figures and
// remembered columns stay.
void ReplaceChapterTitles(TChapterIndexData& index, const TChapterIndexData& other);

} // namespace zafirel
