/*
 * Checks the arithmetic that turns a zoom into a scale and a size, and the reading of a bitmap at
 * that size. Pictures are built in memory, put into a stream and read with ReadZoomedBitmap. Each
 * read needs the stream filled and rewound again, which LoadStream does.
 */
#include "data/ZoomedBitmap.h"

#include "StoreFixture.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

void LoadStream(vcl::TMemoryStream& stream, const std::vector<uint8_t>& bytes)
{
    stream.Clear();
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Writing leaves the position at the end, where a reader would find nothing.
    stream.SetPosition(0);
}

// A picture whose pixel (x, y) is grey level x + 10 y.
std::vector<uint8_t> Ramp(int width, int height)
{
    // Up to a width of 10, the last decimal digit of a level is its x and the rest its y, so a
    // pixel names the place it came from.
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
    // Up to 100 the percentage is the zoom itself. Above 100 it is half the zoom, as a picture
    // stored at 200 % is scaled down.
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
            // Pixel (1, 0) covers stored x 2 to 3 and y 0 to 1, so levels 2, 3, 12 and 13 are
            // accepted.
            const int level = bitmap.Canvas()->Pixels(x, y) & 0xFF;
            EXPECT_TRUE(level % 10 / 2 == x && level / 10 / 2 == y) << x << "," << y << ": " << level;
        }
    EXPECT_NE(bitmap.Palette(), nullptr);

    // A zoom beyond the range is taken as its nearest end.
    LoadStream(stream, Ramp(8, 4));
    r = ReadZoomedBitmap(bitmap, stream, 20);
    EXPECT_EQ(r.Percent, 50);
    LoadStream(stream, Ramp(8, 4));
    // 250 is taken as 200, which needs 100 percent of the stored picture, so the width stays 8.
    r = ReadZoomedBitmap(bitmap, stream, 250);
    EXPECT_EQ(r.Percent, 100);
    EXPECT_EQ(bitmap.Width(), 8);
}

TEST(ZoomedBitmap, NoBitmapLeavesTheBitmapAsItWas)
{
    vcl::TMemoryStream stream;
    vcl::TBitmap bitmap;
    LoadStream(stream, Ramp(8, 4));
    // Leaves a 4 x 2 bitmap, a size that the failed reads below must not change.
    ReadZoomedBitmap(bitmap, stream, 50);
    // Covers both the scaled and the unscaled read.
    for (int zoom : {50, 100}) {
        LoadStream(stream, {'X', 'Y', 1, 2, 3});
        EXPECT_THROW(ReadZoomedBitmap(bitmap, stream, zoom), vcl::EInvalidGraphic);
        EXPECT_EQ(bitmap.Width(), 4);
        EXPECT_EQ(bitmap.Height(), 2);
    }
}
