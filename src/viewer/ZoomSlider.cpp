/*
 * Converts between zoom percentages and knob or pointer positions by linear formulas, in which the
 * knob's range stands for 15 steps of 10 %.
 */
#include "viewer/ZoomSlider.h"

#include "data/ArrowHead.h"
#include "data/ZoomedBitmap.h"

#include <algorithm>

namespace zafirel {

int ZoomKnobRange(int trackHeight, int knobHeight)
{
    return trackHeight - knobHeight - 2;
}

int ZoomKnobTop(int trackTop, int range, int32_t zoom)
{
    // With range 90, zoom 100 gives -60, so the knob's top is 61 below trackTop.
    return trackTop + 1 - RoundHalfEven((zoom / 10.0 - 20) / 15.0 * range);
}

int32_t ZoomOfKnob(int knobTop, int trackTop, int range)
{
    if (range <= 0)
        return 100;
    const int position = knobTop - trackTop - 1;
    // The inverse of ZoomKnobTop: position 60 of 90 is 10 steps, hence 200 - 100 = 100.
    const int32_t zoom = 200 - 10 * RoundHalfEven(static_cast<double>(position) / range * 15.0);
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

int32_t ZoomOfTrackClick(int trackHeight, int y)
{
    if (trackHeight <= 1)
        return 100;
    // On a track 101 high, y 60 gives 78, which the integer division below turns into zone 1, so
    // 100 %.
    const int32_t v = RoundHalfEven(static_cast<double>(trackHeight - y - 2) / (trackHeight - 1) * 200.0);
    return std::clamp((v / 50) * 50 + 50, kMinZoom, kMaxZoom);
}

win::RECT ZoomKnobClipRect(const win::RECT& trackOnScreen, int grabY, int knobHeight)
{
    const int trackHeight = trackOnScreen.bottom - trackOnScreen.top;
    const int top = trackOnScreen.top + 2 + grabY;
    return {trackOnScreen.left, top, trackOnScreen.right, top + trackHeight - knobHeight - 1};
}

std::string ZoomCaption(int32_t zoom)
{
    return std::to_string(zoom) + "%";
}

} // namespace zafirel
