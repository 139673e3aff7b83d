/*
 * Maps the pointer's x to a frame number and reloads the picture when that number differs from the
 * current frame, which stepping and the return to rest both read and set.
 */
#include "viewer/SequenceFrames.h"

#include "data/FigurePictures.h"

#include "viewer/PictureLoading.h"

#include <algorithm>

namespace zafirel {

int16_t FrameAtPointer(int boxWidth, uint16_t frameCount, int x)
{
    if (frameCount == 0)
        return 1;
    // With 300 pixels and 7 frames a band is 42 wide; x 299 then gives index 7, which the min
    // below caps at 6, so frame 7.
    const int band = std::max(1, boxWidth / frameCount);
    const int f = x < 0 ? 0 : x / band;
    return static_cast<int16_t>(std::min<int>(f, frameCount - 1) + 1);
}

bool FrameStep(TIllustration& ill, int32_t figure, int x)
{
    if (!IsSequenceOf(figure))
        return false;
    const int16_t frame = FrameAtPointer(ill.BoxWidth, SequenceFrameCount(), x);
    if (frame == CurrentFrame())
        return false;
    CurrentFrame() = frame;
    return LoadPicture(ill, figure, 100);
}

bool ReturnToStartFrame(TIllustration& ill, int32_t figure, bool pointerInBox, bool labelDrag)
{
    if (!IsSequenceOf(figure) || labelDrag || pointerInBox)
        return false;
    const int16_t start = PictureCache[0].StartFrame;
    if (CurrentFrame() == start)
        return false;
    CurrentFrame() = start;
    return LoadPicture(ill, figure, 100);
}

} // namespace zafirel
