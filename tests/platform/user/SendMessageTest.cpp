// SendMessage is synchronous and re-entrant, lets exceptions through to the
// sender, and registered messages are numbered by name.

#include "WindowTestSupport.h"

#include "platform/user/Messaging.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowStyles.h"

#include <stdexcept>

namespace zf::test {
namespace {

using namespace win;

TEST_F(WindowTest, NestedSendsRunInsideTheirSender)
{
    // The message number is the same for both windows, so only the depth in wParam tells the calls
    // apart and stops the recursion. Depth 0 reaches a, depth 1 reaches b, and depth 2 reaches a
    // again, where the test against 2 ends the chain.
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND b = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    std::string order;
    On(a, WM_USER, [&](HWND, WPARAM depth, LPARAM) -> LRESULT {
        order += "a" + std::to_string(depth) + "(";
        LRESULT r = depth < 2 ? SendMessage(b, WM_USER, depth + 1, 0) : 0;
        order += ")";
        return r + 1;
    });
    On(b, WM_USER, [&](HWND, WPARAM depth, LPARAM) -> LRESULT {
        order += "b" + std::to_string(depth) + "(";
        LRESULT r = SendMessage(a, WM_USER, depth + 1, 0);
        order += ")";
        return r + 10;
    });
    // The result is built on the way back: a at depth 2 gives 0 + 1 = 1, b gives 1 + 10 = 11, and
    // the outer a gives 11 + 1 = 12. A send that returned before its handler had finished would
    // break both this sum and the nesting of the brackets.
    EXPECT_EQ(SendMessage(a, WM_USER, 0, 0), 12);
    EXPECT_EQ(order, "a0(b1(a2()))");
}

TEST_F(WindowTest, AnExceptionTravelsBackThroughNestedSends)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND b = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    bool unwound = false;
    On(a, WM_USER, [&](HWND, WPARAM, LPARAM) -> LRESULT {
        // The destructor sets the flag only when the handler's frame is left, so it shows that the
        // exception really unwound a's frame on its way from b to the test.
        struct Mark {
            bool& flag;
            ~Mark() { flag = true; }
        } mark{unwound};
        return SendMessage(b, WM_USER + 1, 0, 0);
    });
    On(b, WM_USER + 1, [](HWND, WPARAM, LPARAM) -> LRESULT { throw std::runtime_error("from b"); });
    EXPECT_THROW(SendMessage(a, WM_USER, 0, 0), std::runtime_error);
    EXPECT_TRUE(unwound);
    // Later messages are handled as usual.
    On(b, WM_USER + 1, [](HWND, WPARAM, LPARAM) -> LRESULT { return 7; });
    EXPECT_EQ(SendMessage(a, WM_USER, 0, 0), 7);
}

TEST_F(WindowTest, AnExceptionFromADispatchedMessageLeavesTheQueueWorking)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    int seen = 0;
    // The count goes up before the throw, so a message whose handler fails is counted too.
    On(a, WM_USER, [&](HWND, WPARAM w, LPARAM) -> LRESULT {
        ++seen;
        if (w == 1)
            throw std::runtime_error("posted");
        return 0;
    });
    PostMessage(a, WM_USER, 1, 0);
    PostMessage(a, WM_USER, 2, 0);
    // The first Pump stops at the message with wParam 1 and leaves the second one queued. The next
    // Pump picks that one up, which makes two calls in all.
    EXPECT_THROW(Pump(), std::runtime_error);
    Pump();
    EXPECT_EQ(seen, 2);
}

TEST_F(WindowTest, DestroyingTheWindowInsideItsOwnHandlerIsSafe)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    On(a, WM_USER, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        // The window is gone before the handler returns, yet the 5 must still reach the sender.
        // The dispatching code may therefore not rely on the window once the handler has run.
        DestroyWindow(h);
        return 5;
    });
    EXPECT_EQ(SendMessage(a, WM_USER, 0, 0), 5);
    EXPECT_FALSE(IsWindow(a));
    PostMessage(a, WM_USER, 0, 0); // to a window that is gone: refused
    Pump();
}

TEST_F(WindowTest, NoWindowGetsTheHandleThatMeansEveryWindow)
{
    // Handles are never used twice, so a long run walks past the broadcast
    // handle; the window made there must still get its messages alone.
    HWND other = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, "Other");
    int otherCalls = 0;
    On(other, WM_USER, [&](HWND, WPARAM, LPARAM) -> LRESULT {
        ++otherCalls;
        return 0;
    });
    HWND last = nullptr;
    // The broadcast handle is 0xFFFF, so the loop runs until a handle lies above it. It ends only
    // because handle values keep growing; if freed handles were reused it would never finish.
    while (reinterpret_cast<uintptr_t>(last) < 0x10000) {
        HWND h = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, "Passing");
        ASSERT_NE(h, HWND_BROADCAST);
        // The previous window is destroyed only after its successor exists, so few windows are
        // alive at any time.
        if (last)
            DestroyWindow(last);
        last = h;
    }
    SendMessage(last, WM_USER, 0, 0);
    EXPECT_EQ(otherCalls, 0);
}

TEST(RegisterWindowMessage, SameNameSameNumberFromC000)
{
    UINT a = RegisterWindowMessage("Gets the top subclass component in the list");
    EXPECT_GE(a, 0xC000u);
    // Names are compared without regard to case, so this spelling must give the number of the
    // first. An empty or null name gets 0, which lies outside the registered range.
    EXPECT_EQ(RegisterWindowMessage("gets THE top subclass component in the list"), a);
    EXPECT_NE(RegisterWindowMessage("Another name"), a);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

TEST_F(WindowTest, PostedMessagesComeInOrderBeforeInputPaintAndTimers)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    // Showing the window leaves messages of its own behind. They are drained here so that the list
    // below holds only what the test causes.
    Pump();
    ClearLog();
    InvalidateRect(a, nullptr, FALSE);
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(a, WM_USER + 2, 0, 0);
    PostQuitMessage(3);
    MSG m;
    std::vector<UINT> got;
    // PeekMessage also returns true for WM_QUIT, so the loop goes on past it and still finds the
    // paint. Dispatching WM_PAINT has to validate the window, or the message would be produced
    // again and the loop would not end.
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        got.push_back(m.message);
        if (m.message == WM_QUIT) {
            EXPECT_EQ(m.wParam, 3u);
            continue;
        }
        DispatchMessage(&m);
    }
    // The invalidation came first but is reported last, because WM_PAINT is produced only when
    // nothing posted is left, the quit message included.
    std::vector<UINT> expected{WM_USER + 1, WM_USER + 2, WM_QUIT, WM_PAINT};
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace zf::test
