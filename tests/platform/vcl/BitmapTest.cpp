/*
 * Checks that a bitmap survives loading, saving, resizing, conversion to monochrome and copying
 * with the right pixels. BMP data is made by the gdi encoder and passed through memory streams, so
 * the loader and saver are tested against separate code. The remaining tests draw through the
 * canvas and read pixels back, which also covers how the canvas brush and device context follow
 * the bitmap. Each test builds its own bitmaps and shares no state with the others.
 */
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include "platform/gdi/BmpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vcl;

void Load(TBitmap& bitmap, const std::vector<uint8_t>& bytes)
{
    TMemoryStream s;
    // An empty vector writes nothing and leaves a stream of size 0, the case of a picture without
    // data.
    if (!bytes.empty())
        s.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Writing leaves the position at the end, so without the rewind the loader would find nothing
    // to read.
    s.SetPosition(0);
    bitmap.LoadFromStream(s);
}

std::vector<uint8_t> BytesOf(TMemoryStream& s)
{
    // Copies from the start of the memory whatever the stream position is, so no rewind is needed
    // after saving.
    return std::vector<uint8_t>(s.Memory(), s.Memory() + s.Size());
}

gdi::Bitmap Sample(int w, int h)
{
    gdi::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Set(x, y, gdi::MakePixel(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 7));
    return b;
}

TEST(Bitmap, BmpRoundTripsInItsOwnDepth)
{
    const gdi::Pixel palette[] = {gdi::MakePixel(0, 0, 0), gdi::MakePixel(255, 0, 0), gdi::MakePixel(0, 0, 255)};
    // The sizes are odd on purpose of row padding, since BMP rows are filled up to four bytes: 5
    // pixels at 8 bits take 5 of 8 bytes, 9 pixels at 1 bit take 2 of 4, and 7 pixels at 24 bits
    // take 21 of 24.
    gdi::Bitmap indexed(5, 3, gdi::BitmapFormat::Rgb32, palette[1]);
    indexed.Set(2, 1, palette[2]);
    gdi::Bitmap mono(9, 2, gdi::BitmapFormat::Monochrome, gdi::kWhitePixel);
    mono.Set(3, 1, gdi::kBlackPixel);
    struct Case {
        const char* name;
        gdi::Bitmap pixels;
        std::vector<uint8_t> file;
        int savedBits;
        bool monochrome;
    } cases[] = {
        {"24-bit", Sample(7, 4), gdi::EncodeBmp(Sample(7, 4), 24), 24, false},
        {"8-bit", indexed, gdi::EncodeBmp(indexed, 8, palette), 8, false},
        {"1-bit", mono, gdi::EncodeBmp(mono, 1), 1, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        Load(bitmap, c.file);
        ASSERT_EQ(bitmap.Width(), c.pixels.Width());
        ASSERT_EQ(bitmap.Height(), c.pixels.Height());
        EXPECT_EQ(bitmap.Monochrome(), c.monochrome);
        EXPECT_EQ(*bitmap.PixelData(), c.pixels);
        // Only the 8-bit picture has a palette; the monochrome one reports none.
        EXPECT_EQ(bitmap.Palette() != nullptr, c.savedBits == 8);
        TMemoryStream out;
        bitmap.SaveToStream(out);
        std::vector<uint8_t> saved = BytesOf(out);
        ASSERT_GT(saved.size(), 30u);
        // Byte 28 is the low byte of the bits-per-pixel field, 14 bytes into the info header that
        // follows the 14-byte file header. It shows that saving kept the depth of the file.
        EXPECT_EQ(saved[28], c.savedBits);
        auto back = gdi::ReadBmp(saved);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->bitmap, c.pixels);
    }
}

TEST(Bitmap, MalformedDataRaisesAndLeavesTheBitmapAsItWas)
{
    std::vector<uint8_t> good = gdi::EncodeBmp(Sample(4, 4), 24);
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    std::vector<uint8_t> badHeader = good;
    // Offset 14 holds the size of the info header.
    badHeader[14] = 13; // no such header size
    std::vector<uint8_t> huge = good;
    // The width is stored low byte first at 18 to 21, so these bytes give 0x00FFFFFF. The zero on
    // top keeps the value positive, so it is the size that must be refused, not the sign.
    huge[18] = huge[19] = huge[20] = 0xFF; // width of 16 million
    huge[21] = 0x00;
    // The pixels need 4 rows of 12 bytes, 48 in all, but after the headers at most 6 bytes of them
    // remain.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 60);
    for (const std::vector<uint8_t>& data : {std::vector<uint8_t>{'B', 'M'}, badMagic, badHeader, huge, truncated}) {
        TBitmap bitmap;
        // A size unlike the 4 x 4 of the file, so a load that fails halfway and has already
        // changed the bitmap is noticed.
        bitmap.SetSize(3, 2);
        EXPECT_THROW(Load(bitmap, data), EInvalidGraphic);
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
    }
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    Load(bitmap, {}); // no data: an empty bitmap
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_THROW(bitmap.LoadFromFile(std::string(ZF_BUILD_DIR) + "/no-such.bmp"), EFOpenError);
}

TEST(Bitmap, ResizingKeepsWhatFitsAndFillsTheRestWhite)
{
    TBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = [&](TObject*) { ++changes; };
    bitmap.SetSize(2, 2);
    bitmap.Canvas()->SetPixels(1, 1, clRed);
    bitmap.SetWidth(4);
    // Height 1 drops row 1 with its red pixel. Growing to 3 again must give new white rows, not
    // bring the old pixel back.
    bitmap.SetHeight(1);
    EXPECT_EQ(bitmap.Height(), 1);
    bitmap.SetHeight(3);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clWhite); // cut off at height 1
    bitmap.Canvas()->SetPixels(0, 0, clRed);
    bitmap.SetWidth(5);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clRed);
    EXPECT_EQ(bitmap.Canvas()->Pixels(4, 2), clWhite);
    // There are five size changes up to here; drawing may report changes as well, hence only a
    // lower bound.
    EXPECT_GE(changes, 5);
    bitmap.SetWidth(0);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Handle(), nullptr);
}

TEST(Bitmap, ThePartAResizeAddsTakesTheCanvasBrush)
{
    struct Case {
        TBrushStyle style;
        TColor added; // a brush that paints nothing leaves the blank picture black
    };
    for (const Case& c : {Case{bsSolid, clRed}, Case{bsClear, clBlack}}) {
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        bitmap.Canvas()->SetPixels(0, 0, clBlue);
        bitmap.Canvas()->Brush()->SetColor(clRed);
        bitmap.Canvas()->Brush()->SetStyle(c.style);
        bitmap.SetSize(3, 2);
        EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clBlue) << c.style;
        // The points lie to the right of the old 1 x 1 picture, below it, and in the corner
        // between, so every added part is sampled.
        for (const win::POINT p : {win::POINT{2, 0}, win::POINT{0, 1}, win::POINT{2, 1}})
            EXPECT_EQ(bitmap.Canvas()->Pixels(p.x, p.y), c.added) << c.style << " at " << p.x << "," << p.y;
    }
}

TEST(Bitmap, MonochromeKeepsWhiteAndBlackensTheRest)
{
    TBitmap bitmap;
    bitmap.SetSize(3, 1);
    // Yellow is bright, so a conversion by nearest brightness would make it white. Only exact
    // white may stay white.
    bitmap.Canvas()->SetPixels(1, 0, clYellow);
    bitmap.SetMonochrome(true);
    EXPECT_TRUE(bitmap.Monochrome());
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 0), clBlack);
    TMemoryStream out;
    bitmap.SaveToStream(out);
    EXPECT_EQ(BytesOf(out)[28], 1);
}

TEST(Bitmap, AssignCopiesThePixels)
{
    TBitmap a;
    a.SetSize(2, 1);
    a.Canvas()->SetPixels(0, 0, clBlue);
    TBitmap b;
    b.Assign(a);
    // The source is changed after the assignment; the copy must keep its blue pixel and have a
    // handle of its own.
    a.Canvas()->SetPixels(0, 0, clRed);
    EXPECT_EQ(b.Canvas()->Pixels(0, 0), clBlue);
    EXPECT_NE(a.Handle(), b.Handle());
    // Releasing empties b without destroying the picture, so the handle stays valid and c can take
    // it over with size and pixels intact.
    win::HBITMAP h = b.ReleaseHandle();
    EXPECT_TRUE(b.Empty());
    TBitmap c;
    c.SetHandle(h);
    EXPECT_EQ(c.Width(), 2);
    EXPECT_EQ(c.Canvas()->Pixels(0, 0), clBlue);
}

TEST(Bitmap, FreeContextLetsTheCanvasMakeANewOne)
{
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    win::HDC first = bitmap.Canvas()->Handle();
    // The colour is set before the context is dropped. FillRect must then create a new context and
    // apply the same brush, which the red pixel proves.
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.FreeContext();
    EXPECT_FALSE(bitmap.Canvas()->HandleAllocated());
    bitmap.Canvas()->FillRect({0, 0, 1, 1});
    EXPECT_NE(bitmap.Canvas()->Handle(), first);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clRed);
}

} // namespace
