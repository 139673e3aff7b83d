#pragma once
// The geometry of pointing at markers and pressing labels: where a marker's
// pop-up label goes, which sequence frames a pressed label plays, and how
// the picture is scrolled so that a pressed label's markers show.

#include "data/PictureView.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <vector>

namespace zafirel {

// The pop-up label's place in the box for a marker at (x, y) with angle
// (kPointMarkerAngle for a point marker): 20 pixels above the point, and
// 10 × sin(angle) further for an arrow pointing up- or downwards.
win::POINT MarkerHintPoint(int16_t x, int16_t y, int16_t angle);

// The frames a label's frame reference v (a marker's raw X + Y) plays: from
// 31000 on, from frame count − (v − 31000) up to the last frame; from 30001
// to 30999, from frame 31001 − v down to the first. The start is held to
// the frames there are, so a damaged value never plays past them.
struct TFramePlay {
    bool Plays = false;
    int16_t From = 1;
    int16_t To = 1;
    int16_t Step = 1; // +1 forward, -1 backward
};
TFramePlay LabelFramePlay(int32_t v, uint16_t frameCount);
// The plays of the label's markers that are frame references, in order.
std::vector<TFramePlay> LabelFramePlays(int16_t label, uint16_t frameCount);

// Scrolls a picture larger than its box (boxWidth x boxHeight) so that the
// label's markers show, each with a margin of 20 pixels where it can; when
// none shows then, the topmost one is brought in. Frame references are no
// points and are passed over. True when the view was changed.
bool ScrollLabelIntoView(TPictureView& view, int16_t label, int boxWidth, int boxHeight);

} // namespace zafirel
