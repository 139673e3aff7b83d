/*
 * Checks how thumbnails are chosen by display depth, kept in a cache of 20 slots and drawn into
 * cells with their marks. Each test stores a thumbnail file under the key kdc and calls Open, then
 * asks for thumbnails directly or through Cell. Cell paints into the bitmap member that MarkArea
 * and the pixel checks read back. Display depth and language live outside the fixture, so a test
 * that changes one sets it back itself.
 */
#include "data/Thumbnails.h"

#include "data/AtlasLanguage.h"

#include "AtlasFixture.h"

#include "platform/gdi/DeviceCaps.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

// A 4 x 4 thumbnail of one grey level.
std::vector<uint8_t> Thumb(uint8_t level)
{
    // All 16 pixels share one level, so a single pixel tells which picture was read.
    return storetest::IndexedBmp(4, 4, std::vector<uint8_t>(16, level));
}

class ThumbnailsTest : public storetest::AtlasTest {
protected:
    void OpenThumbs(int count)
    {
        std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> thumbs;
        // Figure i gets level 100 + i as its low-colour and i as its deep-colour picture, so a
        // pixel shows both figure and variant. The two ranges stay apart while count is at most
        // 100.
        for (int i = 0; i < count; ++i)
            thumbs.emplace_back(Thumb(static_cast<uint8_t>(100 + i)), Thumb(static_cast<uint8_t>(i)));
        files["kdc"] = storetest::ThumbFile(thumbs);
        Open();
    }

    // A 20 x 20 cell drawn on a white bitmap.
    vcl::TCanvas& Cell(int16_t figure, int16_t mark, bool selected = false)
    {
        cell.SetSize(20, 20);
        // White goes down first and the brush turns yellow afterwards. Outside a mark, yellow is
        // then what DrawThumbnail filled with the brush it was given, and white is what it left
        // alone.
        cell.Canvas()->Brush()->SetColor(vcl::clWhite);
        cell.Canvas()->FillRect({0, 0, 20, 20});
        cell.Canvas()->Brush()->SetColor(vcl::clYellow);
        DrawThumbnail(*cell.Canvas(), {0, 0, 20, 20}, selected, figure, mark);
        return *cell.Canvas();
    }

    // The pixels of the mark area (13..19 x 13..19) as text rows: '.' the
    // cell's brush, and one letter per other colour.
    std::vector<std::string> MarkArea()
    {
        std::vector<std::string> rows;
        // Rows and columns 12 to 18 are read, so rows[1][1] is pixel (13, 13) and the margin
        // around a 5 x 5 mark is compared too.
        for (int y = 12; y < 19; ++y) {
            std::string row;
            for (int x = 12; x < 19; ++x) {
                const vcl::TColor c = cell.Canvas()->Pixels(x, y);
                // A colour not listed becomes '?', which no expected row contains, so it cannot
                // pass as background.
                row += c == vcl::clYellow ? '.' : c == vcl::clWhite ? 'w' : c == vcl::clBlack ? 'k'
                     : c == vcl::clSilver ? 's' : c == vcl::clTeal ? 't' : c == vcl::clPurple ? 'p' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    vcl::TBitmap cell;
};

} // namespace

TEST_F(ThumbnailsTest, VariantByDisplayDepth)
{
    OpenThumbs(2);
    std::unique_ptr<vcl::TBitmap> deep = GetThumbnail(1);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Canvas()->Pixels(0, 0), 0x010101);

    // Emptied so that the next call reads the file again and does not find figure 1 in the slot it
    // has just taken.
    ResetThumbCache();
    ASSERT_TRUE(gdi::SetDisplayDepth(8));
    std::unique_ptr<vcl::TBitmap> low = GetThumbnail(1);
    // Set back before the assertion, because a failed ASSERT_TRUE leaves the test at once and
    // would leave the depth at 8.
    gdi::SetDisplayDepth(24);
    ASSERT_TRUE(low);
    // Level 100 + 1 = 101 is 65h.
    EXPECT_EQ(low->Canvas()->Pixels(0, 0), 0x656565);

    EXPECT_FALSE(GetThumbnail(-1));
    EXPECT_FALSE(GetThumbnail(2));
}

TEST_F(ThumbnailsTest, TwentyFirstFigureTakesTheFarthestSlot)
{
    OpenThumbs(40);
    // Twenty figures fill the slots in order, from figure 5 in slot 0 to figure 24 in slot 19.
    for (int16_t figure = 5; figure < 25; ++figure)
        ASSERT_TRUE(GetThumbnail(figure));
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_EQ(ThumbCache[slot].Key, slot + 5);
    // The slot replaced is the one whose figure number differs most from the wanted one. Slot 19
    // is hit twice, since figure 0 has just gone there when 30 is asked for.
    ASSERT_TRUE(GetThumbnail(0));
    EXPECT_EQ(ThumbCache[19].Key, 0) << "figure 24 was farthest from 0";
    ASSERT_TRUE(GetThumbnail(30));
    EXPECT_EQ(ThumbCache[19].Key, 30) << "figure 0 was farthest from 30";
    ASSERT_TRUE(GetThumbnail(6));
    EXPECT_EQ(ThumbCache[1].Key, 6) << "found, nothing replaced";
    EXPECT_EQ(ThumbCache[19].Key, 30);
}

TEST_F(ThumbnailsTest, CellWithThumbnailFrameAndMarks)
{
    OpenThumbs(1);
    Cell(0, 0, true);
    EXPECT_EQ(cell.Canvas()->Pixels(0, 0), vcl::clBlue);
    EXPECT_EQ(cell.Canvas()->Pixels(19, 10), vcl::clBlue);
    EXPECT_EQ(cell.Canvas()->Pixels(1, 1), vcl::clYellow);
    // A 4 x 4 picture in a 20 x 20 cell starts at (20 - 4) / 2 = 8 and ends at 11, so (12, 12) is
    // background again.
    EXPECT_EQ(cell.Canvas()->Pixels(8, 8), 0x000000) << "the thumbnail, centred at (8, 8)";
    EXPECT_EQ(cell.Canvas()->Pixels(11, 11), 0x000000);
    EXPECT_EQ(cell.Canvas()->Pixels(12, 12), vcl::clYellow);

    struct Case {
        int16_t mark;
        int16_t language;
        std::vector<std::string> rows;
    };
    // Mark 1 is a square with light and dark edges. The negative marks are letter shapes that can
    // change with the language: -1 is an L in language 1 and a C in language 2.
    const Case cases[] = {
        {1, 1, {".......", ".wwwww.", ".wsssk.", ".wsssk.", ".wsssk.", ".kkkkk.", "......."}},
        {-1, 1, {".......", "..t....", "..t....", "..t....", "..t....", "..ttt..", "......."}},
        {-1, 2, {".......", "...tt..", "..t....", "..t....", "..t....", "...tt..", "......."}},
        {-2, 2, {".......", ".ppppp.", "...p...", "...p...", "...p...", "...p...", "......."}},
        {0, 1, {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
    };
    for (const Case& c : cases) {
        Language = c.language;
        Cell(0, c.mark);
        EXPECT_EQ(MarkArea(), c.rows) << "mark " << c.mark << ", language " << c.language;
    }
    // A failed EXPECT_EQ does not end the test, so this line is reached after wrong rows too.
    Language = 1;
}

TEST_F(ThumbnailsTest, UnreadableThumbnailLeavesAMarkedCell)
{
    // Figure 1's deep-colour block is two bytes that are no bitmap file; figure 0's pictures are
    // good, and its index record is damaged next.
    std::string file = storetest::ThumbFile({{Thumb(1), Thumb(2)}, {Thumb(1), {'X', 'Y'}}});
    // Records start at 6 and byte 3 is the highest of the little-endian offset, so 6 + 2 * 12 = 30
    // becomes 7F00001Eh.
    file[6 + 3] = 0x7F; // figure 0's offset far beyond the end
    files["kdc"] = file;
    Open();
    for (int16_t figure : {0, 1}) {
        EXPECT_FALSE(GetThumbnail(figure)) << figure;
        Cell(figure, -2);
        EXPECT_EQ(cell.Canvas()->Pixels(8, 8), vcl::clYellow) << figure;
        EXPECT_EQ(cell.Canvas()->Pixels(14, 13), vcl::clPurple) << figure;
    }
    // Outside the index nothing at all is drawn.
    Cell(2, -2, true);
    // Cell's own white is still there, so neither background nor frame was painted although
    // selected was set.
    EXPECT_EQ(cell.Canvas()->Pixels(0, 0), vcl::clWhite);
    EXPECT_EQ(cell.Canvas()->Pixels(14, 13), vcl::clWhite);
}

TEST_F(ThumbnailsTest, AThumbnailBeyondTheLargestAtlasPictureIsNone)
{
    // Whole bitmap files of one row: the widest a picture may be, and one more.
    const std::vector<gdi::Pixel> blackWhite{gdi::MakePixel(0, 0, 0), gdi::MakePixel(255, 255, 255)};
    // Both variants of a figure get the same row, so the result does not depend on the display
    // depth.
    auto row = [&](int width) { return gdi::EncodeIndexedBmp(width, 1, 1, blackWhite, std::vector<uint8_t>(width, 1)); };
    files["kdc"] = storetest::ThumbFile({{row(2048), row(2048)}, {row(2049), row(2049)}});
    Open();
    const std::unique_ptr<vcl::TBitmap> widest = GetThumbnail(0);
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->Width(), 2048);
    EXPECT_FALSE(GetThumbnail(1));
}
