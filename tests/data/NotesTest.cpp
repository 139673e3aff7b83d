// The notes store on real files: the format byte for byte, damaged files,
// failing writes and a save killed at any moment.

#include "data/Notes.h"

#include "platform/kernel/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace zafirel {
namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the next line runs.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Header(uint16_t figure, uint16_t length)
{
    // Both numbers are stored low byte first: figure 1336 is 0x0538 and becomes 38 05.
    return {static_cast<char>(figure & 0xFF), static_cast<char>(figure >> 8), static_cast<char>(length & 0xFF),
            static_cast<char>(length >> 8)};
}

std::string Record(uint16_t figure, const std::string& text)
{
    return Header(figure, static_cast<uint16_t>(text.size())) + text;
}

// A file with the bits of the figures set and the records after them.
std::string FileOf(std::initializer_list<uint16_t> bits, const std::string& records, char reserved = 0)
{
    // The head is 338 bytes: 2 of magic and two bitmaps of 168. The second bitmap starts at offset
    // 170 and takes the bits.
    std::string out = "\x55\x60" + std::string(kNoteBitmapBytes, reserved) + std::string(kNoteBitmapBytes, '\0');
    // Figure 1336 is bit 0 of byte 167, the last of the bitmap. Figures 0 and 1337 have a bit in
    // it too, though no note can be saved for them, so files with those bits can be built as well.
    for (uint16_t f : bits)
        out[kNoteBitsOffset + (f >> 3)] |= static_cast<char>(1 << (f & 7));
    return out + records;
}

class NotesTest : public ::testing::Test {
protected:
    ~NotesTest() override
    {
        // The store outlives the fixture, so each test leaves it closed, and does so before dir_
        // is destroyed. Taking the damage report drops one the test did not collect, which a later
        // test would otherwise get.
        CloseNotes();
        TakeNotesDamage();
    }
    void Open() { OpenNotes(path_); }
    // "<failed>" keeps a load that failed apart from a figure without a note, which loads as an
    // empty text.
    std::string Note(uint32_t figure, bool keepTabs = true) { return LoadNote(figure, keepTabs).value_or("<failed>"); }

    TempDir dir_;
    const std::string path_ = dir_ / "Zafi21.ntz";
};

TEST_F(NotesTest, ANewFileIsTheMagicAndTwoEmptyBitmapsAndANoteIsAppendedWithItsBit)
{
    Open();
    EXPECT_EQ(Bytes(path_), FileOf({}, ""));
    EXPECT_EQ(Bytes(path_).size(), 338u);
    ASSERT_TRUE(SaveNote(9, "Leber").Ok);
    const std::string bytes = Bytes(path_);
    EXPECT_EQ(static_cast<uint8_t>(bytes[171]), 0x02) << "figure 9 is bit 1 of byte 1";
    EXPECT_EQ(bytes.substr(338), Record(9, "Leber"));
    EXPECT_TRUE(HasNote(9));
    EXPECT_FALSE(HasNote(8));
    EXPECT_EQ(NoteCount, 1);
    EXPECT_EQ(Note(9), "Leber");
    EXPECT_EQ(Note(10), "");
}

TEST_F(NotesTest, AChangedNoteMovesBehindTheOthersAndAnEmptyTextRemovesIt)
{
    Open();
    ASSERT_TRUE(SaveNote(3, "first").Ok);
    ASSERT_TRUE(SaveNote(700, "second").Ok);
    ASSERT_TRUE(SaveNote(1336, "third").Ok);
    const size_t before = Bytes(path_).size();
    ASSERT_TRUE(SaveNote(3, "first, longer").Ok);
    EXPECT_EQ(Bytes(path_), FileOf({3, 700, 1336}, Record(700, "second") + Record(1336, "third") +
                                                       Record(3, "first, longer")));
    // Each record has a 4-byte header, so only the texts differ: "first" has 5 bytes and "first,
    // longer" 13, which makes 8 more.
    EXPECT_EQ(Bytes(path_).size(), before + 8);
    ASSERT_TRUE(SaveNote(700, "").Ok);
    EXPECT_EQ(Bytes(path_), FileOf({3, 1336}, Record(1336, "third") + Record(3, "first, longer")));
    EXPECT_FALSE(HasNote(700));
    EXPECT_EQ(NoteCount, 2);
    // The figures are counted in ascending order, not in that of the records, where 1336 now
    // stands before 3. Past the last note the answer is 0.
    EXPECT_EQ(NthNotedFigure(0), 3);
    EXPECT_EQ(NthNotedFigure(1), 1336);
    EXPECT_EQ(NthNotedFigure(2), 0);
}

TEST_F(NotesTest, TextsComeBackAsTheFormatKeepsThem)
{
    Open();
    ASSERT_TRUE(SaveNote(1, "C:\\Atlas\\Leber").Ok);
    EXPECT_EQ(Note(1), "C:/Atlas/Leber");
    ASSERT_TRUE(SaveNote(2, "a\tb\r\nc").Ok);
    // Tabs are stored as they are. Only a load without keepTabs turns them into spaces, and line
    // ends stay in both.
    EXPECT_EQ(Note(2, true), "a\tb\r\nc");
    EXPECT_EQ(Note(2, false), "a b\r\nc");
    const std::string longest(kMaxNoteLength, 'x');
    ASSERT_TRUE(SaveNote(3, longest).Ok);
    EXPECT_EQ(Note(3), longest);
    ASSERT_TRUE(SaveNote(4, longest + "yz").Ok);
    EXPECT_EQ(Note(4), longest);
    // Figures the file cannot hold.
    EXPECT_FALSE(SaveNote(0, "zero").Ok);
    EXPECT_FALSE(SaveNote(1337, "beyond").Ok);
    EXPECT_FALSE(HasNote(1337));
    EXPECT_EQ(Note(1337), "");
}

TEST_F(NotesTest, DeletingAllLeavesTheHeadWithTheReservedBitmapAsItWas)
{
    // The records stand in the order 12, 5, so the ascending answers below cannot come from the
    // order in the file.
    Put(path_, FileOf({5, 12}, Record(12, "twelve") + Record(5, "five"), '\x7E'));
    Open();
    EXPECT_EQ(NoteCount, 2);
    EXPECT_EQ(NthNotedFigure(0), 5);
    EXPECT_EQ(NthNotedFigure(1), 12);
    ASSERT_TRUE(DeleteAllNotes().Ok);
    EXPECT_EQ(Bytes(path_), FileOf({}, "", '\x7E'));
    EXPECT_EQ(NoteCount, 0);
    EXPECT_FALSE(HasNote(5));
    EXPECT_FALSE(TakeNotesDamage());
}

TEST_F(NotesTest, ADamagedFileIsReadAsFarAsItIsSoundAndKeptBeforeTheFirstWrite)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::pair<uint16_t, std::string>> notes; // what is read
    };
    // Reading stops at the first bad record: in "figure 0" the whole record of figure 6 behind it
    // is lost too. Records count for more than bits, so a record without its bit is read and a bit
    // without a record is dropped. Of two records for one figure the first is taken.
    const Case cases[] = {
        {"wrong magic", "XY" + FileOf({5}, Record(5, "five")).substr(2), {}},
        {"one byte", "\x55", {}},
        {"cut head", FileOf({5}, "").substr(0, 200), {}},
        {"bit without record", FileOf({5, 6}, Record(5, "five")), {{5, "five"}}},
        {"record without bit", FileOf({5}, Record(5, "five") + Record(6, "six")), {{5, "five"}, {6, "six"}}},
        {"bits of figure 0 and 1337", FileOf({0, 5, 1337}, Record(5, "five")), {{5, "five"}}},
        {"record cut", FileOf({5, 6}, Record(5, "five") + Record(6, "six").substr(0, 6)), {{5, "five"}}},
        {"header cut", FileOf({5, 6}, Record(5, "five") + "\x06"), {{5, "five"}}},
        {"figure 0", FileOf({5, 6}, Record(5, "five") + Record(0, "zero") + Record(6, "six")), {{5, "five"}}},
        {"figure 1337", FileOf({5}, Record(5, "five") + Record(1337, "beyond")), {{5, "five"}}},
        {"too long", FileOf({5, 6}, Record(5, "five") + Record(6, std::string(5000, 'l'))), {{5, "five"}}},
        {"length past the end", FileOf({5, 6}, Record(5, "five") + Header(6, 4000) + "six"), {{5, "five"}}},
        {"twice", FileOf({5}, Record(5, "five") + Record(5, "again")), {{5, "five"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new directory, as the kept copy of an earlier case would push the next
        // one to another name than ".damaged".
        TempDir dir;
        const std::string path = dir / "Zafi21.ntz";
        Put(path, c.bytes);
        OpenNotes(path);
        EXPECT_EQ(Bytes(path), c.bytes) << "opening writes nothing";
        const std::optional<TNotesDamage> damage = TakeNotesDamage();
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->KeptAs, path + ".damaged");
        EXPECT_EQ(Bytes(path + ".damaged"), c.bytes);
        EXPECT_FALSE(TakeNotesDamage()) << "told once";
        EXPECT_EQ(NoteCount, c.notes.size());
        for (const auto& [figure, text] : c.notes) {
            EXPECT_TRUE(HasNote(figure));
            EXPECT_EQ(LoadNote(figure, true), text);
        }
        // The first save writes a sound file of what was read, plus the note.
        ASSERT_TRUE(SaveNote(9, "new").Ok);
        EXPECT_FALSE(TakeNotesDamage()) << "kept already";
        // Both temporaries live until the end of the full expression, so the bytes are still there
        // while they are parsed and Damaged is read.
        EXPECT_FALSE(ParseNotesFile({reinterpret_cast<const uint8_t*>(Bytes(path).data()), Bytes(path).size()})
                         .Damaged);
        EXPECT_EQ(NoteCount, c.notes.size() + 1);
        EXPECT_EQ(LoadNote(9, true), "new");
        for (const auto& [figure, text] : c.notes)
            EXPECT_EQ(LoadNote(figure, true), text);
        EXPECT_EQ(Bytes(path + ".damaged"), c.bytes);
        CloseNotes();
    }
}

TEST_F(NotesTest, AnEarlierKeptCopyIsNotOverwritten)
{
    Put(path_ + ".damaged", "older");
    Put(path_, "bad");
    Open();
    EXPECT_EQ(TakeNotesDamage()->KeptAs, path_ + ".damaged2");
    EXPECT_EQ(Bytes(path_ + ".damaged"), "older");
    EXPECT_EQ(Bytes(path_ + ".damaged2"), "bad");
}

TEST_F(NotesTest, AFileThatCannotBeReadIsNeverReplaced)
{
    // A directory where the file should be: it exists but cannot be read.
    dir_.MakeDirs("Zafi21.ntz");
    Open();
    EXPECT_EQ(NoteCount, 0);
    EXPECT_FALSE(LoadNote(5, true));
    const TNotesResult result = SaveNote(5, "five");
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error, 0);
    EXPECT_FALSE(DeleteAllNotes().Ok);
}

// Writes beyond `bytes` fail as on a full disk, until the guard ends.
class TFileSizeLimit {
public:
    // The signal is ignored before the limit goes down, because SIGXFSZ ends the process by
    // default; once ignored, the write fails with EFBIG instead. Only the soft limit is lowered,
    // so the old value can be set again without privileges.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit old_{};
};

TEST_F(NotesTest, AWriteFailingAtAnyByteLeavesTheOldNotesInTheFileAndInMemory)
{
    Open();
    ASSERT_TRUE(SaveNote(5, "five").Ok);
    ASSERT_TRUE(SaveNote(6, "six").Ok);
    const std::string old = Bytes(path_);
    const std::string changed = FileOf({6, 5}, Record(6, "six") + Record(5, "five, changed"));
    // The changed file has 362 bytes: 338 of head, 7 for figure 6 and 17 for figure 5. The limits
    // run 0, 7, 14 and so on up to 357, each too small for it, so each save has to fail.
    for (rlim_t limit = 0; limit < changed.size(); limit += 7) {
        SCOPED_TRACE(limit);
        TNotesResult result;
        {
            TFileSizeLimit full(limit);
            result = SaveNote(5, "five, changed");
        }
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Error, EFBIG);
        EXPECT_EQ(Bytes(path_), old);
        EXPECT_EQ(NoteCount, 2);
        // Deleting all notes writes only the head, so with a higher limit it would succeed and
        // wipe the notes the next rounds need.
        if (limit < kNoteRecordsOffset) {
            TFileSizeLimit full(limit);
            EXPECT_FALSE(DeleteAllNotes().Ok);
            EXPECT_EQ(Bytes(path_), old);
            EXPECT_TRUE(HasNote(6));
        }
    }
    ASSERT_TRUE(SaveNote(5, "five, changed").Ok);
    EXPECT_EQ(Bytes(path_), changed);
}

TEST_F(NotesTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole)
{
    // Saves of large notes, so that a kill can land inside one; the file
    // after each save is known in advance.
    std::vector<std::pair<uint16_t, std::string>> saves;
    // Figures 1 to 7 take turns, so from the eighth save on each one replaces an earlier note. The
    // length falls by one each time, which makes every text, and so every state, different.
    for (int i = 0; i < 40; ++i)
        saves.push_back({static_cast<uint16_t>(1 + i % 7), std::string(kMaxNoteLength - i, static_cast<char>('a' + i % 26))});
    std::vector<std::string> states = {FileOf({}, "")};
    {
        TNotesFile model;
        for (const auto& [figure, text] : saves) {
            // The model does what a save does to the file: the old record goes and the new one is
            // appended.
            std::erase_if(model.Records, [figure](const TNoteRecord& r) { return r.Figure == figure; });
            model.Records.push_back({figure, text});
            states.push_back(NotesFileBytes(model));
        }
    }
    // How long all the saves take, so that the kills spread over them.
    std::chrono::microseconds whole{};
    {
        TempDir dir;
        OpenNotes(dir / "Zafi21.ntz");
        const auto start = std::chrono::steady_clock::now();
        for (const auto& [figure, text] : saves)
            ASSERT_TRUE(SaveNote(figure, text).Ok);
        whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        ASSERT_EQ(Bytes(dir / "Zafi21.ntz"), states.back());
        CloseNotes();
    }
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        TempDir dir;
        const std::string path = dir / "Zafi21.ntz";
        // Opening before the fork means the empty file, the first of the states, is there even if
        // the child is killed at once.
        OpenNotes(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child leaves by _exit, which runs no destructors. A plain return would destroy
            // its copy of the TempDir and carry on with the test run in a second process.
            for (const auto& [figure, text] : saves)
                if (!SaveNote(figure, text).Ok)
                    _exit(2);
            _exit(0);
        }
        // The kills are spread evenly: if all the saves took 48 ms, round 0 would kill at once,
        // round 12 after 24 ms and round 23 after 46 ms.
        std::this_thread::sleep_for(whole * round / kRounds);
        kill(child, SIGKILL);
        int status = 0;
        // Only after this wait is the child surely gone, so the file read next can no longer
        // change.
        waitpid(child, &status, 0);
        const std::string bytes = Bytes(path);
        EXPECT_NE(std::find(states.begin(), states.end(), bytes), states.end())
            << "a file of " << bytes.size() << " bytes that no save wrote";
        CloseNotes();
    }
}

} // namespace
} // namespace zafirel
