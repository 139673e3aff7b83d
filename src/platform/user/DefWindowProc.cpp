/*
 * Gives the fallback behaviour for messages that a window procedure does not handle itself. One
 * switch turns each message into a change of the window's record, a call to a painting, hit-test
 * or command helper, or a further message such as WM_MOVE. Cursor, wheel and mouse-activation
 * messages go from a child to its parent, whose own procedure may pass them back here, so they can
 * climb to the top. The record pointer is looked up on entry and has to be looked up again after a
 * call that can run other window procedures.
 */
#include "platform/user/WindowProc.h"

#include "platform/user/Activation.h"
#include "platform/user/HitTest.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Painting.h"
#include "platform/user/SysCommands.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/NonClientGeometry.h"
#include "platform/user/internal/Presentation.h"
#include "platform/user/internal/TextUtil.h"

namespace win {

using namespace zf::user::detail;

namespace {

// The two halves are read as signed 16-bit values, so points left of or above the origin stay
// negative.
POINT PointFromLParam(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

void SetText(HWND hwnd, const char* text)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    // A null text counts as an empty one, and the stored copy does not depend on the sender's
    // buffer.
    w->text = text ? text : "";
    if (!w->parent)
        NotifyTopLevelChanged(hwnd);
    if (HasCaption(w->style)) {
        w->framePending = true;
        PaintFrameNow(hwnd);
    }
}

LRESULT DefPaint(HWND hwnd)
{
    // Draws nothing. The BeginPaint and EndPaint pair marks the window as painted; without it
    // WM_PAINT would be offered again and again.
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps))
        EndPaint(hwnd, &ps);
    return 0;
}

LRESULT DefSysKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam)
{
    // Bit 29 says that Alt is down, bit 30 that the key was already down before. Holding Alt+F4
    // therefore asks for only one close.
    bool alt = (lParam & (LPARAM{1} << 29)) != 0;
    bool repeat = (lParam & (LPARAM{1} << 30)) != 0;
    if (alt && vk == VK_F4 && !repeat)
        PostMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

} // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return 0;
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // An integer resource id in pointer form is not a string and must not be read as one.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            w->text = cs->lpszName;
        return TRUE;
    }
    case WM_NCCALCSIZE:
        return DefNcCalcSize(hwnd, wParam, lParam);
    case WM_NCHITTEST:
        return DefNcHitTest(hwnd, PointFromLParam(lParam));
    case WM_NCPAINT:
        PaintNonClient(hwnd);
        return 0;
    case WM_NCACTIVATE:
        w->nonClientActive = wParam != 0;
        w->framePending = true;
        PaintFrameNow(hwnd);
        return TRUE;
    case WM_ACTIVATE:
        // The high word is nonzero for a minimized window, which does not take the focus.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
            SetFocus(hwnd);
        return 0;
    case WM_SETTEXT:
        SetText(hwnd, reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyToBuffer(w->text, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_PAINT:
        return DefPaint(hwnd);
    case WM_ERASEBKGND:
        return EraseWithClassBrush(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_WINDOWPOSCHANGING:
        DefWindowPosChanging(hwnd, *reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const auto& wp = *reinterpret_cast<const WINDOWPOS*>(lParam);
        // Client corner in the coordinates of rect: with rect.left 100 and client.left 4, x is
        // 104. The WORD casts keep the low 16 bits, so -4 travels as 0xFFFC and is read back
        // signed.
        if (!(wp.flags & SWP_NOCLIENTMOVE))
            SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left), static_cast<WORD>(w->rect.top + w->client.top)));
        // The WM_MOVE handler may have destroyed the window, so the old pointer cannot be used for
        // WM_SIZE.
        w = Find(hwnd);
        if (w && !(wp.flags & SWP_NOCLIENTSIZE))
            SendMessage(hwnd, WM_SIZE, SizeKind(*w), MAKELPARAM(static_cast<WORD>(w->client.Width()), static_cast<WORD>(w->client.Height())));
        return 0;
    }
    case WM_SETCURSOR:
        // The parent is asked first: a nonzero answer means it has set the cursor, and this
        // window's own choice is skipped.
        if (w->parent && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        DefSetCursor(hwnd, static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam))), HIWORD(static_cast<uintptr_t>(lParam)));
        return TRUE;
    case WM_MOUSEACTIVATE:
        if (w->parent) {
            if (LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam))
                return r;
        }
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
        // Not handled here: the parent may scroll instead.
        return w->parent ? SendMessage(w->parent, WM_MOUSEWHEEL, wParam, lParam) : 0;
    case WM_NCLBUTTONDOWN:
        DefNcLButtonDown(hwnd, static_cast<LRESULT>(wParam), PointFromLParam(lParam));
        return 0;
    case WM_NCLBUTTONDBLCLK:
        DefNcLButtonDblClk(hwnd, static_cast<LRESULT>(wParam));
        return 0;
    case WM_SYSCOMMAND:
        DefSysCommand(hwnd, wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        return DefSysKeyDown(hwnd, wParam, lParam);
    case WM_CANCELMODE:
        // Only the window's own capture is given up; another window's stays.
        if (S().capture == hwnd)
            ReleaseCapture();
        return 0;
    case WM_SETREDRAW:
        // While drawing is off the window gets no WM_PAINT; what it shows
        // stays. The caller invalidates it when drawing is back on.
        w->redrawOff = wParam == 0;
        return 0;
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
        return TRUE;
    default:
        return 0;
    }
}

} // namespace win
