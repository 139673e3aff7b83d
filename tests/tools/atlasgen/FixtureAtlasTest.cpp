// The fixture atlas written to disk and every file read back with the
// tests' own readers: the layouts the viewer's readers expect.

#include "AtlasReaders.h"

#include "atlasgen/FixtureAtlas.h"

#include "platform/gdi/BmpFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <unistd.h>

namespace {

using atlasreader::Bytes;
namespace fs = std::filesystem;

// Writes the small fixture atlas into a directory of its own and reads the files back by byte
// position, so the tests pin down the layouts on disk. Suite setup must run first: it fills dir_
// and written_, which the tests share, and teardown removes the directory again. A test usually
// loads a file with Read(), lays a Bytes view over it, follows the index to the records and hands
// these to the parsers or to gdi::ReadBmp. Offsets and lengths are added up along the way, so that
// gaps or stray bytes show.
class FixtureAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // ctest runs each test in a process of its own, in parallel: one directory each.
        dir_ = new fs::path(fs::path(ZF_BUILD_DIR) / "atlasgen-test" / ("fixture-" + std::to_string(getpid())));
        fs::remove_all(*dir_);
        written_ = new std::vector<std::string>(atlasgen::WriteFixtureAtlas(*dir_));
    }
    static void TearDownTestSuite()
    {
        // Has to come before the deletes, because it still needs the path.
        fs::remove_all(*dir_);
        delete written_;
        delete dir_;
    }

    // Returns the bytes by value. Bytes does not own them, so a test that keeps a view must first
    // keep this vector in a variable.
    static std::vector<uint8_t> Read(const std::string& name) { return atlasreader::ReadWholeFile(*dir_ / name); }

    static fs::path* dir_;
    static std::vector<std::string>* written_;
};

fs::path* FixtureAtlas::dir_ = nullptr;
std::vector<std::string>* FixtureAtlas::written_ = nullptr;

TEST_F(FixtureAtlas, WritesEveryFileOfTheAtlasInBothLanguages)
{
    std::set<std::string> expected = {"Zafi21.kda", "Zafi21.kdc", "Zafi21.kds", "Zafi21.kdw", "Zafi21.kdh"};
    for (const char* language : {"DL", "EL"})
        for (const char* ext : {"kdu", "kdl", "kdt", "kdi", "kdr", "kdg", "kdy", "kdv", "kdk", "hlp"})
            expected.insert(std::string(language) + "/Zafi21." + ext);
    // Compared as sets, so the order in which the writer lists its files does not matter.
    EXPECT_EQ(std::set<std::string>(written_->begin(), written_->end()), expected);
    uintmax_t total = 0;
    for (const auto& name : expected) {
        EXPECT_TRUE(fs::exists(*dir_ / name)) << name;
        total += fs::file_size(*dir_ / name);
    }
    EXPECT_LT(total, 32u * 1024); // small enough to write in every test that needs an atlas
    // Looks through the language directories too, so a temporary file left over from writing is
    // found wherever it lies.
    for (const auto& entry : fs::recursive_directory_iterator(*dir_))
        EXPECT_NE(entry.path().extension(), ".tmp");
}

TEST_F(FixtureAtlas, FigureFileRecordsPointAtPicturesThatUnpack)
{
    const auto bytes = Read("Zafi21.kda");
    const Bytes file(bytes);
    const auto index = atlasreader::ReadIndexContainer(file);
    EXPECT_EQ(index.count, 4);
    EXPECT_EQ(index.recordSize, 16u);
    // Picture data starts right behind the four 16-byte records, 64 bytes after the index start.
    // Adding the three sizes of each figure predicts the next offset, and the final sum must equal
    // the file size, so there is neither gap nor overlap.
    size_t expectedOffset = index.indexStart + 4 * 16;
    for (size_t k = 0; k < index.count; ++k) {
        SCOPED_TRACE(k);
        const size_t r = index.indexStart + 16 * k;
        const auto offset = static_cast<size_t>(file.I32(r));
        const auto size100 = static_cast<size_t>(file.I32(r + 4));
        const auto size200 = static_cast<size_t>(file.I32(r + 8));
        const auto sizeStrip = static_cast<size_t>(file.I32(r + 12));
        EXPECT_EQ(offset, expectedOffset); // blocks follow each other in figure order
        expectedOffset += size100 + size200 + sizeStrip;
        const Bytes block100 = file.Sub(offset, size100);
        if (block100.U16(0) > 255) {
            EXPECT_EQ(atlasreader::SequenceFrameCount(block100), 3);
            for (int f = 1; f <= 3; ++f)
                EXPECT_TRUE(gdi::ReadBmp(atlasreader::DecodeSequenceFrame(block100, f)));
            // A block of at most two bytes holds no picture, so sequences have no 200 percent
            // version. The checks for more than 2 below rest on the same rule.
            EXPECT_LE(size200, 2u);
        } else {
            const auto picture = gdi::ReadBmp(atlasreader::UnpackStillPicture(block100));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->bitmap.Width(), 16);
            if (size200 > 2) {
                const auto large = gdi::ReadBmp(atlasreader::UnpackStillPicture(file.Sub(offset + size100, size200)));
                ASSERT_TRUE(large);
                EXPECT_EQ(large->bitmap.Width(), 32);
                EXPECT_EQ(large->bitmap.Height(), 24);
            }
        }
        if (sizeStrip > 2) {
            // The strip picture follows the 100 and 200 percent blocks. It opens with a zero word,
            // and the plain bitmap file starts two bytes in.
            const Bytes strip = file.Sub(offset + size100 + size200, sizeStrip);
            EXPECT_EQ(strip.U16(0), 0);
            EXPECT_TRUE(gdi::ReadBmp(strip.Sub(2, sizeStrip - 2).Span()));
        }
    }
    EXPECT_EQ(expectedOffset, file.Size());
}

TEST_F(FixtureAtlas, ThumbnailsComeInBothVariants)
{
    const auto bytes = Read("Zafi21.kdc");
    const Bytes file(bytes);
    const auto index = atlasreader::ReadIndexContainer(file);
    EXPECT_EQ(index.count, 4);
    EXPECT_EQ(index.recordSize, 12u);
    for (size_t k = 0; k < index.count; ++k) {
        const size_t r = index.indexStart + 12 * k;
        const auto offset = static_cast<size_t>(file.I32(r));
        const auto size1 = static_cast<size_t>(file.I32(r + 4));
        const auto size2 = static_cast<size_t>(file.I32(r + 8));
        // Both variants carry a word before their bitmap file, hence + 2 on the offset and - 2 on
        // the size. The second variant begins size1 bytes after the first.
        const auto low = gdi::ReadBmp(file.Sub(offset + 2, size1 - 2).Span());
        const auto high = gdi::ReadBmp(file.Sub(offset + size1 + 2, size2 - 2).Span());
        ASSERT_TRUE(low && high);
        EXPECT_LE(low->bitsPerPixel, 8);
        EXPECT_EQ(high->bitsPerPixel, 24);
        // The depths differ, but the decoded pixels must be the same in both.
        EXPECT_EQ(low->bitmap, high->bitmap);
    }
}

TEST_F(FixtureAtlas, LabelFilesHoldOneRecordPerFigure)
{
    for (const char* language : {"DL", "EL"}) {
        SCOPED_TRACE(language);
        const auto bytes = Read(std::string(language) + "/Zafi21.kdu");
        const Bytes file(bytes);
        // Label files have fixed 6-byte records from byte 4 on: a 32-bit offset and a 16-bit
        // length. Figure 2 thus has its offset at 16 and its length at 20.
        const auto index = atlasreader::ReadIndexContainer(file, 6);
        ASSERT_EQ(index.count, 4);
        for (size_t k = 0; k < index.count; ++k) {
            const size_t offset = file.U32(4 + 6 * k);
            const size_t length = file.U16(8 + 6 * k);
            const auto record = atlasreader::ParseLabelRecord(file.Sub(offset, length));
            EXPECT_EQ(record.labelCount, record.labels.size());
            for (const auto& label : record.labels)
                for (uint16_t m : label.markers) {
                    // Labels name their markers from 1, so the highest valid number equals the
                    // marker count.
                    ASSERT_GE(m, 1);
                    ASSERT_LE(m, record.markers.size());
                }
        }
        // The sequence rests on frame 2: one point marker above 31000.
        const auto sequence = atlasreader::ParseLabelRecord(file.Sub(file.U32(4 + 12), file.U16(8 + 12)));
        const auto start = std::count_if(sequence.markers.begin(), sequence.markers.end(),
                                         [](const auto& m) { return m.type == 'p' && m.x + m.y > 31000; });
        EXPECT_EQ(start, 1);
    }
}

TEST_F(FixtureAtlas, LegendAndTableTextsByFigure)
{
    const auto legends = Read("DL/Zafi21.kdl");
    const auto tables = Read("EL/Zafi21.kdt");
    EXPECT_EQ(Bytes(legends).U32(0), 0u);
    // Entries count from 1 while links count figures from 0, so entry 1 links to itself as "-0 1".
    EXPECT_NE(atlasreader::TextFileEntry(Bytes(legends), 1).find("\\^-0 1;"), std::string::npos);
    // A figure without a legend still has its entry number and reads as empty text.
    EXPECT_EQ(atlasreader::TextFileEntry(Bytes(legends), 4), "");
    EXPECT_NE(atlasreader::TextFileEntry(Bytes(tables), 1).find("\r\n"), std::string::npos);
    EXPECT_EQ(atlasreader::TextFileEntry(Bytes(tables), 2), "");
}

TEST_F(FixtureAtlas, StripWindroseContentsAndChapters)
{
    const auto strip = Read("Zafi21.kds");
    const Bytes s(strip);
    const uint16_t group = s.U16(6);
    // Four 2-byte offsets follow the 6-byte header, so the first group cannot start before byte
    // 14.
    EXPECT_GE(group, 6 + 2 * 4);
    EXPECT_EQ(s.U16(6 + 2 * 3), group); // figures of one series share their group
    EXPECT_EQ(s.U16(6 + 2 * 1), 0);
    EXPECT_EQ(s.I16(group), 3);
    // Lines take 16 bytes after the group's 2-byte line count, and the point count sits 2 bytes
    // into a line: 2 + 16 + 2 = 20 bytes from the group start.
    EXPECT_EQ(s.I16(group + 2 + 16 + 2), 3); // the second line has three points

    const auto windrose = Read("Zafi21.kdw");
    const Bytes w(windrose);
    // A 2-byte header, then records of 3 bytes whose last byte is the kind. The first two kinds
    // are therefore at bytes 4 and 7.
    EXPECT_EQ((w.Size() - 2) % 3, 0u);
    EXPECT_EQ(w.U8(2 + 2), 0);     // a group opens with kind 0
    EXPECT_EQ(w.U8(2 + 3 + 2), 2); // the first neighbour lies to the right

    const auto contents = Read("Zafi21.kdh");
    const Bytes c(contents);
    const uint32_t regions = c.U32(2);
    size_t p = 6 + 2;
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(c.I16(p), k);
        // A region takes 12 bytes plus 4 per point, 24 with three points. The walk must end
        // exactly where the region length at byte 2 says, and the picture length follows there.
        p += 12 + 4 * static_cast<size_t>(c.I16(p + 2));
    }
    EXPECT_EQ(p, 6 + regions);
    const uint32_t pictureLength = c.U32(6 + regions);
    EXPECT_EQ(10 + regions + pictureLength, c.Size());
    EXPECT_TRUE(gdi::ReadBmp(c.Sub(10 + regions, pictureLength).Span()));

    const auto chapters = Read("EL/Zafi21.kdi");
    const Bytes h(chapters);
    EXPECT_EQ(h.U32(2) + 6, h.Size());
    int headings = 0;
    // Entries are a 32-bit value, a length byte and the text, so a 10-character text takes 15
    // bytes. A value of 0 marks a chapter heading.
    for (size_t at = 6; at < h.Size(); at += 5 + h.U8(at + 4))
        if (h.I32(at) == 0)
            ++headings;
    EXPECT_EQ(headings, 11);
}

TEST_F(FixtureAtlas, IndexGlossaryAndTextFiles)
{
    const auto index = atlasreader::ReadSearchList(Bytes(Read("DL/Zafi21.kdr")));
    // The stored n is one higher than the number of rows.
    EXPECT_EQ(index.n, index.entries.size() + 1);
    // 0xC4 is a capital A umlaut in the Western code page, so this search needs the folding of
    // accented letters to work.
    const int row = atlasreader::SearchTree(index, atlasreader::FoldSearchKey("\xC4rzte"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(index.entries[static_cast<size_t>(row)].second, "%siehe Discus");
    const auto glossary = atlasreader::ReadSearchList(Bytes(Read("EL/Zafi21.kdg")));
    EXPECT_EQ(glossary.entries.size(), 3u);

    const auto abbreviationBytes = Read("DL/Zafi21.kdy");
    const auto lines = atlasreader::TextLines(std::string(abbreviationBytes.begin(), abbreviationBytes.end()));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "!Abk\xFCrzungen");
    EXPECT_EQ(lines[2], "#2\tLig.");
    const auto tableBytes = Read("EL/Zafi21.kdv");
    const auto tables = atlasreader::TextLines(std::string(tableBytes.begin(), tableBytes.end()));
    ASSERT_EQ(tables.size(), 2u);
    // The literal is split after \xB6 because the 0 that follows would otherwise be read as part
    // of the hex escape.
    EXPECT_EQ(tables[0], "Table of discs\xB6" "0,3");
    EXPECT_TRUE(gdi::ReadBmp(Read("DL/Zafi21.kdk")));
}

} // namespace
