// The contents and chapter files read from their bytes: regions in the
// slots of their numbers, damaged records and blocks left out, the chapter
// index's headings and sub-chapters, and another language's titles put in
// place by position.

#include "data/StoreFixture.h"

#include "pages/ContentsFiles.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

using storetest::Bytes;

// Number picks the slot. The record's place in the file is what the parser gives back as Chapter,
// so the two may differ.
struct TRegion {
    int16_t Number;
    std::vector<win::POINT> Points;
    int16_t HintX = 7;
    int16_t HintY = 9;
};

// Two lead bytes, then for each region a header of six 16-bit words and 4 bytes a point. A record
// with kSquare takes 12 + 16 = 28 bytes, which the tests count on when they patch a field by its
// offset.
Bytes RegionBlock(const std::vector<TRegion>& regions)
{
    Bytes b;
    b.U16(0);
    for (const TRegion& r : regions) {
        b.I16(r.Number).I16(static_cast<int16_t>(r.Points.size())).I16(r.HintX).I16(r.HintY).I16(1).I16(2);
        for (const win::POINT& p : r.Points)
            b.I16(static_cast<int16_t>(p.x)).I16(static_cast<int16_t>(p.y));
    }
    return b;
}

// A bitmap file header long enough for its size fields.
Bytes Picture(int32_t width, int32_t height)
{
    Bytes b;
    // The signature and 16 filling bytes put the width at offset 18 and the height at 22, as in a
    // BMP file. The last 8 bring the block to 34 bytes.
    b.Text("BM").Fill(16, 0).I32(width).I32(height).Fill(8, 0);
    return b;
}

std::vector<uint8_t> ContentsFile(const Bytes& regions, const Bytes& picture)
{
    Bytes f;
    // Each block has its byte count in front, so the picture is found by the size of the region
    // block and damage inside the records leaves it reachable.
    f.U16(0).U32(static_cast<uint32_t>(regions.Size())).Append(regions.Data());
    f.U32(static_cast<uint32_t>(picture.Size())).Append(picture.Data());
    return f.Data();
}

const std::vector<win::POINT> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(ContentsFilesTest, RegionsGoToTheSlotsOfTheirNumbersAndCountTheirPlace)
{
    // The record numbered 2 comes first, so index 1 gets Chapter 1 and index 0 gets Chapter 2. No
    // record has number 3, and Chapter 0 marks that slot as empty.
    const TContentsFileData data =
        ParseContentsFile(ContentsFile(RegionBlock({{2, kSquare, 40, 50}, {1, {{1, 2}, {3, 4}, {5, 6}}}}), Picture(210, -402)));
    EXPECT_EQ(data.Regions[1].Chapter, 1);
    EXPECT_EQ(data.Regions[1].HintX, 40);
    EXPECT_EQ(data.Regions[1].HintY, 50);
    EXPECT_EQ(data.Regions[1].Points.size(), 4u);
    EXPECT_EQ(data.Regions[0].Chapter, 2);
    EXPECT_EQ(data.Regions[0].Points[2].x, 5);
    EXPECT_EQ(data.Regions[0].Reserved[1], 2);
    EXPECT_EQ(data.Regions[2].Chapter, 0);
    EXPECT_EQ(data.PictureWidth, 210);
    EXPECT_EQ(data.PictureHeight, 402) << "a bottom-up height counts by its size";
    EXPECT_EQ(data.Picture.size(), 34u);
}

TEST(ContentsFilesTest, DamagedRegionRecordsAreLeftOut)
{
    struct Case {
        const char* what;
        std::vector<TRegion> regions;
        std::vector<int16_t> chapters; // the Chapter of slots 1 .. 3
    };
    // Records left out still count: with the numbers 0, 12, 3 the third is stored as Chapter 3. In
    // the last case eleven records numbered 12 use up the places, so the good one behind them is
    // not reached.
    const Case cases[] = {
        {"a number outside 1 .. 11 still takes its place", {{0, kSquare}, {12, kSquare}, {3, kSquare}}, {0, 0, 3}},
        {"a number read before keeps its first record", {{1, kSquare}, {1, kSquare}, {2, kSquare}}, {1, 3, 0}},
        {"a negative point count ends the regions", {{1, kSquare}, {2, std::vector<win::POINT>{}}}, {1, 0, 0}},
        {"records past the eleventh are not read",
         {{12, kSquare}, {12, kSquare}, {12, kSquare}, {12, kSquare}, {12, kSquare}, {12, kSquare}, {12, kSquare},
          {12, kSquare}, {12, kSquare}, {12, kSquare}, {12, kSquare}, {1, kSquare}},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Bytes block = RegionBlock(c.regions);
        // RegionBlock takes the count from the vector and can't write a negative one, so the bytes
        // are patched: 2 lead bytes, 28 for the first record and 2 for the second's number give
        // offset 32. 0x8000 reads as -32768.
        if (std::string(c.what).starts_with("a negative"))
            block.PatchU16(2 + 12 + 4 * 4 + 2, 0x8000);
        const TContentsFileData data = ParseContentsFile(ContentsFile(block, Picture(5, 5)));
        for (size_t slot = 0; slot < c.chapters.size(); ++slot)
            EXPECT_EQ(data.Regions[slot].Chapter, c.chapters[slot]) << c.what << ", slot " << slot + 1;
    }

    // A point count running past the block ends it; the picture after it is still read.
    Bytes block = RegionBlock({{1, kSquare}, {2, kSquare}});
    // Offset 32 again: 50 points would need 200 bytes where 16 are left.
    block.PatchU16(2 + 12 + 16 + 2, 50);
    const TContentsFileData data = ParseContentsFile(ContentsFile(block, Picture(5, 6)));
    EXPECT_EQ(data.Regions[0].Chapter, 1);
    EXPECT_EQ(data.Regions[1].Chapter, 0);
    EXPECT_EQ(data.PictureHeight, 6);
}

TEST(ContentsFilesTest, APictureBlockNotWhollyInTheFileOrTooShortGivesNoPicture)
{
    const Bytes regions = RegionBlock({{1, kSquare}});
    std::vector<uint8_t> cut = ContentsFile(regions, Picture(5, 5));
    // The picture's size still says 34 bytes, but only 33 are there.
    cut.pop_back();
    EXPECT_TRUE(ParseContentsFile(cut).Picture.empty());
    Bytes shortPicture;
    // These 22 bytes end just where the height would start.
    shortPicture.Text("BM").Fill(20, 0);
    EXPECT_TRUE(ParseContentsFile(ContentsFile(regions, shortPicture)).Picture.empty());
    // INT32_MIN has no positive counterpart in 32 bits, so it tests the change of sign as well as
    // the limit.
    const TContentsFileData huge = ParseContentsFile(ContentsFile(regions, Picture(100000, INT32_MIN)));
    EXPECT_EQ(huge.PictureWidth, kMaxContentsPictureSide);
    EXPECT_EQ(huge.PictureHeight, kMaxContentsPictureSide);

    // A region block longer than the file: the regions in it, no picture.
    Bytes f;
    f.U16(0).U32(100000).Append(regions.Data());
    const TContentsFileData longBlock = ParseContentsFile(f.Data());
    EXPECT_EQ(longBlock.Regions[0].Chapter, 1);
    EXPECT_TRUE(longBlock.Picture.empty());
    EXPECT_EQ(ParseContentsFile({}).Regions[0].Chapter, 0);
}

// A value of 0 makes the record a heading, another value a sub-chapter of the heading before it.
Bytes ChapterRecord(int32_t value, const std::string& name)
{
    Bytes b;
    b.I32(value).ShortText(name);
    return b;
}

std::vector<uint8_t> ChapterFile(const std::vector<Bytes>& records)
{
    Bytes block;
    for (const Bytes& r : records)
        block.Append(r.Data());
    Bytes f;
    f.U16(0).U32(static_cast<uint32_t>(block.Size())).Append(block.Data());
    return f.Data();
}

// The first figure fills the low 16 bits, the count the next 8 and the column the top 8: Sub(0, 3,
// 2) is 0x02030000.
uint32_t Sub(uint16_t first, uint8_t count, uint8_t column)
{
    return first | (uint32_t{count} << 16) | (uint32_t{column} << 24);
}

TEST(ContentsFilesTest, TheChapterIndexHoldsHeadingsAndTheirSubChapters)
{
    // Sub(0xFFFF, 255, 255) sets every bit and is -1 as a signed value. It must still be read as a
    // sub-chapter, so only 0 may mean a heading.
    const TChapterIndexData index = ParseChapterIndex(ChapterFile({
        ChapterRecord(static_cast<int32_t>(Sub(3, 1, 0)), "before any heading"),
        ChapterRecord(0, "Kopf"),
        ChapterRecord(static_cast<int32_t>(Sub(0, 3, 2)), "Schädel"),
        ChapterRecord(static_cast<int32_t>(Sub(0xFFFF, 255, 255)), "Hals"),
        ChapterRecord(0, "Rumpf"),
    }));
    EXPECT_EQ(index.HeadingCount, 2);
    EXPECT_EQ(index.Titles[0], "Kopf");
    EXPECT_EQ(index.Titles[1], "Rumpf");
    EXPECT_EQ(index.Titles[2], "") << "a chapter the file does not give";
    ASSERT_EQ(index.SubChapters[0].size(), 2u) << "the record before the first heading is left out";
    EXPECT_EQ(index.SubChapters[0][0].Title, "Schädel");
    EXPECT_EQ(index.SubChapters[0][0].Info.FigureCount, 3);
    EXPECT_EQ(index.SubChapters[0][0].Info.LastColumn, 2);
    EXPECT_EQ(index.SubChapters[0][1].Info.FirstFigure, 0xFFFF);
    EXPECT_TRUE(index.SubChapters[1].empty());
}

TEST(ContentsFilesTest, ReadingTheChapterIndexEndsAtATwelfthHeadingAndAtACutRecord)
{
    std::vector<Bytes> records;
    // If the twelfth heading were only skipped, its "S" would land under the eleventh, which would
    // then have two sub-chapters.
    for (int c = 1; c <= 12; ++c) {
        records.push_back(ChapterRecord(0, "H" + std::to_string(c)));
        records.push_back(ChapterRecord(static_cast<int32_t>(Sub(static_cast<uint16_t>(c), 1, 0)), "S"));
    }
    const TChapterIndexData twelve = ParseChapterIndex(ChapterFile(records));
    EXPECT_EQ(twelve.HeadingCount, kMainChapterCount);
    EXPECT_EQ(twelve.Titles[10], "H11");
    EXPECT_EQ(twelve.SubChapters[10].size(), 1u);

    std::vector<uint8_t> cut = ChapterFile({ChapterRecord(0, "Kopf"), ChapterRecord(static_cast<int32_t>(Sub(0, 1, 0)), "Schädel")});
    // The last title loses a byte while the block's size stays as it was, so only that record is
    // dropped.
    cut.pop_back();
    const TChapterIndexData partial = ParseChapterIndex(cut);
    EXPECT_EQ(partial.HeadingCount, 1);
    EXPECT_TRUE(partial.SubChapters[0].empty());
}

TEST(ContentsFilesTest, AnotherLanguagesTitlesReplaceByPositionAndKeepTheFigures)
{
    TChapterIndexData index = ParseChapterIndex(ChapterFile({
        ChapterRecord(0, "Kopf"),
        ChapterRecord(static_cast<int32_t>(Sub(0, 3, 0)), "Schädel"),
        ChapterRecord(static_cast<int32_t>(Sub(3, 2, 0)), "Gesicht"),
        ChapterRecord(0, "Hals"),
    }));
    // The file gave column 0; a 2 after the replacement shows that the remembered column was not
    // overwritten.
    index.SubChapters[0][0].Info.LastColumn = 2;
    // The 9s differ from the loaded figures, so a copied value would show up below.
    ReplaceChapterTitles(index, ParseChapterIndex(ChapterFile({
                                    ChapterRecord(0, "Head"),
                                    ChapterRecord(static_cast<int32_t>(Sub(9, 9, 9)), "Skull"),
                                    ChapterRecord(0, "Neck"),
                                    ChapterRecord(static_cast<int32_t>(Sub(9, 9, 9)), "beyond the loaded list"),
                                })));
    EXPECT_EQ(index.Titles[0], "Head");
    EXPECT_EQ(index.Titles[1], "Neck");
    EXPECT_EQ(index.SubChapters[0][0].Title, "Skull");
    EXPECT_EQ(index.SubChapters[0][0].Info.FirstFigure, 0);
    EXPECT_EQ(index.SubChapters[0][0].Info.LastColumn, 2);
    EXPECT_EQ(index.SubChapters[0][1].Title, "Gesicht") << "what the other file lacks keeps its title";
    EXPECT_TRUE(index.SubChapters[1].empty());
}

} // namespace
} // namespace zafirel
