#pragma once
// Where the parts of a window's frame lie, by its style (Windows-95 look):
// the frame, the caption with its system-menu icon and buttons, and the
// client edge. Rectangles are relative to the window's top-left corner.

#include "platform/kernel/WinTypes.h"

namespace zf::user::detail {

struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class FrameKind { None, Thin, Fixed, Sizing };

FrameKind FrameKindFor(win::DWORD style, win::DWORD exStyle);
int FrameWidth(FrameKind kind);
bool HasCaption(win::DWORD style);
// Frame + caption + client edge on each side.
FrameInsets FrameInsetsFor(win::DWORD style, win::DWORD exStyle);

struct CaptionLayout {
    bool present = false;
    win::RECT caption;   // the caption strip (without the line below it)
    win::RECT icon;      // the system-menu icon; empty when none
    win::RECT close;     // empty when there is no close button
    win::RECT maximize;  // empty when there are no min/max buttons
    win::RECT minimize;
    bool maximizeEnabled = false;
    bool minimizeEnabled = false;
    win::RECT text;      // where the title may go
};

// width/height: the window's size; iconic windows show only their caption.
CaptionLayout LayoutCaption(win::DWORD style, win::DWORD exStyle, int width, int height);

// The default hit test of a point relative to the window's top-left.
win::LRESULT HitTestFrame(win::DWORD style, win::DWORD exStyle, int width, int height, const win::RECT& client,
                          win::POINT pt, bool iconic, bool maximized);

} // namespace zf::user::detail
