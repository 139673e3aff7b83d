#pragma once
// The geometry of the shown picture: picture pixel (px, py) is drawn at box
// point (OffsetX - ScrollX + px, OffsetY - ScrollY + py). The illustration
// view writes it when it loads a picture; marker positions read it, and
// printing sets it for its own picture first.

#include <cstdint>

namespace zafirel {

struct TPictureView {
    int32_t PicWidth = 0; // displayed size in pixels
    int32_t PicHeight = 0;
    bool PicLarger = false; // wider or taller than the box: it can be panned
    int16_t OffsetX = 0;    // margins of a picture smaller than the box
    int16_t OffsetY = 0;
    int16_t DragX = -32767; // where a pan started; -32767 none
    int16_t DragY = 0;
    int16_t ScrollX = 0;
    int16_t ScrollY = 0;
    int16_t ScrollMaxX = 0;
    int16_t ScrollMaxY = 0;
};

inline TPictureView PictureView;

} // namespace zafirel
