#pragma once
// A sequence picture's frame follows the pointer across the box, which is
// divided into one vertical band per frame from left to right; once the
// pointer has left the box the sequence goes back to its resting frame.

#include "viewer/Illustration.h"

#include <cstdint>

namespace zafirel {

// The frame (1 .. frameCount) of the band under x. Bands are at least a
// pixel wide; a point right of the last band, or left of the box, gets the
// nearest frame.
int16_t FrameAtPointer(int boxWidth, uint16_t frameCount, int x);

// Shows the frame under x when it is not the one shown; true when a new
// frame was loaded (the caller composes). Still pictures: false.
bool FrameStep(TIllustration& illustration, int32_t figure, int x);

// At an idle moment: back to the start frame when the pointer is outside the
// box and no label row is held; true when a frame was loaded.
bool ReturnToStartFrame(TIllustration& illustration, int32_t figure, bool pointerInBox, bool labelDrag);

} // namespace zafirel
