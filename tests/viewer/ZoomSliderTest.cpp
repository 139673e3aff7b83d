#include "viewer/ZoomSlider.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

// The form's track: 76 pixels high at y 174, the knob 11 high.
constexpr int kTrackTop = 174;
constexpr int kTrackHeight = 76;
constexpr int kKnobHeight = 11;

TEST(ZoomSlider, TheKnobStandsForItsZoom)
{
    const int range = ZoomKnobRange(kTrackHeight, kKnobHeight);
    ASSERT_EQ(range, 63);
    struct Case {
        int32_t zoom;
        int top;
    };
    for (const Case c : {Case{200, 175}, Case{150, 196}, Case{100, 217}, Case{50, 238}, Case{120, 209}})
        EXPECT_EQ(ZoomKnobTop(kTrackTop, range, c.zoom), c.top) << c.zoom;

    // Every step of 10 from 50 to 200 comes back from its knob position.
    for (int32_t zoom = 50; zoom <= 200; zoom += 10)
        EXPECT_EQ(ZoomOfKnob(ZoomKnobTop(kTrackTop, range, zoom), kTrackTop, range), zoom);
    // Dragged beyond the track, with or without the pointer held in.
    EXPECT_EQ(ZoomOfKnob(kTrackTop - 30, kTrackTop, range), 200);
    EXPECT_EQ(ZoomOfKnob(kTrackTop + 200, kTrackTop, range), 50);
    EXPECT_EQ(ZoomOfKnob(kTrackTop + 5, kTrackTop, range), 190);
    EXPECT_EQ(ZoomOfKnob(kTrackTop, kTrackTop, 0), 100) << "no range";
}

TEST(ZoomSlider, TrackClicksPickOneOfFourZones)
{
    struct Case {
        int y;
        int32_t zoom;
    };
    // v = Round((76 - y - 2) / 75 x 200): 192 at y 2; the zones change at v 50, 100, 150.
    const Case cases[] = {{0, 200}, {2, 200}, {17, 200}, {18, 150}, {36, 150}, {37, 100}, {55, 100},
                          {56, 50},  {74, 50}, {75, 50},  {90, 50},  {-40, 200}};
    for (const Case c : cases)
        EXPECT_EQ(ZoomOfTrackClick(kTrackHeight, c.y), c.zoom) << "y " << c.y;
    EXPECT_EQ(ZoomOfTrackClick(1, 0), 100);
}

TEST(ZoomSlider, ThePointerIsHeldOverTheKnobsRange)
{
    const win::RECT track{105, 274, 119, 350}; // on the screen
    const win::RECT clip = ZoomKnobClipRect(track, 4, kKnobHeight);
    EXPECT_EQ(clip.left, 105);
    EXPECT_EQ(clip.right, 119);
    EXPECT_EQ(clip.top, 280);
    EXPECT_EQ(clip.bottom, 280 + 76 - 11 - 1);
    EXPECT_EQ(ZoomCaption(150), "150%");
}

} // namespace
