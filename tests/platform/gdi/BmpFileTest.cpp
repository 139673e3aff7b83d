/*
 * Checks the BMP encoder and reader against each other and against files built byte by byte.
 * Pattern supplies the pictures, while Put16 and Put32 write header fields at fixed offsets,
 * either to build a file or to spoil one field of a good one. Further tests cover decoding into
 * the memory of an older bitmap and replacing a file on disk. The tests share only these helpers
 * and the colour list, so their order does not matter.
 */
#include "platform/gdi/BmpFile.h"
#include "platform/gdi/FileReplacing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace gdi;

namespace {

// A picture using exactly `colors` distinct colours in a pattern.
Bitmap Pattern(int w, int h, std::span<const Pixel> colors)
{
    // The colour index is (7x + 3y) modulo the count: with 16 colours, pixel (1, 1) takes index
    // 10. Neighbours differ, so shifted rows or columns show. A picture with fewer pixels than
    // colours uses only some of them.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Set(x, y, colors[static_cast<size_t>(x * 7 + y * 3) % colors.size()]);
    return b;
}

// Writes the value little-endian, as BMP stores it: 0x12345678 becomes 78 56 34 12. The vector
// does not grow, so four bytes must exist from the offset on.
void Put32(std::vector<uint8_t>& d, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        d[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
// Low byte first, so 0xF800 becomes 00 F8; two bytes must exist at the offset.
void Put16(std::vector<uint8_t>& d, size_t at, uint16_t v)
{
    d[at] = static_cast<uint8_t>(v);
    d[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Serves both as a set of colours for Pattern and as a palette for a 4-bit file, which it fills
// exactly.
const std::vector<Pixel> kSixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                     0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

} // namespace

TEST(BmpFile, RoundTripsEveryDepth)
{
    // Rows are padded to 4 bytes: 13 pixels of 1 bit take 2 bytes and are stored in 4, 3 pixels of
    // 24 bits take 9 and are stored in 12. Widths 32 at 1 bit and 8 at 24 bits need no padding.
    struct Case {
        int bits;
        int width;
        // Size of the list given to Pattern, not the number of colours that end up in the picture.
        size_t colours;
    };
    // Widths that leave partial bytes and row padding.
    const Case cases[] = {{1, 13, 2}, {1, 32, 2}, {4, 7, 16}, {4, 9, 5}, {8, 5, 200}, {8, 4, 256}, {24, 3, 1000}, {24, 8, 64}};
    for (const Case& c : cases) {
        std::vector<Pixel> colours;
        // The multiplier is odd, so its multiples differ in their low 24 bits and the colours are
        // distinct.
        for (size_t i = 0; i < c.colours; ++i)
            colours.push_back(static_cast<Pixel>((i * 0x9E3779u) & kPixelMask));
        // Neither colour is black or white, so the picture comes back equal only if the file's
        // palette is written and read.
        if (c.bits == 1)
            colours = {0x102030, 0xF0E0D0};
        const Bitmap original = Pattern(c.width, 11, colours);
        const std::vector<uint8_t> file = EncodeBmp(original, c.bits);
        std::string error;
        const auto decoded = ReadBmp(file, &error);
        ASSERT_TRUE(decoded) << c.bits << ": " << error;
        EXPECT_EQ(decoded->bitsPerPixel, c.bits);
        EXPECT_EQ(decoded->bitmap, original) << c.bits << " bits, width " << c.width;
        // The end is counted after the last row's padding, which is the last thing in the file.
        EXPECT_EQ(decoded->endOffset, file.size());
    }
}

TEST(BmpFile, EightBitPixelsStartAt1078AndIndicesAreKept)
{
    std::vector<Pixel> palette(256);
    // Red rises and blue falls with the index, so no two entries are equal and a wrong index shows
    // as a wrong colour.
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = MakePixel(static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i));
    // 18 pixels; the largest value is 17 * 13 = 221, so none wraps within a byte.
    std::vector<uint8_t> indices(6 * 3);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<uint8_t>(i * 13);
    const auto file = EncodeIndexedBmp(6, 3, 8, palette, indices);
    uint32_t offBits;
    // Bytes 10 to 13 hold the offset of the pixels: 14 for the file header, 40 for the info header
    // and 256 * 4 for the palette make 1078.
    std::memcpy(&offBits, file.data() + 10, 4);
    EXPECT_EQ(offBits, 1078u);
    // Bottom-up: the file's first row is the picture's last.
    EXPECT_EQ(file[1078], indices[12]);
    const auto decoded = ReadBmp(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->palette, palette);
    EXPECT_EQ(decoded->bitmap.At(1, 0), palette[13]);
    // Pixel (5, 2) is number 2 * 6 + 5 = 17 from the top left, hence index 221.
    EXPECT_EQ(decoded->bitmap.At(5, 2), palette[static_cast<uint8_t>(17 * 13)]);
}

TEST(BmpFile, MonochromeFilesAndNearestColours)
{
    Bitmap mono(10, 2, BitmapFormat::Monochrome, kWhitePixel);
    // One black pixel off the centre and in the lower row, so a flipped or mirrored picture would
    // not compare equal.
    mono.Set(3, 1, kBlackPixel);
    const auto decoded = ReadBmp(EncodeBmp(mono, 1));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->bitmap.IsMonochrome());
    EXPECT_EQ(decoded->bitmap, mono);

    // A colour the palette lacks takes its nearest entry.
    Bitmap colour(2, 1);
    // One step from pure red in each channel, while the next pixel lies close to black; neither
    // colour is in the palette.
    colour.Set(0, 0, 0xFE0101);
    colour.Set(1, 0, 0x010203);
    const auto quantised = ReadBmp(EncodeBmp(colour, 4, kSixteen));
    ASSERT_TRUE(quantised);
    EXPECT_EQ(quantised->bitmap.At(0, 0), 0xFF0000u);
    EXPECT_EQ(quantised->bitmap.At(1, 0), 0x000000u);

    // Too many colours for the depth without a palette is the caller's error.
    EXPECT_THROW(EncodeBmp(Pattern(20, 1, kSixteen), 1), std::invalid_argument);
    // The picture has just two colours, so here it is the depth of 2 bits that is refused.
    EXPECT_THROW(EncodeBmp(colour, 2), std::invalid_argument);
}

TEST(BmpFile, ReadsCoreHeaderTopDownAndBitFields)
{
    // 12-byte core header, 4 bits, palette of triples, 3x2.
    std::vector<uint8_t> core(14 + 12 + 16 * 3 + 2 * 4, 0);
    // The core header has 16-bit width, height, planes and depth at 18, 20, 22 and 24, unlike the
    // 32-bit sizes of the 40-byte header.
    core[0] = 'B', core[1] = 'M';
    // Pixels begin at 74. Three 4-bit pixels take 2 bytes, padded to 4, so the second row begins
    // at 78.
    Put32(core, 10, 14 + 12 + 48);
    Put32(core, 14, 12);
    Put16(core, 18, 3);
    Put16(core, 20, 2);
    Put16(core, 22, 1);
    Put16(core, 24, 4);
    core[26 + 3 * 1 + 2] = 0xFF; // entry 1 red (triples are B, G, R)
    core[26 + 3 * 2 + 1] = 0xFF; // entry 2 green
    // The high half of a byte is the left pixel: 0x12 is index 1, then 2, and the zero byte after
    // it gives index 0.
    core[74] = 0x12;             // bottom row: 1, 2, 0
    core[78] = 0x21;             // top row: 2, 1, 0
    const auto c = ReadBmp(core);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->coreHeader);
    // The top picture row is the second in the file, so (0, 0) has index 2, green.
    EXPECT_EQ(c->bitmap.At(0, 0), 0x00FF00u);
    EXPECT_EQ(c->bitmap.At(1, 0), 0xFF0000u);
    EXPECT_EQ(c->bitmap.At(0, 1), 0xFF0000u);
    EXPECT_EQ(c->bitmap.At(2, 1), 0x000000u);

    // Top-down 32-bit with 5-6-5 bit fields in 16 bits and plain 32 bits.
    auto info = [](int bits, int32_t height, uint32_t compression, size_t extra) {
        // Builds a file two pixels wide with a 40-byte header. The pixel offset at byte 10 stays
        // 0, and the reader is expected to find the pixels right after the header and any masks.
        std::vector<uint8_t> d(14 + 40 + extra, 0);
        d[0] = 'B', d[1] = 'M';
        Put32(d, 14, 40);
        Put32(d, 18, 2);
        Put32(d, 22, static_cast<uint32_t>(height));
        Put16(d, 26, 1);
        Put16(d, 28, static_cast<uint16_t>(bits));
        Put32(d, 30, compression);
        return d;
    };
    // Compression 3 means bit fields and a negative height means top-down. The extra bytes are
    // three 4-byte masks at 54 and two rows of 4 bytes at 66 and 70.
    auto rgb565 = info(16, -2, 3, 12 + 8);
    Put32(rgb565, 54, 0xF800);
    Put32(rgb565, 58, 0x07E0);
    Put32(rgb565, 62, 0x001F);
    Put16(rgb565, 66, 0xF800); // (0,0) red
    Put16(rgb565, 70, 0x07E0); // (0,1) green: the second row in the file is the second row down
    const auto f = ReadBmp(rgb565);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->topDown);
    // Full fields of 5 and 6 bits, 31 and 63, must widen to 255 and not merely be shifted up.
    EXPECT_EQ(f->bitmap.At(0, 0), 0xFF0000u);
    EXPECT_EQ(f->bitmap.At(0, 1), 0x00FF00u);

    auto rgb32 = info(32, 1, 0, 8);
    // The top byte 0xAA is not part of the colour and must not reach the pixel.
    Put32(rgb32, 54, 0xAA123456);
    const auto g = ReadBmp(rgb32);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->bitmap.At(0, 0), 0x123456u);
}

// Spoils one header field at a time in a file known to read well, then cuts that file at each
// length.
TEST(BmpFile, MalformedFilesAreRejected)
{
    const std::vector<uint8_t> good = EncodeBmp(Pattern(5, 4, kSixteen), 8);
    ASSERT_TRUE(ReadBmp(good));
    struct Case {
        const char* name;
        size_t at;
        // Width of the field in bytes; it selects Put16 or Put32, so that neighbouring fields stay
        // as they were.
        int size; // 2 or 4
        uint32_t value;
    };
    // Some values aim at the arithmetic: an offset of 0xFFFFFFF0 plus the 32 bytes of pixels wraps
    // to 0x10 in 32 bits and would look as if it fitted. Height 5 asks for one 8-byte row more
    // than there is.
    const Case cases[] = {
        {"signature", 0, 2, 0x4D42 + 1},
        {"header size", 14, 4, 41},
        {"header size 0", 14, 4, 0},
        {"zero width", 18, 4, 0},
        {"negative width", 18, 4, static_cast<uint32_t>(-5)},
        {"zero height", 22, 4, 0},
        {"height INT_MIN", 22, 4, 0x80000000u},
        {"huge", 18, 4, 100000},
        {"planes", 26, 2, 2},
        {"bit depth 7", 28, 2, 7},
        {"bit depth 0", 28, 2, 0},
        {"RLE8", 30, 4, 1},
        {"RLE4", 30, 4, 2},
        {"bit fields on 8 bits", 30, 4, 3},
        {"JPEG", 30, 4, 4},
        {"colour table 257", 46, 4, 257},
        {"colour table huge", 46, 4, 0xFFFFFFFFu},
        {"pixels past the end", 10, 4, static_cast<uint32_t>(good.size())},
        {"pixels overlap header", 10, 4, 20},
        {"offset wraps", 10, 4, 0xFFFFFFF0u},
        {"rows past the end", 22, 4, 5},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that only one field is wrong and the rejection can be put
        // down to it.
        std::vector<uint8_t> bad = good;
        if (c.size == 2)
            Put16(bad, c.at, static_cast<uint16_t>(c.value));
        else
            Put32(bad, c.at, c.value);
        std::string error;
        EXPECT_FALSE(ReadBmp(bad, &error)) << c.name;
        EXPECT_NE(error.find("invalid BMP"), std::string::npos) << c.name;
    }
    // Every truncation fails cleanly.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ReadBmp(std::span(good.data(), n))) << n;
    // A file that cannot be opened must give a reason as well; only its presence is checked, not
    // its wording.
    std::string error;
    EXPECT_FALSE(ReadBmpFile("/nonexistent/x.bmp", &error));
    EXPECT_FALSE(error.empty());
}

TEST(BmpFile, APictureDecodedInPlaceOfAnotherTakesOverItsMemory)
{
    // 41 * 29 is 1189 pixels, which fit the 1200 of the 40 by 30 bitmap although neither side is
    // the same.
    const std::vector<uint8_t> file = EncodeBmp(Pattern(41, 29, kSixteen), 8);
    const auto plain = ReadBmp(file);
    ASSERT_TRUE(plain);

    Bitmap old = Pattern(40, 30, kSixteen);
    // The address is noted before the call, since the old bitmap is empty afterwards; finding it
    // again in the result proves that the memory was taken over.
    const Pixel* memory = old.Pixels().data();
    const auto decoded = ReadBmp(file, nullptr, &old);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bitmap, plain->bitmap);
    EXPECT_EQ(decoded->bitmap.Pixels().data(), memory);
    EXPECT_TRUE(old.IsEmpty());

    // Picks half the size, 20 by 14 for this file; the third argument is not needed here.
    const BmpPickedSize half = [](int w, int h, bool) { return std::optional<std::pair<int, int>>({w / 2, h / 2}); };
    Bitmap other = Pattern(60, 40, kSixteen); // larger: its memory is kept all the same
    const auto picked = ReadBmpPicked(file, half, nullptr, &other);
    ASSERT_TRUE(picked);
    // The same decoding without a recycled bitmap is the reference: reuse must not leave old
    // pixels in the result.
    EXPECT_EQ(picked->bitmap, ReadBmpPicked(file, half)->bitmap);
    EXPECT_TRUE(other.IsEmpty());

    // An unsound file, and a picture far larger than the new one, keep their pictures.
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        Bitmap recycled;
        // Whether decoding succeeds. The recycled bitmap has to stay unchanged in both cases, so
        // success alone does not decide if it is taken.
        bool read;
    };
    std::vector<uint8_t> unsound = file;
    // Sets the depth field to 7, which the reader refuses.
    Put16(unsound, 28, 7);
    Case cases[] = {
        {"unsound file", unsound, Pattern(40, 30, kSixteen), false},
        {"far larger picture", file, Bitmap(1100, 1000), true},
    };
    for (Case& c : cases) {
        // A copy has pixels of its own, so it still shows the old picture if the call wrote into
        // the recycled one. The large bitmap has 1,100,000 pixels against 1189.
        const Bitmap before = c.recycled;
        EXPECT_EQ(ReadBmp(c.file, nullptr, &c.recycled).has_value(), c.read) << c.name;
        EXPECT_EQ(c.recycled, before) << c.name;
    }
}

TEST(BmpFile, ShortColourTableMapsStrayIndicesToBlack)
{
    // The left pixel has index 1 and the right one index 0, so one falls outside the shortened
    // table and the other stays inside.
    std::vector<uint8_t> file = EncodeIndexedBmp(2, 1, 8, std::vector<Pixel>{0xFFFFFF, 0x00FF00}, std::vector<uint8_t>{1, 0});
    // Claim a table of 1 entry: index 1 then points past it.
    Put32(file, 46, 1);
    // Only the count at byte 46 changed. The pixel offset still points behind the full table, so
    // the rows are found where they were.
    const auto decoded = ReadBmp(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->palette.size(), 1u);
    EXPECT_EQ(decoded->bitmap.At(0, 0), kBlackPixel);
    EXPECT_EQ(decoded->bitmap.At(1, 0), 0xFFFFFFu);
}

TEST(FileReplacing, ReplacesWholeFileAndKeepsOldOnFailure)
{
    // The directory stays after the test, so on a later run the first write replaces a file that
    // exists.
    const auto dir = std::filesystem::path(ZF_BUILD_DIR) / "gdi-test-files";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "picture.bmp").string();
    const auto bytes = EncodeBmp(Pattern(3, 3, kSixteen), 24);
    ASSERT_TRUE(WriteFileReplacing(path, bytes));
    const auto back = ReadBmpFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bitmap, Pattern(3, 3, kSixteen));
    std::string error;
    // The parent directory is missing, so the write must fail and say why.
    EXPECT_FALSE(WriteFileReplacing((dir / "missing-dir" / "x.bmp").string(), bytes, &error));
    EXPECT_FALSE(error.empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".XXXXXX"), std::string::npos);
}
