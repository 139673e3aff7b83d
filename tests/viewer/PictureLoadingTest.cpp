/*
 * Checks what loading a figure at a zoom leaves behind: the picture bitmap, the zoom really used,
 * the placement in the 439 x 400 box, the current frame of a sequence and the state of the zoom
 * controls. A test shows a figure first and then loads it again with other values, so each load
 * starts from the state of the one before. Still pictures are scaled, sequences keep their stored
 * size, and a figure without a picture clears the old one. The overview strip is loaded by its own
 * call, which reports whether it was shown, removed or left as it was.
 */
#include "viewer/PictureLoading.h"

#include "viewer/ProgramCursors.h"

#include "IllustrationFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using namespace viewertest;

namespace {

using PictureLoadingTest = IllustrationTest;

// The alias gives these tests a suite name of their own while they share the fixture.
TEST_F(PictureLoadingTest, StillPicturesAtEveryKindOfZoom)
{
    Show(0);
    struct Case {
        int32_t zoom;
        int32_t width, height;
        int16_t offsetX, offsetY, scrollMaxX, scrollMaxY;
        vcl::TColor topLeft;
    };
    // The grey of the first pixel tells the source: 8 comes from the 100 % picture, 9 from the 200
    // % one. Halves round to the even number, so 219.5 becomes 220 but 658.5 becomes 658. Offsets
    // and limits follow from the rounded size, as in (439 - 220) / 2 = 109 and 658 - 439 = 219.
    const Case cases[] = {
        {100, 439, 400, 0, 0, 0, 0, Grey(8)},
        {50, 220, 200, 109, 100, 0, 0, Grey(8)}, // 219.5 rounds to 220
        {150, 658, 600, 0, 0, 219, 200, Grey(9)}, // from the 200 % picture, 878 x 0.75 = 658.5
        {200, 878, 800, 0, 0, 439, 400, Grey(9)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadPicture(illustration, 0, c.zoom));
        EXPECT_EQ(illustration.Zoom, c.zoom);
        EXPECT_EQ(illustration.PictureBmp.Width(), c.width) << c.zoom;
        EXPECT_EQ(illustration.PictureBmp.Height(), c.height) << c.zoom;
        EXPECT_EQ(PictureView.PicWidth, c.width) << c.zoom;
        EXPECT_EQ(PictureView.PicHeight, c.height) << c.zoom;
        EXPECT_EQ(PictureView.OffsetX, c.offsetX) << c.zoom;
        EXPECT_EQ(PictureView.OffsetY, c.offsetY) << c.zoom;
        EXPECT_EQ(PictureView.ScrollMaxX, c.scrollMaxX) << c.zoom;
        EXPECT_EQ(PictureView.ScrollMaxY, c.scrollMaxY) << c.zoom;
        EXPECT_EQ(PixelAt(illustration.PictureBmp, 0, 0), c.topLeft) << c.zoom;
        const TPictureControls controls = PictureControls(illustration);
        EXPECT_TRUE(controls.ZoomKnobEnabled);
        // A fixed zoom is offered unless it is already in use, so at 50 and 150 both are enabled.
        EXPECT_EQ(controls.Zoom100Enabled, c.zoom != 100) << c.zoom;
        EXPECT_EQ(controls.Zoom200Enabled, c.zoom != 200) << c.zoom;
        EXPECT_EQ(controls.Cursor, c.scrollMaxX > 0 ? cuMove : cuDefault) << c.zoom;
    }
}

TEST_F(PictureLoadingTest, ZoomsAreKeptInRange)
{
    Show(0);
    // Zooms outside 50 to 200 are moved to the nearer limit and the load succeeds. A zoom of 0 is
    // refused instead, and the picture and zoom shown before stay as they were.
    ASSERT_TRUE(LoadPicture(illustration, 0, 250));
    EXPECT_EQ(illustration.Zoom, 200);
    EXPECT_EQ(PictureView.PicWidth, 878);
    ASSERT_TRUE(LoadPicture(illustration, 0, 30));
    EXPECT_EQ(illustration.Zoom, 50);
    EXPECT_EQ(PictureView.PicWidth, 220);
    EXPECT_FALSE(LoadPicture(illustration, 0, 0));
    EXPECT_EQ(illustration.Zoom, 50);
    EXPECT_EQ(PictureView.PicWidth, 220);

    // No 200 % picture: shown at 100 %.
    Show(2);
    ASSERT_TRUE(LoadPicture(illustration, 2, 200));
    EXPECT_EQ(illustration.Zoom, 100);
    EXPECT_EQ(PictureView.PicWidth, 600);
    // The controls follow the zoom really used, not the 200 asked for, so it is the 100 % control
    // that is disabled.
    EXPECT_FALSE(PictureControls(illustration).Zoom100Enabled);
}

TEST_F(PictureLoadingTest, AFigureWithoutAReadablePictureShowsNone)
{
    for (int32_t figure : {3, 4, -1}) {
        // A real picture is shown first in each pass, so one that was not cleared would be
        // noticed. Loading still returns true, because showing no picture is a valid result, and
        // an empty picture is placed at 439 / 2 = 219.
        Show(0);
        ASSERT_EQ(illustration.PictureBmp.Width(), 439);
        ASSERT_TRUE(LoadPicture(illustration, figure, 100)) << figure;
        EXPECT_TRUE(illustration.PictureBmp.Empty()) << figure << ": not the figure shown before";
        EXPECT_EQ(PictureView.PicWidth, 0) << figure;
        EXPECT_FALSE(PictureView.PicLarger) << figure;
        EXPECT_EQ(PictureView.OffsetX, 219) << figure;
    }
}

TEST_F(PictureLoadingTest, ASequenceStartsOnItsRestingFrameAtItsStoredSize)
{
    Show(1);
    EXPECT_TRUE(IsSequenceOf(1));
    EXPECT_EQ(SequenceFrameCount(), 4);
    EXPECT_EQ(PictureCache[0].StartFrame, 3) << "31001: one back from the last of 4";
    EXPECT_EQ(CurrentFrame(), 3);
    EXPECT_EQ(illustration.PictureBmp.Width(), 40);
    EXPECT_EQ(illustration.PictureBmp.Height(), 20);
    // Frames count from 1 and frame n is filled with grey 10 x n, so a grey of 30 proves that
    // frame 3 was loaded.
    EXPECT_EQ(PixelAt(illustration.PictureBmp, 5, 5), Grey(30));
    // (439 - 40) / 2 rounds down to 199.
    EXPECT_EQ(PictureView.OffsetX, 219 - 20);
    const TPictureControls controls = PictureControls(illustration);
    EXPECT_FALSE(controls.ZoomKnobEnabled);
    EXPECT_FALSE(controls.Zoom200Enabled);

    // Never zoomed, though the figure has a 200 % block.
    ASSERT_TRUE(LoadPicture(illustration, 1, 200));
    EXPECT_EQ(illustration.Zoom, 100);
    EXPECT_EQ(illustration.PictureBmp.Width(), 40);
    EXPECT_EQ(PixelAt(illustration.PictureBmp, 5, 5), Grey(30));

    // A frame out of range is shown as the nearest one; the labels loaded
    // again do not send the sequence back to its start.
    CurrentFrame() = 9;
    ASSERT_TRUE(LoadPicture(illustration, 1, 100));
    EXPECT_EQ(CurrentFrame(), 4);
    EXPECT_EQ(PixelAt(illustration.PictureBmp, 5, 5), Grey(40));
    LoadLabelRecord(1);
    ASSERT_TRUE(LoadPicture(illustration, 1, 100));
    EXPECT_EQ(CurrentFrame(), 4);

    // A still picture afterwards enables zooming again.
    Show(0);
    EXPECT_FALSE(IsSequenceOf(0));
    EXPECT_TRUE(PictureControls(illustration).ZoomKnobEnabled);
}

TEST_F(PictureLoadingTest, TheOverviewStripIsReadOnceAndTakenAwayWithoutOne)
{
    Show(0);
    // The last argument says whether a strip is on show: false at first, true once it was shown,
    // false again after its removal. The figure number is remembered with the strip, and -1 means
    // there is none.
    EXPECT_EQ(LoadStripPicture(illustration, 0, false), TStripChange::Shown);
    EXPECT_EQ(illustration.StripFigure, 0);
    EXPECT_EQ(illustration.StripBmp.Width(), 8);
    EXPECT_EQ(illustration.StripBmp.Height(), 3);
    EXPECT_EQ(PixelAt(illustration.StripBmp, 7, 2), Grey(5));
    EXPECT_EQ(LoadStripPicture(illustration, 0, true), TStripChange::None) << "already there";

    Show(2);
    EXPECT_EQ(LoadStripPicture(illustration, 2, true), TStripChange::Removed);
    EXPECT_EQ(illustration.StripFigure, -1);
    EXPECT_EQ(LoadStripPicture(illustration, 2, false), TStripChange::None) << "already taken away";
}

} // namespace
