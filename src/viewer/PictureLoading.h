#pragma once
// Loading the current figure's picture at a zoom from the picture cache
// into the shown bitmap, and placing it in the box. A still picture is read
// scaled; a sequence picture is decoded one frame at a time, always at its
// stored size.

#include "viewer/Illustration.h"

#include <cstdint>

namespace zafirel {

// Loads figure's picture at zoom (kept within 50 .. 200; 100 for a sequence
// and for a figure without a 200 % picture) and sets illustration.Zoom and
// PictureView. A sequence shows CurrentFrame, or first the start frame its
// label record gives. A picture that cannot be read, or a cache slot that
// does not hold the figure, leaves an empty picture on white. False, and
// nothing changed, for a zoom of 0.
bool LoadPicture(TIllustration& illustration, int32_t figure, int32_t zoom);

// Slot 0 holds figure's sequence picture.
bool IsSequenceOf(int32_t figure);
// Frames of the sequence in slot 0; 0 when it holds none.
uint16_t SequenceFrameCount();

// The overview strip of figure into StripBmp when it is not there yet.
// Tells the page whether to show it, take it away, or leave things.
enum class TStripChange { None, Shown, Removed };
TStripChange LoadStripPicture(TIllustration& illustration, int32_t figure, bool stripShown);

// What the page's controls show for the loaded picture.
struct TPictureControls {
    bool ZoomKnobEnabled = true; // false: a sequence, which cannot be zoomed
    bool Zoom100Enabled = false;
    bool Zoom200Enabled = false;
    int16_t Cursor = 0; // cuMove over a picture that can be panned
};
TPictureControls PictureControls(const TIllustration& illustration);

} // namespace zafirel
