/*
 * Checks that UnpackBitmap turns a packed still picture back into a bitmap file. A block is a fill
 * word, the bitmap's headers copied as stored, then 16-bit tokens: below 0x8000 a token writes
 * that many fill bytes, above it the excess counts literal bytes that follow. The tests build
 * blocks by hand or with PackStill and compare the output. Blocks with inconsistent headers must
 * be refused with no output.
 */
#include "data/PictureUnpacking.h"

#include "StoreFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using storetest::Bytes;

namespace {

// A packed block: fill word, a file header of the given size fields, an
// info header (12 bytes of a core header suffice here), then the tokens.
Bytes PackedHeader(uint16_t fill, uint32_t fileSize, uint32_t pixelOffset = 26)
{
    Bytes b;
    // The default pixel offset of 26 is 14 bytes of file header plus 12 of info header; the fill
    // word in front is not counted.
    b.U16(fill).Text("BM").U32(fileSize).U32(0).U32(pixelOffset);
    b.U32(12).U16(4).U16(1).U16(1).U16(8);
    return b;
}

std::vector<uint8_t> Unpacked(const Bytes& block, bool* ok = nullptr)
{
    vcl::TMemoryStream out;
    const bool result = UnpackBitmap(ByteView(block.Data().data(), block.Size()), out);
    if (ok)
        *ok = result;
    // A refused block must leave the stream without memory, which shows up as an empty result;
    // otherwise the 26 header bytes are skipped.
    const uint8_t* p = out.Memory();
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
            // Literal bytes follow only tokens above 0x8000, so fill tokens skip this loop.
            for (int i = 1; t > 0x8000 && i <= t - 0x8000; ++i)
                block.U8(static_cast<uint8_t>(i));
        }
        EXPECT_EQ(Unpacked(block), c.expected) << c.name;
    }
}

TEST(UnpackBitmap, HeadersAndPaletteAreCopiedAsStored)
{
    // With fill 0 this packs as a fill run of 4, a literal of 8 and another fill run of 4, so both
    // token kinds are used.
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
    // The run is longer than the 1024 buffer bytes checked here, so it cannot be written from them
    // in one piece.
    first.U16(3000);
    EXPECT_EQ(Unpacked(first), std::vector<uint8_t>(3000, 5));
    EXPECT_EQ(FillBuffer[1023], 5);

    Bytes second = PackedHeader(200, 26 + 4);
    second.U16(4);
    EXPECT_EQ(Unpacked(second), std::vector<uint8_t>(4, 200));
    EXPECT_EQ(FillBuffer[0], 200);
    // The buffer is kept between calls. A new fill value has to replace all of it, although this
    // picture needs only four bytes.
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
    // The last block has one token, which can write at most 32767 bytes, while its header asks for
    // 32768.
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
        // Starts as true so that the check below proves the call returned false.
        bool ok = true;
        EXPECT_TRUE(Unpacked(b.block, &ok).empty()) << b.name;
        EXPECT_FALSE(ok) << b.name;
    }
}
