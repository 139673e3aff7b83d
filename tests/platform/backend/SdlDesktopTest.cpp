// The desktop backend against a real X server (a private Xvfb): windows,
// their pixels as the server has them, pointer, clicks, text, focus,
// closing, clipboard, cursor, waiting.

#include "SdlXServer.h"

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlSelection.h"
#include "platform/backend/sdl/X11Clipboard.h"
#include "platform/gdi/Colors.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Shapes.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Cursors.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Painting.h"
#include "platform/user/Screen.h"
#include "platform/user/Session.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <SDL.h>
#include <png.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace win;

// Drives the window manager through its SDL backend on a private X server and checks both
// directions: pictures, positions, focus and clipboard are compared with what the server or SDL
// reports, and desktop input is checked by the messages it causes. One server serves the whole
// suite, while each test installs its own backend and opens its own connection to the server. The
// windows share one window procedure that records its messages in a common log. The desktop
// answers in its own time, so tests pump messages until a condition holds before they read pixels
// or the log.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr const char* kClass = "ZfDesktopTest";
// In both colours red and blue differ widely, so a picture that reached the server with these
// channels swapped would fail the comparisons.
constexpr COLORREF kClientColor = RGB(200, 30, 40);
constexpr COLORREF kMarkColor = RGB(20, 60, 220);
// Right and bottom are exclusive: the mark covers x 5 to 24 and y 5 to 14, so client point (25, 5)
// already has the client colour.
constexpr RECT kMark{5, 5, 25, 15}; // client coordinates

struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// Shared through a function because TestProc is a free function with no access to the fixture. The
// log outlives a single test, so SetUp empties it.
std::vector<Logged>& Log()
{
    static std::vector<Logged> log;
    return log;
}

void Fill(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Records a message on entry, before it is handled, so the log is in order of arrival even when
// handling one message sends another. Whatever is not WM_PAINT gets its default treatment, which
// the close test relies on to turn WM_CLOSE into destruction.
LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Log().push_back({hwnd, msg, wParam, lParam});
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region. By the Win32 rules WM_PAINT would otherwise
        // keep being generated, and the message loop in RunUntil would not run dry.
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        Fill(dc, client, kClientColor);
        // Has to follow the client fill, which covers the whole client area and would erase the
        // mark.
        Fill(dc, kMark, kMarkColor);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class SdlDesktopTest : public ::testing::Test {
protected:
    // Leaves server_ null when Xvfb is not installed. SetUp turns that null into a skip, while a
    // server that was created but does not run is a failure.
    static void SetUpTestSuite()
    {
        if (!zf::test::Xvfb::Installed())
            return;
        server_ = new zf::test::Xvfb(kScreenWidth, kScreenHeight);
    }

    static void TearDownTestSuite()
    {
        // Deleting null is harmless, so this also holds when no server was started. The pointer is
        // cleared so that a repeated run of the suite does not find a stale one.
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        if (!server_)
            GTEST_SKIP() << "Xvfb is not installed: the desktop backend is not tested";
        ASSERT_TRUE(server_->Running()) << server_->Problem();
        ::setenv("DISPLAY", server_->Display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        // The environment has to be set before this call, because SDL takes its video driver and
        // display from it when video starts. Otherwise the test could open windows on the desktop
        // of whoever runs it.
        backend_ = zf::sdl::InstallSdlBackend();
        ASSERT_NE(backend_, nullptr);
        // A connection apart from the backend's, so pixels are judged by what the server holds and
        // not by what the backend believes it sent.
        x_ = std::make_unique<zf::test::XServerClient>(server_->Display());
        ASSERT_TRUE(x_->Connected()) << x_->Problem();
        WNDCLASS wc;
        wc.lpfnWndProc = WindowProcFromFunction(TestProc);
        wc.lpszClassName = kClass;
        RegisterClass(&wc); // kept from an earlier test when it fails
        Log().clear();
    }

    // GoogleTest calls this even when SetUp skipped or failed, so x_ may be null here and no
    // backend may have been installed. The window manager is reset first, while the backend is
    // still set.
    void TearDown() override
    {
        zf::user::ResetWindowManager();
        zf::user::SetBackend(nullptr);
        x_.reset();
    }

    HWND CreateTop(int x, int y, int w, int h, const char* title = "Test", HWND owner = nullptr)
    {
        HWND hwnd = CreateWindowEx(0, kClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, w, h, owner, nullptr,
                                   nullptr, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value. After a failure here the
        // test therefore goes on with a null window.
        EXPECT_NE(hwnd, nullptr);
        return hwnd;
    }

    // Handles messages and desktop events until done() or ten seconds.
    static bool RunUntil(const std::function<bool()>& done)
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            MSG m;
            // The queue is emptied before done() is asked, so the condition sees the effect of all
            // messages waiting at that point, and a condition that is already true still gets one
            // full round of handling.
            while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
            if (done())
                return true;
            // Looked at only after done() has failed, so a condition that comes true in the last
            // round still counts.
            if (std::chrono::steady_clock::now() > until)
                return false;
            // Gives the X server and other threads time to act instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Returns copies in order of arrival, which stay valid while further messages make the log
    // grow. Callers must know the result is not empty before they index it.
    static std::vector<Logged> Received(HWND hwnd, UINT msg)
    {
        std::vector<Logged> found;
        for (const Logged& l : Log()) {
            if (l.hwnd == hwnd && l.msg == msg)
                found.push_back(l);
        }
        return found;
    }

    static RECT WindowRect(HWND hwnd)
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }

    // The X server shows exactly the window manager's picture of the window.
    bool ServerShows(HWND hwnd)
    {
        const gdi::Bitmap* pixels = zf::user::TopLevelPixels(hwnd);
        // Grabs the window's rectangle from the screen, so a window lying over it makes the
        // comparison fail. Tests with overlapping windows first compare only the front one.
        std::optional<gdi::Bitmap> seen = x_->Grab(WindowRect(hwnd));
        // The sizes must agree before std::equal runs, since it is given no end for the second
        // range and would read past a smaller picture.
        if (!pixels || !seen || seen->Width() != pixels->Width() || seen->Height() != pixels->Height())
            return false;
        return std::equal(seen->Pixels().begin(), seen->Pixels().end(), pixels->Pixels().begin());
    }

    gdi::Pixel ServerPixel(int x, int y)
    {
        std::optional<gdi::Bitmap> seen = x_->Grab({x, y, x + 1, y + 1});
        // The pixels compared here have a zero top byte, as in 0x00FF00 for green, so the value
        // for a failed grab equals none of the expected colours.
        return seen ? seen->At(0, 0) : 0xFFFFFFFFu;
    }

    gdi::Pixel ServerPixelOfClient(HWND hwnd, int x, int y)
    {
        POINT pt{x, y};
        ClientToScreen(hwnd, &pt);
        return ServerPixel(pt.x, pt.y);
    }

    uint32_t DesktopId(HWND hwnd) const
    {
        SDL_Window* window = backend_->DesktopWindowOf(hwnd);
        // SDL never gives a window the ID 0, so 0 stands for a window without a desktop window.
        return window ? SDL_GetWindowID(window) : 0;
    }

    // Window coordinates on the desktop window of a client point.
    static POINT InDesktopWindow(HWND hwnd, POINT clientPt)
    {
        // The desktop window includes the frame, so its origin is the window's corner and not the
        // client's. Client point (30, 40) becomes 30 plus the left frame width and 40 plus the
        // height of frame and caption. The point is passed by value, so the caller's copy stays as
        // it was.
        ClientToScreen(hwnd, &clientPt);
        RECT r = WindowRect(hwnd);
        return {clientPt.x - r.left, clientPt.y - r.top};
    }

    // Only queues the news: SDL copies the event, and the real desktop window does not change
    // state. The backend acts on it when messages are next pumped.
    void PushWindowEvent(HWND hwnd, SDL_WindowEventID what)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = DesktopId(hwnd);
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    static zf::test::Xvfb* server_;
    // Not deleted by the fixture; TearDown only detaches it from the window manager.
    zf::sdl::SdlBackend* backend_ = nullptr;
    std::unique_ptr<zf::test::XServerClient> x_;
};

zf::test::Xvfb* SdlDesktopTest::server_ = nullptr;

TEST_F(SdlDesktopTest, TheScreenIsTheDesktops)
{
    EXPECT_EQ(backend_->ScreenSize().cx, kScreenWidth);
    EXPECT_EQ(backend_->ScreenSize().cy, kScreenHeight);
    // The same size has to come out of the window manager's metrics, not just out of the backend.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), kScreenWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), kScreenHeight);
}

TEST_F(SdlDesktopTest, AWindowShowsItsPictureFrameIncludedOnTheDesktop)
{
    // The title is in Windows-1252, where F6 is ö and DF is ß. The literal is split before the e
    // because a hex escape would otherwise take that letter as another digit.
    HWND hwnd = CreateTop(60, 40, 320, 200, "Gr\xF6\xDF" "e");
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); })) << "the X server never showed the window's pixels";

    SDL_Window* window = backend_->DesktopWindowOf(hwnd);
    ASSERT_NE(window, nullptr);
    // The window manager draws the frame into the picture itself, so a frame added by the desktop
    // would be a second one.
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS);
    // The desktop gets UTF-8: the single bytes F6 and DF have become the pairs C3 B6 and C3 9F.
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Gr\xC3\xB6\xC3\x9F" "e");
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);

    EXPECT_EQ(ServerPixelOfClient(hwnd, 40, 40), gdi::PixelFromColorRef(kClientColor));
    EXPECT_EQ(ServerPixelOfClient(hwnd, kMark.left, kMark.top), gdi::PixelFromColorRef(kMarkColor));
    // First column to the right of the mark. It proves that the exclusive right edge is kept all
    // the way to the server.
    EXPECT_EQ(ServerPixelOfClient(hwnd, kMark.right, kMark.top), gdi::PixelFromColorRef(kClientColor));
    // The frame is the window manager's: the window's corner is not client.
    EXPECT_NE(ServerPixel(60, 40), gdi::PixelFromColorRef(kClientColor));

    // Drawing outside WM_PAINT reaches the desktop too.
    HDC dc = GetDC(hwnd);
    // Nothing is invalidated here, so no WM_PAINT is asked for that would carry the change. The
    // point (120, 60) checked below lies inside this rectangle.
    Fill(dc, {100, 50, 140, 70}, RGB(0, 255, 0));
    ReleaseDC(hwnd, dc);
    ASSERT_TRUE(RunUntil([&] { return ServerPixelOfClient(hwnd, 120, 60) == 0x00FF00u; }));
    EXPECT_TRUE(ServerShows(hwnd));
}

TEST_F(SdlDesktopTest, MovesSizesStackingAndHidingFollowTheWindowManager)
{
    HWND back = CreateTop(50, 50, 300, 200, "Back");
    // Overlaps the back window in x 200 to 349 and y 120 to 249, so the back window cannot be
    // compared with the screen until this one has moved away.
    HWND front = CreateTop(200, 120, 300, 200, "Front");
    ASSERT_TRUE(RunUntil([&] { return ServerShows(front); }));
    EXPECT_EQ(ServerPixel(220, 180), ServerPixelOfClient(front, 10, 30));

    // The new place, x 420 to 669 and y 300 to 479, is clear of the back window. Both can then be
    // compared, and the uncovered part of the back window must have been restored.
    SetWindowPos(front, nullptr, 420, 300, 250, 180, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(front) && ServerShows(back); }))
        << "the moved window or the one it uncovered is not shown as it is";
    int w = 0, h = 0;
    SDL_GetWindowSize(backend_->DesktopWindowOf(front), &w, &h);
    EXPECT_EQ(w, 250);
    EXPECT_EQ(h, 180);

    // Hidden: the desktop window goes, and what was under it shows again.
    gdi::Pixel desktop = ServerPixel(790, 10);
    // The desktop's own colour was sampled at (790, 10), which no window covers. The point (500,
    // 400) lies inside the front window, so it takes that colour once the window is gone.
    ShowWindow(front, SW_HIDE);
    ASSERT_TRUE(RunUntil([&] { return ServerPixel(500, 400) == desktop; }));
    // Hiding keeps the SDL window and only hides it, so the lookup must still find it.
    EXPECT_TRUE(SDL_GetWindowFlags(backend_->DesktopWindowOf(front)) & SDL_WINDOW_HIDDEN);

    ShowWindow(front, SW_SHOW);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(front); }));
}

TEST_F(SdlDesktopTest, TheDesktopsTaskBarMinimisesAndRestores)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
    // Taken before minimising, since the window manager parks a minimised window elsewhere and its
    // rectangle would no longer tell the normal place.
    RECT normal = WindowRect(hwnd);

    PushWindowEvent(hwnd, SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(RunUntil([&] { return IsIconic(hwnd) != FALSE; }));
    // Parked far off by the window manager, the desktop window keeps its place.
    int x = 0, y = 0;
    SDL_GetWindowPosition(backend_->DesktopWindowOf(hwnd), &x, &y);
    EXPECT_EQ(x, normal.left);
    EXPECT_EQ(y, normal.top);

    PushWindowEvent(hwnd, SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(RunUntil([&] { return !IsIconic(hwnd); }));
    // Restoring must bring back the exact place and size, not only clear the minimised state.
    EXPECT_EQ(WindowRect(hwnd), normal);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
}

TEST_F(SdlDesktopTest, PointerMovesAndClicksReachTheWindowProcedure)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));

    // A real pointer move through the X server.
    POINT at = InDesktopWindow(hwnd, {30, 40});
    SDL_WarpMouseInWindow(backend_->DesktopWindowOf(hwnd), at.x, at.y);
    // Compares the last move because others may come first, for example when the window appears
    // under the pointer. MAKELPARAM puts x in the low word and y in the high word: 40 * 65536 +
    // 30.
    ASSERT_TRUE(RunUntil([&] {
        auto moves = Received(hwnd, WM_MOUSEMOVE);
        return !moves.empty() && moves.back().lParam == MAKELPARAM(30, 40);
    })) << "no WM_MOUSEMOVE at (30, 40)";
    POINT screenPt;
    GetCursorPos(&screenPt);
    EXPECT_EQ(screenPt, (POINT{WindowRect(hwnd).left + at.x, WindowRect(hwnd).top + at.y}));

    // A click as SDL reports it.
    POINT clickAt = InDesktopWindow(hwnd, {50, 60});
    // SDL gives button positions relative to the desktop window, frame included. The procedure
    // must see client coordinates, so the frame has to be taken off again to arrive at (50, 60).
    for (uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = DesktopId(hwnd);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = clickAt.x;
        e.button.y = clickAt.y;
        SDL_PushEvent(&e);
    }
    // The release was queued after the press, so once it has arrived the press has been handled as
    // well.
    ASSERT_TRUE(RunUntil([&] { return !Received(hwnd, WM_LBUTTONUP).empty(); }));
    ASSERT_EQ(Received(hwnd, WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Received(hwnd, WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(50, 60));
    EXPECT_EQ(Received(hwnd, WM_LBUTTONUP)[0].lParam, MAKELPARAM(50, 60));
}

TEST_F(SdlDesktopTest, TheWheelReachesTheFocusWindowAtThePointer)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    // The wheel message goes to the window with the focus, so without this there might be no
    // receiver.
    SetFocus(hwnd);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
    POINT at = InDesktopWindow(hwnd, {50, 60});
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = DesktopId(hwnd);
    // One notch towards the user, which must arrive as -WHEEL_DELTA, that is -120.
    e.wheel.y = -1;
    e.wheel.preciseY = -1.0f;
    e.wheel.mouseX = at.x;
    e.wheel.mouseY = at.y;
    SDL_PushEvent(&e);
    ASSERT_TRUE(RunUntil([&] { return !Received(hwnd, WM_MOUSEWHEEL).empty(); }));
    const auto wheel = Received(hwnd, WM_MOUSEWHEEL)[0];
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel.wParam), -WHEEL_DELTA);
    POINT client{50, 60};
    // Unlike the button messages, WM_MOUSEWHEEL carries screen coordinates, so the expected point
    // is converted before the comparison.
    ClientToScreen(hwnd, &client);
    EXPECT_EQ(GET_X_LPARAM(wheel.lParam), client.x);
    EXPECT_EQ(GET_Y_LPARAM(wheel.lParam), client.y);
}

TEST_F(SdlDesktopTest, TypedTextArrivesInWindows1252)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    SetFocus(hwnd);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
    // Drops what creating and focusing the window logged, so the counts below concern only the
    // events pushed here.
    Log().clear();

    // "ä" from the input method, then a key that types "ä" itself.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = DesktopId(hwnd);
    std::strcpy(text.text.text, "\xC3\xA4");
    SDL_PushEvent(&text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = DesktopId(hwnd);
    key.key.state = SDL_PRESSED;
    // 0xE4 is the character on the key in the German layout, while the scancode names its
    // position, the apostrophe key of a US keyboard. The message must carry VK_OEM_7.
    key.key.keysym.sym = 0xE4;
    key.key.keysym.scancode = SDL_SCANCODE_APOSTROPHE;
    SDL_PushEvent(&key);
    // SDL copied the event at the first push, so the same variable can be queued again. This one
    // belongs to the key press before it.
    SDL_PushEvent(&text);

    ASSERT_TRUE(RunUntil([&] { return Received(hwnd, WM_CHAR).size() >= 2; }));
    auto chars = Received(hwnd, WM_CHAR);
    // One character comes from the lone text event and one from key and text together. If the key
    // press also produced a character of its own, there would be three.
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].wParam, 0xE4u);
    EXPECT_EQ(chars[1].wParam, 0xE4u);
    ASSERT_EQ(Received(hwnd, WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Received(hwnd, WM_KEYDOWN)[0].wParam, VK_OEM_7);
}

TEST_F(SdlDesktopTest, KeyStrokesThroughTheXServerTypeTheLayoutsCharacters)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    SetFocus(hwnd);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
    unsigned long xwindow = zf::test::XWindowOf(backend_->DesktopWindowOf(hwnd));
    ASSERT_NE(xwindow, 0u);
    // A German keyboard's key: ä where a US keyboard has the apostrophe.
    ASSERT_TRUE(x_->RemapKey(XK_apostrophe, XK_adiaeresis, XK_Adiaeresis));
    // SDL learns of the new keyboard map through an event, so events must be pumped until its own
    // table has changed. Strokes sent earlier could still be read with the old layout.
    ASSERT_TRUE(RunUntil([] { return SDL_GetKeyFromScancode(SDL_SCANCODE_APOSTROPHE) == 0xE4; }))
        << "the desktop never took the new keyboard map";
    Log().clear();

    ASSERT_TRUE(x_->Stroke(xwindow, XK_a));
    ASSERT_TRUE(x_->Stroke(xwindow, XK_Return));
    ASSERT_TRUE(x_->Stroke(xwindow, XK_adiaeresis));
    ASSERT_TRUE(x_->Stroke(xwindow, XK_adiaeresis, true));
    // Each stroke ends with its key release, so the fourth WM_KEYUP means that all four strokes
    // have been handled.
    ASSERT_TRUE(RunUntil([&] { return Received(hwnd, WM_KEYUP).size() >= 4; }));

    // Collects three kinds of message in one list to check their order, which Received cannot show
    // because it looks for one kind at a time.
    std::vector<std::pair<UINT, WPARAM>> keys;
    for (const Logged& l : Log()) {
        if (l.hwnd == hwnd && (l.msg == WM_KEYDOWN || l.msg == WM_CHAR || l.msg == WM_KEYUP))
            keys.emplace_back(l.msg, l.wParam);
    }
    // The last two strokes share the key code VK_OEM_7 and differ only in the character: 0xE4 is
    // ä, and 0xC4 is Ä with Shift.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'},        {WM_CHAR, 'a'},           {WM_KEYUP, 'A'},
        {WM_KEYDOWN, VK_RETURN},  {WM_CHAR, '\r'},          {WM_KEYUP, VK_RETURN},
        {WM_KEYDOWN, VK_OEM_7},   {WM_CHAR, 0xE4},          {WM_KEYUP, VK_OEM_7},
        {WM_KEYDOWN, VK_OEM_7},   {WM_CHAR, 0xC4},          {WM_KEYUP, VK_OEM_7},
    };
    EXPECT_EQ(keys, expected);
}

TEST_F(SdlDesktopTest, TheDesktopsCloseRequestClosesTheWindow)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
    // Has to be read now: once the window is destroyed, its handle no longer leads to the desktop
    // window.
    uint32_t id = DesktopId(hwnd);
    PushWindowEvent(hwnd, SDL_WINDOWEVENT_CLOSE);
    ASSERT_TRUE(RunUntil([&] { return !IsWindow(hwnd); }));
    EXPECT_EQ(Received(hwnd, WM_CLOSE).size(), 1u);
    EXPECT_EQ(Received(hwnd, WM_DESTROY).size(), 1u);
    // The desktop window must go together with the window, not stay behind hidden.
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
}

TEST_F(SdlDesktopTest, DesktopFocusActivatesTheWindowOrItsModalBox)
{
    // Pumps until SDL's event queue is empty, so news pushed before the call has been dealt with
    // when it returns.
    auto handleEverything = [] { RunUntil([] { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE; }); };
    // Sleeps without pumping, 50 ms longer than the settling time, so that focus news pushed
    // afterwards counts as the user's choice.
    auto settle = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(zf::sdl::SdlBackend::kFocusSettleMs + 50));
    };
    HWND first = CreateTop(50, 50, 300, 200, "First");
    // Taken before the window is created, so the time measured from here is never shorter than the
    // time since it was shown. A result below the limit therefore proves that the news was handled
    // in time.
    const uint64_t secondShown = kernel::Clock::Now();
    HWND second = CreateTop(300, 200, 300, 200, "Second");
    ASSERT_TRUE(RunUntil([&] { return SDL_GetKeyboardFocus() == backend_->DesktopWindowOf(second); }));
    ASSERT_EQ(GetActiveWindow(), second);

    // Focus that showing a window gave it (with no desktop window manager)
    // is not the user's choice. Only news handled within the settling time
    // counts as such: on a loaded machine the check is left out.
    PushWindowEvent(first, SDL_WINDOWEVENT_FOCUS_GAINED);
    handleEverything();
    if (kernel::Clock::Now() - secondShown < zf::sdl::SdlBackend::kFocusSettleMs)
        EXPECT_EQ(GetActiveWindow(), second);
    else
        SetActiveWindow(second);

    settle();
    PushWindowEvent(first, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(RunUntil([&] { return GetActiveWindow() == first; }));

    // Once the window manager activated a window and it was raised, older
    // news of another window changes nothing.
    SetActiveWindow(second);
    // Lets the events caused by raising the second window pass first, so the news pushed next
    // really is older news about another window.
    handleEverything();
    PushWindowEvent(first, SDL_WINDOWEVENT_FOCUS_GAINED);
    handleEverything();
    EXPECT_EQ(GetActiveWindow(), second);

    // A disabled owner sends the activation on to its modal box.
    HWND box = CreateTop(120, 100, 200, 120, "Box", first);
    EnableWindow(first, FALSE);
    ASSERT_EQ(GetActiveWindow(), box);
    handleEverything();
    settle();
    // A window that is not disabled still gets the activation itself. It also takes it away from
    // the box, so the last step can show the box getting it back.
    PushWindowEvent(second, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(RunUntil([&] { return GetActiveWindow() == second; }));
    PushWindowEvent(first, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(RunUntil([&] { return GetActiveWindow() == box; }));
}

TEST_F(SdlDesktopTest, TheSystemClipboardCarriesText)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    // By the Win32 rules the handle belongs to the clipboard after this call, so the test does not
    // free it.
    SetClipboardData(CF_TEXT, zf::user::MakeTextHandle("Gr\xF6\xDF" "e"));
    CloseClipboard();
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Gr\xC3\xB6\xC3\x9F" "e");
    SDL_free(text);

    // Another program takes the clipboard.
    std::unique_ptr<zf::sdl::X11Clipboard> other = zf::sdl::X11Clipboard::Open(server_->Display());
    ASSERT_NE(other, nullptr);
    zf::user::ClipboardOffer offer;
    offer.hasText = true;
    offer.text = "5 \xC2\xB5m";
    // In X the owner of a selection answers each request for it, so this object has to stay alive
    // until the text has been read below. The UTF-8 pair C2 B5 must come back as the single byte
    // B5.
    other->Offer(offer);
    EXPECT_EQ(zf::user::ClipboardTextNow(), std::optional<std::string>("5 \xB5m"));
}

TEST_F(SdlDesktopTest, TextAndPictureCopiedTogetherAreReadBackFromTheServer)
{
    HWND hwnd = CreateTop(100, 80, 300, 200);
    // A picture of 3 x 2 pixels: red, green, blue over black, white, grey.
    HBITMAP picture = CreateBitmap(3, 2, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    const COLORREF colours[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                    {RGB(0, 0, 0), RGB(255, 255, 255), RGB(128, 128, 128)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            SetPixel(dc, x, y, colours[y][x]);
    // The bitmap has to leave the device context before it is handed to the clipboard, which then
    // owns it; that is why it is not deleted here.
    SelectObject(dc, old);
    DeleteDC(dc);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, zf::user::MakeTextHandle("Abb. 1\r\n\r\n\r\nCaput [Kopf]"));
    SetClipboardData(CF_BITMAP, picture);
    CloseClipboard();

    const std::string display = server_->Display();
    // Built from the byte range and not from a C string, so zero bytes in the picture files
    // survive. A target without data gives "(none)", which fails the comparisons with a readable
    // message.
    auto read = [&](const char* target) {
        std::optional<std::vector<uint8_t>> bytes = zf::sdl::X11Clipboard::Read(display, target);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
    };
    const std::string targets = read("TARGETS");
    // The newline is part of the search, so a longer target name that merely begins this way does
    // not count.
    EXPECT_NE(targets.find("UTF8_STRING\n"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/png\n"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/bmp\n"), std::string::npos) << targets;
    EXPECT_EQ(read("UTF8_STRING"), "Abb. 1\r\n\r\n\r\nCaput [Kopf]");
    // The files are the picture's pixels.
    const std::string png = read("image/png");
    const std::vector<uint8_t> pngBytes(png.begin(), png.end());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, pngBytes.data(), pngBytes.size())) << "image/png is a PNG file";
    // The output format is chosen between the two read calls: three bytes per pixel without alpha,
    // so 3 x 2 pixels need 18 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 3u);
    ASSERT_EQ(image.height, 2u);
    // The first nine bytes are the top row. A picture stored upside down would begin with black,
    // white and grey.
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 9), (std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 9, rgb.end()), (std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 128, 128, 128}));
    const std::string bmp = read("image/bmp");
    // A BMP begins with a 14-byte file header and an information header of at least 40 bytes.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // And SDL, like any other program, reads the text the program serves.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Abb. 1\r\n\r\n\r\nCaput [Kopf]");
    SDL_free(text);
}

TEST_F(SdlDesktopTest, ThePointerIsWarpedAndConfined)
{
    // Covers every position used below, such as (400, 300), so the pointer stays over the
    // program's own window and its moves are reported to it.
    HWND hwnd = CreateTop(0, 0, 700, 550);
    ASSERT_TRUE(RunUntil([&] { return ServerShows(hwnd); }));
    auto pointerAt = [](int x, int y) {
        int px = -1, py = -1;
        SDL_GetGlobalMouseState(&px, &py);
        return px == x && py == y;
    };

    SetCursorPos(300, 200);
    EXPECT_TRUE(pointerAt(300, 200));

    RECT confinement{100, 100, 200, 180};
    ClipCursor(&confinement);
    // The edges are exclusive, so the area ends at (199, 179). The pointer was at (300, 200),
    // beyond both, and must be moved to that corner at once, without pumping.
    EXPECT_TRUE(pointerAt(199, 179));
    // The user pushes the pointer out: it comes back.
    SDL_WarpMouseGlobal(400, 300);
    // Needs pumping, because the program learns that the pointer has left only from the motion
    // event and then puts it back.
    ASSERT_TRUE(RunUntil([&] { return pointerAt(199, 179); })) << "the pointer left its confinement";
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (POINT{199, 179}));

    ClipCursor(nullptr);
    SDL_WarpMouseGlobal(400, 300);
    // Waits for the window manager's own idea of the position, since only that shows the move was
    // handled. The check after it then proves that the pointer was not pulled back.
    ASSERT_TRUE(RunUntil([&] {
        POINT now;
        GetCursorPos(&now);
        return now == POINT{400, 300};
    }));
    EXPECT_TRUE(pointerAt(400, 300));
}

TEST_F(SdlDesktopTest, TheCursorIsTheWindowManagersOrHidden)
{
    SDL_Cursor* systemDefault = SDL_GetDefaultCursor();
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    // SDL_QUERY only asks for the state and does not change it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    SDL_Cursor* cross = SDL_GetCursor();
    EXPECT_NE(cross, systemDefault);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_NE(SDL_GetCursor(), cross);
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    EXPECT_EQ(SDL_GetCursor(), cross); // made once, kept
    SetCursor(nullptr);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // Setting a cursor again must also undo the hiding, not only choose the shape.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(SdlDesktopTest, WaitingEndsWhenADescriptorIsReadyOrTheTimerIsDue)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    HWND hwnd = CreateTop(100, 80, 300, 200);
    // One round of pumping clears the messages left from creating the window, so the wait below
    // starts with little else to end it.
    RunUntil([] { return true; });

    std::vector<char> read;
    // The callback refers to local variables, so it must be removed before they go out of scope.
    // It posts a message because GetMessage returns only for messages, and being ready alone would
    // not end the loop.
    zf::user::AddPollSource(fds[0], [&] {
        char c = 0;
        if (::read(fds[0], &c, 1) == 1)
            read.push_back(c);
        PostMessage(hwnd, WM_USER, 0, 0);
    });
    // A fallback: if the descriptor does not end the wait, WM_TIMER does after ten seconds, and
    // the test fails instead of hanging.
    SetTimer(hwnd, 1, 10000, nullptr);
    // Writes after a delay of 30 ms so that the main thread is normally already waiting when the
    // byte arrives.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        char c = 'x';
        EXPECT_EQ(::write(fds[1], &c, 1), 1);
    });
    MSG m;
    do {
        ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
        DispatchMessage(&m);
    } while (m.message != WM_USER && m.message != WM_TIMER);
    writer.join();
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER)) << "the descriptor did not wake the wait";
    EXPECT_EQ(read, std::vector<char>{'x'});
    zf::user::RemovePollSource(fds[0]);
    KillTimer(hwnd, 1);

    // Nothing ready: the wait ends with the next timer.
    uint64_t start = kernel::Clock::Now();
    // The first timer has been stopped, so the WM_TIMER that ends this loop comes from this one.
    SetTimer(hwnd, 2, 40, nullptr);
    do {
        ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
        DispatchMessage(&m);
    } while (m.message != WM_TIMER);
    // Only the lower limit is checked, since a loaded machine may deliver the timer late by any
    // amount.
    EXPECT_GE(kernel::Clock::Now() - start, 40u);
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
