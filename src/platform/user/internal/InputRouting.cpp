// Mouse input becomes messages: hit test, activation by click, cursor
// shape, double clicks, and the capture that overrides all of it.

#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/ZOrder.h"

#include <algorithm>
#include <cstdlib>

namespace zf::user::detail {

using namespace win;

namespace {

// The three tables share one index: 0 left, 1 right, 2 middle. Code below also relies on the
// message numbering, where the button's up message is down + 1 and its double click is down + 2.
constexpr UINT kClientDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kNonClientDown[3] = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
constexpr UINT kButtonKey[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

LPARAM PackPoint(POINT p)
{
    // Each coordinate keeps its low 16 bits, so -5 travels as 0xFFFB and the reader must
    // sign-extend it.
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

void Queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const RawInput& raw)
{
    MSG m;
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = static_cast<DWORD>(raw.time);
    m.pt = raw.pt;
    // The key state is copied along with the message, so later input can't change what this one
    // saw.
    S().convertedInput.push_back({m, S().convertedKeyState});
}

POINT ToClient(HWND hwnd, POINT screen)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return screen;
    // Points left of or above the client area come out negative, which happens under capture.
    POINT o = ClientOrigin(*w);
    return {screen.x - o.x, screen.y - o.y};
}

// The window under the point and its hit code; nullptr when none takes it.
HWND HitWindow(POINT pt, LRESULT& hit)
{
    HWND target = WindowFromPoint(pt);
    // A transparent answer hands the point to the parent. The limit of 64 steps ends the walk even
    // if handlers keep answering that way.
    for (int guard = 0; target && guard < 64; ++guard) {
        hit = SendMessage(target, WM_NCHITTEST, 0, PackPoint(pt));
        // The handler may have destroyed the window while answering, so it is looked up again
        // before being returned.
        if (hit != HTTRANSPARENT)
            return Find(target) ? target : nullptr;
        WindowRecord* w = Find(target);
        target = w ? w->parent : nullptr;
    }
    return nullptr;
}

bool TopLevelDisabled(HWND hwnd)
{
    // The test is on the top-level window, so clicks on children of a disabled window are held
    // back too.
    WindowRecord* top = Find(TopLevelOf(hwnd));
    return top && (top->style & WS_DISABLED);
}

// A click on a window disabled by a modal box brings that box forward.
void ActivateModalOwnedBy(HWND hwnd)
{
    HWND top = TopLevelOf(hwnd);
    for (HWND h : OwnedWindows(top)) {
        WindowRecord* w = Find(h);
        // The first owned window that is visible and enabled is activated; if there is none, the
        // click has no effect.
        if (w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) {
            ActivateWindow(h, WA_ACTIVE);
            return;
        }
    }
}

void SetKey(KeyStateTable& state, UINT vk, bool down)
{
    if (down) {
        // Bit 0x80 means held and bit 1 is the toggle, which flips only on the change from up to
        // down, so auto-repeat leaves it alone. From 0x00, a press gives 0x81, a repeat 0x81, the
        // release 0x01 and the next press 0x80.
        if (!(state[vk] & 0x80))
            state[vk] ^= 1;
        state[vk] |= 0x80;
    } else {
        state[vk] &= static_cast<uint8_t>(~0x80);
    }
}

// Left and right modifier keys also move the key they stand for.
void SetKeyWithGeneric(KeyStateTable& state, UINT vk, bool down)
{
    SetKey(state, vk, down);
    if (vk == VK_LSHIFT || vk == VK_RSHIFT)
        SetKey(state, VK_SHIFT, down);
    else if (vk == VK_LCONTROL || vk == VK_RCONTROL)
        SetKey(state, VK_CONTROL, down);
    else if (vk == VK_LMENU || vk == VK_RMENU)
        SetKey(state, VK_MENU, down);
}

bool IsDoubleClick(const RawInput& raw, UINT downMessage, HWND hwnd, LRESULT hit)
{
    const LastClick& last = S().lastClick;
    // Both presses must match in button, window and hit code, so a click on the caption followed
    // by one in the client area is no double click.
    if (!last.valid || last.message != downMessage || last.hwnd != hwnd || last.hit != hit)
        return false;
    if (raw.time - last.time > S().doubleClickTime)
        return false;
    // The metric is the full width of the area, so half is allowed each way: with a width of 4, a
    // press 2 pixels off counts and 3 does not.
    return std::abs(raw.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(raw.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// Down or double click, recording the press for the next one.
UINT PressMessage(const RawInput& raw, UINT downMessage, HWND hwnd, LRESULT hit, bool classWantsDouble)
{
    LastClick& last = S().lastClick;
    if (classWantsDouble && IsDoubleClick(raw, downMessage, hwnd, hit)) {
        last.valid = false; // a third press starts over
        return downMessage + 2;
    }
    // A press is recorded even if the class takes no double clicks.
    last = {downMessage, hwnd, hit, raw.pt, raw.time, true};
    return downMessage;
}

void SendSetCursor(HWND hwnd, LRESULT hit, UINT mouseMessage)
{
    SendMessage(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(mouseMessage)));
}

// Turns one mouse event into at most one queued message. It sends messages on the way, and their
// handlers can destroy windows, so a handle is looked up again after each send before it is relied
// on.
void ConvertMouse(const RawInput& raw)
{
    State& s = S();
    // An unknown button number counts as the left one, which keeps the table lookups in range.
    int b = raw.button < 0 || raw.button > 2 ? 0 : raw.button;
    // The button state changes before any message is built, so the flags of a press include its
    // own button and those of a release no longer do.
    if (raw.kind != RawInput::Kind::PointerMove)
        SetKey(s.convertedKeyState, kButtonKey[b], raw.kind == RawInput::Kind::ButtonDown);

    // With capture there is no hit test, activation or cursor message, and all points are in the
    // capture window's client coordinates. If that window is gone, the event takes the normal
    // route.
    if (HWND cap = s.capture; cap && Find(cap)) {
        LPARAM client = PackPoint(ToClient(cap, raw.pt));
        UINT message = WM_MOUSEMOVE;
        if (raw.kind == RawInput::Kind::ButtonDown) {
            WindowRecord& w = Get(cap);
            message = PressMessage(raw, kClientDown[b], cap, HTCLIENT, (w.cls->style & CS_DBLCLKS) != 0);
        } else if (raw.kind == RawInput::Kind::ButtonUp) {
            message = kClientDown[b] + 1;
        }
        Queue(cap, message, MouseKeyFlags(), client, raw);
        return;
    }

    LRESULT hit = HTNOWHERE;
    HWND target = HitWindow(raw.pt, hit);
    // Stored even when null, so a stale window isn't remembered once the pointer leaves them all.
    s.mouseWindow = target;
    if (!target)
        return;
    if (TopLevelDisabled(target)) {
        if (raw.kind == RawInput::Kind::ButtonDown)
            ActivateModalOwnedBy(target);
        return;
    }
    if (raw.kind == RawInput::Kind::PointerMove) {
        SendSetCursor(target, hit, WM_MOUSEMOVE);
        if (!Find(target))
            return;
        // Client messages carry key flags and client coordinates; frame messages carry the hit
        // code and screen coordinates. Releases and presses below follow the same split.
        if (hit == HTCLIENT)
            Queue(target, WM_MOUSEMOVE, MouseKeyFlags(), PackPoint(ToClient(target, raw.pt)), raw);
        else
            Queue(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), PackPoint(raw.pt), raw);
        return;
    }
    if (raw.kind == RawInput::Kind::ButtonUp) {
        if (hit == HTCLIENT)
            Queue(target, kClientDown[b] + 1, MouseKeyFlags(), PackPoint(ToClient(target, raw.pt)), raw);
        else
            Queue(target, kNonClientDown[b] + 1, static_cast<WPARAM>(hit), PackPoint(raw.pt), raw);
        return;
    }

    UINT down = hit == HTCLIENT ? kClientDown[b] : kNonClientDown[b];
    HWND top = TopLevelOf(target);
    // Only a press outside the active top-level window asks about activation.
    if (top != s.active) {
        LRESULT how = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                  MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(down)));
        if ((how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) && Find(top))
            ActivateWindow(top, WA_CLICKACTIVE);
        // An eating answer drops the press here, after any activation, so it is neither queued nor
        // remembered for a double click.
        if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT)
            return;
    }
    if (!Find(target))
        return;
    SendSetCursor(target, hit, down);
    // Looked up only now because the cursor handler may have destroyed the window, and its class
    // style is needed next.
    WindowRecord* w = Find(target);
    if (!w)
        return;
    if (hit == HTCLIENT) {
        UINT message = PressMessage(raw, down, target, hit, (w->cls->style & CS_DBLCLKS) != 0);
        Queue(target, message, MouseKeyFlags(), PackPoint(ToClient(target, raw.pt)), raw);
    } else {
        // The frame takes double clicks whatever the class says.
        UINT message = PressMessage(raw, down, target, hit, true);
        Queue(target, message, static_cast<WPARAM>(hit), PackPoint(raw.pt), raw);
    }
}

} // namespace

WPARAM MouseKeyFlags()
{
    // Reads the state as of the input being converted, which can be ahead of the one belonging to
    // the last retrieved message.
    const KeyStateTable& k = S().convertedKeyState;
    WPARAM flags = 0;
    if (k[VK_LBUTTON] & 0x80)
        flags |= MK_LBUTTON;
    if (k[VK_RBUTTON] & 0x80)
        flags |= MK_RBUTTON;
    if (k[VK_MBUTTON] & 0x80)
        flags |= MK_MBUTTON;
    if (k[VK_SHIFT] & 0x80)
        flags |= MK_SHIFT;
    if (k[VK_CONTROL] & 0x80)
        flags |= MK_CONTROL;
    return flags;
}

void UpdateAsyncState(const RawInput& raw)
{
    // This table follows raw events directly, apart from the converted state. Moves and wheel
    // turns leave it unchanged.
    KeyStateTable& state = S().asyncKeyState;
    int b = raw.button < 0 || raw.button > 2 ? 0 : raw.button;
    switch (raw.kind) {
    case RawInput::Kind::ButtonDown: SetKey(state, kButtonKey[b], true); break;
    case RawInput::Kind::ButtonUp: SetKey(state, kButtonKey[b], false); break;
    case RawInput::Kind::KeyDown: SetKeyWithGeneric(state, raw.vk, true); break;
    case RawInput::Kind::KeyUp: SetKeyWithGeneric(state, raw.vk, false); break;
    default: break;
    }
}

void UpdateConvertedKeyState(UINT vk, bool down)
{
    SetKeyWithGeneric(S().convertedKeyState, vk, down);
}

// The wheel turns for the focus window, wherever the pointer is; without
// one, for the active window, as keys do.
void ConvertWheel(const RawInput& raw)
{
    State& s = S();
    HWND target = Find(s.focus) ? s.focus : (Find(s.active) ? s.active : nullptr);
    if (!target || raw.wheelDelta == 0)
        return;
    // Clamping comes first so that a huge delta can't wrap round and change sign. A delta of -120
    // becomes 0xFF88 in the high word.
    auto delta = static_cast<WORD>(static_cast<int16_t>(std::clamp(raw.wheelDelta, -32768, 32767)));
    Queue(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), delta), PackPoint(raw.pt), raw);
}

// Takes one raw event from the queue. True means only that an event was used up, since it may have
// produced no message.
bool ConvertNextInput()
{
    State& s = S();
    if (s.rawInput.empty())
        return false;
    RawInput raw = s.rawInput.front();
    // Removed before conversion, so a handler that leads back here takes the next event and not
    // this one again.
    s.rawInput.pop_front();
    switch (raw.kind) {
    case RawInput::Kind::PointerMove:
    case RawInput::Kind::ButtonDown:
    case RawInput::Kind::ButtonUp:
        ConvertMouse(raw);
        break;
    case RawInput::Kind::Wheel:
        ConvertWheel(raw);
        break;
    default:
        ConvertKeyInput(raw);
        break;
    }
    // The input's keys take effect when its message is retrieved, or now
    // when it made none.
    if (s.convertedInput.empty())
        s.keyState = s.convertedKeyState;
    else
        s.convertedInput.back().keys = s.convertedKeyState;
    return true;
}

} // namespace zf::user::detail
