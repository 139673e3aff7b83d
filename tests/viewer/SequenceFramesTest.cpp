/*
 * Checks how the pointer's place in the picture box selects a frame of a sequence, and how the
 * sequence goes back to its resting frame at idle time. The mapping from pointer to frame is
 * tested on plain numbers, the stepping on a loaded figure whose frames differ in grey. The
 * current frame is shared state, so the steps have to run in order.
 */
#include "viewer/SequenceFrames.h"

#include "IllustrationFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using namespace viewertest;

namespace {

TEST(SequenceFrames, TheBoxIsDividedIntoOneBandPerFrame)
{
    struct Case {
        int boxWidth;
        uint16_t frames;
        int x;
        int16_t frame;
    };
    // A band is the box width divided by the frames, rounded down but at least one pixel: 439 / 4
    // gives 109, so x = 108 is frame 1 and 109 is frame 2. At 436 the result would be 5 and is cut
    // to 4. Without frames the answer is 1.
    const Case cases[] = {
        {439, 4, 0, 1},   {439, 4, 108, 1}, {439, 4, 109, 2}, {439, 4, 327, 4},
        {439, 4, 435, 4}, {439, 4, 436, 4}, // past the last band: the last frame
        {439, 4, -5, 1},                    // a captured pointer left of the box
        {439, 1, 400, 1}, {100, 300, 99, 100}, {100, 300, 250, 251}, {100, 300, 5000, 300}, // bands of one pixel
        {439, 0, 10, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameAtPointer(c.boxWidth, c.frames, c.x), c.frame)
            << c.boxWidth << " / " << c.frames << " at " << c.x;
}

using SequenceFramesTest = IllustrationTest;

TEST_F(SequenceFramesTest, TheFrameFollowsThePointerAndReturnsToItsRestAtIdle)
{
    Show(1);
    ASSERT_EQ(CurrentFrame(), 3);
    struct Step {
        int x;
        bool loaded;
        int16_t frame;
    };
    // Only a change of frame loads a picture, so x = 50, in the same band as 0, returns false.
    for (const Step s : {Step{0, true, 1}, Step{50, false, 1}, Step{109, true, 2}, Step{436, true, 4},
                         Step{438, false, 4}}) {
        EXPECT_EQ(FrameStep(illustration, 1, s.x), s.loaded) << s.x;
        EXPECT_EQ(CurrentFrame(), s.frame) << s.x;
        EXPECT_EQ(PixelAt(illustration.PictureBmp, 1, 1), Grey(static_cast<uint8_t>(10 * s.frame))) << s.x;
    }

    EXPECT_FALSE(ReturnToStartFrame(illustration, 1, true, false)) << "the pointer is in the box";
    EXPECT_FALSE(ReturnToStartFrame(illustration, 1, false, true)) << "a label row is held";
    EXPECT_TRUE(ReturnToStartFrame(illustration, 1, false, false));
    EXPECT_EQ(CurrentFrame(), 3);
    EXPECT_EQ(PixelAt(illustration.PictureBmp, 1, 1), Grey(30));
    EXPECT_FALSE(ReturnToStartFrame(illustration, 1, false, false)) << "already resting";
}

TEST_F(SequenceFramesTest, StillPicturesHaveNoFrames)
{
    Show(0);
    EXPECT_FALSE(FrameStep(illustration, 0, 200));
    EXPECT_FALSE(ReturnToStartFrame(illustration, 0, false, false));
    // Neither call may turn a still picture into a numbered frame.
    EXPECT_EQ(CurrentFrame(), kStillPicture);
}

} // namespace
