/*
 * Gives window tests a reset window manager, a virtual clock and a window class whose procedure
 * records what arrives. Windows of that class send their messages to the static Proc, which
 * reaches the running test through current_, appends to log_ and then lets an installed handler or
 * DefWindowProc answer. The input helpers hand events to the backend and Pump dispatches the
 * messages that result; ClickAt pumps by itself, after the other helpers a test has to do it
 * before it reads the log.
 */
#include "WindowTestSupport.h"

#include "platform/user/Backend.h"
#include "platform/user/Cursors.h"
#include "platform/user/Mouse.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {

using namespace win;

// A window class takes a plain function, so Proc is static and finds the test's log and handlers
// through this pointer. It is null outside SetUp to TearDown.
WindowTest* WindowTest::current_ = nullptr;

std::string MessageName(UINT msg)
{
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"}, {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"}, {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"}, {WM_CANCELMODE, "WM_CANCELMODE"}, {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"}, {WM_NCPAINT, "WM_NCPAINT"}, {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"}, {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"}, {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"}, {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"}, {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"}, {WM_COMMAND, "WM_COMMAND"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_TIMER, "WM_TIMER"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_RBUTTONUP, "WM_RBUTTONUP"}, {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"}, {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"}, {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
        {WM_STYLECHANGING, "WM_STYLECHANGING"}, {WM_STYLECHANGED, "WM_STYLECHANGED"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"}, {WM_QUERYOPEN, "WM_QUERYOPEN"},
    };
    auto it = names.find(msg);
    return it != names.end() ? it->second : "0x" + std::to_string(msg);
}

void WindowTest::SetUp()
{
    kernel::Clock::UseVirtual(1000);
    // Reset before current_ is set, so a message this causes gets the default handling and stays
    // out of the new test's log.
    zf::user::ResetWindowManager();
    current_ = this;
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProcFromFunction(&WindowTest::Proc);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The Win32 convention of a system colour index plus one in place of a brush handle; the one
    // keeps index 0 apart from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(5 + 1));
    wc.lpszClassName = kClass;
    RegisterClass(&wc); // once per process; later calls fail harmlessly
}

void WindowTest::TearDown()
{
    zf::user::ResetWindowManager();
    current_ = nullptr;
}

HWND WindowTest::CreateTop(DWORD style, int x, int y, int w, int h, const char* title, DWORD exStyle, HWND owner)
{
    // The owner travels in the parent argument: without WS_CHILD in the style, that argument names
    // an owner.
    return CreateWindowEx(exStyle, kClass, title, style, x, y, w, h, owner, nullptr, nullptr, nullptr);
}

HWND WindowTest::CreateChild(HWND parent, DWORD style, int x, int y, int w, int h, int id)
{
    return CreateWindowEx(0, kClass, "", WS_CHILD | style, x, y, w, h, parent,
                          reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
}

namespace {

void Post(zf::user::InputEvent::Kind kind, POINT pt, int button, UINT vk, std::string text)
{
    zf::user::InputEvent e;
    e.kind = kind;
    e.pt = pt;
    e.button = button;
    e.vk = vk;
    e.hasText = true;
    e.text = std::move(text);
    zf::user::PostInput(e);
}

POINT Pointer()
{
    POINT p;
    GetCursorPos(&p);
    return p;
}

} // namespace

void WindowTest::MoveTo(int x, int y)
{
    Post(zf::user::InputEvent::Kind::PointerMove, {x, y}, 0, 0, {});
}

void WindowTest::Press(int button)
{
    // The button goes down wherever the cursor is now. ClickAt posts its move and then calls this
    // without pumping, so it relies on the cursor position being updated as soon as the move is
    // posted.
    Post(zf::user::InputEvent::Kind::ButtonDown, Pointer(), button, 0, {});
}

void WindowTest::Release(int button)
{
    Post(zf::user::InputEvent::Kind::ButtonUp, Pointer(), button, 0, {});
}

void WindowTest::ClickAt(int x, int y, int button)
{
    MoveTo(x, y);
    Press(button);
    Release(button);
    Pump();
}

void WindowTest::KeyDown(UINT vk, std::string text)
{
    Post(zf::user::InputEvent::Kind::KeyDown, {}, 0, vk, std::move(text));
}

void WindowTest::KeyUp(UINT vk)
{
    Post(zf::user::InputEvent::Kind::KeyUp, {}, 0, vk, {});
}

void WindowTest::Pump()
{
    MSG m;
    // The guard ends the loop when a handler keeps posting to itself. It is tested before
    // PeekMessage, so at 10000 no message is taken off the queue and then dropped.
    for (int guard = 0; guard < 10000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
        // Turns key messages into character messages, which are queued and picked up by a later
        // round of this loop.
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

std::vector<std::string> WindowTest::Names(HWND hwnd, const std::vector<UINT>& only) const
{
    std::vector<std::string> out;
    for (const auto& m : log_) {
        if (hwnd && m.hwnd != hwnd)
            continue;
        if (!only.empty() && std::find(only.begin(), only.end(), m.msg) == only.end())
            continue;
        out.push_back(MessageName(m.msg));
    }
    return out;
}

std::vector<LoggedMessage> WindowTest::Logged(HWND hwnd, UINT msg) const
{
    std::vector<LoggedMessage> out;
    for (const auto& m : log_) {
        if ((!hwnd || m.hwnd == hwnd) && m.msg == msg)
            out.push_back(m);
    }
    return out;
}

LRESULT WindowTest::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowTest* t = current_;
    if (!t)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Logged before any handler runs, so messages that a handler sends in turn come after the one
    // that caused them.
    t->log_.push_back({hwnd, msg, wParam, lParam});
    // A handler for this very window wins over one installed for all windows under a null hwnd.
    auto it = t->handlers_.find({hwnd, msg});
    if (it == t->handlers_.end())
        it = t->handlers_.find({nullptr, msg});
    if (it != t->handlers_.end()) {
        Handler h = it->second; // the handler may replace itself
        return h(hwnd, wParam, lParam);
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace zf::test
