// The image button's drawing on a bitmap: glyph cells by state and row,
// the shift while pressed, the face, the frame by state and Margin, and
// the colour keyed out of the glyph.

#include "KSButtonLookFixture.h"

#include "controls/KSButtonPaint.h"

#include <gtest/gtest.h>

#include <set>

namespace zafirel::test {
namespace {

using namespace vcl;

class KSButtonPaintTest : public ::testing::Test {
protected:
    KSButtonPaintTest() { LoadArt(kGridGlyph, glyph); }

    // A 9 x 8 button of three columns and two rows, frame colours shown.
    TKSButtonLook Look()
    {
        TKSButtonLook look;
        look.Width = 9;
        look.Height = 8;
        look.Glyph = &glyph;
        look.NumGlyphs = 3;
        look.NumRows = 2;
        look.Margin = 0;
        look.BackColor = clTeal;
        look.BorderColorLT = clWhite;
        look.BorderColorRB = clGray;
        look.TransparentColor = clFuchsia;
        return look;
    }

    // Painted over purple, which shows wherever the button left a pixel alone.
    std::string Paint(const TKSButtonLook& look)
    {
        target.SetSize(look.Width, look.Height);
        target.Canvas()->Brush()->SetColor(clPurple);
        target.Canvas()->FillRect({0, 0, look.Width, look.Height});
        PaintKSButton(*target.Canvas(), look);
        return Picture(*target.Canvas(), 0, 0, look.Width, look.Height);
    }

    TBitmap glyph;
    TBitmap target;
};

TEST_F(KSButtonPaintTest, EachStateShowsItsCellAndFrame)
{
    struct Case {
        const char* name;
        void (*set)(TKSButtonLook&);
        const char* picture;
    } cases[] = {
        {"up", [](TKSButtonLook&) {}, kUpPicture},
        // Down in a group is sunken; Down alone only shows its cell.
        {"down in a group", [](TKSButtonLook& l) { l.Down = true; l.GroupIndex = 1; }, kDownInGroupPicture},
        {"down without a group", [](TKSButtonLook& l) { l.Down = true; },
         "wwwwwwwwg|"
         "wtttttttg|"
         "wttlllltg|"
         "wtllllltg|"
         "wtllllltg|"
         "wtllllltg|"
         "wtttttttg|"
         "ggggggggg"},
        {"disabled", [](TKSButtonLook& l) { l.Enabled = false; }, kDisabledPicture},
        // The down cell, moved by (RightDownX, RightDownY).
        {"pressed", [](TKSButtonLook& l) { l.Pressed = true; l.RightDownX = 1; l.RightDownY = -1; }, kPressedPicture},
        {"row 2", [](TKSButtonLook& l) { l.AktRow = 2; }, kRow2Picture},
        {"row 2 disabled", [](TKSButtonLook& l) { l.AktRow = 2; l.Enabled = false; },
         "ggggggggw|"
         "gtttttttw|"
         "gttnnnntw|"
         "gtnnnnntw|"
         "gtnnnnntw|"
         "gtnnnnntw|"
         "gtttttttw|"
         "wwwwwwwww"},
        // One glyph column: pressing shifts but keeps the cell.
        {"pressed, one column",
         [](TKSButtonLook& l) { l.NumGlyphs = 1; l.Width = 17; l.Pressed = true; l.RightDownY = 1; },
         "ggggggggggggggggw|"
         "gtttttttttttttttw|"
         "gtttttttttttttttw|"
         "gtrrrrtlllltbbbbw|"
         "grrrrrlllllbbbbbw|"
         "grrrrrlllllbbbbbw|"
         "grrrrrlllllbbbbbw|"
         "wwwwwwwwwwwwwwwww"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKSButtonLook look = Look();
        c.set(look);
        EXPECT_EQ(Paint(look), c.picture);
    }
}

TEST_F(KSButtonPaintTest, NoRowsAndRowZeroShowTheWholeGlyphHeight)
{
    for (int rows : {0, 1}) {
        for (int row : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "NumRows " << rows << ", AktRow " << row);
            TKSButtonLook look = Look();
            look.Height = 10;
            look.NumRows = rows;
            look.AktRow = row;
            EXPECT_EQ(Paint(look),
                      "wwwwwwwwg|"
                      "wttrrrrtg|"
                      "wtrrrrrtg|"
                      "wtrrrrrtg|"
                      "wtrrrrrtg|"
                      "wttyyyytg|"
                      "wtyyyyytg|"
                      "wtyyyyytg|"
                      "wtyyyyytg|"
                      "ggggggggg");
        }
    }
}

TEST_F(KSButtonPaintTest, FaceIsFilledOnlyWhereTheGlyphLeavesTheInsideUncovered)
{
    // The cell is 5 x 4: a button of 7 x 6 is covered by it.
    struct Case {
        int width, height, shiftY;
        bool fill;
    } cases[] = {
        {7, 6, 0, false},
        {8, 6, 0, true},
        {7, 7, 0, true},
        // A covering glyph moved while pressed uncovers a line of the face.
        {7, 6, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", shift " << c.shiftY);
        TKSButtonLook look = Look();
        look.Width = c.width;
        look.Height = c.height;
        look.Pressed = c.shiftY != 0;
        look.RightDownY = c.shiftY;
        EXPECT_EQ(KSButtonCell(look).FillFace, c.fill);
        EXPECT_EQ(Paint(look).find('p'), std::string::npos) << "a pixel was left as it was";
    }
    TKSButtonLook look = Look();
    look.Width = 7;
    look.Height = 6;
    look.Pressed = true;
    look.RightDownY = 1;
    // The glyph covers the bottom edge of the frame.
    EXPECT_EQ(Paint(look),
              "ggggggw|"
              "gtttttw|"
              "gtllllw|"
              "glllllw|"
              "glllllw|"
              "wlllllw");
}

TEST_F(KSButtonPaintTest, KeyColourTakesTheFaceUnlessItIsTheBackColour)
{
    TKSButtonLook look = Look();
    look.Margin = -1;
    look.ParentBackground = clMaroon;
    // Face from the parent; with Margin -1 the frame is in BackColor all the same.
    EXPECT_EQ(Paint(look),
              "ttttttttt|"
              "tmmmmmmmt|"
              "tmmrrrrmt|"
              "tmrrrrrmt|"
              "tmrrrrrmt|"
              "tmrrrrrmt|"
              "tmmmmmmmt|"
              "ttttttttt");
    // Equal to BackColor the key is copied as it is, also when the face is the parent's.
    look.TransparentColor = look.BackColor;
    EXPECT_EQ(Paint(look),
              "ttttttttt|"
              "tmmmmmmmt|"
              "tm.rrrrmt|"
              "tmrrrrrmt|"
              "tmrrrrrmt|"
              "tmrrrrrmt|"
              "tmmmmmmmt|"
              "ttttttttt");
    look.ParentBackground.reset();
    look.Margin = 0;
    EXPECT_EQ(Paint(look),
              "wwwwwwwwg|"
              "wtttttttg|"
              "wt.rrrrtg|"
              "wtrrrrrtg|"
              "wtrrrrrtg|"
              "wtrrrrrtg|"
              "wtttttttg|"
              "ggggggggg");
}

TEST_F(KSButtonPaintTest, PaletteColoursOfTheLowColourSideBarAreResolved)
{
    // Face and frame in one palette entry, as on displays of 8 bits or fewer.
    TKSButtonLook look = Look();
    const TColor low = PaletteIndexColor(8);
    look.BackColor = look.BorderColorLT = look.BorderColorRB = low;
    Paint(look);
    for (win::POINT p : {win::POINT{0, 0}, win::POINT{8, 7}, win::POINT{1, 1}, win::POINT{2, 2}})
        EXPECT_EQ(target.Canvas()->Pixels(p.x, p.y), ColorToRGB(low)) << p.x << "," << p.y;
}

TEST_F(KSButtonPaintTest, FrameFollowsStateAndMargin)
{
    struct Case {
        const char* name;
        bool enabled, pressed, down;
        int group, margin;
        char topLeft, bottomRight; // 0: dotted silver
    } cases[] = {
        {"raised", true, false, false, 0, 0, 'w', 'g'},
        {"pressed", true, true, false, 0, 0, 'g', 'w'},
        {"down in a group", true, false, true, 2, 0, 'g', 'w'},
        {"down alone", true, false, true, 0, 0, 'w', 'g'},
        {"disabled", false, false, false, 0, 0, 'g', 'w'},
        {"disabled and down in a group", false, false, true, 1, 0, 'g', 'w'},
        {"raised, Margin -1", true, false, false, 0, -1, 't', 't'},
        {"pressed, Margin -1", true, true, false, 0, -1, 't', 't'},
        {"down in a group, Margin -1", true, false, true, 1, -1, 't', 't'},
        {"disabled, Margin -1", false, false, false, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKSButtonLook look = Look();
        look.Enabled = c.enabled;
        look.Pressed = c.pressed;
        look.Down = c.down;
        look.GroupIndex = c.group;
        look.Margin = c.margin;
        const std::string p = Paint(look);
        std::string frame; // left and top edges, then right and bottom
        for (int y = 0; y < 7; ++y)
            frame += p[y * 10];
        frame += p.substr(1, 7);
        std::string lower;
        for (int y = 0; y < 8; ++y)
            lower += p[y * 10 + 8];
        lower += p.substr(7 * 10, 8);
        if (c.topLeft) {
            EXPECT_EQ(frame, std::string(frame.size(), c.topLeft));
            EXPECT_EQ(lower, std::string(lower.size(), c.bottomRight));
        } else {
            // Dots of silver, the gaps in the face colour.
            const std::string all = frame + lower;
            EXPECT_EQ(std::set<char>(all.begin(), all.end()), (std::set<char>{'s', 't'}));
            EXPECT_EQ(target.Canvas()->Pen()->Style(), psSolid);
        }
    }
}

TEST_F(KSButtonPaintTest, CellsOutsideTheGlyphFallBackToTheFirstColumnAndRow)
{
    TBitmap single;
    LoadArt(R"(bitmap ONE
size 5 4
key . clFuchsia
key r clRed
pixels
.rrrr
rrrrr
rrrrr
rrrrr
)",
            single);
    struct Case {
        const char* name;
        void (*set)(TKSButtonLook&, TBitmap&);
        win::RECT source;
        char shown; // the colour of the cell drawn
    } cases[] = {
        {"disabled, one column",
         [](TKSButtonLook& l, TBitmap& g) { l.Glyph = &g; l.NumGlyphs = 1; l.NumRows = 1; l.Enabled = false; },
         {0, 0, 5, 4}, 'r'},
        {"down, one column",
         [](TKSButtonLook& l, TBitmap& g) { l.Glyph = &g; l.NumGlyphs = 1; l.NumRows = 1; l.Down = true; },
         {0, 0, 5, 4}, 'r'},
        {"row 3 of 2", [](TKSButtonLook& l, TBitmap&) { l.AktRow = 3; }, {0, 0, 5, 4}, 'r'},
        {"row 32767, disabled", [](TKSButtonLook& l, TBitmap&) { l.AktRow = 32767; l.Enabled = false; },
         {10, 0, 15, 4}, 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKSButtonLook look = Look();
        c.set(look, single);
        const win::RECT source = KSButtonCell(look).Source;
        EXPECT_EQ(source.left, c.source.left);
        EXPECT_EQ(source.top, c.source.top);
        EXPECT_EQ(source.right, c.source.right);
        EXPECT_EQ(source.bottom, c.source.bottom);
        const std::string p = Paint(look);
        EXPECT_EQ(p.substr(2 * 10 + 2, 5), std::string("t") + std::string(4, c.shown));
        EXPECT_EQ(p.substr(5 * 10 + 2, 5), std::string(5, c.shown));
    }

    // No glyph at all: face and frame.
    TKSButtonLook look = Look();
    look.Glyph = nullptr;
    look.Width = 4;
    look.Height = 3;
    EXPECT_EQ(Paint(look), "wwwg|wttg|gggg");
}

} // namespace
} // namespace zafirel::test
