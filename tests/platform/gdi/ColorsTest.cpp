/*
 * Checks the default system colour table with its out-of-range and override behaviour, and the
 * mapping of a signed 32-bit colour value to plain RGB. The table outlives a single test, so both
 * tests start with ResetSysColors, and the first resets again after its override to leave the
 * defaults for whatever runs next.
 */
#include "platform/gdi/Colors.h"

#include <gtest/gtest.h>

using namespace win;

TEST(SysColors, Windows95DefaultsAndOverride)
{
    ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTION), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTIONTEXT), RGB(192, 192, 192));
    // One below and one past the table: both give 0, which is also the value of black, so 0 alone
    // does not show a bad index.
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(kSysColorCount), 0u);

    const int index = COLOR_BTNFACE;
    const COLORREF color = RGB(1, 2, 3);
    EXPECT_TRUE(SetSysColors(1, &index, &color));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), color);
    ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
}

TEST(ResolveColor, SystemPaletteAndPlainValues)
{
    ResetSysColors();
    struct Case {
        int32_t color;
        COLORREF rgb;
    };
    // Index 15 is COLOR_BTNFACE in both system forms: -(15 + 1) = -16, and 0x8000000F, which is
    // negative too once cast to int32_t, so the sign alone cannot tell the two forms apart.
    const Case cases[] = {
        {-16, RGB(192, 192, 192)},                        // clBtnFace as -(COLOR_BTNFACE + 1)
        {-(COLOR_HIGHLIGHT + 1), RGB(0, 0, 128)},         // clHighlight
        {static_cast<int32_t>(0x8000000Fu), RGB(192, 192, 192)}, // the $80000000 + index form
        {static_cast<int32_t>(PALETTEINDEX(8)), RGB(192, 220, 192)},
        {16777225, RGB(166, 202, 240)}, // PALETTEINDEX(9) as the program stores it
        {static_cast<int32_t>(PALETTEINDEX(1)), RGB(128, 0, 0)},
        {static_cast<int32_t>(PALETTEINDEX(19)), RGB(255, 255, 255)},
        {static_cast<int32_t>(PALETTEINDEX(20)), RGB(0, 0, 0)}, // past the default palette
        {static_cast<int32_t>(PALETTERGB(10, 20, 30)), RGB(10, 20, 30)},
        {0x00C0FFFF, 0x00C0FFFF},
        {0x00808000, 0x00808000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gdi::ResolveColor(c.color), c.rgb) << std::hex << c.color;
}
