/*
 * Turns mouse, key and timer messages into scroll codes and applies them to a position held within
 * Min and Max. The tracker follows the mouse and reports back through callbacks, while keys go
 * straight to DoScroll, where both paths meet: it works out a target, lets OnScroll adjust it,
 * then sets the position. Event handlers may free the bar, so methods that continue after one take
 * a Lifetime() token first and stop once it has expired.
 */
#include "platform/vcl/ScrollBar.h"

#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vcl {

namespace {

// Position 2147483000 plus a change of 1000 gives 2147483647 instead of wrapping to a negative
// number.
int Saturate(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TScrollBar::TScrollBar(TComponent* owner)
    : TCustomControl(owner)
{
    SetControlStyle({csCaptureMouse, csOpaque});
    SetTabStop(true);
    SetBounds(0, 0, 121, win::GetSystemMetrics(win::SM_CYHSCROLL));
    tracker_.CurrentLayout = [this] { return Layout(); };
    tracker_.OnScroll = [this](TScrollCode code, int position) { DoScroll(code, position); };
    tracker_.OnLookChanged = [this] { Invalidate(); };
    SetMessageHandler<&TScrollBar::WMLButtonUp>(win::WM_LBUTTONUP, this);
    SetMessageHandler<&TScrollBar::WMTimer>(win::WM_TIMER, this);
    SetMessageHandler<&TScrollBar::WMCaptureChanged>(win::WM_CAPTURECHANGED, this);
    SetMessageHandler<&TScrollBar::WMFocusChanged>(win::WM_SETFOCUS, this);
    SetMessageHandler<&TScrollBar::WMFocusChanged>(win::WM_KILLFOCUS, this);
    SetMessageHandler<&TScrollBar::WMGetDlgCode>(win::WM_GETDLGCODE, this);
}

TScrollBar::~TScrollBar()
{
    // These callbacks capture this; clearing them keeps the tracker from scrolling or repainting a
    // bar that is being destroyed.
    tracker_.OnScroll = nullptr;
    tracker_.OnLookChanged = nullptr;
}

void TScrollBar::SetKind(TScrollBarKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    Invalidate();
}

void TScrollBar::SetSmallChange(int change)
{
    // At least 1, so a step can neither stand still nor run backwards.
    smallChange_ = std::max(1, change);
}

void TScrollBar::SetLargeChange(int change)
{
    largeChange_ = std::max(1, change);
}

void TScrollBar::SetParams(int position, int min, int max)
{
    // A range given upside down is an empty one at Min; it never raises.
    int held = std::clamp(position, min, std::max(min, max));
    bool rangeChanged = min != min_ || max != max_;
    bool moved = held != position_;
    min_ = min;
    // Kept as given, even below Min; Range() raises it when the bar is laid out. With position 50,
    // Min 10 and Max 5, the position held is 10 and the range shown is 10 to 10.
    max_ = max;
    position_ = held;
    if (rangeChanged || moved)
        Invalidate();
    // Last, because the handler should see the new fields and may free the bar.
    if (moved)
        Change();
}

void TScrollBar::Change()
{
    if (TNotifyEvent handler = OnChange)
        handler(this);
}

void TScrollBar::Scroll(TScrollCode code, int& position)
{
    if (TScrollEvent handler = OnScroll)
        handler(this, code, position);
}

void TScrollBar::DoScroll(TScrollCode code, int trackPosition)
{
    // 64 bits wide, so adding a change near the limits of int cannot overflow before Saturate.
    int64_t target = position_;
    switch (code) {
    case scLineUp: target -= smallChange_; break;
    case scLineDown: target += smallChange_; break;
    case scPageUp: target -= largeChange_; break;
    case scPageDown: target += largeChange_; break;
    case scPosition:
    case scTrack: target = trackPosition; break;
    case scTop: target = min_; break;
    case scBottom: target = max_; break;
    // The position stays; the handler still learns that scrolling has ended.
    case scEndScroll: break;
    }
    int position = Saturate(target);
    std::weak_ptr<void> alive = Lifetime();
    // The handler gets position by reference, and what it leaves there is what is set. The range
    // is not applied yet: at 95 with a large change of 10 and Max 100, it sees 105.
    Scroll(code, position);
    if (!alive.expired())
        SetPosition(position);
}

TScrollBarRange TScrollBar::Range()
{
    TScrollBarRange range;
    range.Min = min_;
    range.Max = std::max(min_, max_);
    range.Position = position_;
    range.Enabled = Enabled();
    return range;
}

TScrollBarLayout TScrollBar::Layout()
{
    return TScrollBarLayout(ClientRect(), kind_, Range());
}

void TScrollBar::Paint()
{
    // A local copy, to which the control adds the focus state.
    TScrollBarLook look = tracker_.Look();
    look.Focused = Focused();
    PaintScrollBar(Canvas()->Handle(), tracker_.DrawnLayout(), look);
}

void TScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // Taking the focus and pressing can both run handlers, hence a test after each before the bar
    // is touched again.
    std::weak_ptr<void> alive = Lifetime();
    if (button == mbLeft) {
        if (TabStop() && CanFocus() && !Focused())
            SetFocus();
        if (alive.expired())
            return;
        tracker_.Press({x, y}, Handle());
        if (alive.expired())
            return;
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TScrollBar::MouseMove(TShiftState shift, int x, int y)
{
    tracker_.Move({x, y});
    TCustomControl::MouseMove(shift, x, y);
}

void TScrollBar::WMLButtonUp(TMessage& msg)
{
    // Before the capture goes with the release: losing it cancels a drag.
    std::weak_ptr<void> alive = Lifetime();
    // Brings the tracker to the release point first, so a drag ends where the button came up.
    tracker_.Move({win::GET_X_LPARAM(msg.LParam), win::GET_Y_LPARAM(msg.LParam)});
    if (!alive.expired())
        tracker_.Release();
    if (!alive.expired())
        Inherited(msg);
}

void TScrollBar::KeyDown(win::WORD& key, TShiftState shift)
{
    std::weak_ptr<void> alive = Lifetime();
    // The inherited call runs first and has key by reference: a handler that sets it to 0 keeps
    // the bar from scrolling.
    TCustomControl::KeyDown(key, shift);
    if (alive.expired())
        return;
    switch (key) {
    case win::VK_UP:
    case win::VK_LEFT: DoScroll(scLineUp, 0); break;
    case win::VK_DOWN:
    case win::VK_RIGHT: DoScroll(scLineDown, 0); break;
    case win::VK_PRIOR: DoScroll(scPageUp, 0); break;
    case win::VK_NEXT: DoScroll(scPageDown, 0); break;
    case win::VK_HOME: DoScroll(scTop, 0); break;
    case win::VK_END: DoScroll(scBottom, 0); break;
    default: break;
    }
}

void TScrollBar::KeyUp(win::WORD& key, TShiftState shift)
{
    std::weak_ptr<void> alive = Lifetime();
    TCustomControl::KeyUp(key, shift);
    if (alive.expired())
        return;
    // The same keys as in KeyDown, so a held key gives many scrolls and one scEndScroll when it is
    // let go.
    switch (key) {
    case win::VK_UP:
    case win::VK_LEFT:
    case win::VK_DOWN:
    case win::VK_RIGHT:
    case win::VK_PRIOR:
    case win::VK_NEXT:
    case win::VK_HOME:
    case win::VK_END: DoScroll(scEndScroll, 0); break;
    default: break;
    }
}

void TScrollBar::EnabledChanged()
{
    // Disabling the bar in the middle of a press ends that press.
    if (!Enabled())
        tracker_.Cancel();
    TCustomControl::EnabledChanged();
}

void TScrollBar::WMTimer(TMessage& msg)
{
    // Timers the tracker does not recognise go on to the inherited handler.
    if (!tracker_.Timer(msg.WParam))
        Inherited(msg);
}

void TScrollBar::WMCaptureChanged(TMessage& msg)
{
    std::weak_ptr<void> alive = Lifetime();
    // LParam is the window gaining the capture; when that is the bar itself nothing is lost and
    // the drag goes on.
    if (HandleAllocated() && reinterpret_cast<win::HWND>(msg.LParam) != Handle())
        tracker_.Cancel();
    if (!alive.expired())
        Inherited(msg);
}

void TScrollBar::WMFocusChanged(TMessage& msg)
{
    std::weak_ptr<void> alive = Lifetime();
    Inherited(msg);
    // Paint draws the focus state, so gaining or losing it needs a repaint.
    if (!alive.expired())
        Invalidate();
}

void TScrollBar::WMGetDlgCode(TMessage& msg)
{
    // Claims the arrow keys, which a dialog would otherwise use to move between controls.
    msg.Result = DLGC_WANTARROWS;
}

} // namespace vcl
