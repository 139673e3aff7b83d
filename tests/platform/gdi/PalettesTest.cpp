/*
 * Runs a palette of two entries through displays of different depths: at true colour realising it
 * does nothing, at 8 bits colours snap to what the system palette holds, and at 16 bits they lose
 * their low bits. The depth and the system palette are state outside the DC, so the test puts both
 * back near its end.
 */
#include "GdiTestCanvas.h"
#include "platform/gdi/SystemPalette.h"

#include <gtest/gtest.h>

using namespace win;

TEST(Palettes, EightBitDisplayMapsColoursToTheRealisedPalette)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(nullptr, 2, 1);
    HGDIOBJ old = SelectObject(dc, b);
    // LOGPALETTE ends in an array declared with one entry, so this struct mirrors its layout with
    // room for two.
    struct {
        WORD version = 0x300;
        WORD count = 2;
        PALETTEENTRY entries[2] = {{250, 0, 0, 0}, {10, 20, 30, 0}};
    } logical;
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    ASSERT_NE(palette, nullptr);
    WORD count = 0;
    EXPECT_EQ(GetObject(palette, sizeof count, &count), 2);
    EXPECT_EQ(count, 2);

    // True colour: colours as they are; realising changes nothing.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(250, 0, 0)), RGB(250, 0, 0));
    HPALETTE previous = SelectPalette(dc, palette, FALSE);
    EXPECT_EQ(previous, GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(dc), 0u);
    EXPECT_EQ(SetPixel(dc, 0, 0, PALETTEINDEX(1)), RGB(10, 20, 30));

    ASSERT_TRUE(gdi::SetDisplayDepth(8));
    SelectPalette(dc, previous, FALSE);
    gdi::ResetSystemPalette();
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(250, 0, 0)), RGB(255, 0, 0)); // nearest static colour
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(192, 220, 192)), RGB(192, 220, 192));
    SelectPalette(dc, palette, FALSE);
    EXPECT_EQ(RealizePalette(dc), 2u);
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(250, 0, 0)), RGB(250, 0, 0));
    EXPECT_EQ(GetNearestColor(dc, RGB(12, 20, 30)), RGB(10, 20, 30));
    PALETTEENTRY e[2];
    // The first logical entry lands in slot 10, just after the ten static colours at the low end.
    EXPECT_EQ(GetSystemPaletteEntries(dc, 10, 2, e), 2u);
    EXPECT_EQ(e[0].peRed, 250);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(11, 19, 33)), 1u);

    // 16 bits: 5-6-5.
    ASSERT_TRUE(gdi::SetDisplayDepth(16));
    // Each channel keeps its top bits and repeats the highest of them below: 0x57 keeps 21 out of
    // 0 to 63, giving 21 * 4 + 1 = 0x55.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(0x13, 0x57, 0x9B)), RGB(0x10, 0x55, 0x9C));
    ASSERT_TRUE(gdi::SetDisplayDepth(24));
    gdi::ResetSystemPalette();

    // A blit copies pixels as they are.
    SelectPalette(dc, previous, FALSE);
    EXPECT_TRUE(DeleteObject(palette));
    SelectObject(dc, old);
    DeleteObject(b);
    DeleteDC(dc);
}
