/*
 * Moves, sizes, shows and hides windows, and converts between window, client and screen
 * coordinates. Geometry and visibility changes go through SetWindowPos, which asks the window,
 * stores the result, invalidates, activates and then reports; ShowWindow sets the minimise and
 * maximise styles first and lets SetWindowPos do the rest. A record's rect is relative to the
 * parent's client area, or to the screen for a top-level window, while its client rectangle is
 * relative to the window's own corner. Messages sent on the way can destroy the window, so records
 * are looked up again by handle after many of them.
 */
#include "platform/user/WindowPos.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/NonClientGeometry.h"
#include "platform/user/internal/Presentation.h"
#include "platform/user/internal/ZOrder.h"

#include <algorithm>

namespace win {

using namespace zf::user::detail;

namespace {

// The desktop is recognised by comparing with this handle, not through a WindowRecord.
HWND const kDesktop = reinterpret_cast<HWND>(0x10);

// The client area in the same coordinates as w.rect: rect.left 100 and client.left 4 give 104.
RECT ClientInParent(const WindowRecord& w)
{
    RECT r = w.client;
    OffsetRect(&r, w.rect.left, w.rect.top);
    return r;
}

// Where the parent must show through after a child moved or went.
void ExposeInParent(HWND parent, RECT childRect)
{
    WindowRecord* p = Find(parent);
    if (!p)
        return;
    // childRect is relative to the parent's client area; this shifts it to the parent's window
    // corner, frame included.
    OffsetRect(&childRect, p->client.left, p->client.top);
    InvalidateArea(parent, childRect, true);
}

// Far off the screen, so a minimised window can keep WS_VISIBLE without being seen.
RECT MinimizedRect()
{
    int w = GetSystemMetrics(SM_CXMINIMIZED);
    int h = GetSystemMetrics(SM_CYMINIMIZED);
    return {-32000, -32000, -32000 + w, -32000 + h};
}

RECT MaximizedRect(HWND hwnd)
{
    MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    return {mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxPosition.x + mmi.ptMaxSize.x,
            mmi.ptMaxPosition.y + mmi.ptMaxSize.y};
}

bool CanActivate(const WindowRecord& w)
{
    return !w.parent && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) && !(w.style & WS_MINIMIZE);
}

} // namespace

} // namespace win

namespace zf::user::detail {

// WS_MINIMIZE is tested first because a window minimised from the maximised state carries both
// styles.
win::WPARAM SizeKind(const WindowRecord& w)
{
    if (w.style & win::WS_MINIMIZE)
        return win::SIZE_MINIMIZED;
    if (w.style & win::WS_MAXIMIZE)
        return win::SIZE_MAXIMIZED;
    return win::SIZE_RESTORED;
}

} // namespace zf::user::detail

namespace win {

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    // These two flags are results, worked out below for WM_WINDOWPOSCHANGED, so a caller's values
    // are dropped.
    flags &= ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE);
    bool stateChanged = (flags & SWP_STATECHANGED) != 0;
    // Kept out of the WINDOWPOS that the window sees. It serves to leave SWP_NOCLIENTSIZE unset
    // after a minimise, maximise or restore, even if the client size came out the same.
    flags &= ~SWP_STATECHANGED;
    // Showing a visible window or hiding a hidden one is no change, so the flag goes.
    if (w->style & WS_VISIBLE)
        flags &= ~SWP_SHOWWINDOW;
    else
        flags &= ~SWP_HIDEWINDOW;
    // Fills in the present values, so the handler of WM_WINDOWPOSCHANGING reads real numbers and
    // not ignored arguments.
    if (flags & SWP_NOMOVE) {
        x = w->rect.left;
        y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = w->rect.Width();
        cy = w->rect.Height();
    }
    WINDOWPOS wp{hwnd, insertAfter, x, y, std::max(0, cx), std::max(0, cy), flags};
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        w = Find(hwnd);
        if (!w)
            return FALSE;
    }
    // The handler may have edited wp, so flags, position, size and z-order are taken from it from
    // here on.
    flags = wp.flags;
    RECT oldRect = w->rect;
    RECT oldClient = ClientInParent(*w);
    // The move comes first and the size is measured from the new corner: {10,10,110,60} moved to x
    // 30 is {30,10,130,60}, and a width of 200 then puts right at 230.
    RECT newRect = oldRect;
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&newRect, wp.x - oldRect.left, wp.y - oldRect.top);
    if (!(flags & SWP_NOSIZE)) {
        newRect.right = newRect.left + std::max(0, wp.cx);
        newRect.bottom = newRect.top + std::max(0, wp.cy);
    }
    bool sizeChanged = newRect.Width() != oldRect.Width() || newRect.Height() != oldRect.Height();
    bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;

    RECT newClient;
    // The procedure gets the new window rectangle in rgrc[0] and leaves the new client rectangle
    // there, both in the parent's coordinates. Without a new size or frame the old client area
    // just moves along.
    if (sizeChanged || (flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS params;
        params.rgrc[0] = newRect;
        params.rgrc[1] = oldRect;
        params.rgrc[2] = oldClient;
        params.lppos = &wp;
        SendMessage(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        w = Find(hwnd);
        if (!w)
            return FALSE;
        newClient = params.rgrc[0];
    } else {
        newClient = oldClient;
        OffsetRect(&newClient, newRect.left - oldRect.left, newRect.top - oldRect.top);
    }
    // A procedure's answer can never put the client area outside itself.
    newClient.right = std::max(newClient.right, newClient.left);
    newClient.bottom = std::max(newClient.bottom, newClient.top);

    // Taken before the record changes, to be compared with the state afterwards.
    bool wasShowing = IsShowing(*w);
    w->rect = newRect;
    w->client = {newClient.left - newRect.left, newClient.top - newRect.top, newClient.right - newRect.left,
                 newClient.bottom - newRect.top};
    // The rectangle to restore to. It must not follow a minimised or maximised window, which is
    // why ShowWindow sets those styles before it calls here.
    if (!w->parent && !(w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
        w->normalRect = newRect;
    if (!(flags & SWP_NOZORDER))
        PlaceInZOrder(*w, wp.hwndInsertAfter);
    if (flags & SWP_SHOWWINDOW)
        w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW)
        w->style &= ~WS_VISIBLE;
    bool showing = IsShowing(*w);

    bool clientSized = newClient.right - newClient.left != oldClient.right - oldClient.left ||
                       newClient.bottom - newClient.top != oldClient.bottom - oldClient.top;
    bool clientMoved = newClient.left != oldClient.left || newClient.top != oldClient.top;
    if (!clientSized && !stateChanged)
        wp.flags |= SWP_NOCLIENTSIZE;
    if (!clientMoved)
        wp.flags |= SWP_NOCLIENTMOVE;
    // The final message reports the actual rectangle, also for parts that SWP_NOMOVE or SWP_NOSIZE
    // left alone.
    wp.x = newRect.left;
    wp.y = newRect.top;
    wp.cx = newRect.Width();
    wp.cy = newRect.Height();

    // An existing back buffer is remade when the size changes; a missing one is not made until the
    // window shows.
    if (!w->parent && (w->surface ? sizeChanged : showing))
        ResizeSurface(*w);
    FollowWindowChanges(TopLevelOf(hwnd));
    if (!(flags & SWP_NOREDRAW)) {
        bool appeared = showing && !wasShowing;
        if (appeared || sizeChanged || (flags & SWP_FRAMECHANGED))
            w->framePending = true;
        // A top-level window that merely moves takes its buffer along and needs no repaint. A
        // child is drawn into the shared buffer, so its pixels must be drawn again at the new
        // place.
        if (appeared || sizeChanged || (w->parent && moved) || (flags & SWP_FRAMECHANGED))
            InvalidateWholeWindow(hwnd);
        // A child leaves its parent to repaint where it was.
        if (w->parent && (moved || sizeChanged || (wasShowing && !showing)))
            ExposeInParent(w->parent, oldRect);
    }

    if (!w->parent) {
        // Without SWP_NOACTIVATE, showing a top-level window activates it, and so does a z-order
        // change when it is not active yet.
        if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE) && CanActivate(*w))
            ActivateWindow(hwnd, WA_ACTIVE);
        else if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && !(flags & SWP_NOZORDER) && CanActivate(*w) && S().active != hwnd)
            ActivateWindow(hwnd, WA_ACTIVE);
        if (flags & SWP_HIDEWINDOW)
            ActivateNextAfter(hwnd);
    }
    if (!(flags & SWP_NOREDRAW))
        PaintFrameNow(hwnd);
    // Activation and frame painting can run window procedures, so w is not used after them and the
    // handle is checked again.
    if (!Find(hwnd))
        return FALSE;
    if (!Get(hwnd).parent)
        NotifyTopLevelChanged(hwnd);
    // Sent last, when record, buffer and backend agree. The result is TRUE even if this handler
    // destroys the window.
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    return TRUE;
}

// Leaves z-order and activation alone. With repaint FALSE the area uncovered in a parent is not
// invalidated either.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Returns whether the window had WS_VISIBLE before the call, not whether the command worked; FALSE
// also when the window is gone.
BOOL ShowWindow(HWND hwnd, int cmd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool topLevel = w->parent == nullptr;
    UINT zorder = topLevel ? 0 : SWP_NOZORDER;
    switch (cmd) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;

    case SW_MAXIMIZE: {
        if (!topLevel)
            break;
        if (!(w->style & WS_MAXIMIZE)) {
            // A minimised window's rect is its parking place, so normalRect keeps the value saved
            // earlier.
            if (!(w->style & WS_MINIMIZE))
                w->normalRect = w->rect;
            w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
            if (!wasVisible)
                SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
            RECT r = MaximizedRect(hwnd);
            if (!Find(hwnd))
                return FALSE;
            // SWP_NOSENDCHANGING keeps the window from altering the rectangle that its min-max
            // information already settled.
            SetWindowPos(hwnd, HWND_TOP, r.left, r.top, r.Width(), r.Height(),
                         SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOSENDCHANGING | SWP_STATECHANGED);
        } else if (!wasVisible) {
            SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
            SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
        } else {
            ActivateWindow(hwnd, WA_ACTIVE);
        }
        return wasVisible;
    }

    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        if (!topLevel)
            break;
        if (!(w->style & WS_MINIMIZE)) {
            if (!(w->style & WS_MAXIMIZE))
                w->normalRect = w->rect;
            w->style |= WS_MINIMIZE; // keeps WS_MAXIMIZE: restoring maximises again
            if (!wasVisible)
                SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
            RECT r = MinimizedRect();
            if (!Find(hwnd))
                return FALSE;
            SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(),
                         SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING | SWP_STATECHANGED);
            ActivateNextAfter(hwnd);
        }
        return wasVisible;
    }

    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
        if (topLevel && (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
            bool fromMinimized = (w->style & WS_MINIMIZE) != 0;
            // The window may refuse to open by answering 0 and then stays minimised.
            if (fromMinimized && !SendMessage(hwnd, WM_QUERYOPEN, 0, 0))
                return wasVisible;
            w = Find(hwnd);
            if (!w)
                return FALSE;
            // SW_RESTORE brings a window minimised from maximised back to maximised; the other
            // commands here go straight to normalRect.
            bool toMaximized = fromMinimized && (w->style & WS_MAXIMIZE) && cmd == SW_RESTORE;
            if (!wasVisible)
                SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
            w = Find(hwnd);
            if (!w)
                return FALSE;
            w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
            if (toMaximized)
                w->style |= WS_MAXIMIZE;
            RECT r = toMaximized ? MaximizedRect(hwnd) : w->normalRect;
            if (!Find(hwnd))
                return FALSE;
            // Showing without activation also keeps the z-order, so HWND_TOP is then ignored.
            UINT act = cmd == SW_SHOWNOACTIVATE ? SWP_NOACTIVATE : 0;
            SetWindowPos(hwnd, HWND_TOP, r.left, r.top, r.Width(), r.Height(),
                         SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOSENDCHANGING | SWP_STATECHANGED | act | (act ? SWP_NOZORDER : 0));
            return wasVisible;
        }
        // A child, or a window neither minimised nor maximised, has nothing to restore and is
        // simply shown.
        [[fallthrough]];
    case SW_SHOW:
    case SW_SHOWNA:
        if (!wasVisible) {
            SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
            UINT act = (cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || !topLevel) ? SWP_NOACTIVATE : 0;
            SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW | act | zorder | (act ? SWP_NOZORDER : 0));
        } else if (topLevel && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && CanActivate(*w)) {
            ActivateWindow(hwnd, WA_ACTIVE);
        }
        return wasVisible;
    // Reached by unknown commands, and after the switch they share the path of a child asked to
    // minimise or maximise: shown if hidden. The nested call ends in the SW_SHOWNA case and goes
    // no deeper.
    default:
        break;
    }
    // A child window is shown or hidden, never minimised or maximised.
    if (!wasVisible)
        return ShowWindow(hwnd, SW_SHOWNA);
    return wasVisible;
}

// SWP_NOACTIVATE is not passed, so a top-level window that can be activated becomes active too.
BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Needs WS_VISIBLE on the window and each ancestor. Being minimised or covered does not count
// against it.
BOOL IsWindowVisible(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    while (w) {
        if (!(w->style & WS_VISIBLE))
            return FALSE;
        if (!w->parent)
            return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

// FALSE while minimised, even if WS_MAXIMIZE is kept for the later restore.
BOOL IsZoomed(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE) && !(w->style & WS_MINIMIZE);
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    if (!rect)
        return FALSE;
    if (hwnd == kDesktop) {
        SIZE s = ScreenSize();
        *rect = {0, 0, s.cx, s.cy};
        return TRUE;
    }
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    // A child's rect is relative to its parent, so the screen position comes from WindowOrigin and
    // just the size from rect.
    POINT o = WindowOrigin(*w);
    *rect = {o.x, o.y, o.x + w->rect.Width(), o.y + w->rect.Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    if (!rect)
        return FALSE;
    if (hwnd == kDesktop) {
        SIZE s = ScreenSize();
        *rect = {0, 0, s.cx, s.cy};
        return TRUE;
    }
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    *rect = {0, 0, w->client.Width(), w->client.Height()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt)
{
    WindowRecord* w = Find(hwnd);
    if (!pt || (!w && hwnd != kDesktop))
        return FALSE;
    // For the desktop, client and screen coordinates are the same, so the point stays and the call
    // succeeds.
    if (w) {
        POINT o = ClientOrigin(*w);
        pt->x += o.x;
        pt->y += o.y;
    }
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt)
{
    WindowRecord* w = Find(hwnd);
    if (!pt || (!w && hwnd != kDesktop))
        return FALSE;
    if (w) {
        POINT o = ClientOrigin(*w);
        pt->x -= o.x;
        pt->y -= o.y;
    }
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    // A zero origin stands for the screen: nullptr, the desktop and a handle that is not found all
    // end up with it.
    POINT a{}, b{};
    if (from && from != kDesktop) {
        if (WindowRecord* w = Find(from))
            a = ClientOrigin(*w);
    }
    if (to && to != kDesktop) {
        if (WindowRecord* w = Find(to))
            b = ClientOrigin(*w);
    }
    // With origins a = (100,50) and b = (30,80) the shift is (70,-30), so point (5,5) becomes
    // (75,-25).
    int dx = a.x - b.x;
    int dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // The shift is returned with dx in the low word and dy in the high word, also when points is
    // null. Negative values wrap to 16 bits, so callers must read each half as signed.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// pt is in the parent's client coordinates. Looks at direct children only, disabled ones included,
// and takes the first visible hit in list order; the parent itself answers for a free spot,
// nullptr for a point outside.
HWND ChildWindowFromPoint(HWND parent, POINT pt)
{
    WindowRecord* p = Find(parent);
    if (!p)
        return nullptr;
    RECT client{0, 0, p->client.Width(), p->client.Height()};
    if (!PtInRect(&client, pt))
        return nullptr;
    for (HWND c : p->children) {
        WindowRecord* w = Find(c);
        if (w && (w->style & WS_VISIBLE) && PtInRect(&w->rect, pt))
            return c;
    }
    return parent;
}

// Takes the first showing top-level window under the point, then goes down through its children as
// far as it can. A disabled top-level window can still be the answer.
HWND WindowFromPoint(POINT pt)
{
    for (HWND top : S().topLevels) {
        WindowRecord* w = Find(top);
        if (!w || !IsShowing(*w))
            continue;
        POINT o = WindowOrigin(*w);
        RECT r{o.x, o.y, o.x + w->rect.Width(), o.y + w->rect.Height()};
        if (!PtInRect(&r, pt))
            continue;
        HWND found = top;
        for (;;) {
            WindowRecord* cur = Find(found);
            POINT co = ClientOrigin(*cur);
            POINT local{pt.x - co.x, pt.y - co.y};
            RECT client{0, 0, cur->client.Width(), cur->client.Height()};
            // On the frame, outside the client area, no child can be hit, so the current window is
            // the answer.
            if (!PtInRect(&client, local))
                break;
            HWND next = nullptr;
            for (HWND c : cur->children) {
                WindowRecord* cw = Find(c);
                // local and a child's rect are both relative to the current window's client area.
                if (cw && (cw->style & WS_VISIBLE) && PtInRect(&cw->rect, local)) {
                    if (!(cw->style & WS_DISABLED))
                        next = c;
                    break; // a disabled child hides the point from those below it
                }
            }
            if (!next)
                break;
            found = next;
        }
        return found;
    }
    return nullptr;
}

// Turns a wanted client rectangle into the window rectangle around it. With insets of 4, 23, 4 and
// 4 for left, top, right and bottom, {0,0,200,100} becomes {-4,-23,204,104}.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    FrameInsets f = FrameInsetsFor(style, exStyle);
    rect->left -= f.left;
    rect->top -= f.top;
    rect->right += f.right;
    rect->bottom += f.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}

} // namespace win
