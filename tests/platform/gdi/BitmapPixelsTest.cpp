// The pixel memory of a bitmap: fills of every length, and bitmaps made
// black (from cleared memory), in a colour, and copied.

#include "platform/gdi/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace gdi {
namespace {

TEST(BitmapPixels, AFillSetsEveryPixelOfTheRunAndNoOther)
{
    constexpr Pixel kGuard = 0x123456;
    for (Pixel value : {kBlackPixel, kWhitePixel, Pixel{0x00C0C0C0}}) {
        for (size_t offset = 0; offset < 4; ++offset) {
            for (size_t count = 0; count <= 70; ++count) {
                std::vector<Pixel> row(offset + count + 3, kGuard);
                FillPixels(row.data() + offset, count, value);
                for (size_t i = 0; i < row.size(); ++i) {
                    const bool inside = i >= offset && i < offset + count;
                    ASSERT_EQ(row[i], inside ? value : kGuard)
                        << "value " << value << ", offset " << offset << ", count " << count << ", pixel " << i;
                }
            }
        }
    }
}

TEST(BitmapPixels, NewBitmapsHoldTheirFillAndCopiesAreEqual)
{
    struct Case {
        int width, height;
        Pixel fill;
    };
    // Small ones from the heap, a large one as the system hands it out.
    const Case cases[] = {{3, 2, kBlackPixel}, {3, 2, 0x00FF0000}, {1024, 768, kBlackPixel}, {1024, 768, 0x00C0C0C0}};
    for (const Case& c : cases) {
        const Bitmap b(c.width, c.height, BitmapFormat::Rgb32, c.fill);
        for (Pixel p : b.Pixels())
            ASSERT_EQ(p, c.fill) << c.width << "x" << c.height;
        Bitmap copy = b;
        EXPECT_EQ(copy, b);
        copy.Set(0, 0, kWhitePixel);
        EXPECT_EQ(b.At(0, 0), c.fill) << "a copy has pixels of its own";
        Bitmap moved = std::move(copy);
        EXPECT_EQ(moved.At(0, 0), kWhitePixel);
    }
}

} // namespace
} // namespace gdi
