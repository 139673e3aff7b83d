#include <gtest/gtest.h>

#include "platform/gdi/GlyphMask.h"

namespace gdi {
namespace {

// An L-shaped mask, 3 wide and 2 high:  #..
//                                       ###
GlyphMask Ell()
{
    GlyphMask m = GlyphMask::Blank(3, 2);
    m.Set(0, 0);
    m.Set(0, 1);
    m.Set(1, 1);
    m.Set(2, 1);
    return m;
}

std::string Picture(const GlyphMask& m)
{
    std::string s;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x)
            s += m.Test(x, y) ? '#' : '.';
        s += '/';
    }
    return s;
}

TEST(GlyphMask, QuarterTurns)
{
    const GlyphMask ell = Ell();
    EXPECT_EQ(Picture(RotateQuarterTurns(ell, 0)), "#../###/");
    EXPECT_EQ(Picture(RotateQuarterTurns(ell, 1)), ".#/.#/##/"); // counter-clockwise
    EXPECT_EQ(Picture(RotateQuarterTurns(ell, 2)), "###/..#/");
    EXPECT_EQ(Picture(RotateQuarterTurns(ell, 3)), "##/#./#./");
    EXPECT_EQ(Picture(RotateQuarterTurns(RotateQuarterTurns(ell, 1), 3)), Picture(ell));
    EXPECT_TRUE(RotateQuarterTurns(GlyphMask{}, 1).Empty());
}

TEST(GlyphMask, OverstrikeWidensByOnePixel)
{
    EXPECT_EQ(Picture(Overstrike(Ell())), "##../####/");
    GlyphMask wide = GlyphMask::Blank(8, 1); // the new column starts a new byte
    wide.Set(7, 0);
    const GlyphMask struck = Overstrike(wide);
    EXPECT_EQ(struck.pitch, 2);
    EXPECT_EQ(Picture(struck), ".......##/");
}

TEST(GlyphMask, OverlayAtAnyOffset)
{
    struct Case {
        int x, y;
        const char* picture;
    };
    // A 10x2 destination; the L lands across a byte edge, or hangs over.
    const Case cases[] = {
        {0, 0, "#........./###......./"},
        {6, 0, "......#.../......###./"},
        {7, 0, ".......#../.......###/"},
        {8, 0, "........#./........##/"}, // the overhang is cut
        {-1, 0, "........../##......../"},
    };
    for (const Case& c : cases) {
        GlyphMask dst = GlyphMask::Blank(10, 2);
        Overlay(dst, Ell(), c.x, c.y);
        EXPECT_EQ(Picture(dst), c.picture) << c.x << "," << c.y;
    }
    // Stray bits past a source row's width are not copied.
    GlyphMask dirty = Ell();
    dirty.bits[0] |= 0x1F;
    GlyphMask dst = GlyphMask::Blank(10, 2);
    Overlay(dst, dirty, 7, 0);
    EXPECT_EQ(Picture(dst), ".......#../.......###/");
}

} // namespace
} // namespace gdi
