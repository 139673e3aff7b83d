/*
 * Checks PNG encoding by decoding the bytes with libpng and comparing pixels, then checks how an
 * empty bitmap is refused, in memory and on disk.
 */
#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

using namespace gdi;

TEST(PngFile, EncodesPixelsExactly)
{
    Bitmap b(5, 3);
    // Red follows x and green follows y, so swapped axes or channels would show up; the largest
    // values, 4 * 50 and 2 * 100, fit a byte.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            b.Set(x, y, MakePixel(static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7));
    const auto bytes = EncodePng(b);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A stride of 0 means tightly packed rows, here 15 bytes each, which the offset (y * 5 + x) *
    // 3 relies on.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 5u);
    ASSERT_EQ(image.height, 3u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const uint8_t* p = &rgb[static_cast<size_t>((y * 5 + x) * 3)];
            EXPECT_EQ(MakePixel(p[0], p[1], p[2]), b.At(x, y));
        }

    EXPECT_THROW(EncodePng(Bitmap()), std::runtime_error);
    const auto dir = std::filesystem::path(ZF_BUILD_DIR) / "gdi-test-files";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(WritePngFile(b, (dir / "shot.png").string()));
    std::string error;
    EXPECT_FALSE(WritePngFile(Bitmap(), (dir / "empty.png").string(), &error));
    EXPECT_FALSE(error.empty());
}
