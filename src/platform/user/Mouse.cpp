/*
 * Keeps the mouse capture, the clip rectangle and the double-click time in the shared state, and
 * tells the backend about pointer changes. A programmed move is clipped, passed to the backend and
 * then posted as an input event, so it takes the same path as a real one. Capture handles are
 * checked with Find on reading, since the window may have been destroyed meanwhile.
 */
#include "platform/user/Mouse.h"

#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/internal/Internal.h"

#include <algorithm>

namespace zf::user::detail {

win::POINT ClipToCursorRect(win::POINT pt)
{
    const State& s = S();
    if (!s.cursorClipped)
        return pt;
    // Right and bottom are exclusive, hence the - 1. The inner max keeps the bounds in order for
    // an empty rectangle: left 10 and right 10 give 10, not a range from 10 to 9.
    pt.x = std::clamp<int>(pt.x, s.cursorClip.left, std::max(s.cursorClip.left, s.cursorClip.right - 1));
    pt.y = std::clamp<int>(pt.y, s.cursorClip.top, std::max(s.cursorClip.top, s.cursorClip.bottom - 1));
    return pt;
}

} // namespace zf::user::detail

namespace win {

using namespace zf::user::detail;

HWND SetCapture(HWND hwnd)
{
    HWND old = S().capture;
    if (!Find(hwnd))
        return Find(old) ? old : nullptr;
    // Stored before the old window is told, so its handler already sees the new owner.
    S().capture = hwnd;
    if (old && old != hwnd && Find(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return Find(old) ? old : nullptr;
}

BOOL ReleaseCapture()
{
    HWND old = S().capture;
    // Cleared before the message goes out, so GetCapture answers nullptr inside the handler.
    S().capture = nullptr;
    if (old && Find(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return Find(S().capture) ? S().capture : nullptr;
}

BOOL GetCursorPos(POINT* pt)
{
    if (!pt)
        return FALSE;
    *pt = S().cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    POINT pt = ClipToCursorRect({x, y});
    zf::user::CurrentBackend().WarpPointer(pt);
    zf::user::InputEvent move;
    move.kind = zf::user::InputEvent::Kind::PointerMove;
    move.pt = pt;
    zf::user::PostInput(move);
    return TRUE;
}

BOOL ClipCursor(const RECT* rect)
{
    State& s = S();
    if (!rect) {
        s.cursorClipped = false;
        zf::user::CurrentBackend().ConfinePointer(nullptr);
        return TRUE;
    }
    s.cursorClipped = true;
    s.cursorClip = *rect;
    zf::user::CurrentBackend().ConfinePointer(rect);
    POINT clipped = ClipToCursorRect(s.cursorPos);
    if (clipped != s.cursorPos)
        SetCursorPos(clipped.x, clipped.y);
    return TRUE;
}

BOOL GetClipCursor(RECT* rect)
{
    if (!rect)
        return FALSE;
    if (S().cursorClipped) {
        *rect = S().cursorClip;
    } else {
        SIZE screen = ScreenSize();
        *rect = {0, 0, screen.cx, screen.cy};
    }
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return S().doubleClickTime;
}

BOOL SetDoubleClickTime(UINT ms)
{
    S().doubleClickTime = ms ? ms : 500;
    return TRUE;
}

} // namespace win
