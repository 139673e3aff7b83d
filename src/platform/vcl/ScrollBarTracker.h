#pragma once
// The mouse on a scroll bar: a press on an arrow scrolls a line, on the
// track a page, both repeating on a timer (after a first pause) while the
// button is held and the pointer stays on the pressed part; a press on the
// thumb drags it, reporting each new position. The release ends with
// scEndScroll. Coordinates are the bar layout's own; the owner feeds the
// pointer, the release and its window's WM_TIMER.

#include "platform/vcl/ScrollBarLayout.h"
#include "platform/vcl/ScrollBarPainter.h"
#include "platform/vcl/ScrollBarRepeatTimer.h"

#include "platform/user/UserTypes.h"

#include <functional>
#include <memory>
#include <optional>

namespace vcl {

class TScrollBarTracker {
public:
    static constexpr win::UINT_PTR kTimerId = 0x5C5C;
    static constexpr win::UINT kFirstDelay = 300;
    static constexpr win::UINT kRepeatDelay = 50;

    TScrollBarTracker() = default;
    TScrollBarTracker(const TScrollBarTracker&) = delete;
    TScrollBarTracker& operator=(const TScrollBarTracker&) = delete;

    // The layout as the bar is now: it moves as the bar scrolls.
    std::function<TScrollBarLayout()> CurrentLayout;
    // Every scroll step; the position is the thumb's for scTrack and scPosition.
    std::function<void(TScrollCode code, int position)> OnScroll;
    // The pressed look or the dragged thumb changed: the bar needs painting.
    std::function<void()> OnLookChanged;

    // A press at p; false when it hit no part that scrolls. Timer messages
    // come to timerWindow.
    bool Press(win::POINT p, win::HWND timerWindow);
    void Move(win::POINT p);
    void Release();
    // The press ends without a release (capture lost): no further scrolling.
    void Cancel();
    // WM_TIMER: true when the timer was this tracker's.
    bool Timer(win::UINT_PTR id);

    bool Tracking() const { return part_ != TScrollBarPart::None; }
    TScrollBarPart Part() const { return part_; }
    TScrollBarLook Look() const;
    // While the thumb is dragged: where it is drawn.
    std::optional<int> DragPosition() const;
    // The layout with the thumb where it is drawn.
    TScrollBarLayout DrawnLayout() const;

private:
    void Step();
    bool PointerOnPart() const;
    void LookChanged();

    TScrollBarPart part_ = TScrollBarPart::None;
    win::POINT pointer_{};
    bool wasOnPart_ = false;
    TRepeatTimer timer_{kTimerId, kFirstDelay, kRepeatDelay};
    int grabOffset_ = 0;
    int dragPosition_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace vcl
