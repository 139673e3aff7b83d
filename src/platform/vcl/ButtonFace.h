#pragma once
// The class library's bevel helpers for drawing buttons and frames.

#include "platform/vcl/Color.h"

#include "platform/kernel/WinTypes.h"

namespace vcl {

class TCanvas;

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// width one-pixel rings: top and left edges in topColor, bottom and right
// edges (with the top-right and bottom-left corners) in bottomColor. r
// becomes the area inside the rings.
void Frame3D(TCanvas& canvas, win::RECT& r, TColor topColor, TColor bottomColor, int width);

// A button face in the button colours, raised or pressed; returns the area
// for the button's contents, moved down and right by one pixel when the
// button is down. bsAutoDetect draws the new look, as the system reports a
// version that has it.
win::RECT DrawButtonFace(TCanvas& canvas, const win::RECT& client, int bevelWidth, TButtonStyle style,
                         bool isRounded, bool isDown, bool isFocused);

} // namespace vcl
