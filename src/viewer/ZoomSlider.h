#pragma once
// The zoom slider: a knob moving up and down a track, 200 % at the top and
// 50 % at the bottom, in steps of 10; a click on the track picks one of four
// zones (50, 100, 150, 200 from the bottom).

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <string>

namespace zafirel {

// How far the knob can travel: track height - knob height - 2.
int ZoomKnobRange(int trackHeight, int knobHeight);
// The knob's top for zoom: trackTop + 1 at 200, trackTop + 1 + range at 50.
int ZoomKnobTop(int trackTop, int range, int32_t zoom);
// The zoom a dragged knob stands for, in steps of 10, within 50 .. 200
// however far the pointer went.
int32_t ZoomOfKnob(int knobTop, int trackTop, int range);
// The zoom of a click at y on the track.
int32_t ZoomOfTrackClick(int trackHeight, int y);
// Where the pointer is held while the knob is dragged: the track's width,
// from 2 + grabY below the track's top over the knob's range. The track is
// given in screen coordinates.
win::RECT ZoomKnobClipRect(const win::RECT& trackOnScreen, int grabY, int knobHeight);
// The knob's caption: "150%".
std::string ZoomCaption(int32_t zoom);

} // namespace zafirel
