/*
 * Runs a modal box: it measures the text, lays out a popup window with push buttons and pumps
 * messages itself until an answer is recorded. MessageBox owns the BoxState, and the window
 * carries only a bare pointer to it in GWL_USERDATA. Keys, button clicks and the close command all
 * lead to Finish, which just stores an id; the loop notices it and stops. The Modal destructor
 * then gives the owner back its input and destroys the box.
 */
#include "platform/user/MessageBox.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/Activation.h"
#include "platform/user/Backend.h"
#include "platform/user/Cursors.h"
#include "platform/user/Inspection.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Painting.h"
#include "platform/user/SysCommands.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/FrameDrawing.h"
#include "platform/user/internal/PushButton.h"
#include "platform/user/internal/State.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace win {

using namespace zf::user::detail;

namespace {

constexpr const char* kBoxClass = "#32770";
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 32;

struct ButtonSpec {
    int id;
    const char* text;
    const char* name; // for scripts: `click Yes 5 5`
};

// The order is left to right on screen. Unknown types fall back to a lone OK, so the list is never
// empty; the layout and the choice of default button subtract one from its size and rely on that.
std::vector<ButtonSpec> ButtonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK", "OK"}, {IDCANCEL, "Cancel", "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort", "Abort"}, {IDRETRY, "&Retry", "Retry"}, {IDIGNORE, "&Ignore", "Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes", "Yes"}, {IDNO, "&No", "No"}, {IDCANCEL, "Cancel", "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes", "Yes"}, {IDNO, "&No", "No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry", "Retry"}, {IDCANCEL, "Cancel", "Cancel"}};
    default: return {{IDOK, "OK", "OK"}};
    }
}

const char* IconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

struct BoxState {
    std::string text;
    HICON icon = nullptr;
    RECT textRect;
    // Starts with the default button rather than the leftmost one, so front() is the choice when
    // no button has the focus.
    std::vector<HWND> buttons;
    int escapeId = 0; // 0: Escape and the close box do nothing
    // 0 means no answer yet and keeps the loop running, so a button id must not be 0.
    int result = 0;
};

// Null while the window is being created and again once Modal has cleared the pointer, so handlers
// must check it.
BoxState* StateOf(HWND box)
{
    return reinterpret_cast<BoxState*>(GetWindowLong(box, GWL_USERDATA));
}

void PaintBox(HWND box)
{
    // BeginPaint and EndPaint run even without a state, because they mark the area as painted;
    // otherwise WM_PAINT would keep coming.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(box, &ps);
    BoxState* s = StateOf(box);
    if (dc && s) {
        if (s->icon)
            DrawIcon(dc, kMargin, kMargin, s->icon);
        HGDIOBJ old = SelectObject(dc, MessageFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT r = s->textRect;
        // These flags match the ones in MeasureText apart from DT_CALCRECT. If they differed,
        // lines could break elsewhere than the rectangle was sized for.
        DrawText(dc, s->text.c_str(), static_cast<int>(s->text.size()), &r, DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, old);
    }
    EndPaint(box, &ps);
}

// The first answer wins and later ones are ignored. The window stays up until the loop sees the
// result.
void Finish(HWND box, int id)
{
    if (BoxState* s = StateOf(box); s && !s->result)
        s->result = id;
}

void MoveFocus(HWND box, bool forward)
{
    BoxState* s = StateOf(box);
    if (!s || s->buttons.empty())
        return;
    auto it = std::find(s->buttons.begin(), s->buttons.end(), GetFocus());
    size_t i = it == s->buttons.end() ? 0 : static_cast<size_t>(it - s->buttons.begin());
    size_t n = s->buttons.size();
    // Adding n before subtracting keeps the unsigned index from wrapping: from 0 backwards among
    // three buttons, (0 + 3 - 1) % 3 is 2.
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    SetFocus(s->buttons[i]);
    // The default look follows the focus, matching Return, which presses the focused button.
    for (HWND b : s->buttons)
        SetDefaultButton(b, b == s->buttons[i]);
}

// The keys a box takes before its buttons: true when the key was used.
bool BoxKey(HWND box, const MSG& m)
{
    BoxState* s = StateOf(box);
    if (!s)
        return false;
    if (m.message == WM_KEYDOWN) {
        switch (m.wParam) {
        case VK_RETURN: {
            HWND focus = GetFocus();
            auto it = std::find(s->buttons.begin(), s->buttons.end(), focus);
            Finish(box, static_cast<int>(GetWindowLong(it != s->buttons.end() ? *it : s->buttons.front(), GWL_ID)));
            return true;
        }
        case VK_ESCAPE:
            if (s->escapeId)
                Finish(box, s->escapeId);
            // Escape is used up even when it has no answer to give, so it never reaches a button.
            return true;
        case VK_TAB:
            MoveFocus(box, !(GetKeyState(VK_SHIFT) & 0x8000));
            return true;
        case VK_LEFT:
        case VK_UP:
            MoveFocus(box, false);
            return true;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(box, true);
            return true;
        default:
            // Letters go on to TranslateMessage in the loop and come back as the WM_CHAR handled
            // below.
            return false;
        }
    }
    // Both messages are taken, so a button's letter works with and without Alt.
    if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(m.wParam)));
        for (HWND b : s->buttons) {
            if (c && Mnemonic(b) == c) {
                Finish(box, static_cast<int>(GetWindowLong(b, GWL_ID)));
                return true;
            }
        }
        // A plain character that matches no button is dropped, while an Alt combination still gets
        // its default handling.
        return m.message == WM_CHAR;
    }
    return false;
}

LRESULT BoxProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        PaintBox(box);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            Finish(box, LOWORD(wParam));
        return 0;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            if (BoxState* s = StateOf(box); s && s->escapeId)
                Finish(box, s->escapeId);
            return 0;
        }
        return DefWindowProc(box, msg, wParam, lParam);
    case WM_CLOSE:
        return 0; // the loop ends the box, never the default handling
    // The default handling would give the focus to the box itself. A button that already has it
    // keeps it; otherwise the default button gets it. Before the buttons exist, the default
    // handling applies.
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            BoxState* s = StateOf(box);
            if (s && !s->buttons.empty()) {
                HWND focus = GetFocus();
                if (std::find(s->buttons.begin(), s->buttons.end(), focus) == s->buttons.end())
                    SetFocus(s->buttons.front());
                return 0;
            }
        }
        return DefWindowProc(box, msg, wParam, lParam);
    default:
        return DefWindowProc(box, msg, wParam, lParam);
    }
}

void RegisterBoxClass()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    WNDCLASS wc;
    wc.lpfnWndProc = WindowProcFromFunction(&BoxProc);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour passed as a brush is its index plus one, so that index 0 differs from no
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kBoxClass;
    RegisterClass(&wc);
}

SIZE MeasureText(const std::string& text, int maxWidth)
{
    HDC dc = CreateCompatibleDC(nullptr); // measures only
    HGDIOBJ old = SelectObject(dc, MessageFont());
    RECT r{0, 0, maxWidth, 0};
    // DT_CALCRECT draws nothing and writes the size needed into `r`, wrapping at maxWidth.
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    DeleteDC(dc);
    return {r.Width(), r.Height()};
}

// A child is replaced by its top-level window, since disabling only the child would leave the rest
// of that window usable. The result can be null, and the box then has no owner.
HWND OwnerFor(HWND hwnd)
{
    if (hwnd)
        return TopLevelOf(hwnd);
    if (HWND active = GetActiveWindow())
        return active;
    return zf::user::MainWindow();
}

// A child of the owner holding the mouse loses it before the box comes.
void CancelMouseModes(HWND owner)
{
    HWND cap = GetCapture();
    if (cap && owner && TopLevelOf(cap) == owner && cap != owner) {
        SendMessage(cap, WM_CANCELMODE, 0, 0);
        // The WM_CANCELMODE handler may have let go of the mouse already, or passed it to another
        // window, so the capture is released only if it has not moved.
        if (GetCapture() == cap)
            ReleaseCapture();
    }
}

} // namespace

int MessageBox(HWND hwnd, const char* text, const char* caption, UINT type)
{
    RegisterBoxClass();
    RegisterPushButtonClass();
    HWND owner = OwnerFor(hwnd);
    if (owner && !IsWindow(owner))
        owner = nullptr;

    auto state = std::make_unique<BoxState>();
    state->text = text ? text : "";
    if (const char* iconId = IconFor(type))
        state->icon = LoadIcon(nullptr, iconId);
    std::vector<ButtonSpec> specs = ButtonsFor(type);
    bool hasCancel = std::any_of(specs.begin(), specs.end(), [](const ButtonSpec& b) { return b.id == IDCANCEL; });
    // Escape and the close box mean Cancel where there is one and OK when that is the only button.
    // Yes/No and Abort/Retry/Ignore get 0 and force a choice.
    state->escapeId = hasCancel ? IDCANCEL : (specs.size() == 1 ? IDOK : 0);

    SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Text wraps at five eighths of the screen width, kept between 200 and 480: 640 pixels give
    // 400, while 1024 would give 640 and is cut to 480.
    SIZE textSize = MeasureText(state->text, std::clamp<int>(screen.cx * 5 / 8, 200, 480));
    int textLeft = kMargin + (state->icon ? kIconSize + kMargin : 0);
    // Text lower than the icon is centred beside it: at 16 pixels high it starts at 12 + (32 - 16)
    // / 2 = 20.
    int textTop = kMargin + (state->icon && textSize.cy < kIconSize ? (kIconSize - textSize.cy) / 2 : 0);
    state->textRect = {textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy};
    int buttonsWidth = static_cast<int>(specs.size()) * kButtonWidth + static_cast<int>(specs.size() - 1) * kButtonGap;
    int contentHeight = std::max<int>(state->icon ? kIconSize : 0, textTop - kMargin + textSize.cy);
    // The wider of text and button row decides. Three buttons take 3 * 75 + 2 * 6 = 237, so the
    // client area is then at least 261 wide.
    int clientWidth = std::max(textLeft + static_cast<int>(textSize.cx) + kMargin, buttonsWidth + 2 * kMargin);
    int clientHeight = kMargin + contentHeight + kMargin + kButtonHeight + kMargin;

    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    DWORD exStyle = WS_EX_DLGMODALFRAME | ((type & MB_SYSTEMMODAL) ? WS_EX_TOPMOST : 0);
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    int w = frame.Width(), h = frame.Height();
    // Created hidden and centred on the screen, not on the owner; it is shown once the state and
    // the buttons are in place.
    HWND box = CreateWindowEx(exStyle, kBoxClass, caption ? caption : "Error", style, (screen.cx - w) / 2,
                              (screen.cy - h) / 2, w, h, owner, nullptr, nullptr, nullptr);
    if (!box)
        return 0;
    SetWindowLong(box, GWL_USERDATA, reinterpret_cast<LONG_PTR>(state.get()));

    int x = (clientWidth - buttonsWidth) / 2;
    int y = clientHeight - kMargin - kButtonHeight;
    // The default button number sits in the second byte of the type. It is capped at the last
    // button, so asking for the third of two gives index 1.
    size_t defIndex = std::min<size_t>(((type & MB_DEFMASK) >> 8), specs.size() - 1);
    for (size_t i = 0; i < specs.size(); ++i) {
        HWND b = CreateWindowEx(0, kPushButtonClass, specs[i].text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y,
                                kButtonWidth, kButtonHeight, box,
                                reinterpret_cast<HMENU>(static_cast<uintptr_t>(specs[i].id)), nullptr, nullptr);
        zf::user::SetWindowInspection(b, {"TButton", specs[i].name, {}});
        state->buttons.push_back(b);
        x += kButtonWidth + kButtonGap;
    }
    // The default button comes first in the tab order of focus.
    std::rotate(state->buttons.begin(), state->buttons.begin() + static_cast<std::ptrdiff_t>(defIndex), state->buttons.end());
    // With Yes, No, Cancel and default index 1, the list is now No, Cancel, Yes. The windows keep
    // their places; only the focus order starts elsewhere.
    SetDefaultButton(state->buttons.front(), true);
    zf::user::SetWindowInspection(box, {"TMessageBox", "", {}});

    CancelMouseModes(owner);
    // Undoes the box however the loop ends, an exception from a handler
    // included: the owner comes back before the box goes, so that it is
    // activated again.
    struct Modal {
        HWND box;
        HWND owner;
        // An owner that was already disabled, say by an outer box, must stay so when this one
        // ends.
        bool ownerWasEnabled;
        ~Modal()
        {
            if (ownerWasEnabled && IsWindow(owner))
                EnableWindow(owner, TRUE);
            if (IsWindow(box)) {
                // Cleared first, so messages sent during destruction find no state and get the
                // default handling.
                SetWindowLong(box, GWL_USERDATA, 0);
                DestroyWindow(box);
            }
            if (owner && IsWindow(owner) && IsWindowVisible(owner))
                SetActiveWindow(owner);
        }
    } modal{box, owner, owner && IsWindowEnabled(owner)};
    if (modal.ownerWasEnabled)
        EnableWindow(owner, FALSE);
    ShowWindow(box, SW_SHOW);
    SetFocus(state->buttons.front());

    MSG m;
    // If something else destroys the box, the loop ends too and the result stays 0.
    while (IsWindow(box) && !state->result) {
        if (!GetMessage(&m, nullptr, 0, 0)) {
            // This inner loop has taken the quit message, so it is posted again for the loop
            // outside. The box answers as Escape would, or with the default button when Escape has
            // no meaning.
            PostQuitMessage(static_cast<int>(m.wParam));
            state->result = state->escapeId ? state->escapeId : static_cast<int>(GetWindowLong(state->buttons.front(), GWL_ID));
            break;
        }
        // Messages for other windows are dispatched as well, so they go on painting and handling
        // timers. Only the box and its buttons pass through BoxKey, and a key used there is
        // neither translated nor dispatched.
        bool forBox = m.hwnd && (m.hwnd == box || IsChild(box, m.hwnd));
        if (forBox && BoxKey(box, m))
            continue;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    return state->result;
}

// Makes no sound and reports success.
BOOL MessageBeep(UINT)
{
    return TRUE;
}

} // namespace win
