/*
 * Checks that a bitmap read from a stream at a zoomed size equals the stored picture read whole
 * and then stretched. StoredPicturePercent turns a zoom into a percentage of the stored picture,
 * ZoomedExtent applies it to a width or height, and ReadZoomedBitmap is held to the results of
 * both. A read uses up the stream, so LoadStream fills it again before the next one. Further tests
 * cover zooms out of range and input that is no bitmap.
 */
#include "data/ZoomedBitmap.h"

#include "StoreFixture.h"

#include "platform/vcl/Canvas.h"
#include "platform/gdi/Blits.h"
#include "platform/gdi/BmpFile.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zafirel;

namespace {

void LoadStream(vcl::TMemoryStream& stream, const std::vector<uint8_t>& bytes)
{
    // Clear drops what a longer earlier file would leave behind the new bytes. Writing moves the
    // position to the end, so it has to go back to 0 for the reader.
    stream.Clear();
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.SetPosition(0);
}

// A picture whose pixel (x, y) is grey level x + 10 y.
std::vector<uint8_t> Ramp(int width, int height)
{
    // With at most 10 columns and 25 rows the level's last digit is the column and the rest is the
    // row, so a pixel tells where it came from: level 35 is (5, 3).
    std::vector<uint8_t> indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices.push_back(static_cast<uint8_t>(x + 10 * y));
    return storetest::IndexedBmp(width, height, indices);
}

} // namespace

TEST(ZoomedBitmap, PercentAndRounding)
{
    struct Case {
        int32_t zoom;
        int32_t stored;
        int32_t percent;
        int32_t zoomed;
    };
    // Above 100 the percentage is half the zoom in whole numbers, up to 100 it is the zoom itself.
    // Halves go to the even neighbour, up or down: 5 at 90 percent is 4.5 and gives 4, 5 at 70
    // percent is 3.5 and gives 4 too.
    const Case cases[] = {
        {150, 800, 75, 600}, // the 200 % picture scaled by 150 / 200
        {101, 401, 50, 200}, // 101 halves to 50; 200.5 rounds to even
        {50, 439, 50, 220},  // 219.5 rounds to even
        {100, 439, 100, 439},
        {200, 878, 100, 878},
        {90, 5, 90, 4},      // 4.5 to even
        {70, 5, 70, 4},      // 3.5 to even
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredPicturePercent(c.zoom), c.percent) << c.zoom;
        EXPECT_EQ(ZoomedExtent(c.stored, c.percent), c.zoomed) << c.zoom;
    }
}

TEST(ZoomedBitmap, ReadsAtTheZoomedSize)
{
    vcl::TMemoryStream stream;
    vcl::TBitmap bitmap;

    LoadStream(stream, Ramp(8, 4));
    TBitmapZoomRequest r = ReadZoomedBitmap(bitmap, stream, 100);
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(r.ZoomedWidth, 8);
    EXPECT_EQ(bitmap.Canvas()->Pixels(5, 3), 0x232323); // 5 + 30

    LoadStream(stream, Ramp(8, 4));
    r = ReadZoomedBitmap(bitmap, stream, 50);
    EXPECT_EQ(r.Percent, 50);
    EXPECT_EQ(r.StoredWidth, 8);
    EXPECT_EQ(r.StoredHeight, 4);
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 2);
    // Each pixel is one of the stored pixels it covers (colour on colour).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // The stored column and row, halved, must be the pixel's own place: level 35 from (5,
            // 3) belongs at (2, 1). Which of the four covered pixels is kept is left open.
            const int level = bitmap.Canvas()->Pixels(x, y) & 0xFF;
            EXPECT_TRUE(level % 10 / 2 == x && level / 10 / 2 == y) << x << "," << y << ": " << level;
        }
    // The scaled read must still hand over the palette of the 8-bit file.
    EXPECT_NE(bitmap.Palette(), nullptr);

    // A zoom beyond the range is taken as its nearest end.
    LoadStream(stream, Ramp(8, 4));
    // 20 counts as zoom 50. Further down 250 counts as 200, which is 100 percent of the stored
    // picture, so the width stays 8.
    r = ReadZoomedBitmap(bitmap, stream, 20);
    EXPECT_EQ(r.Percent, 50);
    LoadStream(stream, Ramp(8, 4));
    r = ReadZoomedBitmap(bitmap, stream, 250);
    EXPECT_EQ(r.Percent, 100);
    EXPECT_EQ(bitmap.Width(), 8);
}

TEST(ZoomedBitmap, NoBitmapLeavesTheBitmapAsItWas)
{
    vcl::TMemoryStream stream;
    vcl::TBitmap bitmap;
    LoadStream(stream, Ramp(8, 4));
    // This read succeeds and sets 4 x 2, the size that has to survive the failures below.
    ReadZoomedBitmap(bitmap, stream, 50);
    // 50 asks for a scaled read and 100 for one at the stored size, so both are tried on bytes
    // that do not begin like a bitmap file.
    for (int zoom : {50, 100}) {
        LoadStream(stream, {'X', 'Y', 1, 2, 3});
        EXPECT_THROW(ReadZoomedBitmap(bitmap, stream, zoom), vcl::EInvalidGraphic);
        EXPECT_EQ(bitmap.Width(), 4);
        EXPECT_EQ(bitmap.Height(), 2);
    }
}

TEST(ZoomedBitmap, ScaledWhileReadAsTheStretchOfTheStoredPictureWouldBe)
{
    // The reference: the stored picture read whole, then stretched colour on
    // colour (monochrome by its default mode) into a bitmap of the zoomed size.
    const auto reference = [](const std::vector<uint8_t>& file, int32_t percent) {
        vcl::TMemoryStream stream;
        LoadStream(stream, file);
        vcl::TBitmap stored;
        stored.LoadFromStream(stream);
        auto out = std::make_unique<vcl::TBitmap>();
        out->SetMonochrome(stored.Monochrome());
        out->SetSize(ZoomedExtent(stored.Width(), percent), ZoomedExtent(stored.Height(), percent));
        win::HDC target = out->Canvas()->Handle();
        // The stretch mode belongs to the device context, so it must be set on the target before
        // the blit.
        if (!stored.Monochrome())
            win::SetStretchBltMode(target, win::COLORONCOLOR);
        win::StretchBlt(target, 0, 0, out->Width(), out->Height(), stored.Canvas()->Handle(), 0, 0, stored.Width(),
                        stored.Height(), win::SRCCOPY);
        return out;
    };
    std::vector<gdi::Pixel> colours;
    // Green is 255 - i and so differs for every index; two different indices can never look equal
    // in the comparison.
    for (int i = 0; i < 256; ++i)
        colours.push_back(gdi::MakePixel(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 13)));
    const auto indices = [](int w, int h, int levels) {
        std::vector<uint8_t> out;
        // With 256 levels, neighbours in a row differ by 5 + y and in a column by 11 + x, so
        // taking the pixel next to the right one changes the result. The remainder keeps each
        // index inside the palette.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(static_cast<uint8_t>((x * 5 + y * 11 + x * y) % levels));
        return out;
    };
    gdi::Bitmap rgb(37, 23);
    for (int y = 0; y < rgb.Height(); ++y)
        for (int x = 0; x < rgb.Width(); ++x)
            rgb.Set(x, y, gdi::MakePixel(static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x ^ y)));
    const std::vector<gdi::Pixel> blackWhite{gdi::kBlackPixel, gdi::kWhitePixel};
    struct Picture {
        const char* name;
        std::vector<uint8_t> file;
    };
    // The odd widths make stored rows end in padding: 41 bytes take 44, and 37 pixels of 3 bytes
    // take 112. The two 1-bit pictures share size and indices and differ in their palettes alone.
    const Picture pictures[] = {
        {"8 bits", gdi::EncodeIndexedBmp(41, 29, 8, colours, indices(41, 29, 256))},
        {"4 bits", gdi::EncodeIndexedBmp(19, 17, 4, std::span(colours).first(16), indices(19, 17, 16))},
        {"1 bit in colour", gdi::EncodeIndexedBmp(23, 9, 1, std::vector<gdi::Pixel>{colours[3], colours[200]}, indices(23, 9, 2))},
        {"monochrome", gdi::EncodeIndexedBmp(23, 9, 1, blackWhite, indices(23, 9, 2))},
        {"24 bits", gdi::EncodeBmp(rgb, 24)},
        {"one pixel", gdi::EncodeIndexedBmp(1, 1, 8, colours, std::vector<uint8_t>{77})},
    };
    for (const Picture& picture : pictures) {
        // As percentages these are 50, 51, 67, 99, 50, 75, 88 and 99. None is 100, so the scaled
        // read is what gets compared.
        for (const int32_t zoom : {50, 51, 67, 99, 101, 150, 177, 199}) {
            SCOPED_TRACE(std::string(picture.name) + " at " + std::to_string(zoom));
            const std::unique_ptr<vcl::TBitmap> expected = reference(picture.file, StoredPicturePercent(zoom));
            vcl::TMemoryStream stream;
            LoadStream(stream, picture.file);
            vcl::TBitmap bitmap;
            const TBitmapZoomRequest r = ReadZoomedBitmap(bitmap, stream, zoom);
            // The read must end at the end of the file even where the last stored rows do not
            // reach the result.
            EXPECT_EQ(stream.Position(), stream.Size());
            // Asserted, because the pixel loop walks both bitmaps by the extents of the first.
            ASSERT_EQ(bitmap.Width(), expected->Width());
            ASSERT_EQ(bitmap.Height(), expected->Height());
            EXPECT_EQ(r.ZoomedWidth, bitmap.Width());
            EXPECT_EQ(bitmap.Monochrome(), expected->Monochrome());
            // One pixel at 50 percent is 0.5 and rounds to the even 0, so zooms 50 and 101 leave
            // no pixels to compare. At 51 percent it stays 1.
            if (bitmap.Empty())
                continue;
            const gdi::Bitmap& got = *bitmap.PixelData();
            const gdi::Bitmap& want = *expected->PixelData();
            // Counting gives one failure with a number in place of one failure per pixel.
            int differing = 0;
            for (int y = 0; y < got.Height(); ++y)
                for (int x = 0; x < got.Width(); ++x)
                    differing += got.At(x, y) != want.At(x, y);
            EXPECT_EQ(differing, 0);
            // Byte 28 of a bitmap file holds the bits per pixel. The 24-bit and the monochrome
            // picture must come without a palette, the 1-bit picture in colour with one.
            EXPECT_EQ(bitmap.Palette() != nullptr, picture.file[28] <= 8 && !bitmap.Monochrome());
            // Written back as the stretched picture always was: 24 bits.
            vcl::TMemoryStream written;
            bitmap.SaveToStream(written);
            EXPECT_EQ(written.Memory()[28], bitmap.Monochrome() ? 1 : 24);
        }
    }
}
