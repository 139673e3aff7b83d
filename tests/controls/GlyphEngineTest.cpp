// The glyph engine pixel for pixel: cells by state, the embossed disabled
// look, the pressed offset with and without a bevel, transparency and the
// glyph's own key colour, sizes, cutting and centring.

#include "KSButtonLookFixture.h"

#include "controls/GlyphEngine.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"

#include <gtest/gtest.h>

#include <memory>

namespace zafirel::test {
namespace {

using namespace vcl;

// Three 4 x 4 cells (up, disabled, down) keyed on their fuchsia corner.
constexpr char kStrip[] = R"(bitmap STRIP
size 12 4
key . clFuchsia
key r clRed
key l clLime
key b clBlue
pixels
.rr. .ll. .bb.
rrrr llll bbbb
rrrr llll bbbb
.rr. .ll. .bb.
)";

// One cell: a black dot and a red one on a white key.
constexpr char kDot[] = R"(bitmap DOT
size 4 4
key . clWhite
key k clBlack
key r clRed
pixels
....
.k..
..r.
....
)";

class GlyphEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<TQVGlyphEngine>(nullptr);
        engine->SetButton(false);
        engine->SetMargin(0);
        engine->SetSpacing(0);
        engine->SetTransparentColor(clAqua);
        target.SetSize(20, 20);
        Clear();
    }
    void Clear()
    {
        target.Canvas()->Brush()->SetColor(clTeal);
        target.Canvas()->FillRect({0, 0, 20, 20});
    }
    void Use(const char* art)
    {
        TBitmap strip;
        LoadArt(art, strip);
        engine->SetPicture(strip);
        engine->DetectNumGlyphs();
        engine->RefreshDrawings();
    }
    TColor At(int x, int y) { return target.Canvas()->Pixels(x, y); }

    std::unique_ptr<TQVGlyphEngine> engine;
    TBitmap target;
};

TEST_F(GlyphEngineTest, CellsAreCountedFromThePicturesShape)
{
    struct Case {
        int width, height, cells;
    };
    for (Case c : {Case{48, 16, 3}, Case{80, 16, 1}, Case{10, 16, 1}, Case{64, 16, 4}, Case{32, 16, 2}, Case{0, 0, 0}}) {
        TBitmap b;
        b.SetSize(c.width, c.height);
        engine->SetPicture(b);
        engine->DetectNumGlyphs();
        EXPECT_EQ(engine->NumGlyphs(), c.cells) << c.width << " x " << c.height;
    }
}

TEST_F(GlyphEngineTest, EachStateShowsItsCellWithTheKeyLeftOut)
{
    Use(kStrip);
    ASSERT_EQ(engine->NumGlyphs(), 3);
    EXPECT_EQ(engine->GetDrawingSize(), (win::POINT{4, 4}));
    struct Case {
        TQVGlyphState state;
        TColor colour;
        int shift; // the pressed look without a bevel
    };
    for (Case c : {Case{gsUp, clRed, 0}, Case{gsDisabled, clLime, 0}, Case{gsDown, clBlue, 1}}) {
        Clear();
        engine->Paint(*target.Canvas(), c.state, {0, 0, 4, 4});
        EXPECT_EQ(At(c.shift + 1, c.shift + 1), c.colour);
        EXPECT_EQ(At(c.shift, c.shift), clTeal); // the glyph's own key shows the canvas
    }
}

TEST_F(GlyphEngineTest, ADisabledSingleCellIsEmbossedAndOnlyItsBlackRemains)
{
    Use(kDot);
    engine->Paint(*target.Canvas(), gsDisabled, {0, 0, 4, 4});
    EXPECT_EQ(At(1, 1), clGray);   // the black pixel in the shadow colour
    EXPECT_EQ(At(2, 2), clWhite);  // its highlight, where the red one vanished
    EXPECT_EQ(At(0, 0), clTeal);   // the face colour is the key: transparent
    EXPECT_EQ(At(2, 1), clTeal);
}

TEST_F(GlyphEngineTest, ABevelShiftsThePressedFaceOnceAndItsFaceIsTheButtonColour)
{
    Use(kStrip);
    engine->SetButton(true);
    engine->SetBevelWidth(2);
    EXPECT_EQ(engine->GetButtonSize(), (win::POINT{8, 8}));
    engine->Paint(*target.Canvas(), gsUp, {0, 0, 8, 8});
    EXPECT_EQ(At(3, 3), clRed);
    EXPECT_EQ(static_cast<uint32_t>(At(2, 2)), ColorToRGB(clBtnFace)); // the glyph's key shows the face
    Clear();
    engine->Paint(*target.Canvas(), gsDown, {0, 0, 8, 8});
    EXPECT_EQ(At(4, 4), clBlue);
    EXPECT_NE(At(3, 3), clBlue);
}

TEST_F(GlyphEngineTest, OpaqueDrawingsCopyTheirWholeRectangle)
{
    Use(kStrip);
    engine->SetMargin(1);
    engine->RefreshDrawings();
    engine->SetTransparent(false);
    engine->Paint(*target.Canvas(), gsUp, {0, 0, 6, 6});
    EXPECT_EQ(static_cast<uint32_t>(At(0, 0)), ColorToRGB(clAqua)); // the drawing's background
    EXPECT_EQ(static_cast<uint32_t>(At(1, 1)), ColorToRGB(clAqua)); // the glyph's key shows the drawing
    EXPECT_EQ(At(2, 2), clRed);
    engine->SetTransparent(true);
    Clear();
    engine->Paint(*target.Canvas(), gsUp, {0, 0, 6, 6});
    EXPECT_EQ(At(0, 0), clTeal);
}

TEST_F(GlyphEngineTest, LargeDrawingsAreCutAndSmallOnesCentred)
{
    Use(kStrip);
    engine->SetMargin(3); // a 10 x 10 drawing
    engine->RefreshDrawings();
    engine->SetTransparent(false);
    engine->Paint(*target.Canvas(), gsUp, {0, 0, 5, 5});
    EXPECT_EQ(At(4, 4), clRed);      // the glyph starts at (3, 3), cut at 5
    EXPECT_EQ(At(5, 5), clTeal);
    Clear();
    engine->Paint(*target.Canvas(), gsUp, {0, 0, 15, 13});
    EXPECT_EQ(static_cast<uint32_t>(At(2, 1)), ColorToRGB(clAqua)); // left (15 - 10) / 2 = 2, top 1
    EXPECT_EQ(At(1, 1), clTeal);
    EXPECT_EQ(CenterRect({0, 0, 5, 5}, {0, 0, 10, 10}).left, -2);
}

TEST_F(GlyphEngineTest, SizesWithoutGlyphOrCaption)
{
    engine->SetMargin(0);
    engine->SetSpacing(2);
    EXPECT_EQ(engine->GetDrawingSize(), (win::POINT{2, 0}));
    TQVGlyphEngine top(nullptr);
    top.SetLayout(blGlyphTop);
    EXPECT_EQ(top.GetDrawingSize(), (win::POINT{4, 6})); // margins 2, spacing 2
}

TEST_F(GlyphEngineTest, ACaptionIsDrawnBesideTheGlyphAndEmbossedWhenDisabled)
{
    Use(kStrip);
    engine->SetCaption("Ab");
    engine->Font()->SetColor(clBlack);
    engine->SetSpacing(2);
    engine->RefreshDrawings();
    win::POINT size = engine->GetDrawingSize();
    EXPECT_GT(size.x, 4 + 2);
    target.SetSize(size.x + 4, size.y + 4);
    Clear();
    engine->Paint(*target.Canvas(), gsDisabled, {0, 0, size.x, size.y});
    bool shadow = false;
    for (int y = 0; y < size.y; ++y)
        for (int x = 6; x < size.x; ++x)
            shadow = shadow || At(x, y) == clGray;
    EXPECT_TRUE(shadow);
}

} // namespace
} // namespace zafirel::test
