#pragma once
// The picture state of the illustration page: the shown bitmap, the
// overview strip, the zoom and the size of the box the picture is shown in.
// The geometry that places the picture in the box is PictureView.

#include "platform/vcl/Bitmap.h"

#include <cstdint>

namespace zafirel {

struct TIllustration {
    vcl::TBitmap PictureBmp; // at its displayed size: a zoomed still picture or one sequence frame
    vcl::TBitmap StripBmp;   // the overview strip of StripFigure
    vcl::TBitmap WorkBmp;    // the box's pixels kept from one composition to the next
    int32_t StripFigure = -1;
    int32_t Zoom = 0; // percent, 50 .. 200; 0 before the first picture
    int BoxWidth = 0; // the picture box
    int BoxHeight = 0;
};

} // namespace zafirel
