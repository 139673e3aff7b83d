/*
 * Draws a blinking caret by inverting a rectangle, so that a second inversion restores the pixels.
 * One CaretState records the owner, the position, the hide count and whether the inversion is on
 * screen now; the blink timer, the paint hooks and the public calls all work through it. The drawn
 * caret has to come off before its position or owner changes, or an inverted rectangle would stay
 * behind.
 */
#include "platform/user/Caret.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/user/internal/Internal.h"

namespace zf::user::detail {

using namespace win;

namespace {

struct CaretState {
    HWND owner = nullptr;
    SIZE size;
    POINT pos;
    int hideCount = 1; // a new caret is hidden until ShowCaret
    bool drawn = false;
    UINT blinkTime = 530;
    UINT_PTR timer = 0;
};

CaretState& Caret()
{
    static CaretState caret;
    return caret;
}

void Invert()
{
    CaretState& c = Caret();
    if (!Find(c.owner))
        return;
    HDC dc = GetDC(c.owner);
    RECT r{c.pos.x, c.pos.y, c.pos.x + c.size.cx, c.pos.y + c.size.cy};
    InvertRect(dc, &r);
    ReleaseDC(c.owner, dc);
    c.drawn = !c.drawn;
}

void Undraw()
{
    if (Caret().drawn)
        Invert();
}

void Blink(HWND, UINT, UINT_PTR, DWORD)
{
    CaretState& c = Caret();
    if (!Find(c.owner)) {
        DestroyCaret();
        return;
    }
    // The timer also runs while the caret is hidden; such a tick does nothing unless inverted
    // pixels are still there to undo.
    if (c.hideCount == 0 || c.drawn)
        Invert();
}

void RestartBlink()
{
    CaretState& c = Caret();
    // Starting the timer over gives the caret a full period in its present state after a move or a
    // show.
    if (c.timer)
        KillTimer(nullptr, c.timer);
    c.timer = SetTimer(nullptr, 0, c.blinkTime, &Blink);
}

} // namespace

void HideCaretForPaint(HWND hwnd)
{
    if (Caret().owner == hwnd)
        Undraw();
}

void ShowCaretAfterPaint(HWND hwnd)
{
    CaretState& c = Caret();
    if (c.owner == hwnd && c.hideCount == 0 && !c.drawn)
        Invert();
}

void ForgetCaretOf(HWND hwnd)
{
    if (Caret().owner == hwnd) {
        Caret().drawn = false; // the window and its pixels are going
        DestroyCaret();
    }
}

} // namespace zf::user::detail

namespace win {

using namespace zf::user::detail;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!Find(hwnd))
        return FALSE;
    DestroyCaret();
    CaretState& c = Caret();
    c.owner = hwnd;
    c.size = {width > 0 ? width : GetSystemMetrics(SM_CXBORDER), height > 0 ? height : GetSystemMetrics(SM_CYBORDER)};
    c.pos = {};
    c.hideCount = 1;
    c.drawn = false;
    RestartBlink();
    return TRUE;
}

BOOL DestroyCaret()
{
    CaretState& c = Caret();
    if (!c.owner)
        return FALSE;
    // Must come before owner is cleared, since Invert needs it to find the window.
    Undraw();
    if (c.timer)
        KillTimer(nullptr, c.timer);
    c.timer = 0;
    c.owner = nullptr;
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    CaretState& c = Caret();
    if (!c.owner)
        return FALSE;
    // Invert works from pos, so the old place has to be restored before pos changes.
    Undraw();
    c.pos = {x, y};
    if (c.hideCount == 0) {
        Invert(); // shown at once where it went, then blinks from there
        RestartBlink();
    }
    return TRUE;
}

BOOL GetCaretPos(POINT* pt)
{
    if (!pt)
        return FALSE;
    *pt = Caret().pos;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd)
{
    CaretState& c = Caret();
    if (!c.owner || (hwnd && hwnd != c.owner) || c.hideCount == 0)
        return FALSE;
    // A new caret starts at 1, so one call reaches 0 and draws it. A visible caret hidden twice
    // stands at 2 and needs two calls.
    if (--c.hideCount == 0) {
        Invert();
        RestartBlink();
    }
    return TRUE;
}

BOOL HideCaret(HWND hwnd)
{
    CaretState& c = Caret();
    if (!c.owner || (hwnd && hwnd != c.owner))
        return FALSE;
    // The step from 0 to 1 takes the caret off the screen; deeper calls just count.
    if (c.hideCount++ == 0)
        Undraw();
    return TRUE;
}

UINT GetCaretBlinkTime()
{
    return Caret().blinkTime;
}

BOOL SetCaretBlinkTime(UINT ms)
{
    // 0 restores the default of 530 ms.
    Caret().blinkTime = ms ? ms : 530;
    if (Caret().owner)
        RestartBlink();
    return TRUE;
}

} // namespace win
