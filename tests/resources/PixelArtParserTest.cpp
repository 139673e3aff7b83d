/*
 * Checks the parser that turns pixel-art text into a PixelArt, and the steps that make a bitmap,
 * an icon or a cursor of the result. Tests with good texts parse a small picture written in place
 * and look at single pixels of Image and Mask. A table of bad texts feeds one parameterised test,
 * which expects an EPixelArtError with the right line and source name. The second argument of
 * ParsePixelArt is that source name, which heads the error messages.
 */
#include "resources/PixelArt.h"

#include "platform/user/Cursors.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Icon.h"

#include <gtest/gtest.h>

#include <string>

namespace zafirel {
namespace {

// Pixel has red in the high byte, while a $ number in the text has blue there.
constexpr gdi::Pixel kFuchsia = 0xFF00FF;
constexpr gdi::Pixel kNavy = 0x000080;

TEST(PixelArtParser, ReadsABitmapWithCellsSetApart)
{
    // Three things here must not count as pixels or rows: the comment ahead of the kind, the space
    // between cells and the blank line between rows. ".n. ..r" is thus a row of six.
    const PixelArt art = ParsePixelArt(R"(# a two-cell strip
bitmap ARROWS
size 6 2
cells 2 1
key . clFuchsia
key n clNavy
key r $000000FF
pixels
.n. ..r

nnn rr.
)",
                                       "ARROWS.pxt");
    EXPECT_EQ(art.Kind, PixelArtKind::Bitmap);
    EXPECT_EQ(art.Name, "ARROWS");
    ASSERT_EQ(art.Width(), 6);
    ASSERT_EQ(art.Height(), 2);
    EXPECT_EQ(art.Columns, 2);
    // 6 x 2 pixels in 2 x 1 cells make cells of 6 / 2 = 3 by 2 / 1 = 2.
    EXPECT_EQ(art.CellWidth(), 3);
    EXPECT_EQ(art.CellHeight(), 2);
    EXPECT_EQ(art.Image.At(0, 0), kFuchsia);
    EXPECT_EQ(art.Image.At(1, 0), kNavy);
    EXPECT_EQ(art.Image.At(5, 0), 0xFF0000u); // $00BBGGRR red
    EXPECT_EQ(art.Image.At(2, 1), kNavy);
    EXPECT_TRUE(art.Mask.IsEmpty());
}

TEST(PixelArtParser, CursorKeepsItsHotSpotAndMask)
{
    // Lines end in CR LF here and in a bare LF in the other texts, so both must parse.
    const PixelArt art = ParsePixelArt("cursor cuDot\r\nsize 3 2\r\nhotspot 1 1\r\nkey - transparent\r\n"
                                       "key k clBlack\r\nkey w clWhite\r\nkey ~ inverse\r\npixels\r\n-k-\r\nkw~\r\n",
                                       "cuDot");
    EXPECT_EQ(art.Kind, PixelArtKind::Cursor);
    EXPECT_EQ(art.HotSpot.x, 1);
    EXPECT_EQ(art.HotSpot.y, 1);
    ASSERT_FALSE(art.Mask.IsEmpty());
    EXPECT_TRUE(art.Mask.IsMonochrome());
    // White in the mask where the screen shows through, and black there in the image.
    EXPECT_EQ(art.Mask.At(0, 0), gdi::kWhitePixel);
    EXPECT_EQ(art.Image.At(0, 0), gdi::kBlackPixel);
    EXPECT_EQ(art.Mask.At(1, 0), gdi::kBlackPixel);
    EXPECT_EQ(art.Image.At(1, 1), gdi::kWhitePixel);
    // Inverting pixels cannot be had: they are drawn black.
    EXPECT_EQ(art.Mask.At(2, 1), gdi::kBlackPixel);
    EXPECT_EQ(art.Image.At(2, 1), gdi::kBlackPixel);

    win::HCURSOR cursor = CreatePixelArtCursor(art);
    ASSERT_NE(cursor, nullptr);
    // Reading the pixels back from the handle shows that mask and hot spot survived the
    // conversion.
    zf::user::CursorPixels pixels;
    ASSERT_TRUE(zf::user::GetCursorPixels(cursor, &pixels));
    EXPECT_EQ(pixels.hotSpot.x, 1);
    EXPECT_EQ(*pixels.mask, art.Mask);
    win::DestroyCursor(cursor);
}

TEST(PixelArtParser, ConvertsToBitmapAndIcon)
{
    const PixelArt bitmap = ParsePixelArt("bitmap B\nsize 2 1\nkey a clAqua\nkey n clNavy\npixels\nan\n", "B");
    vcl::TBitmap tbitmap;
    PixelArtToBitmap(bitmap, tbitmap);
    ASSERT_EQ(tbitmap.Width(), 2);
    // Asserted because the next line dereferences the pointer.
    ASSERT_NE(tbitmap.PixelData(), nullptr);
    EXPECT_EQ(*tbitmap.PixelData(), bitmap.Image);
    // Art of kind Bitmap gives no cursor but null, without an exception.
    EXPECT_EQ(CreatePixelArtCursor(bitmap), nullptr);

    const PixelArt icon = ParsePixelArt("icon I\nsize 2 1\nkey - transparent\nkey n clNavy\npixels\n-n\n", "I");
    vcl::TIcon ticon;
    PixelArtToIcon(icon, ticon);
    ASSERT_EQ(ticon.Width(), 2);
    ASSERT_NE(ticon.Mask().PixelData(), nullptr);
    EXPECT_EQ(*ticon.Mask().PixelData(), icon.Mask);
    EXPECT_EQ(ticon.Image().PixelData()->At(1, 0), kNavy);
    ASSERT_NE(ticon.Handle(), nullptr);
}

struct BadText {
    const char* problem;
    const char* text;
    // Counted from 1 with blank and comment lines included; 0 when the error belongs to no line.
    int line;
};

const BadText kBadTexts[] = {
    {"no kind", "size 1 1\n", 1},
    {"unknown kind", "sprite S\n", 1},
    {"kind without a name", "bitmap\n", 1},
    {"two names", "bitmap A B\n", 1},
    {"second picture", "bitmap A\nicon B\n", 2},
    {"unknown statement", "bitmap A\ncolour k clBlack\n", 2},
    {"size of one number", "bitmap A\nsize 4\n", 2},
    {"size not a number", "bitmap A\nsize 4 x\n", 2},
    {"size zero", "bitmap A\nsize 0 4\n", 2},
    {"size too large", "bitmap A\nsize 257 4\n", 2},
    {"size twice", "bitmap A\nsize 1 1\nsize 1 1\n", 3},
    {"cells not dividing", "bitmap A\nsize 5 2\ncells 2 1\nkey k clBlack\npixels\n", 5},
    {"hot spot on a bitmap", "bitmap A\nsize 1 1\nhotspot 0 0\n", 3},
    {"cursor without hot spot", "cursor A\nsize 1 1\nkey k clBlack\npixels\n", 4},
    {"hot spot outside", "cursor A\nsize 2 2\nhotspot 2 0\nkey k clBlack\npixels\n", 5},
    {"key of two characters", "bitmap A\nkey kk clBlack\n", 2},
    {"hash as key", "bitmap A\nkey # clBlack\n", 2},
    {"key twice", "bitmap A\nkey k clBlack\nkey k clWhite\n", 3},
    {"key without colour", "bitmap A\nkey k\n", 2},
    {"unknown colour", "bitmap A\nkey k clBlak\n", 2},
    {"system colour", "bitmap A\nkey k clBtnFace\n", 2},
    {"palette index", "bitmap A\nkey k $01000008\n", 2},
    {"transparent in a bitmap", "bitmap A\nkey k transparent\n", 2},
    {"inverse in an icon", "icon A\nkey k inverse\n", 2},
    {"pixels before size", "bitmap A\nkey k clBlack\npixels\n", 3},
    {"pixels without keys", "bitmap A\nsize 1 1\npixels\n", 3},
    {"pixels with a word", "bitmap A\nsize 1 1\nkey k clBlack\npixels now\n", 4},
    {"no pixels", "bitmap A\nsize 1 1\nkey k clBlack\n", 3},
    {"unknown key in a row", "bitmap A\nsize 2 1\nkey k clBlack\npixels\nkx\n", 5},
    {"row too short", "bitmap A\nsize 3 2\nkey k clBlack\npixels\nkkk\nkk\n", 6},
    {"row too long", "bitmap A\nsize 2 1\nkey k clBlack\npixels\nk k k\n", 5},
    {"too few rows", "bitmap A\nsize 1 3\nkey k clBlack\npixels\nk\n\n# end\n", 7},
    {"too many rows", "bitmap A\nsize 1 1\nkey k clBlack\npixels\nk\nk\n", 6},
    {"empty text", "", 0},
};

class PixelArtParserRefuses : public testing::TestWithParam<BadText> {};

TEST_P(PixelArtParserRefuses, WithTheLineAndTheSource)
{
    const BadText& bad = GetParam();
    try {
        ParsePixelArt(bad.text, "art.pxt");
        // Reached only when nothing was thrown; an exception of another type passes the handler
        // and fails the test as well.
        FAIL() << bad.problem << ": accepted";
    } catch (const EPixelArtError& error) {
        EXPECT_EQ(error.Line(), bad.line) << bad.problem << ": " << error.Message();
        const std::string where = bad.line > 0 ? "art.pxt:" + std::to_string(bad.line) + ": " : "art.pxt: ";
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(error.Message().rfind(where, 0), 0u) << error.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(BadTexts, PixelArtParserRefuses, testing::ValuesIn(kBadTexts));

TEST(PixelArtParser, ErrorIsAnInvalidGraphic)
{
    // Handlers written for the VCL's graphic errors must catch parser errors too.
    EXPECT_THROW(ParsePixelArt("icon\n", "x"), vcl::EInvalidGraphic);
}

} // namespace
} // namespace zafirel
