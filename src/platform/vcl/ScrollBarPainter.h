#pragma once
// Paints a scroll bar in the Windows-95 look on any DC: raised arrow buttons
// with triangles (greyed when the bar cannot scroll), the dithered track,
// the raised thumb, and the part the mouse holds drawn pressed. The
// scroll-bar control paints its client area with it, a control with bars
// in its frame (grids, list boxes, memos) its window DC.

#include "platform/vcl/ScrollBarLayout.h"

#include "platform/kernel/WinTypes.h"

namespace vcl {

struct TScrollBarLook {
    // The part drawn pressed: the one the mouse holds, while the pointer is on it.
    TScrollBarPart Pressed = TScrollBarPart::None;
    // The bar has the keyboard focus (a scroll-bar control): the thumb shows it.
    bool Focused = false;
};

enum class TFrameBorder {
    None,
    Flat,   // one pixel in the window-frame colour
    Sunken, // one pixel, shadow above and left, highlight below and right
};

void PaintScrollBar(win::HDC dc, const TScrollBarLayout& layout, const TScrollBarLook& look = {});
// The square where a vertical and a horizontal bar meet.
void PaintScrollBarCorner(win::HDC dc, const win::RECT& r);
// The border of a control with bars in its frame, just inside r.
void PaintFrameBorder(win::HDC dc, const win::RECT& r, TFrameBorder border);

} // namespace vcl
