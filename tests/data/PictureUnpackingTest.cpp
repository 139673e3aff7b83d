/*
 * Builds packed blocks in memory and checks what UnpackBitmap writes to a stream: the pixels of
 * literal and fill tokens, the copied headers, and nothing at all for blocks it has to refuse.
 * PackedHeader gives a small head to which a test appends its own tokens, PackedPicture a whole
 * 8-bit picture of a chosen size, and Unpacked runs the call and returns the pixels alone.
 * FillBuffer keeps its contents from one call to the next.
 */
#include "data/PictureUnpacking.h"

#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace zafirel;
using storetest::Bytes;

namespace {

// A packed block: fill word, a file header of the given size fields, an
// info header (12 bytes of a core header suffice here), then the tokens.
Bytes PackedHeader(uint16_t fill, uint32_t fileSize, uint32_t pixelOffset = 26)
{
    // The pixels start at 26 in the unpacked file, 14 bytes of file header and 12 of core header,
    // as the fill word is not part of it. The 4 by 1 measures do not bound the output; fileSize
    // does.
    Bytes b;
    b.U16(fill).Text("BM").U32(fileSize).U32(0).U32(pixelOffset);
    b.U32(12).U16(4).U16(1).U16(1).U16(8);
    return b;
}

// A packed 8-bit picture (info header, full palette) whose pixels are fill runs.
Bytes PackedPicture(int32_t width, int32_t height)
{
    // Rows are padded to 4 bytes, so a width of 2049 takes 2052. A negative height counts by its
    // absolute value.
    const int64_t pixelBytes = ((int64_t{width} + 3) & ~int64_t{3}) * std::abs(int64_t{height});
    const uint32_t pixelOffset = 14 + 40 + 1024;
    Bytes b;
    b.U16(0).Text("BM").U32(static_cast<uint32_t>(pixelOffset + pixelBytes)).U32(0).U32(pixelOffset);
    b.U32(40).I32(width).I32(height).U16(1).U16(8).U32(0).U32(0).U32(0).U32(0).U32(256).U32(0);
    b.Fill(1024, 0);
    // A fill run holds at most 0x7FFF bytes, as the top bit marks a literal. 2048 by 2048 is
    // 4194304 bytes and takes 129 tokens, the last one for 128 bytes.
    for (int64_t left = pixelBytes; left > 0; left -= 0x7FFF)
        b.U16(static_cast<uint16_t>(std::min<int64_t>(left, 0x7FFF)));
    return b;
}

std::vector<uint8_t> Unpacked(const Bytes& block, bool* ok = nullptr)
{
    vcl::TMemoryStream out;
    const bool result = UnpackBitmap(ByteView(block.Data().data(), block.Size()), out);
    if (ok)
        *ok = result;
    const uint8_t* p = out.Memory();
    // Skipping 26 bytes fits only blocks with PackedHeader's default pixel offset. A refused block
    // leaves no memory and gives an empty vector.
    return p ? std::vector<uint8_t>(p + 26, p + out.Size()) : std::vector<uint8_t>{};
}

} // namespace

TEST(UnpackBitmap, TokensWriteLiteralsAndFillRuns)
{
    struct Case {
        const char* name;
        std::vector<uint16_t> tokens; // 0x8000 + n followed by n bytes 1, 2, 3, ...
        uint32_t pixels;
        std::vector<uint8_t> expected;
    };
    // With the tokens {2, 0x8003} and room for 3 pixels, two 9s are written and only the first
    // literal byte still fits. Pixels that no token reaches stay 0 and do not get the fill value.
    const Case cases[] = {
        {"fill run", {3}, 3, {9, 9, 9}},
        {"literal", {0x8002}, 2, {1, 2}},
        {"8000h is an empty literal", {0x8000, 0x8001, 2}, 3, {1, 9, 9}},
        {"token 0 writes nothing", {0, 0x8001, 0, 1}, 2, {1, 9}},
        {"output bounded by the file size", {2, 0x8003}, 3, {9, 9, 1}},
        {"missing tokens leave zeros", {1}, 3, {9, 0, 0}},
    };
    for (const Case& c : cases) {
        Bytes block = PackedHeader(9, 26 + c.pixels);
        for (uint16_t t : c.tokens) {
            block.U16(t);
            for (int i = 1; t > 0x8000 && i <= t - 0x8000; ++i)
                block.U8(static_cast<uint8_t>(i));
        }
        EXPECT_EQ(Unpacked(block), c.expected) << c.name;
    }
}

TEST(UnpackBitmap, HeadersAndPaletteAreCopiedAsStored)
{
    const std::vector<uint8_t> bmp = storetest::IndexedBmp(8, 2, {0, 0, 0, 0, 7, 7, 7, 7, 1, 2, 3, 4, 0, 0, 0, 0});
    const std::vector<uint8_t> packed = storetest::PackStill(bmp, 0);
    vcl::TMemoryStream out;
    ASSERT_TRUE(UnpackBitmap(ByteView(packed.data(), packed.size()), out));
    EXPECT_EQ(std::vector<uint8_t>(out.Memory(), out.Memory() + out.Size()), bmp);
    EXPECT_EQ(out.Position(), 0);
}

TEST(UnpackBitmap, LongFillRunAndRefilledBuffer)
{
    ClearFillBuffer();
    Bytes first = PackedHeader(5, 26 + 3000);
    first.U16(3000);
    EXPECT_EQ(Unpacked(first), std::vector<uint8_t>(3000, 5));
    EXPECT_EQ(FillBuffer[1023], 5);

    // This run needs only 4 bytes, yet the buffer has to change up to index 1023, so that no 5s
    // are left over for a longer run.
    Bytes second = PackedHeader(200, 26 + 4);
    second.U16(4);
    EXPECT_EQ(Unpacked(second), std::vector<uint8_t>(4, 200));
    EXPECT_EQ(FillBuffer[0], 200);
    EXPECT_EQ(FillBuffer[1023], 200);
}

TEST(UnpackBitmap, DamagedBlocksNeverReadOutside)
{
    // A literal longer than the block: only what is there is copied.
    Bytes overrun = PackedHeader(0, 26 + 6);
    overrun.U16(0x8000 + 100).U8(1).U8(2);
    EXPECT_EQ(Unpacked(overrun), (std::vector<uint8_t>{1, 2, 0, 0, 0, 0}));

    // One fill run of the longest kind fills the picture.
    Bytes longest = PackedHeader(3, 26 + 0x7FFF);
    longest.U16(0x7FFF);
    EXPECT_EQ(Unpacked(longest), std::vector<uint8_t>(0x7FFF, 3));

    // One byte left after the last token is no token.
    Bytes odd = PackedHeader(4, 26 + 2);
    odd.U16(1).U8(0xFF);
    EXPECT_EQ(Unpacked(odd), (std::vector<uint8_t>{4, 0}));

    struct Bad {
        const char* name;
        Bytes block;
    };
    // The last case wants 32768 pixel bytes from a single token, which can fill 32767 at most.
    // What counts is what the tokens could fill, not what they do: one token of 1 for 3 pixels is
    // accepted above.
    const Bad bad[] = {
        {"shorter than its headers", Bytes().U16(0).Text("BM").U32(100)},
        {"pixel offset beyond the block", PackedHeader(0, 1000, 500)},
        {"pixel offset beyond the picture", PackedHeader(0, 20, 26)},
        {"pixel offset inside the file header", PackedHeader(0, 100, 10)},
        {"file size beyond any picture", PackedHeader(0, 0xFFFFFFF0u)},
        {"fill value above 255", PackedHeader(256, 30)},
        {"a picture larger than its tokens could fill", Bytes(PackedHeader(0, 26 + 32768)).U16(0x7FFF)},
    };
    for (const Bad& b : bad) {
        bool ok = true;
        EXPECT_TRUE(Unpacked(b.block, &ok).empty()) << b.name;
        EXPECT_FALSE(ok) << b.name;
    }
}

TEST(UnpackBitmap, PicturesBeyondTheLargestAtlasPictureAreRefused)
{
    struct Case {
        const char* name;
        Bytes block;
        bool made;
    };
    // A core header's picture one column too wide, its tokens filling it.
    Bytes coreWide = PackedHeader(0, 26 + 2052);
    // The width lies behind 2 bytes of fill, 14 of file header and 4 of header size. The token
    // fills the padded row exactly, so only the width can cause the refusal.
    coreWide.PatchU16(2 + 14 + 4, 2049);
    coreWide.U16(2052);
    const Case cases[] = {
        {"the largest picture", PackedPicture(2048, 2048), true},
        {"the largest top-down picture", PackedPicture(2048, -2048), true},
        {"one column too wide", PackedPicture(2049, 1), false},
        {"one row too tall", PackedPicture(4, 2049), false},
        {"one row too tall, top-down", PackedPicture(4, -2049), false},
        {"height 0", PackedPicture(4, 0), false},
        {"a core header one column too wide", coreWide, false},
    };
    for (const Case& c : cases) {
        vcl::TMemoryStream out;
        EXPECT_EQ(UnpackBitmap(ByteView(c.block.Data().data(), c.block.Size()), out), c.made) << c.name;
        EXPECT_EQ(out.Size() > 0, c.made) << c.name;
    }
}
