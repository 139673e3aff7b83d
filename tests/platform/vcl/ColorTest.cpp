/*
 * Checks how a TColor becomes an RGB value, a GDI colour or a name, and how names and numbers are
 * read back. The system colours are state shared by the whole process, so the test that changes
 * them resets them before and after.
 */
#include "platform/vcl/Color.h"

#include "platform/gdi/Colors.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;

TEST(Color, ResolvesSystemPaletteAndRgbColours)
{
    // The table below reads the system colours while it is built, so the reset has to come before
    // it.
    win::ResetSysColors();
    struct Case {
        TColor color;
        win::COLORREF rgb;
    } cases[] = {
        {clBtnFace, win::GetSysColor(win::COLOR_BTNFACE)},
        {clHighlight, win::GetSysColor(win::COLOR_HIGHLIGHT)},
        {clWindowText, win::GetSysColor(win::COLOR_WINDOWTEXT)},
        {clInfoBk, win::GetSysColor(win::COLOR_INFOBK)},
        {PaletteIndexColor(8), win::RGB(192, 220, 192)},
        {16777225, win::RGB(166, 202, 240)}, // palette index 9 as the settings give it
        {PaletteIndexColor(0), win::RGB(0, 0, 0)},
        {clAqua, 0xFFFF00},
        {0x008EC18A, 0x008EC18A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(ColorToRGB(c.color), c.rgb);
    }
    // COLOR_BTNFACE is 15, and -15 - 1 gives -16.
    EXPECT_EQ(clBtnFace, -16);
    EXPECT_EQ(ColorToGdi(PaletteIndexColor(8)), win::PALETTEINDEX(8)); // the device resolves it
    EXPECT_EQ(ColorToGdi(clBtnShadow), win::GetSysColor(win::COLOR_BTNSHADOW));

    const int index = win::COLOR_BTNFACE;
    const win::COLORREF changed = win::RGB(1, 2, 3);
    win::SetSysColors(1, &index, &changed);
    // The new value shows at once, so system colours are looked up at the call and not kept from
    // earlier.
    EXPECT_EQ(ColorToRGB(clBtnFace), changed);
    win::ResetSysColors();
}

TEST(Color, NamesRoundTrip)
{
    for (TColor c : {clBtnFace, clFuchsia, clNavy, clInactiveCaptionText, TColor{0x008EC18A}}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(StringToColor(ColorToString(c)), c);
    }
    EXPECT_EQ(ColorToString(clSilver), "clSilver");
    EXPECT_EQ(ColorToString(0x00C0FFFF), "$00C0FFFF");
    EXPECT_EQ(StringToColor("CLWHITE"), clWhite);
    // 16777225 is 0x01000009: the top byte 1 marks a palette index and the low part is the index
    // 9.
    EXPECT_EQ(StringToColor("16777225"), PaletteIndexColor(9));
    // An unknown name gives no value, which a caller can tell from black.
    EXPECT_EQ(StringToColor("clNoSuchColour"), std::nullopt);
}

} // namespace
