// The messages a window gets, in order, as it is created, shown, sized and
// destroyed.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/Keyboard.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;
using Strings = std::vector<std::string>;

// Records the messages that windows receive and compares their names and order with fixed lists
// for creation, showing, sizing, frame changes and destruction. Most tests build a window, clear
// the log so that the creation messages drop out, make one call and then read the log. Some
// install a handler to change the outcome, such as refusing creation, enlarging the frame or
// setting a minimum size. The lists are exact, so an extra or missing message fails a test just as
// a wrong order does.
TEST_F(WindowTest, CreateSendsTheCreationMessagesInOrder)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 10, 20, 300, 200);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Names(w), (Strings{"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE"}));
    EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(WindowTest, ShowActivatesFocusesAndDrawsTheFrame)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 10, 20, 300, 200);
    ClearLog();
    ShowWindow(w, SW_SHOW);
    // The frame is drawn as the window turns active, before WM_ACTIVATE.
    EXPECT_EQ(Names(w), (Strings{"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ACTIVATEAPP", "WM_NCACTIVATE", "WM_NCPAINT",
                                 "WM_ACTIVATE", "WM_SETFOCUS", "WM_WINDOWPOSCHANGED"}));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    ClearLog();
    Pump();
    // The frame was painted during ShowWindow, so pumping brings only the client paint. The erase
    // follows WM_PAINT because it is sent while that message is being handled.
    EXPECT_EQ(Names(w, {WM_PAINT, WM_ERASEBKGND, WM_NCPAINT}), (Strings{"WM_PAINT", "WM_ERASEBKGND"}));
}

TEST_F(WindowTest, SizeChangeRecalculatesTheFrameAndReportsTheNewSize)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200);
    ClearLog();
    SetWindowPos(w, nullptr, 0, 0, 400, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Names(w), (Strings{"WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE", "WM_NCPAINT",
                                 "WM_WINDOWPOSCHANGED", "WM_SIZE"}));
    auto sizes = Logged(w, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    RECT client;
    GetClientRect(w, &client);
    // WM_SIZE packs the client width into the low word of lParam and the height into the high
    // word, so both are compared with the client rectangle and not with the 400 x 250 of the
    // window.
    EXPECT_EQ(LOWORD(static_cast<uintptr_t>(sizes[0].lParam)), client.right);
    EXPECT_EQ(HIWORD(static_cast<uintptr_t>(sizes[0].lParam)), client.bottom);
}

TEST_F(WindowTest, FrameChangeAtTheSameClientSizeSendsNoSize)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200);
    ClearLog();
    // Position and size are both kept, so SWP_FRAMECHANGED alone causes the WM_NCCALCSIZE. The
    // client area comes out the same, and therefore no WM_SIZE or WM_MOVE follows.
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    EXPECT_EQ(Names(w), (Strings{"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_NCPAINT", "WM_WINDOWPOSCHANGED"}));
    auto calc = Logged(w, WM_NCCALCSIZE);
    ASSERT_EQ(calc.size(), 1u);
    // TRUE means that lParam points to an NCCALCSIZE_PARAMS and not to a single RECT.
    EXPECT_EQ(calc[0].wParam, WPARAM{TRUE});
}

TEST_F(WindowTest, FrameChangeThatMovesTheClientTopSendsSize)
{
    // A handler that takes rows off the top, as an own caption bar does.
    HWND w = CreateTop(WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 20, 300, 200);
    // Installed after creation, so the window starts with its plain border and the later frame
    // change is what shifts the client area.
    On(w, WM_NCCALCSIZE, [](HWND h, WPARAM wp, LPARAM lp) {
        // The default runs first and takes off the border; the 14 rows are then taken from its
        // result.
        LRESULT r = DefWindowProc(h, WM_NCCALCSIZE, wp, lp);
        // Only a nonzero wParam comes with the structure that is cast to here.
        if (wp)
            reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0].top += 14;
        return r;
    });
    ClearLog();
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The window itself stays put, but its client origin drops by 14 rows and its height shrinks
    // from 198 to 184, so both messages are due.
    EXPECT_EQ(Names(w, {WM_SIZE, WM_MOVE}), (Strings{"WM_MOVE", "WM_SIZE"}));
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.bottom, 200 - 2 - 14);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.y, 20 + 1 + 14); // thin frame of 1, then the 14 rows
}

TEST_F(WindowTest, DestroyGoesParentFirstThenChildrenAndNcDestroyChildrenFirst)
{
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200);
    HWND child = CreateChild(top, WS_VISIBLE, 5, 5, 50, 50);
    HWND grandchild = CreateChild(child, WS_VISIBLE, 1, 1, 10, 10);
    ClearLog();
    DestroyWindow(top);
    std::vector<std::pair<HWND, std::string>> seen;
    // The two messages are filtered from the whole log, across all windows, because the order
    // between windows is the point here.
    for (const auto& m : log_) {
        if (m.msg == WM_DESTROY || m.msg == WM_NCDESTROY)
            seen.push_back({m.hwnd, MessageName(m.msg)});
    }
    std::vector<std::pair<HWND, std::string>> expected = {
        {top, "WM_DESTROY"},           {child, "WM_DESTROY"}, {grandchild, "WM_DESTROY"},
        {grandchild, "WM_NCDESTROY"}, {child, "WM_NCDESTROY"}, {top, "WM_NCDESTROY"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(WindowTest, DestroyingAnOwnerDestroysItsOwnedWindowsFirst)
{
    HWND owner = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200);
    HWND owned = CreateTop(WS_POPUP | WS_CAPTION | WS_VISIBLE, 30, 40, 100, 100, "Owned", 0, owner);
    // An owned window is a separate top-level window and not a child, so its link is read with
    // GW_OWNER.
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    ClearLog();
    DestroyWindow(owner);
    auto destroys = Logged(nullptr, WM_DESTROY);
    ASSERT_EQ(destroys.size(), 2u);
    EXPECT_EQ(destroys[0].hwnd, owned);
    EXPECT_EQ(destroys[1].hwnd, owner);
}

TEST_F(WindowTest, HandlesAreNeverReused)
{
    HWND first = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    DestroyWindow(first);
    HWND second = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsWindow(first));
    // A message to the dead handle answers 0 and does not reach the second window.
    EXPECT_EQ(SendMessage(first, WM_USER, 0, 0), 0);
}

TEST_F(WindowTest, CreateFailsWhenCreateAnswersMinusOne)
{
    // The handler is set for no particular window, since the handle is not known until creation
    // returns, which is too late for WM_CREATE.
    On(nullptr, WM_CREATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return -1; });
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    EXPECT_EQ(w, nullptr);
    // The window had already passed WM_NCCREATE, so the failed creation still has to end with
    // WM_NCDESTROY.
    EXPECT_FALSE(Logged(nullptr, WM_NCDESTROY).empty());
}

TEST_F(WindowTest, ProgrammaticSizesKeepToTheTrackingLimits)
{
    HWND w = CreateTop(WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 20, 300, 200);
    On(w, WM_GETMINMAXINFO, [](HWND, WPARAM, LPARAM lp) -> LRESULT {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
        mmi->ptMinTrackSize = {162, 16};
        return 0;
    });
    // The request of 60 x 10 is below the minimum in both directions and is raised to 162 x 16.
    SetWindowPos(w, nullptr, 0, 0, 60, 10, SWP_NOMOVE | SWP_NOZORDER);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.Width(), 162);
    EXPECT_EQ(r.Height(), 16);
}

} // namespace
} // namespace zf::test
