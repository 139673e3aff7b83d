/*
 * Implements a push button as a window class whose whole state is a few flags in the window's user
 * data. Mouse and keyboard messages change the flags, each real change invalidates the window, and
 * the next WM_PAINT draws from them. A completed press, by mouse or space bar, ends in a
 * WM_COMMAND sent to the parent. The class must be registered before a button is created, and
 * nothing else may use the button's user data.
 */
#include "platform/user/internal/PushButton.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/Cursors.h"
#include "platform/user/Keyboard.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Painting.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/FrameDrawing.h"
#include "platform/user/internal/State.h"

#include <cctype>

namespace zf::user::detail {

using namespace win;

namespace {

// Per-button state lives in the window's user data as flags.
constexpr LONG_PTR kPressed = 1;
// Set from the mouse press until release, cancel or loss of capture. It is separate from kPressed
// so that dragging off the button raises it and dragging back pushes it in again.
constexpr LONG_PTR kTracking = 2;
constexpr LONG_PTR kDefault = 4;

LONG_PTR Flags(HWND h)
{
    return GetWindowLong(h, GWL_USERDATA);
}

// Accepts several flags at once. It repaints only when the value really changes, so mouse moves
// within the button cost no drawing.
void SetFlag(HWND h, LONG_PTR flag, bool on)
{
    LONG_PTR f = Flags(h);
    LONG_PTR n = on ? (f | flag) : (f & ~flag);
    if (n != f) {
        SetWindowLong(h, GWL_USERDATA, n);
        InvalidateRect(h, nullptr, FALSE);
    }
}

// Fills the whole client area itself, which is why WM_ERASEBKGND returns 1 and invalidation asks
// for no erase.
void Paint(HWND h)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (!dc)
        return;
    RECT r;
    GetClientRect(h, &r);
    LONG_PTR f = Flags(h);
    bool pressed = f & kPressed;
    bool focused = GetFocus() == h;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    RECT body = r;
    // The black frame takes one pixel on each side, and the body shrinks so that its edges fall
    // inside it.
    if (f & kDefault || focused) {
        Ring(dc, body, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        InflateRect(&body, -1, -1);
    }
    if (pressed) {
        Ring(dc, body, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    } else {
        Ring(dc, body, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
        InflateRect(&body, -1, -1);
        Ring(dc, body, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    }
    char text[64];
    int n = GetWindowText(h, text, sizeof text);
    RECT tr = r;
    if (pressed)
        OffsetRect(&tr, 1, 1);
    HGDIOBJ old = SelectObject(dc, MessageFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // Without DT_NOPREFIX an '&' underlines the letter after it, the same letter Mnemonic looks
    // for.
    DrawText(dc, text, n, &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
    if (focused) {
        RECT fr = r;
        InflateRect(&fr, -4, -4);
        DrawFocusRect(dc, &fr);
    }
    EndPaint(h, &ps);
}

// The low word of wParam is the control id, cut to 16 bits, and the high word is BN_CLICKED. The
// parent may destroy the button while handling this, so callers must not use h afterwards.
void Click(HWND h)
{
    HWND parent = GetParent(h);
    WPARAM id = static_cast<WPARAM>(GetWindowLong(h, GWL_ID));
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(id), BN_CLICKED)), reinterpret_cast<LPARAM>(h));
}

bool Inside(HWND h, LPARAM lParam)
{
    RECT r;
    GetClientRect(h, &r);
    // With the mouse captured, positions left of or above the button are negative, and these
    // macros keep the sign.
    return PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

LRESULT ButtonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        Paint(h);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second press of a quick pair arrives as a double click. Handling it as a
    // press lets each of two fast clicks count.
    case WM_LBUTTONDBLCLK:
        SetFocus(h);
        SetCapture(h);
        SetFlag(h, kTracking, true);
        SetFlag(h, kPressed, true);
        return 0;
    case WM_MOUSEMOVE:
        if (Flags(h) & kTracking)
            SetFlag(h, kPressed, Inside(h, lParam));
        return 0;
    case WM_LBUTTONUP: {
        // Read before the flags are cleared, as the click depends on it. Releasing the capture
        // also brings WM_CAPTURECHANGED, which clears the flags again, and the click comes last.
        bool wasTracking = Flags(h) & kTracking;
        bool inside = Inside(h, lParam);
        SetFlag(h, kTracking | kPressed, false);
        if (GetCapture() == h)
            ReleaseCapture();
        if (wasTracking && inside)
            Click(h);
        return 0;
    }
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        SetFlag(h, kTracking | kPressed, false);
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_KEYDOWN:
        // Bit 30 is set when the key was already down, so auto-repeat does not press the button
        // again.
        if (wParam == VK_SPACE && !(lParam & (LPARAM{1} << 30)))
            SetFlag(h, kPressed, true);
        return 0;
    case WM_KEYUP:
        // A press cancelled in the meantime has lost kPressed, so letting go of the space bar then
        // clicks nothing.
        if (wParam == VK_SPACE && (Flags(h) & kPressed)) {
            SetFlag(h, kPressed, false);
            Click(h);
        }
        return 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace

void RegisterPushButtonClass()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProcFromFunction(&ButtonProc);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kPushButtonClass;
    RegisterClass(&wc);
}

char Mnemonic(HWND button)
{
    char text[64];
    int n = GetWindowText(button, text, sizeof text);
    // Stops one short of the end, so a final '&' has no letter to give. The cast to unsigned char
    // keeps toupper defined for characters above 0x7F.
    for (int i = 0; i + 1 < n; ++i) {
        if (text[i] == '&' && text[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

void SetDefaultButton(HWND button, bool isDefault)
{
    SetFlag(button, kDefault, isDefault);
}

} // namespace zf::user::detail
