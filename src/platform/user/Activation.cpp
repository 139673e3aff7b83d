/*
 * Moves activation and keyboard focus between windows and tells the windows by message. The
 * current state lives in the shared State behind S(). SetActiveWindow and SetFocus lead to
 * ActivateWindow, which deactivates the old window before it informs the new one;
 * ActivateNextAfter picks a successor or falls back to DeactivateAll. A message handler may
 * destroy windows or change activation itself, so handles are looked up again and the state is
 * compared again after messages are sent.
 */
#include "platform/user/Activation.h"

#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/Presentation.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/ZOrder.h"

namespace zf::user::detail {

using namespace win;

namespace {

// Only a visible, enabled top-level window that is neither minimized nor being destroyed may take
// over activation.
bool Eligible(HWND h, HWND except)
{
    WindowRecord* w = Find(h);
    return w && h != except && !w->parent && !w->destroying && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) &&
           !(w->style & WS_MINIMIZE);
}

void SetAppActive(bool active, HWND other)
{
    // Switching between the program's own windows leaves this flag alone, so WM_ACTIVATEAPP goes
    // out only when the program as a whole gains or loses activation.
    if (S().appActive == active)
        return;
    S().appActive = active;
    // The loop runs over a copy because a handler may create or destroy top-level windows.
    std::vector<HWND> all = S().topLevels;
    for (HWND h : all)
        SendMessage(h, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
    (void)other;
}

void DropFocusIn(HWND top)
{
    HWND focus = S().focus;
    if (focus && TopLevelOf(focus) == top) {
        // Cleared before the message, so a handler that asks for the focus finds none.
        S().focus = nullptr;
        SendMessage(focus, WM_KILLFOCUS, 0, 0);
    }
}

void Deactivate(HWND old, HWND next)
{
    if (!Find(old))
        return;
    WindowRecord& w = Get(old);
    // Read before the first message, since the record may be gone once a handler has run.
    WPARAM minimized = (w.style & WS_MINIMIZE) ? 1 : 0;
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, static_cast<WPARAM>(MAKELONG(WA_INACTIVE, static_cast<WORD>(minimized))),
                reinterpret_cast<LPARAM>(next));
    DropFocusIn(old);
}

} // namespace

void ActivateWindow(HWND hwnd, WORD how)
{
    HWND top = TopLevelOf(hwnd);
    WindowRecord* w = Find(top);
    if (!w)
        return;
    // The window is raised even when it is already active; only the messages are left out in that
    // case.
    PlaceInZOrder(*w, HWND_TOP);
    HWND old = S().active;
    if (old == top) {
        NotifyTopLevelChanged(top);
        return;
    }
    // The backend learns of the change once the new active window is known.
    S().active = top;
    NotifyTopLevelChanged(top);
    if (old && Find(old)) {
        Deactivate(old, top);
        if (Find(old))
            NotifyTopLevelChanged(old);
    }
    // A handler run by Deactivate may have activated another window or destroyed this one. Going
    // on would then announce an activation that no longer holds.
    if (S().active != top || !Find(top))
        return;
    SetAppActive(true, old);
    if (S().active != top || !Find(top))
        return;
    WPARAM minimized = (Get(top).style & WS_MINIMIZE) ? 1 : 0;
    SendMessage(top, WM_NCACTIVATE, TRUE, 0);
    // The low word says how the window was activated, the high word whether it is minimized. The
    // old window is named only if it still exists.
    SendMessage(top, WM_ACTIVATE, static_cast<WPARAM>(MAKELONG(how, static_cast<WORD>(minimized))),
                reinterpret_cast<LPARAM>(old && Find(old) ? old : nullptr));
}

void ActivateNextAfter(HWND hwnd)
{
    // As long as some other existing window is active, no successor is needed.
    if (S().active != hwnd && Find(S().active))
        return;
    WindowRecord* w = Find(hwnd);
    HWND next = nullptr;
    // The owner comes first, so closing a dialog returns to the window it belongs to; otherwise
    // the first eligible window in topLevels order is taken.
    if (w && w->owner && Eligible(w->owner, hwnd))
        next = w->owner;
    for (HWND h : S().topLevels) {
        if (next)
            break;
        if (Eligible(h, hwnd))
            next = h;
    }
    if (next) {
        ActivateWindow(next, WA_ACTIVE);
        return;
    }
    DeactivateAll();
}

void DeactivateAll()
{
    HWND old = S().active;
    // Cleared before the messages go out, so handlers already see no active window.
    S().active = nullptr;
    if (old && Find(old)) {
        Deactivate(old, nullptr);
        if (Find(old))
            NotifyTopLevelChanged(old);
    }
    SetAppActive(false, nullptr);
}

void ForgetWindow(HWND hwnd)
{
    // Every reference to the window in the shared state is dropped here, or later calls would work
    // with a handle that no longer names it.
    ForgetCaretOf(hwnd);
    State& s = S();
    if (s.active == hwnd)
        s.active = nullptr;
    if (s.focus == hwnd)
        s.focus = nullptr;
    if (s.capture == hwnd)
        s.capture = nullptr;
    if (s.mouseWindow == hwnd)
        s.mouseWindow = nullptr;
    if (s.lastClick.hwnd == hwnd)
        s.lastClick.valid = false;
}

} // namespace zf::user::detail

namespace win {

using namespace zf::user::detail;

HWND SetActiveWindow(HWND hwnd)
{
    HWND old = S().active;
    HWND top = TopLevelOf(hwnd);
    WindowRecord* w = Find(top);
    if (!w || (w->style & WS_DISABLED))
        return nullptr;
    ActivateWindow(top, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow()
{
    return Find(S().active) ? S().active : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    // SetActiveWindow also returns null when no window was active before, so a null result is
    // settled by asking which window is active now.
    return SetActiveWindow(hwnd) != nullptr || GetActiveWindow() == TopLevelOf(hwnd);
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        // Sent while the window is still enabled, so it can end a drag or menu first. The handler
        // may destroy the window, hence the new lookup.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        w = Find(hwnd);
        if (!w)
            return FALSE;
        w->style |= WS_DISABLED;
        // A disabled window must not keep the mouse, whether it or one of its children holds the
        // capture.
        if (S().capture && (S().capture == hwnd || IsChild(hwnd, S().capture)))
            ReleaseCapture();
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    // Returns the former state, not success: TRUE means the window was disabled before the call.
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    // Only the window's own style counts; a disabled parent does not change the answer.
    return w && !(w->style & WS_DISABLED);
}

HWND SetFocus(HWND hwnd)
{
    HWND old = S().focus;
    if (!hwnd) {
        if (old) {
            SendMessage(old, WM_KILLFOCUS, 0, 0);
            // The handler may have set another focus, which must then stay.
            if (S().focus == old)
                S().focus = nullptr;
        }
        return old;
    }
    if (!Find(hwnd) || hwnd == old)
        return Find(hwnd) ? old : nullptr;
    HWND top = TopLevelOf(hwnd);
    if (top != S().active) {
        WindowRecord* t = Find(top);
        if (!t || (t->style & WS_DISABLED))
            return nullptr;
        // The top-level window has to be active before one of its children gets the focus.
        ActivateWindow(top, WA_ACTIVE);
        if (!Find(hwnd))
            return nullptr;
    }
    // Read again because activation may have taken the focus from the old window, or a handler may
    // already have set it.
    old = S().focus;
    if (old == hwnd)
        return old;
    if (old && Find(old)) {
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
        if (S().focus != old)
            return old; // the losing window chose another focus itself
    }
    if (!Find(hwnd))
        return old;
    S().focus = hwnd;
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old && Find(old) ? old : nullptr), 0);
    return old;
}

HWND GetFocus()
{
    return Find(S().focus) ? S().focus : nullptr;
}

SHORT GetKeyState(int vk)
{
    uint8_t s = S().keyState[vk & 0xFF];
    // A stored 0x81 gives 0x8001: the sign bit means down, so the result is negative, and bit 0 is
    // passed through.
    return static_cast<SHORT>(((s & 0x80) ? 0x8000 : 0) | (s & 1));
}

SHORT GetAsyncKeyState(int vk)
{
    uint8_t s = S().asyncKeyState[vk & 0xFF];
    return static_cast<SHORT>((s & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* state)
{
    if (!state)
        return FALSE;
    // The caller's buffer must have room for the whole key table.
    std::copy(std::begin(S().keyState), std::end(S().keyState), state);
    return TRUE;
}

} // namespace win

namespace zf::user {

void DeactivateApplication()
{
    detail::DeactivateAll();
}

} // namespace zf::user
