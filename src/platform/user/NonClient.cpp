// Default handling of the frame: its size, hit test, mouse presses, the
// system commands and the tracking limits.

#include "platform/user/Activation.h"
#include "platform/user/Cursors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/SysCommands.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/NonClientGeometry.h"

#include <algorithm>

namespace zf::user::detail {

using namespace win;

namespace {

RECT ClientFor(const WindowRecord& w, RECT windowRect)
{
    FrameInsets f = FrameInsetsFor(w.style, w.exStyle);
    if (w.style & WS_MINIMIZE) // an iconic window is all caption
        return {windowRect.left, windowRect.top, windowRect.left, windowRect.top};
    RECT c{windowRect.left + f.left, windowRect.top + f.top, windowRect.right - f.right, windowRect.bottom - f.bottom};
    // Keeps the client area from turning inside out. For a window 10 wide with insets of 8 on both
    // sides, left is 8 and right would be 2; right is raised to 8, giving a width of 0.
    c.right = std::max(c.right, c.left);
    c.bottom = std::max(c.bottom, c.top);
    return c;
}

int FrameOf(const WindowRecord& w)
{
    return FrameWidth(FrameKindFor(w.style, w.exStyle));
}

// Adds the edge code to SC_SIZE for a hit on a border; 0 tells the caller that the hit is not a
// border.
WPARAM SizeCommandFor(LRESULT hit)
{
    switch (hit) {
    case HTLEFT: return SC_SIZE + WMSZ_LEFT;
    case HTRIGHT: return SC_SIZE + WMSZ_RIGHT;
    case HTTOP: return SC_SIZE + WMSZ_TOP;
    case HTTOPLEFT: return SC_SIZE + WMSZ_TOPLEFT;
    case HTTOPRIGHT: return SC_SIZE + WMSZ_TOPRIGHT;
    case HTBOTTOM: return SC_SIZE + WMSZ_BOTTOM;
    case HTBOTTOMLEFT: return SC_SIZE + WMSZ_BOTTOMLEFT;
    case HTBOTTOMRIGHT: return SC_SIZE + WMSZ_BOTTOMRIGHT;
    default: return 0;
    }
}

LRESULT HitForSizeCommand(WPARAM command)
{
    // The edge sits in the low four bits, where SizeCommandFor put it. A plain SC_SIZE without an
    // edge falls to the bottom right corner.
    switch (command & 0x0F) {
    case WMSZ_LEFT: return HTLEFT;
    case WMSZ_RIGHT: return HTRIGHT;
    case WMSZ_TOP: return HTTOP;
    case WMSZ_TOPLEFT: return HTTOPLEFT;
    case WMSZ_TOPRIGHT: return HTTOPRIGHT;
    case WMSZ_BOTTOM: return HTBOTTOM;
    case WMSZ_BOTTOMLEFT: return HTBOTTOMLEFT;
    default: return HTBOTTOMRIGHT;
    }
}

// Activates another visible, enabled window without an owner. Forward takes the last such window
// in the top-level list, backward the second, so at least two are needed.
void CycleWindows(HWND hwnd, bool forward)
{
    std::vector<HWND> candidates;
    for (HWND h : S().topLevels) {
        WindowRecord* w = Find(h);
        if (w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !w->owner)
            candidates.push_back(h);
    }
    if (candidates.size() < 2)
        return;
    HWND target = forward ? candidates.back() : candidates[1];
    (void)hwnd;
    ActivateWindow(target, WA_ACTIVE);
}

} // namespace

// Fills in default limits and then lets the window change them through WM_GETMINMAXINFO. The
// window procedure runs inside this call, so callers must not rely on the results being in order,
// nor on a window record fetched earlier.
MINMAXINFO QueryMinMaxInfo(HWND hwnd)
{
    MINMAXINFO mmi;
    WindowRecord* w = Find(hwnd);
    SIZE screen = ScreenSize();
    int frame = w ? FrameOf(*w) : 0;
    // A maximized window hangs over the screen by its frame on all sides. With a frame of 4 on an
    // 800 x 600 screen this is 808 x 608, placed at -4, -4.
    mmi.ptMaxSize = {screen.cx + 2 * frame, screen.cy + 2 * frame};
    mmi.ptMaxPosition = {-frame, -frame};
    bool sizable = w && (HasCaption(w->style) || (w->style & WS_THICKFRAME));
    mmi.ptMinTrackSize = sizable ? POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)} : POINT{0, 0};
    // Windows the user cannot size have no upper limit of their own.
    mmi.ptMaxTrackSize = sizable ? POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)} : POINT{32767, 32767};
    if (w)
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

LRESULT DefNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !lParam)
        return 0;
    if (wParam) {
        auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        // Only the first rectangle is replaced; the other two and lppos stay as the sender filled
        // them.
        p->rgrc[0] = ClientFor(*w, p->rgrc[0]);
    } else {
        auto* r = reinterpret_cast<RECT*>(lParam);
        *r = ClientFor(*w, *r);
    }
    return 0;
}

LRESULT DefNcHitTest(HWND hwnd, POINT screenPt)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return HTNOWHERE;
    // The frame test works relative to the window's top left corner, so the screen origin is taken
    // off, for child windows as well.
    POINT o = WindowOrigin(*w);
    POINT local{screenPt.x - o.x, screenPt.y - o.y};
    return HitTestFrame(w->style, w->exStyle, w->rect.Width(), w->rect.Height(), w->client, local,
                        (w->style & WS_MINIMIZE) != 0, (w->style & WS_MAXIMIZE) != 0);
}

void DefNcLButtonDown(HWND hwnd, LRESULT hit, POINT screenPt)
{
    HWND top = TopLevelOf(hwnd);
    LPARAM pt = MAKELPARAM(static_cast<WORD>(screenPt.x), static_cast<WORD>(screenPt.y));
    switch (hit) {
    case HTCAPTION:
        // A caption press on a child window starts no move.
        if (top == hwnd)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, pt);
        return;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE: {
        WindowRecord* w = Find(hwnd);
        if (!w)
            return;
        CaptionLayout l = LayoutCaption(w->style, w->exStyle, w->rect.Width(), w->rect.Height());
        bool enabled = hit == HTCLOSE ? !(w->cls->style & CS_NOCLOSE)
                       : hit == HTMAXBUTTON ? l.maximizeEnabled
                                            : l.minimizeEnabled;
        // Tracking runs a modal loop and returns only when the press is over; a release away from
        // the button sends no command.
        if (!enabled || !TrackCaptionButton(hwnd, hit))
            return;
        // The loop may have destroyed the window, so the earlier pointer must not be used again.
        w = Find(hwnd);
        if (!w)
            return;
        // Chosen after tracking, from the style as it is now: the maximize button restores a
        // window that is already maximized.
        WPARAM command = hit == HTCLOSE ? SC_CLOSE
                         : hit == HTMINBUTTON ? SC_MINIMIZE
                         : (w->style & WS_MAXIMIZE) ? SC_RESTORE
                                                    : SC_MAXIMIZE;
        SendMessage(hwnd, WM_SYSCOMMAND, command, pt);
        return;
    }
    default:
        // Border hits turn into a size command only for a thick-framed window that is neither
        // maximized nor minimized; DefSysCommand repeats the test, because the command can also be
        // sent directly.
        if (WPARAM command = SizeCommandFor(hit)) {
            WindowRecord* w = Find(hwnd);
            if (w && (w->style & WS_THICKFRAME) && !(w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
                SendMessage(hwnd, WM_SYSCOMMAND, command, pt);
        }
        return;
    }
}

void DefNcLButtonDblClk(HWND hwnd, LRESULT hit)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    // The same double click restores a maximized or minimized window and maximizes any other;
    // without a maximize box it does nothing.
    if (hit == HTCAPTION && (w->style & WS_MAXIMIZEBOX) && TopLevelOf(hwnd) == hwnd)
        SendMessage(hwnd, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, 0);
    else if (hit == HTSYSMENU && !(w->cls->style & CS_NOCLOSE))
        SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DefSysCommand(HWND hwnd, WPARAM command, LPARAM lParam)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    // The low four bits carry extra data, such as the HTCAPTION or the edge that the mouse
    // handlers add, and must be masked off before comparing.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        if (!(w->cls->style & CS_NOCLOSE))
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        return;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        return;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        return;
    case SC_MOVE:
        // lParam carries the screen point of the press, from which the loop measures the drag. The
        // signed macros matter, since screens left of or above the origin have negative
        // coordinates.
        if (!(w->style & WS_MAXIMIZE))
            RunMoveSizeLoop(hwnd, HTCAPTION, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return;
    case SC_SIZE:
        if ((w->style & WS_THICKFRAME) && !(w->style & (WS_MAXIMIZE | WS_MINIMIZE)))
            RunMoveSizeLoop(hwnd, HitForSizeCommand(command), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return;
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
        CycleWindows(hwnd, (command & 0xFFF0) == SC_NEXTWINDOW);
        return;
    default:
        // No native system menu: SC_KEYMENU and SC_MOUSEMENU do nothing.
        return;
    }
}

void DefWindowPosChanging(HWND hwnd, WINDOWPOS& wp)
{
    // Child windows, calls that leave the size alone and windows that are minimized or maximized
    // are not held to the tracking limits.
    WindowRecord* w = Find(hwnd);
    if (!w || w->parent || (wp.flags & SWP_NOSIZE) || (w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
        return;
    // Programmatic sizes keep to the tracking limits too.
    MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    // A WM_GETMINMAXINFO handler may leave the maximum below the minimum, which std::clamp does
    // not allow. The minimum wins then: with 120 and 100 the width becomes 120.
    wp.cx = std::clamp<int>(wp.cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    wp.cy = std::clamp<int>(wp.cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

void DefSetCursor(HWND hwnd, LRESULT hit, UINT mouseMessage)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    const char* id = IDC_ARROW;
    // A maximized window shows the plain arrow on its borders, in keeping with the refusal to size
    // it.
    bool sizable = (w->style & WS_THICKFRAME) && !(w->style & WS_MAXIMIZE);
    switch (hit) {
    case HTCLIENT:
        if (w->cls->cursor) // a class without a cursor leaves the shape to the window
            SetCursor(w->cls->cursor);
        return;
    case HTLEFT:
    case HTRIGHT: id = sizable ? IDC_SIZEWE : IDC_ARROW; break;
    case HTTOP:
    case HTBOTTOM: id = sizable ? IDC_SIZENS : IDC_ARROW; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: id = sizable ? IDC_SIZENWSE : IDC_ARROW; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: id = sizable ? IDC_SIZENESW : IDC_ARROW; break;
    default: break;
    }
    (void)mouseMessage;
    SetCursor(LoadCursor(nullptr, id));
}

} // namespace zf::user::detail
