// Pop-up label places, the frames a pressed label plays, and scrolling a
// large picture so that a pressed label's markers show.

#include "viewer/LabelHover.h"

#include "ViewerFixture.h"

#include "data/LabelRecord.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

TEST(MarkerHintPointTest, TwentyAboveMovedByTheArrowsSine)
{
    struct Case {
        int16_t angle;
        int y;
    };
    // A point marker's -32767 counts as an angle: Round(10 sin(-32407°)) = -1.
    for (const Case c : {Case{kPointMarkerAngle, 100 - 19}, Case{90, 100 - 30}, Case{270, 100 - 20},
                         Case{200, 100 - 20}, Case{0, 100 - 20}, Case{-90, 100 - 20}, Case{350, 100 - 20 + 2}, Case{30, 100 - 25}})
        EXPECT_EQ(MarkerHintPoint(50, 100, c.angle), (win::POINT{50, c.y})) << c.angle;
}

TEST(LabelFramePlayTest, ForwardFromTheEndBackwardFromTheStartHeldToTheFrames)
{
    struct Case {
        int32_t v;
        uint16_t frames;
        bool plays;
        int16_t from, to, step;
    };
    for (const Case c : {Case{31000, 10, true, 10, 10, 1}, Case{31003, 10, true, 7, 10, 1},
                         Case{30998, 10, true, 3, 1, -1}, Case{30001, 10, true, 10, 1, -1},
                         Case{32767, 10, true, 1, 10, 1}, Case{30000, 10, false, 1, 1, 1},
                         Case{31002, 0, false, 1, 1, 1}}) {
        const TFramePlay play = LabelFramePlay(c.v, c.frames);
        EXPECT_EQ(play.Plays, c.plays) << c.v;
        if (!c.plays)
            continue;
        EXPECT_EQ(play.From, c.from) << c.v;
        EXPECT_EQ(play.To, c.to) << c.v;
        EXPECT_EQ(play.Step, c.step) << c.v;
    }
}

class ScrollLabelIntoViewTest : public viewertest::ViewerTest {
protected:
    void SetUp() override
    {
        // A 1000 x 1000 picture in a 400 x 300 box; label 1 far right and
        // low, label 2 with markers at both ends, label 3 only a frame.
        OpenAtlas({{viewertest::PlainPicture(10, 10, 1), {}, {}}},
                  {storetest::MakeLabelRecord({{'p', 900, 800, 0, 1},
                                               {'p', 50, 50, 0, 2},
                                               {'p', 950, 950, 0, 2},
                                               {'p', 15500, 15501, 0, 3}},
                                              {{"Far", {1}}, {"Both", {2, 3}}, {"Frame", {4}}}, {}, 1000, 1000)
                       .Data()});
        LoadLabelRecord(0);
        PictureView = TPictureView{};
        PictureView.PicWidth = 1000;
        PictureView.PicHeight = 1000;
        PictureView.PicLarger = true;
        PictureView.ScrollMaxX = 600;
        PictureView.ScrollMaxY = 700;
    }
};

TEST_F(ScrollLabelIntoViewTest, BringsTheMarkersInWithAMarginAndTheTopmostWhenTheyDoNotFit)
{
    EXPECT_TRUE(ScrollLabelIntoView(PictureView, 1, 400, 300));
    // R = 880..920 wide: 920 - 400 + 20 = 540; 780..820 high: 540.
    EXPECT_EQ(PictureView.ScrollX, 540);
    EXPECT_EQ(PictureView.ScrollY, 540);
    EXPECT_FALSE(ScrollLabelIntoView(PictureView, 1, 400, 300)) << "already in view";

    // Both ends cannot show: the far end first, then the near end wins,
    // which leaves the topmost marker at (50, 50) in view.
    EXPECT_TRUE(ScrollLabelIntoView(PictureView, 2, 400, 300));
    EXPECT_EQ(PictureView.ScrollX, 10);
    EXPECT_EQ(PictureView.ScrollY, 10);

    EXPECT_FALSE(ScrollLabelIntoView(PictureView, 3, 400, 300)) << "a frame reference is no point";
    EXPECT_EQ(PictureView.ScrollX, 10);
}

} // namespace
