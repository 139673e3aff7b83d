#pragma once
// The frame of a control with scroll bars of its own (grids, list boxes,
// memos): a border of one pixel, flat or 3-D, and a vertical and a
// horizontal bar inside it, right and bottom of the client area, shown
// only while the control says so. It answers the window's non-client
// messages: the client area's size, the hit test, painting, and the mouse
// on a bar with line and page repeat and thumb dragging, reported through
// OnScroll as the SB_ codes of WM_VSCROLL and WM_HSCROLL would be.
//
// The control hands every message to HandleMessage first:
//   void WndProc(TMessage& msg) override
//   {
//       if (!frame_.HandleMessage(msg))
//           TCustomControl::WndProc(msg);
//   }

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Message.h"
#include "platform/vcl/ScrollBarLayout.h"
#include "platform/vcl/ScrollBarPainter.h"
#include "platform/vcl/ScrollBarTracker.h"
#include "platform/vcl/ScrollBarTypes.h"

#include "platform/kernel/WinTypes.h"

#include <functional>

namespace vcl {

class TWinControl;

// The border of a control's BorderStyle: bsSingle is 3-D with Ctl3D, flat without.
TFrameBorder FrameBorderFor(TBorderStyle style, bool ctl3D);

class TScrollBarFrame {
public:
    explicit TScrollBarFrame(TWinControl& control);
    TScrollBarFrame(const TScrollBarFrame&) = delete;
    TScrollBarFrame& operator=(const TScrollBarFrame&) = delete;

    TFrameBorder Border() const { return border_; }
    void SetBorder(TFrameBorder border);
    int BorderWidth() const { return border_ == TFrameBorder::None ? 0 : 1; }

    bool BarVisible(TScrollBarKind kind) const { return Bar(kind).visible; }
    // Showing or hiding a bar resizes the client area (the control gets WM_SIZE).
    void SetBarsVisible(bool horizontal, bool vertical);
    const TScrollBarRange& Range(TScrollBarKind kind) const { return Bar(kind).range; }
    // Repaints the bar when anything changed.
    void SetRange(TScrollBarKind kind, const TScrollBarRange& range);

    // The client rectangle of a window of that size, with the bars shown now.
    win::RECT ClientRectFor(int width, int height) const;
    // Where a bar lies in a window of that size (window coordinates).
    win::RECT BarRect(TScrollBarKind kind, int width, int height) const;

    // Takes the non-client messages and, while a bar is held, the mouse and
    // the timer; false for everything the control handles itself.
    bool HandleMessage(TMessage& msg);
    bool Tracking() const { return tracker_.Tracking(); }
    // Lets go of a held bar (the control is being disabled or hidden).
    void CancelTracking();

    std::function<void(TScrollBarKind kind, TScrollCode code, int position)> OnScroll;

private:
    struct BarState {
        bool visible = false;
        TScrollBarRange range;
    };
    BarState& Bar(TScrollBarKind kind) { return kind == sbVertical ? vertical_ : horizontal_; }
    const BarState& Bar(TScrollBarKind kind) const { return kind == sbVertical ? vertical_ : horizontal_; }

    win::SIZE WindowSize() const;
    TScrollBarLayout LayoutOf(TScrollBarKind kind) const;
    void FrameChanged();
    void Paint(win::HDC windowDC);
    void PaintBar(TScrollBarKind kind);
    win::POINT ClientToWindow(win::LPARAM lParam) const;
    bool StartTracking(TMessage& msg);
    void StopTracking();

    TWinControl& control_;
    TFrameBorder border_ = TFrameBorder::None;
    BarState horizontal_;
    BarState vertical_;
    TScrollBarTracker tracker_;
    TScrollBarKind trackedKind_ = sbVertical;
};

} // namespace vcl
