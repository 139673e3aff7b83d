/*
 * Draws markers into small bitmaps and compares the pixels, written as letters, with the expected
 * shapes. The first tests give the position straight to DrawMarkerAt. The others load a label
 * record and set PictureView, the shared state from which DrawMarker and UnhighlightMarker work
 * out where a numbered marker lies. The record must therefore be loaded and the view set before a
 * marker is drawn. Removing a highlight either draws the normal look over it or, with markers
 * hidden, puts back the picture and its white margins.
 */
#include "viewer/MarkerDrawing.h"

#include "PixelMap.h"
#include "ViewerFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using namespace viewertest;

namespace {

// None of the expected marker pixels has this colour, so a '.' in the rows means a pixel that was
// left alone.
constexpr vcl::TColor kBackground = vcl::clBlue;

struct PointCase {
    const char* name;
    bool selected;
    bool transparent;
    // Top row first. The point is the middle character of the middle row, and the outer ring of
    // dots shows that the marker stays within 5 x 5 pixels.
    std::vector<std::string> rows; // 7 x 7 around the point
};

TEST(MarkerDrawing, PointMarkerLooks)
{
    // Selection swaps the light and dark edges and changes the filling; transparency leaves out
    // only the 3 x 3 filling.
    const PointCase cases[] = {
        {"normal", false, false, {".......", ".WWWWK.", ".WGGGK.", ".WGGGK.", ".WGGGK.", ".KKKKK.", "......."}},
        {"selected", true, false, {".......", ".KKKKW.", ".KRRRW.", ".KRRRW.", ".KRRRW.", ".WWWWW.", "......."}},
        {"transparent", false, true, {".......", ".WWWWK.", ".W...K.", ".W...K.", ".W...K.", ".KKKKK.", "......."}},
        {"selected transparent", true, true,
         {".......", ".KKKKW.", ".K...W.", ".K...W.", ".K...W.", ".WWWWW.", "......."}},
    };
    for (const PointCase& c : cases) {
        vcl::TBitmap bitmap;
        FillBitmap(bitmap, 20, 20, kBackground);
        // This angle asks for the square; any real direction, such as 0 in the next test, gives an
        // arrow. The rows are read from (7, 7), 3 pixels before the point on both axes.
        DrawMarkerAt(*bitmap.Canvas(), 10, 10, kPointMarkerAngle, c.selected, c.transparent);
        EXPECT_EQ(PixelRows(bitmap, 7, 7, 7, 7, kBackground), c.rows) << c.name;
    }
}

TEST(MarkerDrawing, DirectedMarkerShaftAndHead)
{
    // The transparent flag is no part of the case, because both of its values must give the same
    // arrow.
    struct Case {
        bool selected;
        char pen;
        char fill;
    };
    for (const Case c : {Case{false, 'K', 'G'}, Case{true, 'S', 'R'}}) {
        for (bool transparent : {false, true}) {
            vcl::TBitmap bitmap;
            FillBitmap(bitmap, 60, 40, kBackground);
            DrawMarkerAt(*bitmap.Canvas(), 20, 20, 0, c.selected, transparent);
            // Shaft from 10 to 20 pixels right of the point, its last pixel left out.
            EXPECT_EQ(PixelRows(bitmap, 30, 20, 11, 1, kBackground)[0], std::string(10, c.pen) + ".")
                << "selected " << c.selected;
            // Head corners at (X + 9, Y - 3) and (X + 9, Y + 3), the tip on the point.
            const char tip = PixelLetter(bitmap.Canvas()->Pixels(20, 20), kBackground);
            EXPECT_EQ(tip, c.pen);
            EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(29, 17), kBackground), c.pen);
            EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(29, 23), kBackground), c.pen);
            // On the arrow's axis, between the tip at x 20 and the head's base at x 29, so it
            // shows the filling and not the outline.
            EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(26, 20), kBackground), c.fill)
                << "transparent markers leave arrows filled";
            // One pixel above the upper corner and one pixel beyond the tip: the head must not
            // reach further.
            EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(29, 16), kBackground), '.');
            EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(19, 20), kBackground), '.');
        }
    }
}

class MarkerPlacementTest : public ViewerTest {
protected:
    void SetUp() override
    {
        // A point at reference (200, 100), an arrow pointing up at (100, 50),
        // a frame reference and an arrow near the corner, in a 400 x 200
        // reference space.
        OpenAtlas({{PlainPicture(8, 4, 1), {}, {}}},
                  {MakeLabelRecord({{'p', 200, 100, 0, 1},
                                     {'a', 100, 50, 90, 1},
                                     {'p', 15000, 15005, 0, 1},
                                     {'a', 20, 10, 90, 1}},
                                    {{"Musculus", {1, 2, 3, 4}}}).Data()});
        // Loads the markers that DrawMarker later finds by number. A fatal failure here keeps the
        // test body from running.
        ASSERT_TRUE(LoadLabelRecord(0));
    }
};

TEST_F(MarkerPlacementTest, MarkersAtTheirPixelsAt100And50Percent)
{
    // A marker lies at reference * picture size / reference size + offset - scroll. Scrolled at
    // 100 %, x is 200 * 400 / 400 - 30 = 170; centred at 50 % it is 200 * 200 / 400 + 100 = 200.
    struct Case {
        const char* name;
        int32_t picWidth, picHeight;
        int16_t offsetX, offsetY, scrollX, scrollY;
        int pointX, pointY; // where marker 1 lies
        int arrowX, arrowY; // where marker 2 points
    };
    const Case cases[] = {
        {"100 %", 400, 200, 0, 0, 0, 0, 200, 100, 100, 50},
        {"100 % scrolled", 400, 200, 0, 0, 30, 20, 170, 80, 70, 30},
        {"50 % centred", 200, 100, 100, 50, 0, 0, 200, 100, 150, 75},
        {"50 %, odd size", 201, 101, 0, 0, 0, 0, 100, 50, 50, 25}, // 100.5 and 50.5 round to even
    };
    for (const Case& c : cases) {
        // The view is shared by all cases, so each one sets all six fields and inherits nothing
        // from the case before.
        PictureView.PicWidth = c.picWidth;
        PictureView.PicHeight = c.picHeight;
        PictureView.OffsetX = c.offsetX;
        PictureView.OffsetY = c.offsetY;
        PictureView.ScrollX = c.scrollX;
        PictureView.ScrollY = c.scrollY;
        vcl::TBitmap bitmap;
        FillBitmap(bitmap, 420, 220, kBackground);
        // Marker 3 is the frame reference and adds nothing to the bitmap.
        for (int16_t i = 1; i <= 3; ++i)
            DrawMarker(*bitmap.Canvas(), false, i, false);
        // The square is 5 x 5 at 50 % too: the zoom moves markers but does not scale them.
        EXPECT_EQ(PixelRows(bitmap, c.pointX - 2, c.pointY - 2, 5, 5, kBackground),
                  (std::vector<std::string>{"WWWWK", "WGGGK", "WGGGK", "WGGGK", "KKKKK"}))
            << c.name;
        // Angle 90: the head's tip on the point, the shaft from 10 to 20 above it.
        EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(c.arrowX, c.arrowY), kBackground), 'K') << c.name;
        EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(c.arrowX, c.arrowY - 5), kBackground), 'G') << c.name;
        EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(c.arrowX, c.arrowY - 15), kBackground), 'K') << c.name;
        EXPECT_EQ(PixelLetter(bitmap.Canvas()->Pixels(c.arrowX, c.arrowY - 20), kBackground), '.') << c.name;
    }
}

TEST_F(MarkerPlacementTest, FrameReferencesAndMissingMarkersDrawNothing)
{
    PictureView.PicWidth = 400;
    PictureView.PicHeight = 200;
    vcl::TBitmap bitmap;
    FillBitmap(bitmap, 420, 220, kBackground);
    // Marker 3 holds 15000 + 15005 = 30005, a frame reference and not a position. Numbers run from
    // 1 to 4 here, so 5 and 0 lie just outside on either side.
    DrawMarker(*bitmap.Canvas(), true, 3, false);
    DrawMarker(*bitmap.Canvas(), true, 5, false);
    DrawMarker(*bitmap.Canvas(), true, 0, false);
    vcl::TBitmap blank;
    FillBitmap(blank, 420, 220, kBackground);
    EXPECT_EQ(PixelRows(bitmap, 0, 0, 420, 220, kBackground), PixelRows(blank, 0, 0, 420, 220, kBackground));
}

TEST_F(MarkerPlacementTest, UnhighlightDrawsNormalWhileMarkersAreShown)
{
    PictureView.PicWidth = 400;
    PictureView.PicHeight = 200;
    vcl::TBitmap bitmap;
    FillBitmap(bitmap, 420, 220, kBackground);
    vcl::TBitmap picture;
    // A grey of its own for the picture: if it were copied back although markers are shown, the
    // filling would no longer read as G.
    FillBitmap(picture, 400, 200, Grey(7));
    DrawMarker(*bitmap.Canvas(), true, 1, false);
    UnhighlightMarker(*bitmap.Canvas(), 1, {false, false}, picture);
    EXPECT_EQ(PixelRows(bitmap, 198, 98, 5, 5, kBackground),
              (std::vector<std::string>{"WWWWK", "WGGGK", "WGGGK", "WGGGK", "KKKKK"}));
    // The bitmap is cleared because a transparent marker leaves its inside alone: the filling of
    // the first drawing would still show there.
    FillBitmap(bitmap, 420, 220, kBackground);
    DrawMarker(*bitmap.Canvas(), true, 1, true);
    UnhighlightMarker(*bitmap.Canvas(), 1, {true, false}, picture);
    EXPECT_EQ(PixelRows(bitmap, 198, 98, 5, 5, kBackground),
              (std::vector<std::string>{"WWWWK", "W...K", "W...K", "W...K", "KKKKK"}))
        << "transparent";
}

TEST_F(MarkerPlacementTest, UnhighlightWithMarkersHiddenRestoresThePictureAndWhiteMargins)
{
    // The picture at 50 % in a box, its top-left corner at (100, 50): the
    // point marker lies inside it at (200, 100), the arrow of marker 4 at
    // (110, 55), so that its square reaches into the margins.
    PictureView.PicWidth = 200;
    PictureView.PicHeight = 100;
    PictureView.OffsetX = 100;
    PictureView.OffsetY = 50;
    // The picture has its own coordinates: its pixel (0, 0) belongs at (100, 50) in the box.
    vcl::TBitmap picture;
    FillBitmap(picture, 200, 100, Grey(7));
    vcl::TBitmap box;
    FillBitmap(box, 420, 220, kBackground);
    const TMarkerOptions hidden{false, true};
    // The two squares lie apart, x 197 to 203 and 90 to 130, so both markers can be checked in one
    // box.
    for (int16_t i : {1, 4}) {
        DrawMarker(*box.Canvas(), true, i, false);
        UnhighlightMarker(*box.Canvas(), i, hidden, picture);
    }

    // The point's 7 x 7 square is the picture again, the pixels beside it untouched.
    for (int y = 97; y <= 103; ++y)
        for (int x = 197; x <= 203; ++x)
            ASSERT_EQ(PixelAt(box, x, y), Grey(7)) << x << "," << y;
    // The first pixels left and right of the square. It reaches 3 pixels from the point, one more
    // than the marker itself.
    EXPECT_EQ(PixelAt(box, 196, 100), kBackground);
    EXPECT_EQ(PixelAt(box, 204, 100), kBackground);
    // The arrow's 41 x 41 square from (90, 35): white where the margins are.
    EXPECT_EQ(PixelAt(box, 110, 55), Grey(7));
    // Row 40 is above the picture, which starts at y 50; column 95 below is left of it, as it
    // starts at x 100.
    EXPECT_EQ(PixelAt(box, 110, 40), vcl::clWhite);
    EXPECT_EQ(PixelAt(box, 95, 70), vcl::clWhite);
    // The last pixel of the square, 90 + 40 and 35 + 40, which lies inside the picture; the three
    // pixels checked next are just outside the square.
    EXPECT_EQ(PixelAt(box, 130, 75), Grey(7));
    EXPECT_EQ(PixelAt(box, 89, 55), kBackground);
    EXPECT_EQ(PixelAt(box, 131, 55), kBackground);
    EXPECT_EQ(PixelAt(box, 110, 76), kBackground);
}

} // namespace
