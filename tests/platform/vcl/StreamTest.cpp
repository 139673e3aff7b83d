/*
 * Exercises memory streams, file streams and string lists: reads at the edges of the data, gaps
 * filled with zeros, copying, and the exceptions raised on failure. Put and Contents carry strings
 * into a stream and back out, so that many expectations are plain string comparisons. Read answers
 * with the number of bytes it got, while ReadBuffer and WriteBuffer raise when they cannot handle
 * the whole count. Tests that need a real file name it through a TempFile.
 */
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FileStream.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/StringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using namespace vcl;

std::string Contents(TMemoryStream& s)
{
    // Memory() is null on a new stream, so the empty case is answered without touching the
    // pointer. The stream's position is not used or moved.
    return s.Size() ? std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size())) : std::string();
}

void Put(TStream& s, const std::string& bytes)
{
    s.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// A file under the test's private directory, removed afterwards.
class TempFile {
public:
    explicit TempFile(const std::string& name)
        : path_(std::string(ZF_BUILD_DIR) + "/test-vcl-" + name)
    {
        // Clears away a file left by a run that never reached the destructor; removing a file that
        // does not exist is no error.
        std::filesystem::remove(path_);
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(MemoryStream, ReadsAreBoundedByTheSize)
{
    TMemoryStream s;
    Put(s, "abcdef");
    struct Case {
        int64_t position;
        int32_t count;
        int32_t expected;
    } cases[] = {
        {0, 6, 6}, {4, 10, 2}, {6, 1, 0}, {100, 1, 0}, {-1, 3, 0}, {0, -5, 0}, {0, 0, 0},
    };
    // The stream holds six bytes, so from position 4 a request for 10 gets 2. Positions before the
    // start or past the end, and counts of zero or less, read nothing and do not raise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        char buffer[16] = {};
        s.SetPosition(c.position);
        EXPECT_EQ(s.Read(buffer, c.count), c.expected);
        // A position outside the data is kept, not pulled back: after the case at 100 it is still
        // 100.
        EXPECT_EQ(s.Position(), c.position + c.expected);
    }
    char buffer[4];
    s.SetPosition(4);
    EXPECT_THROW(s.ReadBuffer(buffer, 3), EReadError);
    s.SetPosition(3);
    s.ReadBuffer(buffer, 3);
    EXPECT_EQ(std::string(buffer, 3), "def");
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros)
{
    TMemoryStream s;
    EXPECT_EQ(s.Memory(), nullptr);
    EXPECT_EQ(s.Seek(3, soFromBeginning), 3);
    Put(s, "x");
    EXPECT_EQ(Contents(s), std::string("\0\0\0x", 4));
    EXPECT_EQ(s.Seek(-2, soFromEnd), 2);
    EXPECT_EQ(s.Seek(1, soFromCurrent), 3);
    s.SetPosition(-4);
    EXPECT_THROW(Put(s, "y"), EWriteError);
    s.SetPosition(4);
    // Shrinking takes the position along, from 4 down to the new end at 2.
    s.SetSize(2);
    EXPECT_EQ(s.Position(), 2);
    s.SetSize(4); // bytes cut off and grown again are zero
    EXPECT_EQ(Contents(s), std::string("\0\0\0\0", 4));
    s.SetSize(2);
    EXPECT_THROW(s.SetSize(-1), EStreamError);
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStream, CopyFromAndLoadFromStream)
{
    TMemoryStream source;
    Put(source, "0123456789");
    TMemoryStream target;
    source.SetPosition(2);
    EXPECT_EQ(target.CopyFrom(source, 3), 3);
    EXPECT_EQ(Contents(target), "234");
    // The source stands at 5 after the first copy, yet all ten bytes arrive, so a count of 0
    // starts from its beginning. They are written behind the three already in the target.
    EXPECT_EQ(target.CopyFrom(source, 0), 10); // 0: the whole source
    EXPECT_EQ(Contents(target), "2340123456789");
    source.SetPosition(8);
    EXPECT_THROW(target.CopyFrom(source, 5), EReadError);

    TMemoryStream loaded;
    source.SetPosition(7);
    // The source's position of 7 does not matter: the whole of it is loaded, and the loaded stream
    // is left at its start.
    loaded.LoadFromStream(source);
    EXPECT_EQ(Contents(loaded), "0123456789");
    EXPECT_EQ(loaded.Position(), 0);
}

// A source that ends before the size it gives (a file cut short while it is
// read) raises; the stream then holds what was read and zeros after it, never
// the bytes its memory held before.
TEST(MemoryStream, LoadingFromAShortSourceRaisesAndLeavesZerosAfterWhatWasRead)
{
    // Gives its six bytes, then nothing, though it says it holds 100,000.
    class ShortSource : public TStream {
    public:
        int32_t Read(void* buffer, int32_t count) override
        {
            // The first call gets at most six bytes and later ones 0. The lower bound matters once
            // at_ is past 6: a negative count would turn into a huge size_t in memcpy.
            const int32_t n = std::max(0, std::min(count, 6 - static_cast<int32_t>(at_)));
            std::memcpy(buffer, "abcdef" + at_, static_cast<size_t>(n));
            at_ += n;
            return n;
        }
        int32_t Write(const void*, int32_t) override { return 0; }
        int64_t Seek(int64_t offset, TSeekOrigin origin) override
        {
            if (origin == soFromBeginning)
                at_ = offset;
            return at_;
        }
        int64_t Size() override { return 100000; }

    private:
        int64_t at_ = 0;
    };
    ShortSource source;
    TMemoryStream loaded;
    // Fills the memory with x before emptying the stream, so that bytes left over from earlier use
    // would show up in the last comparison.
    Put(loaded, std::string(100000, 'x'));
    loaded.SetSize(0);
    EXPECT_THROW(loaded.LoadFromStream(source), EReadError);
    ASSERT_EQ(loaded.Size(), 100000);
    EXPECT_EQ(Contents(loaded), "abcdef" + std::string(100000 - 6, '\0'));
}

TEST(FileStream, CreateWriteReadAndSeekPastTheEnd)
{
    TempFile file("stream.bin");
    {
        TFileStream out(file.Path(), fmCreate);
        Put(out, "Zafirel");
        // The seven letters end at position 7, so writing at 10 leaves three zero bytes between
        // and makes the size 11.
        out.SetPosition(10);
        Put(out, "!");
        EXPECT_EQ(out.Size(), 11);
    }
    TFileStream in(file.Path(), fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(in.Size(), 11);
    char buffer[16] = {};
    in.ReadBuffer(buffer, 11);
    EXPECT_EQ(std::string(buffer, 11), std::string("Zafirel\0\0\0!", 11));
    EXPECT_EQ(in.Seek(5, soFromEnd), 16);
    EXPECT_EQ(in.Read(buffer, 4), 0);
    in.SetPosition(9);
    EXPECT_THROW(in.ReadBuffer(buffer, 3), EReadError);
    EXPECT_THROW(Put(in, "x"), EWriteError); // opened for reading only
}

TEST(FileStream, MissingFilesRaise)
{
    // The directory itself is missing, so creating the file fails just as opening it does.
    std::string missing = std::string(ZF_BUILD_DIR) + "/no-such-dir/file.bin";
    EXPECT_THROW(TFileStream(missing, fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(missing, fmCreate), EFCreateError);
    TMemoryStream m;
    EXPECT_THROW(m.LoadFromFile(missing), EFOpenError);
    TStringList list;
    EXPECT_THROW(list.SaveToFile(missing), EFCreateError);
}

TEST(FileStream, WholeFileRoundTripsThroughMemoryAndStringLists)
{
    TempFile file("lists.txt");
    TStringList list;
    list.SetText("Gr\xF6\xDF" "e\r\nzwei");
    list.SaveToFile(file.Path());
    TMemoryStream m;
    m.LoadFromFile(file.Path());
    // Saving ends each line with CR LF, also the last one, which had none when the text was set.
    EXPECT_EQ(Contents(m), "Gr\xF6\xDF" "e\r\nzwei\r\n");
    m.Seek(0, soFromEnd);
    // Written right after that last line end, the word becomes a third line, and loading counts it
    // although no line end follows.
    Put(m, "drei");
    m.SaveToFile(file.Path());
    TStringList back;
    back.LoadFromFile(file.Path());
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Strings(2), "drei");
}

} // namespace
