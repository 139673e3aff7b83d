// Hit testing of the frame and the routing of mouse input: client and
// non-client messages, children, capture, click activation, double clicks.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/HitTest.h"
#include "platform/user/Mouse.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Checks which hit code each part of a window gives, and which window and message a mouse action
// ends up as. Hit codes are asked for directly with WM_NCHITTEST; routing is tested by feeding
// moves, presses and releases and reading the log. Client messages are expected in client
// coordinates and non-client ones in screen coordinates with the hit code in wParam. Tests that
// click the same spot again advance the clock in between, unless a double click is what they want.
LRESULT HitAt(HWND w, int x, int y)
{
    return SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

// The signed macros matter because a captured window gets negative coordinates when the mouse is
// above or left of its client area; LOWORD would turn -94 into 65442.
POINT Unpack(LPARAM lp)
{
    return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
}

struct HitCase {
    int x, y;
    LRESULT hit;
};

TEST_F(WindowTest, TheFrameAnswersTheHitCodesOfItsParts)
{
    // A sizing frame of 4, a caption of 18 rows; buttons of 16 x 14.
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    // The window covers x 100 to 399 and y 100 to 299. The points lie within a pixel or two of the
    // outer edges for the frame codes, and (104, 123) is the first pixel of the client area.
    const HitCase cases[] = {
        {150, 110, HTCAPTION},   {110, 110, HTSYSMENU},  {385, 112, HTCLOSE},     {368, 112, HTMAXBUTTON},
        {350, 112, HTMINBUTTON}, {101, 200, HTLEFT},     {398, 200, HTRIGHT},     {250, 101, HTTOP},
        {250, 298, HTBOTTOM},    {101, 101, HTTOPLEFT},  {398, 101, HTTOPRIGHT},  {101, 298, HTBOTTOMLEFT},
        {398, 298, HTBOTTOMRIGHT}, {200, 200, HTCLIENT}, {50, 50, HTNOWHERE},     {104, 123, HTCLIENT},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(HitAt(w, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(WindowTest, AFixedFrameIsBorderAndAThinOneTooWithoutCorners)
{
    HWND dialog = CreateTop(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100, 200, 100);
    // Without a sizing frame the edges cannot be dragged, so the side and the corner give the same
    // HTBORDER.
    EXPECT_EQ(HitAt(dialog, 101, 150), HTBORDER);
    EXPECT_EQ(HitAt(dialog, 101, 101), HTBORDER);
    EXPECT_EQ(HitAt(dialog, 150, 110), HTCAPTION);
    HWND thin = CreateTop(WS_POPUP | WS_BORDER | WS_VISIBLE, 400, 100, 100, 100);
    // The thin border is one pixel wide: x 400 is still border and x 401 is already client.
    EXPECT_EQ(HitAt(thin, 400, 150), HTBORDER);
    EXPECT_EQ(HitAt(thin, 401, 150), HTCLIENT);
}

TEST_F(WindowTest, MouseOverTheClientAreaGivesClientMessagesInClientCoordinates)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Pump();
    ClearLog();
    MoveTo(150, 160);
    Pump();
    EXPECT_EQ(Names(w), (std::vector<std::string>{"WM_NCHITTEST", "WM_SETCURSOR", "WM_MOUSEMOVE"}));
    auto moves = Logged(w, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // The client origin is (104, 123) on the screen, so the point arrives as (46, 37).
    EXPECT_EQ(Unpack(moves[0].lParam), (POINT{150 - 104, 160 - 123}));
}

TEST_F(WindowTest, MouseOverTheFrameGivesNonClientMessagesWithTheHitCode)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    ClearLog();
    MoveTo(150, 110);
    Press();
    Release();
    Pump(); // the press starts the move loop, which the release ends
    auto moves = Logged(w, WM_NCMOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(Unpack(moves[0].lParam), (POINT{150, 110}));
    auto downs = Logged(w, WM_NCLBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(HTCAPTION));
}

TEST_F(WindowTest, AChildGetsItsOwnClicksAndADisabledOneLeavesThemToTheParent)
{
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
    HWND child = CreateChild(top, WS_VISIBLE, 50, 40, 100, 50);
    ClearLog();
    ClickAt(60, 45);
    auto downs = Logged(nullptr, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, child);
    // The top window is a popup without a frame at (0, 0), so the child at (50, 40) sees the click
    // at (60 - 50, 45 - 40).
    EXPECT_EQ(Unpack(downs[0].lParam), (POINT{10, 5}));

    EnableWindow(child, FALSE);
    // Moves past the double click time, so that the second click at this spot counts as a plain
    // press again.
    Advance(1000);
    ClearLog();
    ClickAt(60, 45);
    downs = Logged(nullptr, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, top);
    EXPECT_EQ(Unpack(downs[0].lParam), (POINT{60, 45}));
}

TEST_F(WindowTest, WhileCapturedEverythingGoesToTheCaptureWindowUnhitTested)
{
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    HWND child = CreateChild(top, WS_VISIBLE, 10, 10, 50, 50);
    MoveTo(120, 140);
    // The button goes down before the capture is set, so the captured move can show it as held.
    Press();
    Pump();
    SetCapture(child);
    ClearLog();
    MoveTo(20, 30); // far outside the window, over the desktop
    Release();
    Pump();
    EXPECT_TRUE(Logged(nullptr, WM_NCHITTEST).empty());
    auto moves = Logged(child, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // The child's client area starts at 104 + 10, 123 + 10 on the screen.
    EXPECT_EQ(Unpack(moves[0].lParam), (POINT{20 - 114, 30 - 133}));
    EXPECT_EQ(moves[0].wParam & MK_LBUTTON, MK_LBUTTON);
    ASSERT_EQ(Logged(child, WM_LBUTTONUP).size(), 1u);
    ReleaseCapture();
    EXPECT_EQ(Logged(child, WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowTest, AClickActivatesAnInactiveWindowBeforeItsButtonMessage)
{
    HWND back = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    HWND front = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 200, 200);
    // The window shown last is the active one, which leaves the other inactive for the click.
    ASSERT_EQ(GetActiveWindow(), front);
    ClearLog();
    ClickAt(100, 100);
    EXPECT_EQ(GetActiveWindow(), back);
    EXPECT_EQ(Names(back, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
              (std::vector<std::string>{"WM_MOUSEACTIVATE", "WM_ACTIVATE", "WM_LBUTTONDOWN"}));
    EXPECT_EQ(LOWORD(Logged(back, WM_ACTIVATE)[0].wParam), WA_CLICKACTIVE);

    // MA_NOACTIVATEANDEAT refuses the activation and also drops the button message, so both
    // effects are checked below.
    On(front, WM_MOUSEACTIVATE, [](HWND, WPARAM, LPARAM) -> LRESULT { return MA_NOACTIVATEANDEAT; });
    Advance(1000);
    ClearLog();
    ClickAt(500, 100);
    EXPECT_EQ(GetActiveWindow(), back);
    EXPECT_TRUE(Logged(front, WM_LBUTTONDOWN).empty());
}

// A second click given by its horizontal offset in pixels and its delay in milliseconds after the
// first, with the message its press should become.
struct DoubleClickCase {
    const char* what;
    int secondDx;
    uint64_t secondDelay;
    UINT second;
};

TEST_F(WindowTest, DoubleClicksByTimeAndDistance)
{
    // The cases sit on both sides of each limit: 500 ms still counts and 501 does not, 2 pixels
    // count and 3 do not.
    const DoubleClickCase cases[] = {
        {"quick, same place", 0, 100, WM_LBUTTONDBLCLK},
        {"at the time limit", 0, 500, WM_LBUTTONDBLCLK},
        {"too late", 0, 501, WM_LBUTTONDOWN},
        {"two pixels off", 2, 100, WM_LBUTTONDBLCLK},
        {"three pixels off", 3, 100, WM_LBUTTONDOWN},
    };
    HWND w = CreateTop(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
    for (const DoubleClickCase& c : cases) {
        // Keeps the first click of this case from pairing with the last click of the case before.
        Advance(2000);
        ClearLog();
        ClickAt(50, 50);
        Advance(c.secondDelay);
        ClickAt(50 + c.secondDx, 50);
        std::vector<UINT> presses;
        for (const auto& m : log_)
            if (m.hwnd == w && (m.msg == WM_LBUTTONDOWN || m.msg == WM_LBUTTONDBLCLK))
                presses.push_back(m.msg);
        // Exactly two presses must be there before they are indexed; the assertion stops the test
        // otherwise.
        ASSERT_EQ(presses.size(), 2u) << c.what;
        EXPECT_EQ(presses[0], WM_LBUTTONDOWN) << c.what;
        EXPECT_EQ(presses[1], c.second) << c.what;
    }
    // A third quick press starts over.
    Advance(2000);
    ClearLog();
    ClickAt(50, 50);
    ClickAt(50, 50);
    ClickAt(50, 50);
    // The double click uses up the first two presses, so the third is a fresh one and does not
    // pair with the second.
    EXPECT_EQ(Names(w, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<std::string>{"WM_LBUTTONDOWN", "WM_LBUTTONDBLCLK", "WM_LBUTTONDOWN"}));
}

TEST_F(WindowTest, AClassWithoutDoubleClicksGetsPresses)
{
    // CS_DBLCLKS is not set on this class, and without that style a quick second press stays
    // WM_LBUTTONDOWN.
    WNDCLASS wc;
    wc.lpfnWndProc = WindowProcFromFunction(&WindowTest::Proc);
    wc.lpszClassName = "ZfTestNoDoubleClicks";
    RegisterClass(&wc);
    HWND w = CreateWindowEx(0, "ZfTestNoDoubleClicks", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                            nullptr, nullptr);
    ClearLog();
    ClickAt(10, 10);
    ClickAt(10, 10);
    EXPECT_EQ(Names(w, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (std::vector<std::string>{"WM_LBUTTONDOWN", "WM_LBUTTONDOWN"}));
}

TEST_F(WindowTest, ACaptionDoubleClickArrivesAsNonClientDoubleClickAndMaximises)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    ClearLog();
    // The first click on the caption is an ordinary press and release; the second, at the same
    // place without any delay, becomes the double click that maximises the window.
    ClickAt(150, 110);
    ClickAt(150, 110);
    auto doubles = Logged(w, WM_NCLBUTTONDBLCLK);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_TRUE(IsZoomed(w));
}

} // namespace
} // namespace zf::test
