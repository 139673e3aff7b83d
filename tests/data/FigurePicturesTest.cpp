/*
 * Reads figures from a scratch atlas into the shared picture slots and checks what arrives there.
 * Slot 0 takes the picture for zoom 100 and below, slot 1 the larger one and slot 2 the strip; a
 * slot's Key names the figure it was last filled for. ReadFigurePicture takes the zoom by
 * reference and sets it to 100 when there is no larger picture. Slots, HasStrip and FigureEntry
 * are global, so the atlas has to be opened before a read, and one read can see what the last one
 * left.
 */
#include "data/FigurePictures.h"

#include "data/PictureUnpacking.h"
#include "data/SequencePicture.h"

#include "AtlasFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using storetest::Bytes;

namespace {

const std::vector<uint8_t> kPixels{0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 4, 1, 5, 9, 2, 6};

// The pictures differ in their first pixel alone, enough to tell which one lies in a slot.
std::vector<uint8_t> Picture(uint8_t shade)
{
    std::vector<uint8_t> pixels = kPixels;
    pixels[0] = shade;
    return storetest::IndexedBmp(8, 2, pixels);
}

// A stream without memory gives an empty vector, so an empty slot can be compared like a filled
// one.
std::vector<uint8_t> SlotBytes(int slot)
{
    vcl::TMemoryStream& s = *PictureCache[slot].Stream;
    return s.Memory() ? std::vector<uint8_t>(s.Memory(), s.Memory() + s.Size()) : std::vector<uint8_t>{};
}

class FigurePicturesTest : public storetest::AtlasTest {
protected:
    // Each figure has three blocks in this order: the 100 % picture, the 200 % picture and the
    // strip. An empty block means the figure has none.
    void OpenFigures(const std::vector<storetest::FigureBlocks>& figures)
    {
        files["kda"] = storetest::FigureFile(figures);
        Open();
    }
};

} // namespace

TEST_F(FigurePicturesTest, PicturesComeIntoTheirSlots)
{
    const std::vector<uint8_t> strip = storetest::IndexedBmp(4, 1, {1, 2, 3, 4});
    OpenFigures({{storetest::PackStill(Picture(1), 0), storetest::PackStill(Picture(2), 0), strip},
                 {storetest::PackStill(Picture(3), 0), {}, {}}});

    int32_t zoom = 100;
    ASSERT_TRUE(ReadFigurePicture(0, zoom));
    EXPECT_EQ(SlotBytes(0), Picture(1));
    EXPECT_EQ(PictureCache[0].Key, 0);
    EXPECT_EQ(CurrentFrame(), kStillPicture);
    EXPECT_EQ(SlotBytes(2), strip);
    EXPECT_TRUE(HasStrip);

    zoom = 150;
    ASSERT_TRUE(ReadFigurePicture(0, zoom));
    // The larger picture serves 150 as well, and the zoom asked for is kept.
    EXPECT_EQ(zoom, 150);
    EXPECT_EQ(SlotBytes(1), Picture(2));
    EXPECT_EQ(PictureCache[1].Key, 0);

    // No 200 % picture and no strip: zoom 100 and an empty strip slot.
    zoom = 200;
    ASSERT_TRUE(ReadFigurePicture(1, zoom));
    EXPECT_EQ(zoom, 100);
    EXPECT_EQ(SlotBytes(0), Picture(3));
    EXPECT_EQ(PictureCache[1].Key, 0) << "slot 1 keeps figure 0";
    EXPECT_TRUE(SlotBytes(2).empty());
    // The slot is marked as figure 1's although it is empty, so figure 0's strip cannot pass for
    // it.
    EXPECT_EQ(PictureCache[2].Key, 1);
    EXPECT_FALSE(HasStrip);
}

TEST_F(FigurePicturesTest, APictureInItsSlotIsNotReadAgain)
{
    OpenFigures({{storetest::PackStill(Picture(1), 0), {}, {}}});
    int32_t zoom = 100;
    ReadFigurePicture(0, zoom);
    // A bitmap starts with 'B', so an 'X' still there after the second call proves that the slot
    // was not filled again.
    PictureCache[0].Stream->Memory()[0] = 'X';
    // Zoom 70 is served from slot 0 too, so a change of zoom alone is no reason to read.
    zoom = 70;
    ReadFigurePicture(0, zoom);
    EXPECT_EQ(SlotBytes(0)[0], 'X');
}

TEST_F(FigurePicturesTest, BusySignalAroundA200PercentRead)
{
    OpenFigures({{storetest::PackStill(Picture(1), 0), storetest::PackStill(Picture(2), 0), {}}});
    std::vector<bool> signals;
    OnPictureReadBusy = [&](bool busy) { signals.push_back(busy); };
    int32_t zoom = 200;
    ReadFigurePicture(0, zoom);
    zoom = 100;
    ReadFigurePicture(0, zoom);
    // The handler is global and refers to a local vector, so it must be cleared before the test
    // ends.
    OnPictureReadBusy = nullptr;
    EXPECT_EQ(signals, (std::vector<bool>{true, false}));
}

TEST_F(FigurePicturesTest, SequenceContainersStayPacked)
{
    const std::vector<uint8_t> block =
        storetest::SequenceBlock(4, 2, 0, {std::vector<uint8_t>(8, 1), std::vector<uint8_t>(8, 2)});
    OpenFigures({{block, {}, {}}});
    int32_t zoom = 100;
    ASSERT_TRUE(ReadFigurePicture(0, zoom));
    // Only the first two bytes of the block are dropped; the container stays as stored and single
    // frames are unpacked on demand.
    EXPECT_EQ(SlotBytes(0), std::vector<uint8_t>(block.begin() + 2, block.end()));
    EXPECT_EQ(CurrentFrame(), 1);
    vcl::TMemoryStream frame;
    ASSERT_TRUE(DecodeSequenceFrame(ViewOf(*PictureCache[0].Stream), 2, frame));
    // Frames count from 1: the second was filled with the value 2, and that is its first pixel
    // here.
    EXPECT_EQ(frame.Memory()[kFramePixelOffset], 2);
}

TEST_F(FigurePicturesTest, DamagedBlocksGiveEmptyPictures)
{
    std::vector<uint8_t> noFrames = storetest::SequenceBlock(4, 2, 0, {std::vector<uint8_t>(8, 1)});
    noFrames[6] = noFrames[7] = 0; // FrameCount 0
    std::vector<uint8_t> badHeader = storetest::PackStill(Picture(1), 0);
    // Two bytes stand before the bitmap, and its pixel offset lies at byte 10 of the bitmap
    // header.
    badHeader[2 + 10] = 0xFF; // pixel offset beyond the block
    OpenFigures({{noFrames, {}, {}}, {badHeader, {}, {}}, {{1}, {}, {}}, {{}, {}, {}}});

    for (int32_t figure = 0; figure < 4; ++figure) {
        int32_t zoom = 100;
        EXPECT_FALSE(ReadFigurePicture(figure, zoom)) << figure;
        EXPECT_TRUE(SlotBytes(0).empty()) << figure;
        // A failed read still marks the slot with the figure, and empties it, so no earlier
        // picture is shown under the new number.
        EXPECT_EQ(PictureCache[0].Key, figure) << figure;
        EXPECT_EQ(CurrentFrame(), kStillPicture) << figure;
    }
}

TEST_F(FigurePicturesTest, AStripBeyondTheLargestAtlasPictureIsNone)
{
    // The strips are 1 pixel high and differ only in width, which puts the limit between 2048 and
    // 2049.
    const std::vector<gdi::Pixel> blackWhite{gdi::MakePixel(0, 0, 0), gdi::MakePixel(255, 255, 255)};
    auto row = [&](int width) { return gdi::EncodeIndexedBmp(width, 1, 1, blackWhite, std::vector<uint8_t>(width, 1)); };
    OpenFigures({{storetest::PackStill(Picture(1), 0), {}, row(2048)}, {storetest::PackStill(Picture(2), 0), {}, row(2049)}});
    int32_t zoom = 100;
    ASSERT_TRUE(ReadFigurePicture(0, zoom));
    EXPECT_EQ(SlotBytes(2), row(2048));
    ASSERT_TRUE(ReadFigurePicture(1, zoom));
    EXPECT_TRUE(SlotBytes(2).empty());
    EXPECT_EQ(PictureCache[2].Key, 1);
}

TEST_F(FigurePicturesTest, RecordsPointingOutsideTheFile)
{
    const std::vector<uint8_t> good = storetest::PackStill(Picture(1), 0);
    std::string file = storetest::FigureFile({{good, {}, {}}, {good, good, {}}, {good, {}, good}});
    // A figure's record has four 32-bit fields, low byte first, and records start at byte 6.
    // Figure 1's field 2 is thus at 6 + 16 + 8 = 30.
    auto patch = [&](int figure, int field, int32_t value) {
        for (int i = 0; i < 4; ++i)
            file[6 + 16 * figure + 4 * field + i] = static_cast<char>(value >> (8 * i));
    };
    patch(0, 0, 0x7FFFFFF0); // offset far beyond the end
    patch(1, 2, -5000);      // a negative 200 % size: taken as none
    patch(2, 3, 0x7FFFFFFF); // a strip larger than the file
    files["kda"] = file;
    Open();

    int32_t zoom = 100;
    EXPECT_FALSE(ReadFigurePicture(0, zoom));
    zoom = 200;
    EXPECT_TRUE(ReadFigurePicture(1, zoom));
    EXPECT_EQ(zoom, 100);
    zoom = 100;
    EXPECT_TRUE(ReadFigurePicture(2, zoom));
    // HasStrip goes by the size in the record, the slot by what could be read, so the two differ
    // here.
    EXPECT_TRUE(HasStrip);
    EXPECT_TRUE(SlotBytes(2).empty());
}

TEST_F(FigurePicturesTest, FiguresOutsideTheIndex)
{
    OpenFigures({{storetest::PackStill(Picture(1), 0), {}, {}}});
    int32_t zoom = 100;
    // Cleared because it is global: the check for 0 below then shows that refused figures did not
    // touch it.
    FigureEntry = {};
    // Below the index, just past its one figure, and beyond the 16-bit signed range.
    for (int32_t figure : {-1, 1, 40000}) {
        EXPECT_FALSE(ReadFigureEntry(figure));
        EXPECT_FALSE(ReadFigurePicture(figure, zoom));
    }
    EXPECT_EQ(PictureCache[0].Key, kNoFigure);
    EXPECT_EQ(FigureEntry.Size100, 0);
    EXPECT_TRUE(ReadFigureEntry(0));
    EXPECT_GT(FigureEntry.Size100, 0);
}
