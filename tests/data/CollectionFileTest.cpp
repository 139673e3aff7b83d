// The collection file: its bytes, damaged files and saves a crash cannot
// half-do.

#include "data/CollectionFile.h"

#include "platform/kernel/FileSystem.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace zafirel {
namespace {

// Valid figures run from 0 to 35: the cases below accept 35 and reject 36.
constexpr int32_t kFigures = 36;

// Low byte first, and negative values as two's complement: 1401 (0x0579) gives 79 05, and -1 gives
// FF FF.
std::string Le16(int value)
{
    const auto v = static_cast<uint16_t>(value);
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// A file of `count` and the figures, padded to the full size unless cut.
std::string FileOf(int count, const std::vector<int>& figures, size_t cutAt = kCollectionFileSize)
{
    std::string bytes = Le16(count);
    for (int f : figures)
        bytes += Le16(f);
    // The count is written as given and need not match the figures, which is how the damaged cases
    // are made. Padding comes before the cut, so cutAt 6 leaves the count and two figures.
    bytes.resize(kCollectionFileSize, '\0');
    return bytes.substr(0, cutAt);
}

// Takes the entries the count covers and no more, so Count must not exceed the size of Figures.
std::vector<int> Shown(const TCollectionRecord& record)
{
    return {record.Figures.begin(), record.Figures.begin() + record.Count};
}

TEST(CollectionFile, ReadsWhatIsSoundAndTellsDamage)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> expected;
        bool damaged;
    };
    // A count of 3 needs 2 + 3 * 2 = 8 bytes. With 6 there, two figures are read and the file is
    // damaged, while a count of 2 fits exactly. A figure left out closes the gap: 4, 36, 8 becomes
    // 4, 8. A count out of range yields no figures at all. A file too short to hold the count is
    // an empty collection, not a damaged one.
    const Case cases[] = {
        {"empty collection", FileOf(0, {}), {}, false},
        {"three figures", FileOf(3, {5, 0, 35}), {5, 0, 35}, false},
        {"entries behind the count are ignored", FileOf(1, {7, 8, 9}), {7}, false},
        {"a short file whose entries all lie in it", FileOf(2, {4, 6}, 6), {4, 6}, false},
        {"no bytes at all", "", {}, false},
        {"entries running past the end", FileOf(3, {4, 6, 8}, 6), {4, 6}, true},
        {"a figure outside the atlas is left out", FileOf(3, {4, 36, 8}), {4, 8}, true},
        {"a negative figure is left out", FileOf(2, {-1, 2}), {2}, true},
        {"a count above 1,400", FileOf(1401, {1, 2}), {}, true},
        {"a negative count", FileOf(-3, {1, 2}), {}, true},
        {"a full collection", FileOf(1400, std::vector<int>(1400, 3)), std::vector<int>(1400, 3), false},
        {"one byte", std::string(1, '\x02'), {}, false},
    };
    for (const Case& c : cases) {
        const TCollectionRead read = ParseCollection(c.bytes, kFigures);
        EXPECT_EQ(Shown(read.Record), c.expected) << c.what;
        EXPECT_EQ(read.Damaged, c.damaged) << c.what;
    }
}

TEST(CollectionFile, KeepsTheEntriesBehindTheCountWhenWritten)
{
    const std::string bytes = FileOf(1, {7, 8, 9});
    const TCollectionRead read = ParseCollection(bytes, kFigures);
    // The bytes match in full, so 8 and 9 survive although the count is 1.
    EXPECT_EQ(CollectionBytes(read.Record), bytes);
    TCollectionRecord record;
    record.Count = 2;
    // Neither value is a figure of the atlas. Writing does not check them, as reading does: they
    // come out as FE FF and 34 12.
    record.Figures[0] = -2;
    record.Figures[1] = 0x1234;
    const std::string written = CollectionBytes(record);
    ASSERT_EQ(written.size(), kCollectionFileSize);
    EXPECT_EQ(written.substr(0, 6), Le16(2) + Le16(-2) + Le16(0x1234));
}

class CollectionFileOnDisk : public ::testing::Test {
protected:
    // The functions under test take a Windows path, while the test itself reads and writes the
    // same file through dir_.
    std::string Path() const { return kernel::ToWindowsPath(dir_ / "Zafi21.sam"); }
    TempDir dir_;
};

TEST_F(CollectionFileOnDisk, SavesAndReadsBack)
{
    TCollectionRecord record;
    // A missing file has a result of its own, apart from damage, and leaves the record empty.
    EXPECT_EQ(LoadCollectionFile(Path(), kFigures, record), TCollectionLoadResult::Missing);
    EXPECT_EQ(record.Count, 0);
    record.Count = 2;
    record.Figures[0] = 9;
    record.Figures[1] = 3;
    ASSERT_TRUE(SaveCollectionFile(Path(), record));
    EXPECT_EQ(ReadText(dir_ / "Zafi21.sam").size(), kCollectionFileSize);
    TCollectionRecord back;
    EXPECT_EQ(LoadCollectionFile(Path(), kFigures, back), TCollectionLoadResult::Read);
    EXPECT_EQ(Shown(back), (std::vector<int>{9, 3}));
}

TEST_F(CollectionFileOnDisk, KeepsADamagedFileUnderItsOwnNameBeforeAnythingIsWritten)
{
    const std::string damaged = FileOf(2, {4, 99});
    // The second round meets the name kept in the first, so it has to move on to "-2".
    for (int round = 0; round < 2; ++round) {
        dir_.Write("Zafi21.sam", damaged);
        TCollectionRecord record;
        std::string keptAs;
        EXPECT_EQ(LoadCollectionFile(Path(), kFigures, record, &keptAs), TCollectionLoadResult::Damaged);
        EXPECT_EQ(Shown(record), std::vector<int>{4});
        // Loading has already moved the damaged file away, before any save could overwrite it.
        EXPECT_FALSE(win::FileExists(Path()));
        const std::string expected = round == 0 ? "Zafi21.sam.damaged" : "Zafi21.sam.damaged-2";
        EXPECT_EQ(kernel::MapPath(keptAs), dir_ / expected) << "an earlier damaged file is not replaced";
        EXPECT_EQ(ReadText(dir_ / expected), damaged);
        ASSERT_TRUE(SaveCollectionFile(Path(), record));
    }
}

TEST_F(CollectionFileOnDisk, AKilledSaveLeavesTheOldFileOrTheNewOne)
{
    TCollectionRecord oldRecord;
    oldRecord.Count = 3;
    oldRecord.Figures = {};
    oldRecord.Figures[0] = 1, oldRecord.Figures[1] = 2, oldRecord.Figures[2] = 3;
    TCollectionRecord newRecord = oldRecord;
    newRecord.Count = 1400;
    for (int k = 0; k < 1400; ++k)
        newRecord.Figures[static_cast<size_t>(k)] = static_cast<int16_t>(k % kFigures);
    const std::string oldBytes = CollectionBytes(oldRecord);
    const std::string newBytes = CollectionBytes(newRecord);
    // Steps of 97 us from 0 to 2910 make 31 rounds, so the kill falls at different points of a
    // save.
    for (int delayUs = 0; delayUs < 3000; delayUs += 97) {
        ASSERT_TRUE(SaveCollectionFile(Path(), oldRecord));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves over and over until it is killed; it must never leave this loop and run
        // on as a second copy of the test.
        if (child == 0) {
            for (;;)
                SaveCollectionFile(Path(), newRecord);
        }
        usleep(static_cast<useconds_t>(delayUs));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing changes the file while it is read, and no
        // zombie is left.
        waitpid(child, &status, 0);
        const std::string now = ReadText(dir_ / "Zafi21.sam");
        EXPECT_TRUE(now == oldBytes || now == newBytes) << "killed after " << delayUs << " us: " << now.size() << " bytes";
        TCollectionRecord back;
        // Whatever a killed save leaves beside the file must not disturb the next load, nor the
        // save that opens the next round.
        EXPECT_EQ(LoadCollectionFile(Path(), kFigures, back), TCollectionLoadResult::Read);
    }
}

} // namespace
} // namespace zafirel
