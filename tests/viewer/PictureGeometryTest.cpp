/*
 * Checks the arithmetic that places a picture in its box, pans and scrolls it, and keeps a point
 * in place across a zoom change. Everything works on one view structure: placing sets offsets and
 * scroll limits and puts the scroll position back to 0, and the other functions then move within
 * those limits. A pan runs from start through moves to its end and measures from the point where
 * it was grabbed. Functions that move the picture return true only if the scroll position changed.
 */
#include "viewer/PictureGeometry.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

TEST(PictureGeometry, PlacingCentresSmallPicturesAndScrollsLargeOnes)
{
    struct Case {
        const char* name;
        int32_t width, height;
        int16_t offsetX, offsetY, scrollMaxX, scrollMaxY;
        bool larger;
    };
    // The box is 439 x 400.
    const Case cases[] = {
        {"same size", 439, 400, 0, 0, 0, 0, false},
        {"50 %", 220, 200, 109, 100, 0, 0, false},
        {"200 %", 878, 800, 0, 0, 439, 400, true},
        {"wider only", 500, 300, 0, 50, 61, 0, true},
        {"taller only", 300, 401, 69, 0, 0, 1, true},
        {"empty", 0, 0, 219, 200, 0, 0, false},
    };
    for (const Case& c : cases) {
        TPictureView view;
        // Starting values other than 0 show that placing resets the scroll position but leaves a
        // running pan alone.
        view.ScrollX = view.ScrollY = 7;
        view.DragX = 12;
        PlacePicture(view, c.width, c.height, 439, 400);
        EXPECT_EQ(view.PicWidth, c.width) << c.name;
        EXPECT_EQ(view.OffsetX, c.offsetX) << c.name;
        EXPECT_EQ(view.OffsetY, c.offsetY) << c.name;
        EXPECT_EQ(view.ScrollMaxX, c.scrollMaxX) << c.name;
        EXPECT_EQ(view.ScrollMaxY, c.scrollMaxY) << c.name;
        EXPECT_EQ(view.PicLarger, c.larger) << c.name;
        EXPECT_EQ(view.ScrollX, 0) << c.name;
        EXPECT_EQ(view.ScrollY, 0) << c.name;
        EXPECT_EQ(view.DragX, 12) << c.name << ": a pan keeps its anchor";
    }
}

TEST(PictureGeometry, PanningStopsAtTheLimitsAndMovesBackAtOnce)
{
    TPictureView view;
    PlacePicture(view, 878, 800, 439, 400);
    ASSERT_TRUE(StartPan(view, true, 200, 200));
    struct Step {
        int x, y;
        bool moved;
        int16_t scrollX, scrollY;
    };
    // The steps build on each other. The scroll position is the grabbed point minus the pointer,
    // held within the range: x = 150 gives 200 - 150 = 50, and x = -400 gives 600, cut to 439. At
    // x = -240 it would be 440, still cut to 439, so nothing moves; at -238 it is 438. Overshoot
    // is not added up, which is why the picture turns back at once.
    const Step steps[] = {
        {150, 180, true, 50, 20},    // the picture follows the pointer
        {-400, -400, true, 439, 400}, // beyond the far edges: stops at the maximum
        {-401, -401, false, 439, 400},
        {-240, -201, false, 439, 400}, // back, but not yet over the grabbed pixel
        {-238, -199, true, 438, 399},  // one pixel past it
        {900, 900, true, 0, 0},        // all the way back, and beyond
        {950, 960, false, 0, 0},
        {199, 199, true, 1, 1},        // the grabbed pixel is at (200, 200) again
    };
    for (const Step& s : steps) {
        EXPECT_EQ(PanPicture(view, s.x, s.y), s.moved) << s.x << "," << s.y;
        EXPECT_EQ(view.ScrollX, s.scrollX) << s.x << "," << s.y;
        EXPECT_EQ(view.ScrollY, s.scrollY) << s.x << "," << s.y;
    }
    EndPan(view);
    EXPECT_FALSE(PanPicture(view, 0, 0)) << "no pan after the release";
}

TEST(PictureGeometry, PansStartOnlyWithTheLeftButtonOnAPannablePicture)
{
    TPictureView view;
    PlacePicture(view, 439, 400, 439, 400);
    EXPECT_FALSE(StartPan(view, true, 10, 10)) << "fits the box";
    EXPECT_FALSE(PanPicture(view, 0, 0));
    PlacePicture(view, 878, 800, 439, 400);
    EXPECT_FALSE(StartPan(view, false, 10, 10)) << "another button or a key held";
    // A refused start leaves no anchor, and without one the moves that follow do nothing.
    EXPECT_EQ(view.DragX, kNoPan);
    EXPECT_FALSE(PanPicture(view, 0, 0));

    // One axis without range stays put while the other follows.
    PlacePicture(view, 878, 300, 439, 400);
    ASSERT_TRUE(StartPan(view, true, 100, 100));
    // The pointer moved by 40 and 60, but a height of 300 fits the box and leaves y no range.
    // Movement on one axis is enough for true.
    EXPECT_TRUE(PanPicture(view, 60, 40));
    EXPECT_EQ(view.ScrollX, 40);
    EXPECT_EQ(view.ScrollY, 0);
}

TEST(PictureGeometry, KeysScrollWithinTheRange)
{
    TPictureView view;
    PlacePicture(view, 460, 800, 439, 400);
    EXPECT_TRUE(ScrollPicture(view, 10, 0));
    EXPECT_TRUE(ScrollPicture(view, 25, 25));
    // The range is 460 - 439 = 21, so 10 + 25 is cut to 21 while y takes the full 25.
    EXPECT_EQ(view.ScrollX, 21);
    EXPECT_EQ(view.ScrollY, 25);
    EXPECT_FALSE(ScrollPicture(view, 10, 0)) << "at the right edge";
    EXPECT_TRUE(ScrollPicture(view, -100, -100));
    EXPECT_EQ(view.ScrollX, 0);
    EXPECT_EQ(view.ScrollY, 0);
    PlacePicture(view, 100, 100, 439, 400);
    EXPECT_FALSE(ScrollPicture(view, 10, 10)) << "nothing to scroll";
}

TEST(PictureGeometry, ThePointUnderThePointerIsKept)
{
    // 100 % to 200 % with the pointer on picture pixel (100, 50) of an
    // unscrolled picture that fills the box.
    TPictureView view;
    PlacePicture(view, 439, 400, 439, 400);
    const win::POINT pointer{100, 50};
    // Has to be read before the picture is placed again, because placing resets the scroll
    // position and offsets this point is worked out from.
    const win::POINT under = PicturePointAt(view, pointer);
    EXPECT_EQ(under.x, 100);
    EXPECT_EQ(under.y, 50);
    const win::POINT kept = ScalePicturePoint(under, 100, 200);
    PlacePicture(view, 878, 800, 439, 400);
    KeepPointUnder(view, kept, pointer, 439, 400);
    // The point (100, 50) doubles to (200, 100). Taking away the pointer position gives the scroll
    // position that puts it back under the pointer.
    EXPECT_EQ(view.ScrollX, 100);
    EXPECT_EQ(view.ScrollY, 50);

    // Scaling rounds halves to even; an old zoom of 0 leaves the point.
    EXPECT_EQ(ScalePicturePoint({5, 7}, 200, 100).x, 2);
    EXPECT_EQ(ScalePicturePoint({5, 7}, 200, 100).y, 4);
    EXPECT_EQ(ScalePicturePoint({5, 7}, 0, 100).x, 5);

    // Limited by the range; a smaller picture is centred instead.
    KeepPointUnder(view, {2000, -50}, pointer, 439, 400);
    // 2000 - 100 = 1900 is cut to the maximum of 439, and -50 - 50 = -100 is raised to 0.
    EXPECT_EQ(view.ScrollX, 439);
    EXPECT_EQ(view.ScrollY, 0);
    PlacePicture(view, 220, 200, 439, 400);
    KeepPointUnder(view, {50, 25}, pointer, 439, 400);
    EXPECT_EQ(view.ScrollX, 0);
    EXPECT_EQ(view.OffsetX, 109);
}

} // namespace
