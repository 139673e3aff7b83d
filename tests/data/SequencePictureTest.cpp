/*
 * Checks the unpacking of picture sequences from containers in memory into 8-bit bitmap files. The
 * tests build a block with the store fixture, strip its first word and hand the rest to the
 * decoder, either as built or with bytes changed in place. The changed positions rely on the
 * layout SequenceBlock writes: frame count at 4, fill byte at 6, bitmap header at 7 and frame
 * table at 1085. The last test needs no container and turns reference numbers into frame numbers.
 */
#include "data/SequencePicture.h"

#include "data/PictureUnpacking.h"

#include "StoreFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using storetest::Bytes;

namespace {

// The container (the block without its first word).
std::vector<uint8_t> Container(const std::vector<uint8_t>& block)
{
    // Frame positions count from here, not from the block's start: the table's 1085 is 7 container
    // bytes plus 1078 bytes of bitmap headers and palette, without the leading word.
    return std::vector<uint8_t>(block.begin() + 2, block.end());
}

std::vector<uint8_t> FramePixels(const std::vector<uint8_t>& container, int16_t frame, bool* ok = nullptr)
{
    vcl::TMemoryStream out;
    const bool result = DecodeSequenceFrame(ByteView(container.data(), container.size()), frame, out);
    if (ok)
        *ok = result;
    // A stream that got no memory has no pixels to point at, so the offset must not be added to
    // its null pointer.
    if (!out.Memory())
        return {};
    return std::vector<uint8_t>(out.Memory() + kFramePixelOffset, out.Memory() + out.Size());
}

// A 4 x 2 container whose frame 1 is the given token run.
std::vector<uint8_t> WithRun(const Bytes& run, uint8_t fill = 7)
{
    std::vector<uint8_t> c = Container(storetest::SequenceBlock(4, 2, fill, {std::vector<uint8_t>(8, 0)}));
    // With one frame the table ends at 1085 + 4 = 1089, and the frame's position already says
    // 1089. Cutting here drops the all-zero literal run, so the given tokens are read in its
    // place.
    c.resize(1089);
    c.insert(c.end(), run.Data().begin(), run.Data().end());
    return c;
}

} // namespace

TEST(SequencePicture, FramesDecodeToBitmapFiles)
{
    const std::vector<uint8_t> f1{1, 2, 3, 4, 5, 6, 7, 8}, f2(8, 9), f3{8, 7, 6, 5, 4, 3, 2, 1};
    const std::vector<uint8_t> container = Container(storetest::SequenceBlock(4, 2, 0, {f1, f2, f3}));
    const auto header = ReadSequenceHeader(ByteView(container.data(), container.size()));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->FrameCount, 3);
    EXPECT_EQ(header->Width, 4);
    EXPECT_EQ(header->Height, 2);
    EXPECT_EQ(FramePixels(container, 2), f2);
    // Frames outside 1 .. FrameCount are clamped.
    EXPECT_EQ(FramePixels(container, 0), f1);
    EXPECT_EQ(FramePixels(container, 9), f3);

    vcl::TMemoryStream out;
    ASSERT_TRUE(DecodeSequenceFrame(ByteView(container.data(), container.size()), 3, out));
    const auto bmp = gdi::ReadBmp(std::span<const uint8_t>(out.Memory(), static_cast<size_t>(out.Size())));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->bitmap.Width(), 4);
    // The palette is grey with index i as (i, i, i), so the blue channel gives back the index. f3
    // begins with 8, 7, 6, 5, which is row y = 1.
    EXPECT_EQ(gdi::PixelBlue(bmp->bitmap.At(0, 1)), 8); // bottom-up: the first row stored is the bottom one
}

TEST(SequencePicture, TokenRules)
{
    struct Case {
        const char* name;
        Bytes run;
        std::vector<uint8_t> expected;
    };
    // Tokens are little-endian words: above 8000h the low 15 bits count the literal bytes that
    // follow, otherwise the value counts fill bytes. In the first case 8001h copies the 5 and the
    // word 7 fills seven pixels; that the fill byte is 7 as well comes from WithRun's default.
    const Case cases[] = {
        {"8001h copies one byte", Bytes().U16(0x8001).U8(5).U16(7), {5, 7, 7, 7, 7, 7, 7, 7}},
        {"token 0 writes nothing and reading goes on", Bytes().U16(0).U16(0).U16(0x8002).U8(1).U8(2).U16(6),
         {1, 2, 7, 7, 7, 7, 7, 7}},
        {"8000h fills and the frame ends when full", Bytes().U16(0x8000).U16(0x8001).U8(1), std::vector<uint8_t>(8, 7)},
        {"a run ending early leaves the rest zero", Bytes().U16(0x8002).U8(3).U8(4), {3, 4, 0, 0, 0, 0, 0, 0}},
        {"a literal past the container's end", Bytes().U16(0x8000 + 50).U8(3), {3, 0, 0, 0, 0, 0, 0, 0}},
        {"zeros to the end never hang", Bytes().U16(0).U16(0).U16(0), std::vector<uint8_t>(8, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePixels(WithRun(c.run), 1), c.expected) << c.name;
}

TEST(SequencePicture, DamagedContainersGiveNothing)
{
    // 1085 + 4 for the table + 2 for the token + 8 pixels make 1099 bytes, the valid start for
    // every case.
    const std::vector<uint8_t> good = Container(storetest::SequenceBlock(4, 2, 0, {std::vector<uint8_t>(8, 1)}));
    // Writes the value low byte first into a copy, so good stays whole for the next case.
    auto patched = [&](size_t at, uint32_t value, int bytes) {
        std::vector<uint8_t> c = good;
        for (int i = 0; i < bytes; ++i)
            c[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return c;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> container;
    };
    // Behind 7 container bytes and the 14-byte file header, the width is at offset 4 of the info
    // header and the height at 8. A count of 5000 would need a table of 20000 bytes, and FFFFFFF0h
    // is -16 when read as signed.
    const Case cases[] = {
        {"shorter than the header", std::vector<uint8_t>(good.begin(), good.begin() + 1000)},
        {"frame count 0", patched(4, 0, 2)},
        {"frame table beyond the container", patched(4, 5000, 2)},
        {"frame position beyond the container", patched(1085, 100000, 4)},
        {"negative frame position", patched(1085, 0xFFFFFFF0u, 4)},
        {"width 0", patched(7 + 14 + 4, 0, 4)},
        {"picture beyond any size", patched(7 + 14 + 4, 0x7FFFFFFF, 4)},
        {"wider than the largest atlas picture", patched(7 + 14 + 4, 2049, 4)},
        {"taller than the largest atlas picture, top-down", patched(7 + 14 + 8, static_cast<uint32_t>(-2049), 4)},
        {"a picture larger than its tokens could fill", [&] {
             // Both extents stay below the 2049 refused above, yet 4,000,000 pixels are asked of
             // 1099 bytes. The height was 2, so its upper two bytes are zero already and the lower
             // two are enough.
             std::vector<uint8_t> c = patched(7 + 14 + 4, 2000, 4);
             c[7 + 14 + 8] = 2000 & 0xFF;
             c[7 + 14 + 9] = 2000 >> 8;
             return c;
         }()},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_TRUE(FramePixels(c.container, 1, &ok).empty()) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(SequencePicture, AFramesFileSizeIsHeldToTheFrame)
{
    auto decodedSize = [](int width, uint32_t storedSize) {
        std::vector<uint8_t> c =
            Container(storetest::SequenceBlock(width, 2, 0, {std::vector<uint8_t>(static_cast<size_t>(width) * 2, 1)}));
        // The size field lies 2 bytes into the bitmap file header, which starts at 7.
        for (int i = 0; i < 4; ++i)
            c[7 + 2 + i] = static_cast<uint8_t>(storedSize >> (8 * i));
        vcl::TMemoryStream out;
        EXPECT_TRUE(DecodeSequenceFrame(ByteView(c.data(), c.size()), 1, out));
        return out.Size();
    };
    // A damaged size would have every decode allocate gigabytes.
    EXPECT_EQ(decodedSize(4, 0xFFFFFFF0u), kFramePixelOffset + 8);
    // A size too small is replaced like one too large: the 4 x 2 frame needs 8 pixel bytes either
    // way.
    EXPECT_EQ(decodedSize(4, 0), kFramePixelOffset + 8);
    // Rows padded to 4 bytes are what a 3-pixel frame's file may hold.
    EXPECT_EQ(decodedSize(3, kFramePixelOffset + 8), kFramePixelOffset + 8);
    // One byte more than two rows of 4 is cut back to those rows.
    EXPECT_EQ(decodedSize(3, kFramePixelOffset + 9), kFramePixelOffset + 8);
}

TEST(SequencePicture, FrameReferences)
{
    struct Case {
        int32_t v;
        uint16_t frames;
        int16_t frame;
    };
    // From 31000 up the frame is frames - (v - 31000), so 31005 of 12 is 7; below it the frame is
    // 1 + (31000 - v), so 30990 is 11. Results are held to 1 .. frames: 31020 would give -8 and
    // becomes 1, 30001 would give 1000 and becomes 12. Without frames the answer is still 1.
    const Case cases[] = {
        {31005, 12, 7}, {31000, 12, 12}, {31011, 12, 1}, {31020, 12, 1}, // counted back from the last
        {30999, 12, 2}, {30990, 12, 11}, {30001, 12, 12},                // counted up from the first
        {31000, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameOfReference(c.v, c.frames), c.frame) << c.v << " of " << c.frames;
}
