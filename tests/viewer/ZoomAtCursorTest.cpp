/*
 * Zooms a shown figure about a pointer position and checks the zoom reached, the scroll and offset
 * left in the global PictureView, and in one case the pixel under the pointer. Each test calls
 * Show first, because ZoomAtCursor starts from the zoom and scroll already in force. That state
 * carries over from one call to the next within a test.
 */
#include "viewer/ZoomAtCursor.h"

#include "viewer/PictureGeometry.h"

#include "IllustrationFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using namespace viewertest;

namespace {

using ZoomAtCursorTest = IllustrationTest;

TEST_F(ZoomAtCursorTest, ThePixelUnderThePointerStaysWhenSwitchingTo200)
{
    Show(0);
    // At 200 % this point moves to (200, 100); less the pointer's own (100, 50), that leaves a
    // scroll of (100, 50).
    const win::POINT pointer{100, 50};
    ASSERT_TRUE(ZoomAtCursor(illustration, 0, 200, pointer));
    EXPECT_EQ(illustration.Zoom, 200);
    EXPECT_EQ(PictureView.ScrollX, 100);
    EXPECT_EQ(PictureView.ScrollY, 50);
    const win::POINT under = PicturePointAt(PictureView, pointer);
    EXPECT_EQ(PixelAt(illustration.PictureBmp, under.x, under.y), Grey(static_cast<uint8_t>(Pattern(100, 50) + 1)));
}

TEST_F(ZoomAtCursorTest, ZoomsFrom50To200KeepThePointAsFarAsTheRangeAllows)
{
    Show(0);
    const win::POINT pointer{300, 250};
    struct Step {
        int32_t zoom;
        int16_t scrollX, scrollY, offsetX, offsetY;
    };
    const Step steps[] = {
        {150, 150, 125, 0, 0},   // (450, 375) under the pointer
        {200, 300, 250, 0, 0},   // (600, 500)
        {100, 0, 0, 0, 0},       // (300, 250): the picture fits the box
        {50, 0, 0, 109, 100},    // smaller than the box: centred
        {100, 0, 0, 0, 0},
        {200, 300, 250, 0, 0},
        {200, 300, 250, 0, 0},   // the same zoom again
    };
    // The steps run in order, each from the zoom and scroll the one before left: at 150 % the
    // point is at x 450, so 200 % puts it at 600, and 600 - 300 gives scroll 300.
    for (const Step& s : steps) {
        ASSERT_TRUE(ZoomAtCursor(illustration, 0, s.zoom, pointer)) << s.zoom;
        EXPECT_EQ(illustration.Zoom, s.zoom);
        EXPECT_EQ(PictureView.ScrollX, s.scrollX) << s.zoom;
        EXPECT_EQ(PictureView.ScrollY, s.scrollY) << s.zoom;
        EXPECT_EQ(PictureView.OffsetX, s.offsetX) << s.zoom;
        EXPECT_EQ(PictureView.OffsetY, s.offsetY) << s.zoom;
    }

    // From 50 %, where the pointer may lie on a margin, the range stops it.
    ASSERT_TRUE(ZoomAtCursor(illustration, 0, 50, pointer));
    // At 50 % the picture begins at (109, 100), so the box's corner is left of and above it, which
    // would ask for a negative scroll.
    ASSERT_TRUE(ZoomAtCursor(illustration, 0, 200, {0, 0}));
    EXPECT_EQ(PictureView.ScrollX, 0);
    EXPECT_EQ(PictureView.ScrollY, 0);
    ASSERT_TRUE(ZoomAtCursor(illustration, 0, 50, pointer));
    ASSERT_TRUE(ZoomAtCursor(illustration, 0, 200, {438, 399}));
    EXPECT_EQ(PictureView.ScrollX, 439);
    EXPECT_EQ(PictureView.ScrollY, 400);
}

TEST_F(ZoomAtCursorTest, OutsideTheBoxThePictureIsOnlyLoaded)
{
    Show(0);
    // The box ends at x 438 and y 399. Each point has a coordinate that would give a non-zero
    // scroll if it were followed.
    for (const win::POINT p : {win::POINT{-1, 10}, win::POINT{439, 10}, win::POINT{10, 400}}) {
        ASSERT_TRUE(ZoomAtCursor(illustration, 0, 200, p));
        EXPECT_EQ(illustration.Zoom, 200);
        EXPECT_EQ(PictureView.ScrollX, 0);
        EXPECT_EQ(PictureView.ScrollY, 0);
        ASSERT_TRUE(ZoomAtCursor(illustration, 0, 100, p));
    }
}

TEST_F(ZoomAtCursorTest, AFigureWithout200PercentKeepsItsScroll)
{
    // Asking for 200 % gives 100 %: the kept point must not be doubled.
    Show(2);
    ASSERT_TRUE(ScrollPicture(PictureView, 50, 30));
    // The kept point is 50 + 200 = 250 across; doubled it would give scroll 300, while the zoom
    // really reached gives 50 again.
    ASSERT_TRUE(ZoomAtCursor(illustration, 2, 200, {200, 200}));
    EXPECT_EQ(illustration.Zoom, 100);
    EXPECT_EQ(PictureView.ScrollX, 50);
    EXPECT_EQ(PictureView.ScrollY, 30);
}

TEST_F(ZoomAtCursorTest, ASequenceIsNotZoomed)
{
    Show(1);
    EXPECT_FALSE(ZoomAtCursor(illustration, 1, 200, {10, 10}));
    EXPECT_FALSE(ZoomAtCursor(illustration, 1, 50, {10, 10}));
    EXPECT_EQ(illustration.Zoom, 100);
    EXPECT_EQ(illustration.PictureBmp.Width(), 40);
    EXPECT_TRUE(ZoomAtCursor(illustration, 1, 100, {10, 10}));
}

} // namespace
