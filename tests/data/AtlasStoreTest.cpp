/*
 * Checks how the atlas files are found, opened and bounded. An index file has a short header with
 * a record count, then records of one size, then the blocks they point to; other files are loaded
 * whole. The first tests call the reading functions directly on scratch files. The AtlasStoreTest
 * ones fill the files map, call Open and then look at the global streams and counts, which the
 * fixture sets up before each test and closes after it. They also fix what a failed load leaves
 * behind.
 */
#include "data/AtlasFiles.h"
#include "data/AtlasStore.h"
#include "data/IndexFile.h"

#include "AtlasFixture.h"

#include "platform/vcl/Exceptions.h"

#include <gtest/gtest.h>

using namespace zafirel;
using storetest::Bytes;

namespace {

// Each Load writes the same scratch file anew and passes the same two pointers, so a test can also
// see how one load replaces the result of the one before.
class IndexFileTest : public ::testing::Test {
protected:
    TIndexLoad Load(const std::string& content, int32_t recordSize)
    {
        return LoadIndexFile(index, file, dir.Write("x.kda", content), recordSize);
    }
    // Declared first and so destroyed last: the streams below close their file before the
    // directory goes.
    TempDir dir;
    std::unique_ptr<vcl::TMemoryStream> index;
    std::unique_ptr<vcl::TFileStream> file;
};

} // namespace

TEST_F(IndexFileTest, ReadsTheIndexPart)
{
    // Record size from the file: W = 1 gives 8-byte records from offset 6.
    TIndexLoad load = Load(Bytes().U16(0).U16(2).U16(1).Fill(16, 0xAB).Fill(5, 0).Str(), -1);
    EXPECT_EQ(load.Count, 2);
    EXPECT_EQ(load.RecordSize, 8);
    ASSERT_TRUE(index && file);
    EXPECT_EQ(index->Size(), 16);
    EXPECT_EQ(IndexRecordCount(index.get(), 8), 2);

    // A given record size: the index starts at offset 4.
    load = Load(Bytes().U16(0).U16(3).Fill(18, 1).Str(), 6);
    EXPECT_EQ(load.Count, 3);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Size(), 18);
}

TEST_F(IndexFileTest, ACountRunningIntoTheBlocksEndsAtTheFirstBlock)
{
    // Two 8-byte records from offset 6, their blocks from 22; the count says
    // 100, which the file is long enough to hold.
    auto file = [](uint32_t firstOffset) {
        // The header takes 6 bytes and the two records 16, which gives the 22. The counted index
        // would end at 6 + 100 * 8 = 806, still within the 1022 bytes of the file, so the length
        // alone cannot expose the count.
        return Bytes().U16(0).U16(100).U16(1).U32(firstOffset).U32(4).U32(26).U32(4).Fill(1000, 0x55).Str();
    };
    struct Case {
        const char* name;
        uint32_t firstOffset;
        int16_t count;
    };
    // The limit is (first offset - 6) / 8, rounded down: 22 gives 2, 25 also gives 2 as the part
    // record is dropped, and 806 gives the full 100. An offset that lies before the index says
    // nothing about its end, so the count is kept.
    for (const Case c : {Case{"the first block right after two records", 22, 2},
                         Case{"a first block inside a record", 25, 2},
                         Case{"a first block behind the counted index", 806, 100},
                         Case{"a damaged first offset before the index part", 3, 100},
                         Case{"a first offset of 0", 0, 100}}) {
        const TIndexLoad load = Load(file(c.firstOffset), -1);
        EXPECT_EQ(load.Count, c.count) << c.name;
        ASSERT_TRUE(index) << c.name;
        // The stream itself is cut to the same length, so readers that count by its size stay
        // within the real records.
        EXPECT_EQ(IndexRecordCount(index.get(), 8), c.count) << c.name;
    }
}

TEST_F(IndexFileTest, BadFilesLeaveTheIndexEmpty)
{
    struct Case {
        const char* name;
        std::string content;
    };
    // With W = 3 a record has 16 bytes, so ten need 160 where only 16 follow. In the last case all
    // 40000 records of 4 bytes are present, and it is the count alone that makes the file
    // unusable.
    const Case cases[] = {
        {"empty file", ""},
        {"shorter than the header", Bytes().U16(0).U16(1).Str()},
        {"index part longer than the file", Bytes().U16(0).U16(10).U16(3).Fill(16, 0).Str()},
        {"count above 32767", Bytes().U16(0).U16(40000).U16(0).Fill(160000, 0).Str()},
    };
    for (const Case& c : cases) {
        const TIndexLoad load = Load(c.content, -1);
        EXPECT_EQ(load.Count, 0) << c.name;
        EXPECT_EQ(index, nullptr) << c.name;
        EXPECT_NE(file, nullptr) << c.name << ": the file stays open";
    }
    // file still holds the stream of the last case, so the null below shows that a missing file
    // clears it.
    const TIndexLoad missing = LoadIndexFile(index, file, dir / "none.kda", -1);
    EXPECT_EQ(missing.Count, 0);
    EXPECT_EQ(index, nullptr);
    EXPECT_EQ(file, nullptr);
}

TEST(IndexFile, BlocksOutsideTheFileAreNotRead)
{
    TempDir dir;
    vcl::TFileStream file(dir.Write("b", "0123456789"), vcl::fmOpenRead);
    // Offset 2 and size 8 end exactly at the tenth and last byte, which is allowed; from offset 3
    // the block would run one byte over.
    ASSERT_TRUE(ReadFileBlock(&file, 2, 8));
    EXPECT_EQ(ReadFileBlock(&file, 2, 8)->Size(), 8);
    EXPECT_FALSE(ReadFileBlock(&file, 3, 8));
    EXPECT_FALSE(ReadFileBlock(&file, -1, 2));
    EXPECT_FALSE(ReadFileBlock(&file, 2, -2));
    // An offset behind the end is refused even when no bytes are wanted.
    EXPECT_FALSE(ReadFileBlock(&file, 11, 0));
    // In 32 bits this sum would wrap round to -2 and seem to lie before the end of the file.
    EXPECT_FALSE(ReadFileBlock(&file, 0x7FFFFFFF, 0x7FFFFFFF));
    EXPECT_FALSE(ReadFileBlock(nullptr, 0, 1));
}

TEST(AtlasFiles, ProgramDirectoryFirstThenDataDirectory)
{
    TempDir dir;
    // The directories carry their own slash, because the expected names are made by simply joining
    // the two parts.
    const std::string exeDir = dir.MakeDirs("exe") + "/";
    const std::string cdDir = dir.MakeDirs("cd") + "/";
    dir.Write("cd/Zafi21.kda", "cd");
    EXPECT_EQ(FindDataFile("Zafi21.kda", exeDir, cdDir), cdDir + "Zafi21.kda");
    // Now both directories have the file, and the program's copy wins.
    dir.Write("exe/Zafi21.kda", "exe");
    EXPECT_EQ(FindDataFile("Zafi21.kda", exeDir, cdDir), exeDir + "Zafi21.kda");
    // Found nowhere: no name at all, never one of the working directory.
    EXPECT_EQ(FindDataFile("Zafi21.kdz", exeDir, cdDir), "");
    EXPECT_EQ(FindDataFile("Zafi21.kda", "", ""), "");

    EXPECT_TRUE(FileExistsOnReadyDrive(exeDir + "Zafi21.kda"));
    EXPECT_FALSE(FileExistsOnReadyDrive(""));
    // A bare name would depend on the working directory, so it is answered with false.
    EXPECT_FALSE(FileExistsOnReadyDrive("Zafi21.kda"));
    EXPECT_FALSE(FileExistsOnReadyDrive("\\\\nohost\\share\\Zafi21.kda"));
}

class AtlasStoreTest : public storetest::AtlasTest {};

TEST_F(AtlasStoreTest, OpensEveryFile)
{
    // Three figures without blocks still have their records, of 16, 12 and 6 bytes in the three
    // index files: hence 48, 36 and 18 below.
    files["kda"] = storetest::FigureFile({{}, {}, {}});
    files["kdc"] = storetest::ThumbFile({{}, {}, {}});
    files["kdu"] = storetest::LabelFile({{}, {}, {}});
    files["kdl"] = "legends";
    files["kds"] = "strip";
    files["kdw"] = "wind";
    Open();
    EXPECT_EQ(FigureCount, 3);
    ASSERT_TRUE(FigureIndex && FigureFile && ThumbIndex && ThumbFile && LabelIndex && LabelFile && LabelRecord);
    EXPECT_EQ(FigureIndex->Size(), 48);
    EXPECT_EQ(ThumbIndex->Size(), 36);
    EXPECT_EQ(LabelIndex->Size(), 18);
    EXPECT_EQ(LegendTexts->Size(), 7);
    // The table file was not listed, so Open wrote it empty. An empty file still gives a stream.
    EXPECT_EQ(TableTexts->Size(), 0);
    EXPECT_EQ(SectionLines->Size(), 5);
    ASSERT_TRUE(WindroseData);
    EXPECT_EQ(WindroseData->Size(), 4);

    // The fixture closes the store once more at the end, so closing has to work on a store that is
    // already closed.
    CloseAtlasData();
    EXPECT_FALSE(FigureIndex || FigureFile || LegendTexts || WindroseData || LabelRecord);
    EXPECT_EQ(FigureCount, 0);
}

TEST_F(AtlasStoreTest, EachFileKeepsItsOwnCount)
{
    // No label file, and a thumbnail file with fewer figures: the figures
    // stay, and each reader is bounded by its own index.
    files["kda"] = storetest::FigureFile({{}, {}, {}, {}});
    files["kdc"] = storetest::ThumbFile({{}, {}});
    Open();
    // The figure count comes from the figure file alone and is not lowered to the two thumbnails.
    EXPECT_EQ(FigureCount, 4);
    EXPECT_EQ(ThumbIndexCount(), 2);
    EXPECT_EQ(LabelIndex, nullptr);
    EXPECT_EQ(WindroseData, nullptr);
}

TEST_F(AtlasStoreTest, RecordsOfAnotherSizeAreNoIndex)
{
    std::string figures = storetest::FigureFile({{}, {}});
    // Byte 4 is the low byte of W, after two 16-bit values. Figure records have 16 bytes, so the
    // index is dropped while the file stays open.
    figures[4] = 2; // W = 2: 12-byte records
    files["kda"] = figures;
    Open();
    EXPECT_EQ(FigureIndex, nullptr);
    EXPECT_NE(FigureFile, nullptr);
}

TEST_F(AtlasStoreTest, MissingWholeFileIsPassedOn)
{
    files["kda"] = storetest::FigureFile({{}});
    Open();
    // Open writes an empty file for each whole file not listed, so one can be missing only if it
    // is deleted afterwards and the store opened again.
    std::remove(PathOf("kds").c_str());
    InitAtlasData();
    EXPECT_THROW(OpenAtlasData(Names()), vcl::EFOpenError);
    EXPECT_NE(FigureIndex, nullptr) << "the files before it stay loaded";
    EXPECT_EQ(SectionLines->Size(), 0) << "the new, empty stream stays";
}

TEST_F(AtlasStoreTest, FailedLanguageSwitchKeepsTheLanguage)
{
    files["kdu"] = storetest::LabelFile({{}});
    files["kdl"] = "German legends";
    files["kdt"] = "German tables";
    Open();
    const std::string englishLabels = dir_.Write("EL/Zafi21.kdu", storetest::LabelFile({{}, {}}));
    const std::string englishLegends = dir_.Write("EL/Zafi21.kdl", "English legends");
    // The tables are not written yet, so the switch fails on them although the other two files are
    // good. All three must stay German: 14 and 13 are the lengths of the German texts, and the one
    // label record belongs to the German file.
    EXPECT_ANY_THROW(LoadLanguageFiles(englishLegends, englishLabels, dir_ / "EL/Zafi21.kdt"));
    EXPECT_EQ(LegendTexts->Size(), 14);
    EXPECT_EQ(TableTexts->Size(), 13);
    EXPECT_EQ(LabelIndexCount(), 1);

    const std::string englishTables = dir_.Write("EL/Zafi21.kdt", "English");
    LoadLanguageFiles(englishLegends, englishLabels, englishTables);
    EXPECT_EQ(LegendTexts->Size(), 15);
    EXPECT_EQ(TableTexts->Size(), 7);
    EXPECT_EQ(LabelIndexCount(), 2);
}
