#pragma once
// Drawing helpers of the window manager's own pictures: edges in system
// colours, and the fonts of captions and boxes.

#include "platform/kernel/WinTypes.h"

namespace zf::user::detail {

void FillSysRect(win::HDC dc, int left, int top, int right, int bottom, int sysColor);
// One ring of an edge: top and left in one colour, bottom and right in another.
void Ring(win::HDC dc, const win::RECT& r, int topLeft, int bottomRight);
void RaisedEdge(win::HDC dc, win::RECT r);
void SunkenEdge(win::HDC dc, win::RECT r);

// "MS Sans Serif" 8 point: bold for captions, regular for boxes and buttons.
win::HFONT CaptionFont();
win::HFONT MessageFont();

} // namespace zf::user::detail
