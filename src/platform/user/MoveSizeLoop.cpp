// The modal loops of the frame: moving and sizing with the mouse, and
// holding a caption button down.

#include "platform/user/HitTest.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"
#include "platform/user/internal/Internal.h"

#include <algorithm>

namespace zf::user::detail {

using namespace win;

namespace {

enum class Step { Continue, Stop };

// Runs the loop with the mouse captured for hwnd; `handle` sees the mouse
// and key messages, everything else is dispatched as usual.
// Gives the capture back however the loop ends, exceptions included.
struct CaptureHeld {
    explicit CaptureHeld(HWND h) : hwnd(h) { SetCapture(h); }
    ~CaptureHeld()
    {
        // Releases only a capture this object still owns; a window that took it during the loop
        // keeps it.
        if (GetCapture() == hwnd)
            ReleaseCapture();
    }
    CaptureHeld(const CaptureHeld&) = delete;
    CaptureHeld& operator=(const CaptureHeld&) = delete;
    HWND hwnd;
};

template <class Handler>
void TrackModally(HWND hwnd, Handler handle)
{
    CaptureHeld capture(hwnd);
    MSG m;
    for (;;) {
        // Checked on every turn, since a handler or a dispatched message may have destroyed the
        // window or moved the capture elsewhere.
        if (GetCapture() != hwnd || !Find(hwnd))
            break;
        if (!GetMessage(&m, nullptr, 0, 0)) {
            // WM_QUIT ends this loop and is raised again with its exit code; otherwise it would be
            // used up here and the outer loop would keep running.
            PostQuitMessage(static_cast<int>(m.wParam)); // for the loop outside
            break;
        }
        // Mouse messages count only when addressed to hwnd, but key messages count whichever
        // window has the focus, so Escape reaches the handler. Paint, timer and other messages
        // still get dispatched, which keeps the windows alive during a drag.
        bool mine = (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST && m.hwnd == hwnd) ||
                    (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST);
        if (!mine) {
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        if (handle(m) == Step::Stop)
            break;
    }
}

POINT ScreenPoint(HWND hwnd, LPARAM lParam)
{
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hwnd, &p);
    return p;
}

// Works out the new rectangle from the one at the start of the drag and the total pointer
// movement. The edge opposite the dragged one stays fixed, also when the size meets a limit.
RECT Resized(RECT start, LRESULT hit, int dx, int dy, const MINMAXINFO& mmi)
{
    RECT r = start;
    bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    if (hit == HTCAPTION) {
        OffsetRect(&r, dx, dy);
        return r;
    }
    auto clampSize = [](int v, LONG lo, LONG hi) { return std::clamp<int>(v, lo, std::max(lo, hi)); };
    if (left || right) {
        // Dragging the left edge to the right shrinks the window, so dx is negated. From a width
        // of 200, dx 30 gives 170; with a minimum of 180 the width becomes 180 and left is right -
        // 180.
        int w = clampSize(start.Width() + (right ? dx : -dx), mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
        if (left)
            r.left = r.right - w;
        else
            r.right = r.left + w;
    }
    if (top || bottom) {
        int h = clampSize(start.Height() + (bottom ? dy : -dy), mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
        if (top)
            r.top = r.bottom - h;
        else
            r.bottom = r.top + h;
    }
    return r;
}

void Place(HWND hwnd, const RECT& r)
{
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetPressed(HWND hwnd, LRESULT hit)
{
    WindowRecord* w = Find(hwnd);
    // Does nothing when the state is unchanged, so mouse moves over the same button cause no
    // repainting.
    if (!w || w->pressedCaptionButton == hit)
        return;
    w->pressedCaptionButton = hit;
    // PaintFrameNow returns without painting unless this flag is set.
    w->framePending = true;
    PaintFrameNow(hwnd);
}

} // namespace

void RunMoveSizeLoop(HWND hwnd, LRESULT hit, POINT startPt)
{
    if (!(GetKeyState(VK_LBUTTON) & 0x8000))
        return; // the button is up already: nothing to drag
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    // A copy, because w->rect changes with each Place; it is the base of every step and what
    // Escape restores.
    RECT start = w->rect;
    // Asked once before the loop, so the limits stay the same for the whole drag.
    MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    TrackModally(hwnd, [&](const MSG& m) {
        switch (m.message) {
        case WM_MOUSEMOVE: {
            POINT p = ScreenPoint(hwnd, m.lParam);
            // The offset is taken from the starting point, not from the last move. Pulling past a
            // limit and back therefore brings the edge under the pointer again instead of leaving
            // a drift.
            Place(hwnd, Resized(start, hit, p.x - startPt.x, p.y - startPt.y, mmi));
            return Step::Continue;
        }
        case WM_LBUTTONUP:
            return Step::Stop;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (m.wParam == VK_ESCAPE) {
                Place(hwnd, start);
                return Step::Stop;
            }
            return m.wParam == VK_RETURN ? Step::Stop : Step::Continue;
        default:
            return Step::Continue;
        }
    });
    // The window may have been destroyed while the loop dispatched messages.
    if (Find(hwnd))
        SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

bool TrackCaptionButton(HWND hwnd, LRESULT hit)
{
    if (!(GetKeyState(VK_LBUTTON) & 0x8000))
        return false;
    bool inside = true;
    SetPressed(hwnd, hit);
    // Draws the button as released on every way out, exceptions included; SetPressed looks the
    // window up again, so a destroyed one does no harm.
    struct Unpress {
        HWND hwnd;
        ~Unpress() { SetPressed(hwnd, 0); }
    } unpress{hwnd};
    TrackModally(hwnd, [&](const MSG& m) {
        if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
            POINT p = ScreenPoint(hwnd, m.lParam);
            // As with the hit code that started the press, the frame decides: leaving the button
            // lifts it, returning presses it again, and the test at button-up settles the result.
            inside = DefNcHitTest(hwnd, p) == hit;
            SetPressed(hwnd, inside ? hit : 0);
            return m.message == WM_LBUTTONUP ? Step::Stop : Step::Continue;
        }
        if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            inside = false;
            return Step::Stop;
        }
        return Step::Continue;
    });
    return inside && Find(hwnd);
}

} // namespace zf::user::detail
