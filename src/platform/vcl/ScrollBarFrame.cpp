/*
 * Gives a window its own border and scroll bars by answering its non-client messages.
 * HandleMessage is the way in; sizing, hit test and painting all divide the window with
 * ClientRectFor and BarRect, so they agree on where things lie. A press on a bar sets trackedKind_
 * and starts tracker_, which both bars share. From then on the captured mouse arrives as client
 * messages, which are shifted to window coordinates and fed to the tracker. Its scroll codes leave
 * through OnScroll, and a new position comes back to the bar through SetRange.
 */
#include "platform/vcl/ScrollBarFrame.h"

#include "platform/vcl/WinControl.h"

#include "platform/user/HitTest.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/Messages.h"
#include "platform/user/Mouse.h"
#include "platform/user/Painting.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

#include <algorithm>

namespace vcl {

namespace {

int BarWidth()
{
    return win::GetSystemMetrics(win::SM_CXVSCROLL);
}

int BarHeight()
{
    return win::GetSystemMetrics(win::SM_CYHSCROLL);
}

bool Inside(const win::RECT& r, win::POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

TFrameBorder FrameBorderFor(TBorderStyle style, bool ctl3D)
{
    if (style != bsSingle)
        return TFrameBorder::None;
    return ctl3D ? TFrameBorder::Sunken : TFrameBorder::Flat;
}

TScrollBarFrame::TScrollBarFrame(TWinControl& control)
    : control_(control)
{
    // The callbacks read trackedKind_ when they run, not here, so one tracker serves whichever bar
    // was pressed last.
    tracker_.CurrentLayout = [this] { return LayoutOf(trackedKind_); };
    tracker_.OnScroll = [this](TScrollCode code, int position) {
        if (OnScroll)
            OnScroll(trackedKind_, code, position);
    };
    tracker_.OnLookChanged = [this] { PaintBar(trackedKind_); };
}

void TScrollBarFrame::SetBorder(TFrameBorder border)
{
    if (border == border_)
        return;
    border_ = border;
    FrameChanged();
}

void TScrollBarFrame::SetBarsVisible(bool horizontal, bool vertical)
{
    if (horizontal == horizontal_.visible && vertical == vertical_.visible)
        return;
    if (Tracking() && !Bar(trackedKind_).visible)
        CancelTracking();
    horizontal_.visible = horizontal;
    vertical_.visible = vertical;
    // Tested against the new flags: hiding the held bar ends the drag, hiding the other one leaves
    // it running.
    if (Tracking() && !(trackedKind_ == sbVertical ? vertical : horizontal))
        CancelTracking();
    FrameChanged();
}

void TScrollBarFrame::SetRange(TScrollBarKind kind, const TScrollBarRange& range)
{
    BarState& bar = Bar(kind);
    // An equal range costs no repaint; a different one is drawn at once, without waiting for a
    // paint message.
    if (bar.range == range)
        return;
    bar.range = range;
    PaintBar(kind);
}

// With a border of 1 and both bars shown 17 wide, a 200 by 100 window gives {1, 1, 182, 82}. In a
// window 10 wide the right edge would come to -8 and is raised to 1, so the rectangle turns out
// empty, not inverted.
win::RECT TScrollBarFrame::ClientRectFor(int width, int height) const
{
    int b = BorderWidth();
    int right = width - b - (vertical_.visible ? BarWidth() : 0);
    int bottom = height - b - (horizontal_.visible ? BarHeight() : 0);
    return {b, b, std::max(b, right), std::max(b, bottom)};
}

// Each bar stops short of the other when both are shown. In the same 200 by 100 window the
// vertical bar is {182, 1, 199, 82} and the horizontal one {1, 82, 182, 99}, which leaves the
// corner {182, 82, 199, 99} for Paint to fill. The bar's own visible flag is not looked at, so
// callers test it.
win::RECT TScrollBarFrame::BarRect(TScrollBarKind kind, int width, int height) const
{
    int b = BorderWidth();
    if (kind == sbVertical) {
        int bottom = height - b - (horizontal_.visible ? BarHeight() : 0);
        return {std::max(b, width - b - BarWidth()), b, std::max(b, width - b), std::max(b, bottom)};
    }
    int right = width - b - (vertical_.visible ? BarWidth() : 0);
    return {b, std::max(b, height - b - BarHeight()), std::max(b, right), std::max(b, height - b)};
}

win::SIZE TScrollBarFrame::WindowSize() const
{
    if (!control_.HandleAllocated())
        return {control_.Width(), control_.Height()};
    win::RECT r;
    win::GetWindowRect(const_cast<TWinControl&>(control_).Handle(), &r);
    return {r.Width(), r.Height()};
}

TScrollBarLayout TScrollBarFrame::LayoutOf(TScrollBarKind kind) const
{
    win::SIZE size = WindowSize();
    return TScrollBarLayout(BarRect(kind, size.cx, size.cy), kind, Bar(kind).range);
}

// SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, and HandleMessage then applies the
// new border and bars. The other flags keep size, place, order and activation as they are.
void TScrollBarFrame::FrameChanged()
{
    if (!control_.HandleAllocated())
        return;
    win::SetWindowPos(control_.Handle(), nullptr, 0, 0, 0, 0,
                      win::SWP_FRAMECHANGED | win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER |
                          win::SWP_NOACTIVATE);
}

void TScrollBarFrame::Paint(win::HDC dc)
{
    win::SIZE size = WindowSize();
    PaintFrameBorder(dc, {0, 0, size.cx, size.cy}, border_);
    for (TScrollBarKind kind : {sbVertical, sbHorizontal}) {
        if (!Bar(kind).visible)
            continue;
        // A held bar is drawn from the tracker's layout and look, since its thumb may stand
        // elsewhere than the stored range says.
        bool held = Tracking() && trackedKind_ == kind;
        PaintScrollBar(dc, held ? tracker_.DrawnLayout() : LayoutOf(kind), held ? tracker_.Look() : TScrollBarLook{});
    }
    if (vertical_.visible && horizontal_.visible) {
        win::RECT v = BarRect(sbVertical, size.cx, size.cy);
        win::RECT h = BarRect(sbHorizontal, size.cx, size.cy);
        PaintScrollBarCorner(dc, {v.left, h.top, v.right, h.bottom});
    }
}

void TScrollBarFrame::PaintBar(TScrollBarKind kind)
{
    if (!Bar(kind).visible || !control_.HandleAllocated())
        return;
    win::HWND hwnd = control_.Handle();
    if (!win::IsWindowVisible(hwnd))
        return;
    win::HDC dc = win::GetWindowDC(hwnd);
    if (!dc)
        return;
    bool held = Tracking() && trackedKind_ == kind;
    PaintScrollBar(dc, held ? tracker_.DrawnLayout() : LayoutOf(kind), held ? tracker_.Look() : TScrollBarLook{});
    win::ReleaseDC(hwnd, dc);
}

// The bars lie right and bottom, so the client area starts exactly one border width in from the
// window's corner. The coordinates are signed: a captured mouse can be left of or above the client
// area.
win::POINT TScrollBarFrame::ClientToWindow(win::LPARAM lParam) const
{
    int b = BorderWidth();
    return {win::GET_X_LPARAM(lParam) + b, win::GET_Y_LPARAM(lParam) + b};
}

bool TScrollBarFrame::StartTracking(TMessage& msg)
{
    win::LRESULT hit = static_cast<win::LRESULT>(msg.WParam);
    if (hit != win::HTVSCROLL && hit != win::HTHSCROLL)
        return false;
    win::HWND hwnd = control_.Handle();
    win::RECT r;
    win::GetWindowRect(hwnd, &r);
    win::POINT p{win::GET_X_LPARAM(msg.LParam) - r.left, win::GET_Y_LPARAM(msg.LParam) - r.top};
    // Must be set before Press, because the tracker's callbacks use it to find the layout and to
    // name the bar.
    trackedKind_ = hit == win::HTVSCROLL ? sbVertical : sbHorizontal;
    std::weak_ptr<void> alive = control_.Lifetime();
    // The capture is taken only if Press accepted the point and, once it has returned, the control
    // still lives and the bar is still held. The message counts as handled either way.
    if (tracker_.Press(p, hwnd) && !alive.expired() && tracker_.Tracking())
        win::SetCapture(hwnd);
    return true;
}

void TScrollBarFrame::StopTracking()
{
    std::weak_ptr<void> alive = control_.Lifetime();
    // The release reports scPosition first; only then does the capture go,
    // whose loss would otherwise cancel the drag.
    tracker_.Release();
    if (alive.expired() || !control_.HandleAllocated())
        return;
    if (win::GetCapture() == control_.Handle())
        win::ReleaseCapture();
}

void TScrollBarFrame::CancelTracking()
{
    if (!Tracking())
        return;
    // Cancelled before the capture goes, so that the WM_CAPTURECHANGED this causes finds no drag
    // to cancel.
    tracker_.Cancel();
    if (control_.HandleAllocated() && win::GetCapture() == control_.Handle())
        win::ReleaseCapture();
}

bool TScrollBarFrame::HandleMessage(TMessage& msg)
{
    switch (msg.Msg) {
    case win::WM_NCCALCSIZE: {
        if (!msg.LParam)
            return false;
        // WParam decides whether LParam points to a structure or to a bare rectangle; both hold
        // the proposed window rectangle, which is rewritten in place as the client area. A window
        // at {100, 50, 300, 150} with a border of 1 and two bars of 17 becomes {101, 51, 282,
        // 132}.
        win::RECT* r = msg.WParam ? &reinterpret_cast<win::NCCALCSIZE_PARAMS*>(msg.LParam)->rgrc[0]
                                  : reinterpret_cast<win::RECT*>(msg.LParam);
        win::RECT client = ClientRectFor(r->Width(), r->Height());
        *r = {r->left + client.left, r->top + client.top, r->left + client.right, r->top + client.bottom};
        msg.Result = 0;
        return true;
    }
    case win::WM_NCHITTEST: {
        win::RECT r;
        win::GetWindowRect(control_.Handle(), &r);
        win::POINT p{win::GET_X_LPARAM(msg.LParam) - r.left, win::GET_Y_LPARAM(msg.LParam) - r.top};
        win::RECT whole{0, 0, r.Width(), r.Height()};
        // The corner between two bars belongs to neither and falls through to HTBORDER like the
        // border itself, so a press there starts no tracking.
        if (!Inside(whole, p))
            msg.Result = win::HTNOWHERE;
        else if (Inside(ClientRectFor(r.Width(), r.Height()), p))
            msg.Result = win::HTCLIENT;
        else if (vertical_.visible && Inside(BarRect(sbVertical, r.Width(), r.Height()), p))
            msg.Result = win::HTVSCROLL;
        else if (horizontal_.visible && Inside(BarRect(sbHorizontal, r.Width(), r.Height()), p))
            msg.Result = win::HTHSCROLL;
        else
            msg.Result = win::HTBORDER;
        return true;
    }
    case win::WM_NCPAINT: {
        win::HWND hwnd = control_.Handle();
        if (win::HDC dc = win::GetWindowDC(hwnd)) {
            Paint(dc);
            win::ReleaseDC(hwnd, dc);
        }
        msg.Result = 0;
        return true;
    }
    case win::WM_NCLBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and has to scroll like the first.
    case win::WM_NCLBUTTONDBLCLK:
        return !Tracking() && StartTracking(msg);
    case win::WM_MOUSEMOVE:
        if (!Tracking())
            return false;
        tracker_.Move(ClientToWindow(msg.LParam));
        return true;
    case win::WM_LBUTTONUP:
        if (!Tracking())
            return false;
        tracker_.Move(ClientToWindow(msg.LParam));
        StopTracking();
        return true;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDOWN:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONDOWN:
    case win::WM_MBUTTONUP:
        // While a bar is held, other button messages are swallowed so that the control does not
        // take them for clicks of its own.
        return Tracking();
    case win::WM_TIMER:
        return tracker_.Timer(msg.WParam);
    case win::WM_CAPTURECHANGED:
        if (Tracking() && reinterpret_cast<win::HWND>(msg.LParam) != control_.Handle())
            tracker_.Cancel();
        // False even after a cancel, so the control also learns that the capture is gone.
        return false;
    case win::WM_CANCELMODE:
        CancelTracking();
        return false;
    default:
        return false;
    }
}

} // namespace vcl
