// The 32 x 32 icon halved to the 16 x 16 system-menu glyph by the rules of
// the 16-colour palette, and the version that gives the old look.

#include "controls/ShrunkIcon.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Icon.h"

#include <gtest/gtest.h>

#include <functional>

namespace zafirel::test {
namespace {

using namespace vcl;

constexpr TColor kBlack = 0x000000;
constexpr TColor kGray = 0x808080;
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kWhite = 0xFFFFFF;

class ShrunkIconTest : public ::testing::Test {
protected:
    // A 32 x 32 icon painted by paint(x, y) (transparent where it gives -1),
    // shrunk into dest.
    void Shrink(TBitmap& dest, const std::function<TColor(int, int)>& paint)
    {
        TBitmap image, mask;
        image.SetSize(32, 32);
        mask.SetSize(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                TColor c = paint(x, y);
                image.Canvas()->SetPixels(x, y, c < 0 ? kBlack : c);
                mask.Canvas()->SetPixels(x, y, c < 0 ? kWhite : kBlack);
            }
        }
        TIcon icon;
        icon.SetImage(image, &mask);
        TForm form(nullptr);
        dest.SetSize(16, 16);
        DrawShrunkIcon(form, dest, icon);
    }
    static TColor At(TBitmap& b, int x, int y) { return b.Canvas()->Pixels(x, y); }
};

TEST_F(ShrunkIconTest, OneColourStaysThatColourAndTransparencyIsSilver)
{
    TBitmap red;
    Shrink(red, [](int, int) { return TColor(0x0000FF); });
    TBitmap none;
    Shrink(none, [](int, int) { return TColor(-1); });
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(At(red, x, y), 0x0000FF);
            EXPECT_EQ(At(none, x, y), kSilver);
        }
    }
}

TEST_F(ShrunkIconTest, LinesAcrossAndDownAreHalvedByTheirOwnRules)
{
    // A black column at x 9 on white survives the pass across (black wins).
    TBitmap column;
    Shrink(column, [](int x, int) { return x == 9 ? kBlack : kWhite; });
    EXPECT_EQ(At(column, 4, 8), kBlack);
    EXPECT_EQ(At(column, 8, 8), kWhite);
    // A black row at y 9 between white rows is averaged in the pass down.
    TBitmap row;
    Shrink(row, [](int, int y) { return y == 9 ? kBlack : kWhite; });
    EXPECT_EQ(At(row, 8, 4), TColor(0x808080));
    // Gray beside white in a row: silver; gray above white in a column: gray.
    TBitmap across;
    Shrink(across, [](int x, int) { return x % 2 == 0 ? kGray : kWhite; });
    EXPECT_EQ(At(across, 7, 8), kGray); // a pattern: kept pixel for pixel
    EXPECT_EQ(At(across, 8, 8), kWhite);
    TBitmap pair;
    Shrink(pair, [](int x, int) { return x == 10 ? kGray : x == 11 ? kWhite : kSilver; });
    EXPECT_EQ(At(pair, 5, 8), kSilver); // (128 + 255) / 2 = 191.5 gives 192
    TBitmap down;
    Shrink(down, [](int, int y) { return y == 10 ? kGray : y == 11 ? kWhite : kSilver; });
    EXPECT_EQ(At(down, 8, 5), kGray);
}

TEST_F(ShrunkIconTest, ACheckerboardKeepsItsPatternAndItsEdgesTurnBlack)
{
    TBitmap board;
    Shrink(board, [](int x, int y) { return (x + y) % 2 ? kBlack : kWhite; });
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(At(board, 0, i), kBlack);
        EXPECT_EQ(At(board, 15, i), kBlack);
        EXPECT_EQ(At(board, i, 0), kBlack);
        EXPECT_EQ(At(board, i, 15), kBlack);
    }
    EXPECT_NE(At(board, 5, 5), At(board, 6, 5));
    EXPECT_NE(At(board, 5, 5), At(board, 5, 6));
}

TEST(OldWindowsLook, VersionsBefore320)
{
    auto version = [](int major, int minor) { return static_cast<unsigned long>(major | (minor << 8)); };
    EXPECT_TRUE(IsOldWindowsLook(version(3, 10)));
    EXPECT_TRUE(IsOldWindowsLook(version(3, 11)));
    EXPECT_TRUE(IsOldWindowsLook(version(3, 19)));
    EXPECT_FALSE(IsOldWindowsLook(version(3, 20)));
    EXPECT_FALSE(IsOldWindowsLook(version(3, 95)));
    EXPECT_FALSE(IsOldWindowsLook()); // this system reports 3.95
}

} // namespace
} // namespace zafirel::test
