/*
 * Builds label records byte by byte, opens them as a one-picture atlas, draws the overlay on a
 * blue bitmap and reads single pixels back as letters. A test first loads an overlay, which fills
 * the current label record, and then draws it at some zoom, which also sets the shown picture size
 * the drawing scales by. Where a test loads more than once, it closes the atlas data in between.
 * The font choice for overlay texts is checked separately, from plain values and without a bitmap.
 */
#include "viewer/OverlayDrawing.h"

#include "PixelMap.h"
#include "ViewerFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace zafirel;
using namespace viewertest;

namespace {

constexpr vcl::TColor kBackground = vcl::clBlue;

TEST(OverlayTextStyle, SignsAndZoomChooseTheFont)
{
    struct Case {
        const char* text;
        int16_t zoom;
        const char* shown;
        int points;
        bool bold;
        const char* font;
    };
    // A leading sign is cut from the shown text and may change the font. "#" gives 9 points bold
    // even at zoom 50, where unsigned text gets 3, while "$" adds bold to the size that follows
    // the zoom. Unsigned text changes face with its size: 7 points at zoom 150 is still Small
    // Fonts, 8 points at 160 is Arial. A lone "$" leaves an empty text but keeps its bold.
    const Case cases[] = {
        {"$Os", 100, "Os", 5, true, "Small Fonts"},
        {"#Os", 50, "Os", 9, true, "Arial"},
        {"&Os", 200, "Os", 9, false, "Arial"},
        {"Os", 50, "Os", 3, false, "Small Fonts"},
        {"Os", 70, "Os", 4, false, "Small Fonts"},
        {"Os", 100, "Os", 5, false, "Small Fonts"},
        {"Os", 150, "Os", 7, false, "Small Fonts"},
        {"Os", 160, "Os", 8, false, "Arial"},
        {"Os", 200, "Os", 9, false, "Arial"},
        {"$", 200, "", 9, true, "Arial"},
        {"", 100, "", 5, false, "Small Fonts"},
    };
    for (const Case& c : cases) {
        const TOverlayTextStyle style = OverlayTextStyle(c.text, c.zoom);
        EXPECT_EQ(style.Text, c.shown) << c.text << " at " << c.zoom;
        EXPECT_EQ(style.Points, c.points) << c.text << " at " << c.zoom;
        EXPECT_EQ(style.Bold, c.bold) << c.text << " at " << c.zoom;
        EXPECT_STREQ(style.FontName, c.font) << c.text << " at " << c.zoom;
    }
}

class OverlayTest : public ViewerTest {
protected:
    // One record of the overlay entries in a 400 x 200 reference space.
    void LoadOverlay(const Bytes& overlay, uint16_t refWidth = 400, uint16_t refHeight = 200)
    {
        OpenAtlas({{PlainPicture(8, 4, 1), {}, {}}}, {MakeLabelRecord({}, {}, overlay, refWidth, refHeight).Data()});
        // A failed ASSERT leaves only this helper, not the test that called it, so the pixel
        // checks after it still run and fail too.
        ASSERT_TRUE(LoadLabelRecord(0));
    }
    // Draws at zoom with the picture shown at that zoom's size.
    void Draw(int16_t zoom, int16_t originX = 0, int16_t originY = 0)
    {
        // These sizes match the default 400 x 200 reference space, so the scale from reference to
        // bitmap equals the zoom. At zoom 50 the picture is 200 x 100, and reference point (200,
        // 100) lands on (100, 50).
        PictureView.PicWidth = 400 * zoom / 100;
        PictureView.PicHeight = 200 * zoom / 100;
        // Refilled for each drawing, so nothing from an earlier zoom or case can satisfy a check.
        // 420 x 240 leaves room for the stroke at x = 400 in the zoom 200 case.
        FillBitmap(bitmap, 420, 240, kBackground);
        DrawOverlay(*bitmap.Canvas(), zoom, originX, originY);
    }
    char At(int x, int y) { return PixelLetter(bitmap.Canvas()->Pixels(x, y), kBackground); }
    // The letters of a column from y0 to y1 inclusive.
    std::string Column(int x, int y0, int y1)
    {
        std::string s;
        for (int y = y0; y <= y1; ++y)
            s += At(x, y);
        return s;
    }

    vcl::TBitmap bitmap;
};

// The byte order is the stored layout of a stroke entry. The angle is in degrees: 90 runs up the
// bitmap, towards smaller y, and 0 runs to the right.
Bytes Stroke(int16_t x, int16_t y, int16_t length, int16_t angle, uint8_t style = 0)
{
    Bytes b;
    b.U8('s').I16(x).I16(y).I16(length).I16(angle).U8(style);
    return b;
}

TEST_F(OverlayTest, StrokeLengthFollowsTheZoom)
{
    // Length 40 straight up from reference (200, 200 / 2).
    LoadOverlay(Stroke(200, 100, 40, 90));
    struct Case {
        int16_t zoom;
        int x, y, length;
    };
    for (const Case c : {Case{50, 100, 50, 20}, Case{100, 200, 100, 40}, Case{200, 400, 200, 80}}) {
        Draw(c.zoom);
        // The column holds one pixel more than the length, because a line leaves out its end
        // pixel. At zoom 50 it covers y = 30 to 50: 30 stays background and 31 to 50 are the 20
        // black pixels.
        EXPECT_EQ(Column(c.x, c.y - c.length, c.y), "." + std::string(static_cast<size_t>(c.length), 'K'))
            << "zoom " << c.zoom;
        EXPECT_EQ(At(c.x + 1, c.y - 1), '.') << "zoom " << c.zoom;
    }
}

TEST_F(OverlayTest, EntriesAreScaledAndPlacedFromTheOrigin)
{
    Bytes overlay;
    overlay.U8('c').I16(100).I16(100).I16(20).I16(40);     // ellipse, radii 20 and 40
    overlay.U8('L').I16(300).I16(20).I16(40);              // bracket, 40 high
    overlay.U8('T').I16(40).I16(180).I16(40);              // bracket, 40 wide
    LoadOverlay(overlay);
    // The origin is added after scaling and is not scaled itself. The bracket at (300, 20) goes to
    // (150, 10) and then to (160, 15), the one at (40, 180) to (20, 90) and then to (30, 95).
    Draw(50, 10, 5); // half size: ellipse radii 10 and 20 around (60, 55)
    EXPECT_EQ(At(50, 55), 'K') << "left end of the ellipse";
    EXPECT_EQ(At(60, 35), 'K') << "top of the ellipse";
    EXPECT_EQ(At(60, 55), '.') << "the ellipse is not filled";
    EXPECT_EQ(At(49, 55), '.');
    // "L" at (160, 15), length 20: (X+3,Y) -> (X,Y+3) -> (X,Y+16) -> (X+4,Y+20).
    EXPECT_EQ(Column(160, 15, 32), "...SSSSSSSSSSSSSS.");
    EXPECT_EQ(At(163, 15), 'S');
    // "T" at (30, 95), length 20: (X,Y+3) -> (X+3,Y) -> (X+16,Y) -> (X+20,Y+4).
    EXPECT_EQ(At(33, 95), 'S');
    // X+16 is the corner where the straight part ends. It is silver because the last slanted piece
    // starts there, although the piece before it leaves out its end.
    EXPECT_EQ(At(46, 95), 'S');
    EXPECT_EQ(At(30, 98), 'S');
    EXPECT_EQ(At(30, 99), '.');
}

TEST_F(OverlayTest, BracketsOfEveryKind)
{
    struct Case {
        char type;
        std::vector<std::pair<int, int>> silver; // offsets from (X, Y) = (200, 100)
        std::pair<int, int> clear;
    };
    // The straight side runs through the entry's own x or y, and both ends bend to one side: right
    // for L, left for R, down for T, up for B. R mirrors L and B mirrors T. The clear pixel lies
    // beside the middle of the straight side, so a thicker line or a filled shape would be
    // noticed.
    const Case cases[] = {
        {'L', {{3, 0}, {0, 3}, {0, 10}, {0, 15}, {1, 17}}, {1, 10}},
        {'R', {{-3, 0}, {0, 3}, {0, 10}, {0, 15}, {-1, 17}}, {-1, 10}},
        {'T', {{0, 3}, {3, 0}, {10, 0}, {15, 0}, {17, 1}}, {10, 1}},
        {'B', {{0, -3}, {3, 0}, {10, 0}, {15, 0}, {17, -1}}, {10, -1}},
    };
    for (const Case& c : cases) {
        Bytes overlay;
        overlay.U8(static_cast<uint8_t>(c.type)).I16(200).I16(100).I16(20);
        LoadOverlay(overlay);
        Draw(100);
        for (auto [dx, dy] : c.silver)
            EXPECT_EQ(At(200 + dx, 100 + dy), 'S') << c.type << " at " << dx << "," << dy;
        EXPECT_EQ(At(200 + c.clear.first, 100 + c.clear.second), '.') << c.type;
        // Ends this case's atlas before the next pass opens another one.
        CloseAtlasData();
    }
}

TEST_F(OverlayTest, PenStylesOfStrokes)
{
    // A dashed stroke leaves gaps; solid has none; both end in a solid pen.
    for (uint8_t style : {0, 1, 2, 3, 4, 9}) {
        LoadOverlay(Stroke(20, 50, 300, 0, style));
        Draw(100);
        const std::string row = [&] {
            std::string s;
            // Stops before 320 because the stroke of 300 from x = 20 leaves out its end pixel.
            // Including it would make a solid stroke look broken.
            for (int x = 20; x < 320; ++x)
                s += At(x, 50);
            return s;
        }();
        const bool solid = style == 0 || style == 9;
        EXPECT_EQ(row.find_first_not_of('K') == std::string::npos, solid) << "style " << int(style) << ": " << row;
        // The canvas outlives the drawing, so a dashed pen left on it would also break up later
        // lines.
        EXPECT_EQ(bitmap.Canvas()->Pen()->Style(), vcl::psSolid);
        CloseAtlasData();
    }
}

TEST_F(OverlayTest, TextIsWrittenInTheCanvasColourWithItsFontLeftOnTheCanvas)
{
    Bytes overlay;
    overlay.U8('t').I16(100).I16(100).ShortText("$Os");
    LoadOverlay(overlay);
    Draw(100);
    int ink = 0, other = 0;
    // The window starts 10 pixels above and left of the text position (100, 100), so ink that
    // strays outside that corner is seen. Only a minimum of ink is asked for, as the exact glyph
    // pixels depend on the font.
    for (int y = 90; y < 130; ++y) {
        for (int x = 90; x < 160; ++x) {
            const char c = At(x, y);
            ink += c == 'K';
            other += c != 'K' && c != '.';
            if (c == 'K') {
                EXPECT_GE(x, 100);
                EXPECT_GE(y, 100);
            }
        }
    }
    EXPECT_GT(ink, 4) << "the text is drawn";
    EXPECT_EQ(other, 0) << "no background behind the text";
    const vcl::TFont& font = *bitmap.Canvas()->Font();
    EXPECT_EQ(font.Name(), "Small Fonts");
    EXPECT_EQ(font.Size(), 5);
    EXPECT_TRUE(font.Style().Contains(vcl::fsBold));
    EXPECT_EQ(bitmap.Canvas()->Brush()->Style(), vcl::bsSolid);
}

TEST_F(OverlayTest, UnknownEntriesAreSkippedAndAZeroReferenceSizeDrawsNothing)
{
    Bytes overlay;
    // The unknown entry has a type byte and three 16-bit values, like a bracket. The reader has to
    // step over exactly these bytes, or the stroke behind it would be read from the wrong place.
    overlay.U8('?').I16(10).I16(10).I16(5);
    overlay.Append(Stroke(200, 100, 40, 90).Data());
    LoadOverlay(overlay);
    Draw(100);
    EXPECT_EQ(At(200, 80), 'K') << "the stroke after the unknown entry";

    CloseAtlasData();
    // With a reference width of 0 there is no ratio to scale by, so even the valid stroke must
    // leave the bitmap untouched.
    LoadOverlay(overlay, 0, 200);
    Draw(100);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 420; ++x)
            ASSERT_EQ(At(x, y), '.') << x << "," << y;
}

} // namespace
