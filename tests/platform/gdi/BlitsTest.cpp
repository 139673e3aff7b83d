/*
 * Checks the GDI blit functions pixel by pixel on tiny canvases: raster operations, monochrome
 * conversion, clipping, stretching, DIBs in memory and BrushCopy. A test paints a source from a
 * string, blits it and compares the destination's picture, in which a letter stands for a pixel
 * and "|" parts the rows. In these strings "#" is black, "." white, and r, g, b, c and y are red,
 * green, blue, cyan and yellow. Canvases made without a colour start white, so pixels a blit must
 * leave alone can be told from drawn ones.
 */
#include "GdiTestCanvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace win;
using gdi_test::Selected;
using gdi_test::TestCanvas;

TEST(Blits, EveryNamedRasterOperationAndGeneralTernaryOnes)
{
    // Pattern 0xF0, source 0xCC, destination 0xAA in each channel: the
    // result is the operation's index byte.
    struct Case {
        const char* name;
        DWORD rop;
        BYTE result;
    };
    // The expected byte equals bits 16 to 23 of the code. SRCAND gives 0xCC & 0xAA = 0x88. PSDPxax
    // reads as ((P ^ D) & S) ^ P: 0xF0 ^ 0xAA = 0x5A, & 0xCC = 0x48, ^ 0xF0 = 0xB8.
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, 0xCC},       {"SRCPAINT", SRCPAINT, 0xEE},   {"SRCAND", SRCAND, 0x88},
        {"SRCINVERT", SRCINVERT, 0x66},   {"SRCERASE", SRCERASE, 0x44},   {"NOTSRCCOPY", NOTSRCCOPY, 0x33},
        {"NOTSRCERASE", NOTSRCERASE, 0x11}, {"MERGECOPY", MERGECOPY, 0xC0}, {"MERGEPAINT", MERGEPAINT, 0xBB},
        {"PATCOPY", PATCOPY, 0xF0},       {"PATPAINT", PATPAINT, 0xFB},   {"PATINVERT", PATINVERT, 0x5A},
        {"DSTINVERT", DSTINVERT, 0x55},   {"BLACKNESS", BLACKNESS, 0x00}, {"WHITENESS", WHITENESS, 0xFF},
        {"PSDPxax", 0x00B8074A, 0xB8},    {"DSPDxax", 0x00E20746, 0xE2},  {"DPSxx", 0x00960169, 0x96},
        {"index 0x01", 0x00010289, 0x01},
    };
    TestCanvas src(2, 1, RGB(0xCC, 0xCC, 0xCC));
    for (const Case& c : cases) {
        // Made anew for each case, because many operations depend on what the destination held
        // before. The blit starts at x = 1, so pixel 0 shows whether it strayed to the left.
        TestCanvas dst(3, 1, RGB(0xAA, 0xAA, 0xAA));
        Selected brush(dst.dc, CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0)));
        EXPECT_TRUE(BitBlt(dst.dc, 1, 0, 2, 1, src.dc, 0, 0, c.rop)) << c.name;
        EXPECT_EQ(dst.At(1, 0), RGB(c.result, c.result, c.result)) << c.name;
        EXPECT_EQ(dst.At(0, 0), RGB(0xAA, 0xAA, 0xAA)) << c.name;
    }
    // An operation that reads a source needs one.
    TestCanvas dst(2, 1);
    EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    // BLACKNESS reads no source, so a null source DC is accepted. It blackens pixel 0; DSTINVERT
    // then turns the white pixel 1 black, giving "##".
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
    EXPECT_TRUE(PatBlt(dst.dc, 1, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(dst.Picture(), "##");
}

TEST(Blits, MonochromeAndColourConversions)
{
    // Mono -> colour: 1 (white) takes the destination's background colour, 0 its text colour.
    TestCanvas mono(3, 1, RGB(255, 255, 255), true);
    mono.Paint(".#.");
    TestCanvas colour(3, 1);
    SetTextColor(colour.dc, RGB(255, 0, 0));
    SetBkColor(colour.dc, RGB(0, 0, 255));
    BitBlt(colour.dc, 0, 0, 3, 1, mono.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(colour.Picture(), "brb");

    // Colour -> mono: the source's background colour becomes 1 (white), all else 0.
    TestCanvas picture(4, 1);
    picture.Paint("grgc");
    SetBkColor(picture.dc, RGB(0, 255, 0));
    // The last argument makes the canvas monochrome. Pixels 0 and 2 of the picture are green, the
    // source's background colour, and become white; red and cyan become black.
    TestCanvas mask(4, 1, RGB(0, 0, 0), true);
    BitBlt(mask.dc, 0, 0, 4, 1, picture.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(mask.Picture(), ".#.#");
    EXPECT_EQ(GetDeviceCaps(mask.dc, BITSPIXEL), 1);

    // Drawing transparently with a mask: SRCINVERT, SRCAND with the mask, SRCINVERT.
    TestCanvas scene(4, 1, RGB(255, 255, 0));
    // With these colours the mask's 1 bits widen to white, which AND keeps, and its 0 bits to
    // black, which AND clears.
    SetTextColor(scene.dc, RGB(0, 0, 0));
    SetBkColor(scene.dc, RGB(255, 255, 255));
    // Under white mask pixels the two XORs cancel: yellow ^ green ^ green is yellow again. Under
    // black ones the AND leaves 0 and the last XOR puts the picture's pixel there: 0 ^ red is red.
    BitBlt(scene.dc, 0, 0, 4, 1, picture.dc, 0, 0, SRCINVERT);
    BitBlt(scene.dc, 0, 0, 4, 1, mask.dc, 0, 0, SRCAND);
    BitBlt(scene.dc, 0, 0, 4, 1, picture.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(scene.Picture(), "yryc");

    // Pens and brushes on a monochrome bitmap turn black or white by brightness.
    Selected pen(mask.dc, CreatePen(PS_SOLID, 1, RGB(200, 200, 200)));
    MoveToEx(mask.dc, 0, 0, nullptr);
    // LineTo leaves out its end point, so x = 4 is needed to cover pixels 0 to 3. Grey 200 is
    // bright enough to become white.
    LineTo(mask.dc, 4, 0);
    EXPECT_EQ(mask.Picture(), "....");
}

TEST(Blits, SourcePastTheBitmapIsClippedAndOverlapCopies)
{
    TestCanvas src(4, 4, RGB(255, 0, 0));
    TestCanvas dst(6, 6);
    // Reading from (2, 2) leaves only a 2 by 2 corner of the 4 by 4 source; the rest of the 6 by 6
    // request is not drawn.
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 6, 6, src.dc, 2, 2, SRCCOPY));
    EXPECT_EQ(dst.Picture(), "rr....|rr....|......|......|......|......");
    dst.Fill(RGB(255, 255, 255));
    // Destination (x, y) reads source (x - 5, y - 3), which first exists at x = 5, y = 3, so only
    // the last column of the lower three rows is drawn.
    BitBlt(dst.dc, 0, 0, 6, 6, src.dc, -5, -3, SRCCOPY);
    EXPECT_EQ(dst.Picture(), "......|......|......|.....r|.....r|.....r");

    // A DC copying onto itself (scrolling) reads the pixels as they were.
    TestCanvas strip(6, 1);
    strip.Paint("rgb...");
    // A plain left-to-right copy in place would read pixels it had just written and smear red
    // along the strip. The move back below overlaps in the other direction.
    BitBlt(strip.dc, 1, 0, 5, 1, strip.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(strip.Picture(), "rrgb..");
    BitBlt(strip.dc, 0, 0, 5, 1, strip.dc, 1, 0, SRCCOPY);
    EXPECT_EQ(strip.Picture(), "rgb...");

    // The source's origin moves where it is read.
    TestCanvas moved(4, 1);
    moved.Paint("rgbc");
    SetViewportOrgEx(moved.dc, -2, 0, nullptr);
    TestCanvas out(2, 1);
    // With the origin at -2, logical x = 2 is device x = 0, so the copy starts at the red pixel.
    BitBlt(out.dc, 0, 0, 2, 1, moved.dc, 2, 0, SRCCOPY);
    EXPECT_EQ(out.Picture(), "rg");
}

TEST(Blits, StretchModes)
{
    TestCanvas src(4, 1);
    src.Paint("#..#");
    struct Case {
        int mode;
        int width;
        const char* picture;
    };
    // Halving "#..#" merges the pairs "#." and ".#". BLACKONWHITE ANDs them to black, WHITEONBLACK
    // ORs them to white, COLORONCOLOR keeps pixels 0 and 2, and HALFTONE mixes them to a grey.
    // Doubling repeats each pixel in both modes tried.
    const Case cases[] = {
        {BLACKONWHITE, 2, "##"},   {WHITEONBLACK, 2, ".."},   {COLORONCOLOR, 2, "#."},
        {HALFTONE, 2, "xx"},       {COLORONCOLOR, 8, "##....##"}, {BLACKONWHITE, 8, "##....##"},
        {COLORONCOLOR, -4, "#..#"}, {COLORONCOLOR, 1, "#"},
    };
    for (const Case& c : cases) {
        TestCanvas dst(std::abs(c.width), 1, RGB(255, 0, 0));
        SetStretchBltMode(dst.dc, c.mode);
        // A negative width runs leftwards from x, so the start is the rightmost pixel: 3 for a
        // width of -4. The red ground would show any pixel left undrawn.
        const int x = c.width < 0 ? -c.width - 1 : 0;
        EXPECT_TRUE(StretchBlt(dst.dc, x, 0, c.width, 1, src.dc, 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(dst.Picture(), c.picture) << "mode " << c.mode << " width " << c.width;
    }
    // Mirrored: a negative width draws right to left.
    TestCanvas row(3, 1);
    row.Paint("rgb");
    TestCanvas mirrored(3, 1);
    StretchBlt(mirrored.dc, 2, 0, -3, 1, row.dc, 0, 0, 3, 1, SRCCOPY);
    EXPECT_EQ(mirrored.Picture(), "bgr");
    // Enlarging past the source's edge leaves the rest alone.
    TestCanvas big(4, 2, RGB(255, 255, 0));
    // Only columns 1 and 2 of the single source row exist within the requested 4 by 2 area, so two
    // pixels are drawn and the others stay yellow.
    StretchBlt(big.dc, 0, 0, 4, 2, row.dc, 1, 0, 4, 2, SRCCOPY);
    EXPECT_EQ(big.Picture(), "gbyy|yyyy");
    // Vertically too, with AND of rows when shrinking.
    TestCanvas column(1, 4);
    column.Paint("r|r|.|#");
    TestCanvas half(1, 2, RGB(0, 255, 0));
    // No stretch mode is set, so this checks the default: red AND red stays red, white AND black
    // gives black.
    StretchBlt(half.dc, 0, 0, 1, 2, column.dc, 0, 0, 1, 4, SRCCOPY);
    EXPECT_EQ(half.Picture(), "r|#");
}

TEST(Blits, StretchDIBitsFromMemory)
{
    // A BITMAPINFO with room for a full 256-entry table, since the standard struct declares just
    // one entry.
    struct Dib {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    };
    // 8 bits, 3 x 2, bottom-up: the first row in memory is the bottom row.
    Dib dib{};
    dib.header.biWidth = 3;
    dib.header.biHeight = 2;
    dib.header.biBitCount = 8;
    dib.header.biClrUsed = 3;
    dib.colors[0] = {0, 0, 255, 0}; // red
    dib.colors[1] = {0, 255, 0, 0}; // green
    dib.colors[2] = {255, 0, 0, 0}; // blue
    // Rows are padded to four bytes, so the last byte of each group of four is not a pixel. The
    // second group, 2 2 1, is the top row "bbg".
    const uint8_t bits8[] = {0, 1, 2, 0, 2, 2, 1, 0};
    TestCanvas a(3, 2);
    EXPECT_EQ(StretchDIBits(a.dc, 0, 0, 3, 2, 0, 0, 3, 2, bits8, reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(a.Picture(), "bbg|rgb");
    TestCanvas big(6, 4);
    StretchDIBits(big.dc, 0, 0, 6, 4, 0, 0, 3, 2, bits8, reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(big.Picture(), "bbbbgg|bbbbgg|rrggbb|rrggbb");
    // The bottom row alone: source rows count from the bottom.
    TestCanvas bottom(3, 1);
    StretchDIBits(bottom.dc, 0, 0, 3, 1, 0, 0, 3, 1, bits8, reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(bottom.Picture(), "rgb");

    // 24 bits, top-down.
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 24;
    // Two pixels take 6 bytes, padded to 8. The bytes run blue, green, red, so 0, 0, 255 is red;
    // the negative height makes this first row the top one.
    const uint8_t bits24[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
    TestCanvas c(2, 2);
    EXPECT_EQ(SetDIBitsToDevice(c.dc, 0, 0, 2, 2, 0, 0, 0, 2, bits24, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(c.Picture(), "rg|b#");

    // DIB_PAL_COLORS: the table holds indices into the DC's palette.
    struct PalDib {
        BITMAPINFOHEADER header;
        WORD indices[2];
    } pal{};
    pal.header.biWidth = 2;
    pal.header.biHeight = 1;
    pal.header.biBitCount = 8;
    pal.header.biClrUsed = 2;
    pal.indices[0] = 13; // default palette: red
    pal.indices[1] = 16; // blue
    // Two lookups: pixel value 1 picks indices[1], which is 16, and palette entry 16 is blue. The
    // last two bytes are padding.
    const uint8_t palBits[] = {1, 0, 0, 0};
    TestCanvas p(2, 1);
    StretchDIBits(p.dc, 0, 0, 2, 1, 0, 0, 2, 1, palBits, reinterpret_cast<BITMAPINFO*>(&pal), DIB_PAL_COLORS, SRCCOPY);
    EXPECT_EQ(p.Picture(), "br");

    // Bad headers draw nothing.
    BITMAPINFO bad = info;
    bad.bmiHeader.biCompression = BI_RLE8;
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 2, 2, 0, 0, 2, 2, bits24, &bad, DIB_RGB_COLORS, SRCCOPY), 0);
    // Starts again from the good header, so a refusal has a single cause.
    bad = info;
    bad.bmiHeader.biWidth = 0;
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 2, 2, 0, 0, 2, 2, bits24, &bad, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 2, 2, 0, 0, 2, 2, bits24, nullptr, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(Blits, BrushCopyReplacesOneColour)
{
    TestCanvas glyph(4, 1);
    glyph.Paint("c#c.");
    TestCanvas dst(4, 2, RGB(255, 0, 0));
    Selected brush(dst.dc, CreateSolidBrush(RGB(192, 192, 192)));
    // Cyan pixels of the glyph take the brush's grey, "s"; black and white are copied as they are.
    // The second row lies outside the target and stays red.
    EXPECT_TRUE(gdi::BrushCopy(dst.dc, {0, 0, 4, 1}, glyph.dc, {0, 0, 4, 1}, RGB(0, 255, 255)));
    EXPECT_EQ(dst.Picture(), "s#s.|rrrr");
    // Here the two left glyph pixels, "c#", are also stretched to 4 by 2.
    EXPECT_TRUE(gdi::BrushCopy(dst.dc, {0, 0, 4, 2}, glyph.dc, {0, 0, 2, 1}, RGB(0, 255, 255)));
    EXPECT_EQ(dst.Picture(), "ss##|ss##");

    // A monochrome glyph takes the text and background colours; its white is replaced.
    TestCanvas mono(3, 1, RGB(255, 255, 255), true);
    mono.Paint("#..");
    TestCanvas out(3, 1);
    SetTextColor(out.dc, RGB(0, 0, 255));
    Selected red(out.dc, CreateSolidBrush(RGB(255, 0, 0)));
    // The background colour is left at its default, white, so the glyph's white pixels match the
    // replaced colour and turn red, while its black one takes the blue text colour.
    EXPECT_TRUE(gdi::BrushCopy(out.dc, {0, 0, 3, 1}, mono.dc, {0, 0, 3, 1}, RGB(255, 255, 255)));
    EXPECT_EQ(out.Picture(), "brr");
}

TEST(Blits, GetDIBitsRoundTripsThroughStretchDIBits)
{
    TestCanvas src(3, 2);
    src.Paint("rgb|#.r");
    // Laid out like a LOGPALETTE with four entries, which is what the cast below relies on.
    struct {
        WORD version = 0x300;
        WORD count = 4;
        PALETTEENTRY entries[4] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 0}};
    } logical;
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    struct Dib {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    };
    struct Case {
        int bits;
        bool topDown;
        const char* picture;
    };
    // White is equally far from red, green and blue, and the first such entry, red, is taken. At
    // one bit only the white pixel stays white; the colours all fall to black.
    const Case cases[] = {
        {8, false, "rgb|#rr"}, // white is not in the palette: its nearest entry
        {24, false, "rgb|#.r"},
        {32, true, "rgb|#.r"},
        {1, false, "###|#.#"},
    };
    for (const Case& c : cases) {
        HDC dc = CreateCompatibleDC(nullptr);
        HPALETTE old = SelectPalette(dc, palette, FALSE);
        Dib dib{};
        // A call without a buffer only fills in the header; depth and row order are then chosen
        // before the second call fetches the pixels.
        EXPECT_EQ(GetDIBits(dc, src.bitmap, 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS), 2);
        EXPECT_EQ(dib.header.biWidth, 3);
        dib.header.biBitCount = static_cast<WORD>(c.bits);
        dib.header.biHeight = c.topDown ? -2 : 2;
        // Enough for the largest case: two rows of 12 bytes at 24 or 32 bits.
        std::vector<uint8_t> bits(64);
        EXPECT_EQ(GetDIBits(dc, src.bitmap, 0, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS), 2)
            << c.bits;
        TestCanvas back(3, 2);
        // Reads back through the same header and colour table that GetDIBits filled in, so an
        // error in either shows in the picture.
        EXPECT_EQ(StretchDIBits(back.dc, 0, 0, 3, 2, 0, 0, 3, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&dib),
                                DIB_RGB_COLORS, SRCCOPY),
                  2);
        EXPECT_EQ(back.Picture(), c.picture) << c.bits;
        // The palette has to be out of the DC before it is deleted after the loop.
        SelectPalette(dc, old, FALSE);
        DeleteDC(dc);
    }
    DeleteObject(palette);
}
