// A scripted headless session against a small test window: clicks (on the
// screen and by control name), typing, a wait with a timer on the virtual
// clock, and the shot, dump and clip it writes, checked pixel by pixel.

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Cursors.h"
#include "platform/user/Inspection.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/WindowProc.h"
#include "platform/user/Painting.h"
#include "platform/user/Session.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace zf::headless {
namespace {

using namespace win;

// What the test window saw.
struct Seen {
    // One byte per character in the program's code page, not UTF-8, so size() is the number of
    // characters and the width of the red bar.
    std::string typed;
    // Client coordinates. WM_PAINT draws from this list, so a subclass that adds a point here and
    // invalidates also gets its square.
    std::vector<POINT> clicks;
    int ticks = 0;
    std::vector<int> wheel;         // the deltas
    std::vector<POINT> wheelPoints; // on the screen
};
// Global because the window procedure is a plain function with no object of its own. SetUp clears
// it, but within one test it keeps growing, even across a second Install.
Seen g_seen;

// A white client area with a 6 x 6 black square at every click and a red
// bar, one pixel wide per typed character, along the top.
LRESULT TestProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        // Runs on the virtual clock, so it ticks when a script waits: "wait 2500" gives ticks at
        // 1000 and 2000.
        SetTimer(h, 1, 1000, nullptr);
        return 0;
    case WM_TIMER:
        ++g_seen.ticks;
        return 0;
    case WM_LBUTTONDOWN:
        g_seen.clicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // The handlers record and invalidate; drawing is left to WM_PAINT, so a repaint for
        // whatever reason shows every click and character so far.
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_MOUSEWHEEL:
        g_seen.wheel.push_back(GET_WHEEL_DELTA_WPARAM(wParam));
        g_seen.wheelPoints.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CHAR:
        g_seen.typed += static_cast<char>(wParam);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region. Without it WM_PAINT would keep coming back
        // and the loops would not see an empty queue.
        HDC dc = BeginPaint(h, &ps);
        for (POINT p : g_seen.clicks) {
            // FillRect leaves out the right and bottom edge, so a click at 10 blackens 7 to 12.
            RECT r{p.x - 3, p.y - 3, p.x + 3, p.y + 3};
            FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT bar{0, 0, static_cast<int>(g_seen.typed.size()), 2};
        FillRect(dc, &bar, red);
        DeleteObject(red);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

class HeadlessSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A directory per test keeps outputs apart, and emptying it first means that a dump or
        // picture read later was written by this run.
        out_ = std::filesystem::path(ZF_BUILD_DIR) / "headless-test-out" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(out_);
        std::filesystem::create_directories(out_);
        user::ResetWindowManager();
        g_seen = {};
        WNDCLASS wc;
        wc.lpfnWndProc = WindowProcFromFunction(&TestProc);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // Win32 takes a system colour index plus one as a brush, so that index 0 is not mistaken
        // for no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszClassName = "ZfHeadlessTest";
        RegisterClass(&wc);
    }
    void TearDown() override { user::ResetWindowManager(); }

    HeadlessBackend& Install(const std::string& script)
    {
        HeadlessOptions o;
        o.width = 640;
        o.height = 480;
        o.script = ParseScript(script);
        return InstallHeadlessBackend(std::move(o));
    }
    HWND CreateTestWindow()
    {
        // Many numbers below follow from this place and size: the window spans (20, 10) to (320,
        // 210), and behind frame and caption the client area spans (24, 33) to (316, 206).
        HWND w = CreateWindowEx(0, "ZfHeadlessTest", "Test window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 10, 300, 200,
                                nullptr, nullptr, nullptr, nullptr);
        // The label has no window of its own; this callback makes it known by name. Its rectangle
        // is in client coordinates, and a script point such as "laHello 5 5" counts from its top
        // left corner.
        user::SetWindowInspection(w, {"TForm", "fmTest", [] {
                                           return std::vector<user::WindowlessControl>{
                                               {"TLabel", "laHello", "Hello", RECT{100, 50, 160, 70}, true, true}};
                                       }});
        return w;
    }
    // Plays the whole script without ever blocking.
    static void Play(HeadlessBackend& backend)
    {
        MSG m;
        for (int guard = 0; guard < 100000; ++guard) {
            // Finished is asked only on an empty queue, so what the last command set off is still
            // dispatched before the return.
            if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            } else if (backend.Player()->Finished()) {
                return;
            }
        }
        FAIL() << "the script did not finish";
    }
    std::string Path(const char* name) const { return (out_ / name).string(); }
    // Puts `extra` in front of the test window's procedure; what it leaves
    // (returns nullopt for) goes on to the test procedure.
    static void Subclass(HWND w, std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> extra)
    {
        // The window exists by now, so WM_CREATE has gone to TestProc and its timer is running.
        // The procedure holds a copy of `extra`, but whatever that captured by reference must
        // outlive the last message dispatched.
        SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(MakeWindowProc(
                                          [extra](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                                              // 0 is a genuine answer to many messages, so "not
                                              // handled" needs the empty optional.
                                              if (std::optional<LRESULT> r = extra(h, msg, wp, lp))
                                                  return *r;
                                              return TestProc(h, msg, wp, lp);
                                          })));
    }
    // A modal loop that only ever peeks, for as long as `goOn` says,
    // taking the messages `filterMin`..`filterMax` (all with 0, 0).
    static void PeekingLoop(const std::function<bool()>& goOn, UINT filterMin = 0, UINT filterMax = 0)
    {
        MSG m;
        // goOn is asked before each peek, so a counter such as ++looks <= 5 allows five peeks.
        // Messages outside the filter stay in the queue.
        for (int guard = 0; guard < 100000 && goOn(); ++guard) {
            if (PeekMessage(&m, nullptr, filterMin, filterMax, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    }

    std::filesystem::path out_;
};

// The pixels of a PNG file as 0x00RRGGBB.
gdi::Bitmap ReadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Must be set between the two read calls: PNG_IMAGE_SIZE and the byte order depend on it. BGRA
    // puts blue first, hence red from p[2]; alpha is dropped.
    image.format = PNG_FORMAT_BGRA;
    gdi::Bitmap b(static_cast<int>(image.width), static_cast<int>(image.height));
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
        return {};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const uint8_t* p = &bytes[(static_cast<size_t>(y) * b.Width() + x) * 4];
            b.Set(x, y, gdi::MakePixel(p[2], p[1], p[0]));
        }
    return b;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that could not be opened gives an empty text, so a search in it fails the test.
    s << in.rdbuf();
    return s.str();
}

TEST_F(HeadlessSessionTest, ClicksTypesWaitsAndShootsTheWindow)
{
    // The client area starts at (24, 33): frame 4, caption 19.
    std::string script = "click 34 43\n"
                         "click laHello 5 5\n"
                         "type Grüß\n"
                         "wait 2500\n"
                         "idle\n"
                         "shot " + Path("screen.png") + "\n"
                         "shot " + Path("window.png") + " Test win\n"
                         "dump " + Path("dump.json") + "\n";
    HeadlessBackend& backend = Install(script);
    uint64_t start = kernel::Clock::Now();
    CreateTestWindow();
    Play(backend);

    ASSERT_EQ(g_seen.clicks.size(), 2u);
    // Screen (34, 43) less the client origin (24, 33).
    EXPECT_EQ(g_seen.clicks[0].x, 10);
    EXPECT_EQ(g_seen.clicks[0].y, 10);
    // The label starts at (100, 50), and the script's 5 5 is added.
    EXPECT_EQ(g_seen.clicks[1].x, 105);
    EXPECT_EQ(g_seen.clicks[1].y, 55);
    // The UTF-8 script reaches the window as single bytes: 0xFC is ü and 0xDF is ß.
    EXPECT_EQ(g_seen.typed, "Gr\xFC\xDF");
    EXPECT_EQ(g_seen.ticks, 2);
    // The start was taken before the window and its timer existed; a difference of exactly 2500
    // shows that clicks, typing and shots take no virtual time.
    EXPECT_EQ(kernel::Clock::Now() - start, 2500u);
    EXPECT_EQ(backend.ErrorCount(), 0);

    gdi::Bitmap screen = ReadPng(Path("screen.png"));
    ASSERT_EQ(screen.Width(), 640);
    ASSERT_EQ(screen.Height(), 480);
    struct Probe {
        int x, y;
        gdi::Pixel p;
    };
    // The first square covers screen x 31 to 36 and y 40 to 45, so (37, 46) is the first point
    // beyond its corner. The named click lands at 24 + 105 and 33 + 55. Four typed characters fill
    // x 24 to 27, which leaves 28 white.
    const Probe probes[] = {
        {5, 5, 0x008080},     // the desktop
        {100, 20, 0x000080},  // the active caption
        {34, 43, 0x000000},   // the first click's square
        {37, 46, 0xFFFFFF},   // just past it
        {129, 88, 0x000000},  // the square of the click by name
        {24, 33, 0xFF0000},   // the typed-text bar: four characters
        {27, 34, 0xFF0000},
        {28, 33, 0xFFFFFF},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(screen.At(p.x, p.y), p.p) << p.x << "," << p.y;

    gdi::Bitmap window = ReadPng(Path("window.png"));
    ASSERT_EQ(window.Width(), 300);
    ASSERT_EQ(window.Height(), 200);
    // A shot of one window has its origin at the window's corner: 34 - 20 = 14 and 43 - 10 = 33.
    EXPECT_EQ(window.At(14, 33), 0x000000u);
    EXPECT_EQ(window.At(0, 0), 0xC0C0C0u);

    std::string dump = ReadFile(Path("dump.json"));
    EXPECT_NE(dump.find("\"class\": \"TForm\", \"name\": \"fmTest\", \"caption\": \"Test window\", \"rect\": [20, 10, 320, 210], "
                        "\"client\": [24, 33, 316, 206], \"visible\": true, \"enabled\": true, \"focused\": true"),
              std::string::npos)
        << dump;
    // Windowless controls are listed with handle 0 and in screen coordinates: 24 + 100 = 124, 33 +
    // 50 = 83.
    EXPECT_NE(dump.find("{\"handle\": 0, \"class\": \"TLabel\", \"name\": \"laHello\", \"caption\": \"Hello\", "
                        "\"rect\": [124, 83, 184, 103]"),
              std::string::npos)
        << dump;
}

// A loop like the class library's: idle handlers when the queue is empty
// (the window's title counts the clicks), then a wait.
void RunWithIdleHandler(HeadlessBackend& backend, HWND w)
{
    MSG m;
    for (int guard = 0; guard < 10000; ++guard) {
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        // The title is set here, after the queue has run empty, so a dump taken too early shows an
        // older one.
        std::string title = "clicks " + std::to_string(g_seen.clicks.size());
        SetWindowText(w, title.c_str());
        if (backend.Player()->Finished())
            break;
        WaitMessage();
    }
}

TEST_F(HeadlessSessionTest, IdleWaitsForTheIdleHandlers)
{
    // The dump must see what the idle handler did.
    HeadlessBackend& backend = Install("click 34 43\n"
                                       "idle\n"
                                       "dump " + Path("dump.json") + "\n"
                                       "move 0 0\n");
    HWND w = CreateTestWindow();
    RunWithIdleHandler(backend, w);
    EXPECT_NE(ReadFile(Path("dump.json")).find("\"caption\": \"clicks 1\""), std::string::npos);

    // Nor does a poll inside the last handler, with nothing left to do, skip them.
    Subclass(w, [](HWND h, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // The release handler polls for a character that is not there. That empty peek comes
        // before the loop's idle work, so it must not let the dump through. Nothing is invalidated
        // here, so no paint is left behind the release.
        MSG m;
        if (msg == WM_LBUTTONDOWN)
            g_seen.clicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        else if (msg == WM_LBUTTONUP)
            PeekMessage(&m, h, WM_CHAR, WM_CHAR, PM_REMOVE);
        else
            return std::nullopt;
        return 0;
    });
    // The window and g_seen carry over, so this click is the second.
    HeadlessBackend& again = Install("click 34 43\n"
                                     "idle\n"
                                     "dump " + Path("dump2.json") + "\n"
                                     "move 0 0\n");
    RunWithIdleHandler(again, w);
    EXPECT_NE(ReadFile(Path("dump2.json")).find("\"caption\": \"clicks 2\""), std::string::npos);
}

TEST_F(HeadlessSessionTest, APeekingModalLoopLetsTheScriptGoOnOnceItWaitsForInput)
{
    // A drag with the right button, in a loop that never blocks: the
    // script's moves, shot, wait and release all reach it.
    HeadlessBackend& backend = Install("move 34 43\n"
                                       "down right\n"
                                       "move 60 70\n"
                                       "idle\n"
                                       "shot " + Path("drag.png") + "\n"
                                       "wait 2000\n"
                                       "up right\n"
                                       "idle\n");
    HWND w = CreateTestWindow();
    int ticksInLoop = 0;
    bool loopEndedByRelease = false;
    Subclass(w, [&](HWND h, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        switch (msg) {
        case WM_RBUTTONDOWN:
            SetCapture(h);
            // Holds the whole drag inside the press handler: moves, ticks, paints and the release
            // are dispatched from in here, re-entering this procedure.
            PeekingLoop([h] { return GetCapture() == h; });
            // False if the loop ran into its bound with the capture still held.
            loopEndedByRelease = GetCapture() != h;
            return 0;
        case WM_MOUSEMOVE:
            // The move before the press is not recorded, since nothing holds the capture yet.
            if (GetCapture() == h) {
                g_seen.clicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case WM_TIMER:
            // Adds 1 for a tick inside the drag, then passes the message on so that TestProc
            // counts it too.
            ticksInLoop += GetCapture() == h;
            return std::nullopt;
        case WM_RBUTTONUP:
            ReleaseCapture();
            return 0;
        default:
            return std::nullopt;
        }
    });
    Play(backend);
    EXPECT_TRUE(loopEndedByRelease);
    EXPECT_EQ(ticksInLoop, 2);
    EXPECT_EQ(backend.ErrorCount(), 0);
    // The move was taken and painted before the shot.
    gdi::Bitmap shot = ReadPng(Path("drag.png"));
    ASSERT_EQ(shot.Width(), 640);
    // Client point (36, 37) plus the origin (24, 33): the centre of the square drawn for the move.
    EXPECT_EQ(shot.At(60, 70), 0x000000u);
}

TEST_F(HeadlessSessionTest, APollFromInsideAHandlerIsNotIdleness)
{
    // The press looks a few times for a drag of its own while the release
    // still waits: the dump must come after the press and the release.
    HeadlessBackend& backend = Install("click 34 43\n"
                                       "idle\n"
                                       "dump " + Path("dump.json") + "\n");
    HWND w = CreateTestWindow();
    Subclass(w, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_LBUTTONDOWN) {
            int looks = 0;
            // Five peeks for moves alone come back empty although the release is queued. Taken for
            // idleness, they would let the dump see a title from before the release.
            PeekingLoop([&looks] { return ++looks <= 5; }, WM_MOUSEMOVE, WM_MOUSEMOVE);
            SetWindowText(h, "pressed");
            return 0;
        }
        if (msg == WM_LBUTTONUP) {
            SetWindowText(h, "released");
            return 0;
        }
        return std::nullopt;
    });
    Play(backend);
    EXPECT_NE(ReadFile(Path("dump.json")).find("\"caption\": \"released\""), std::string::npos);
}

TEST_F(HeadlessSessionTest, SettleWaitsForAPollingJobToEnd)
{
    // A job that polls between its steps, as printing does: idle lets the
    // script look in the middle of it, settle only once it is over.
    HeadlessBackend& backend = Install("click 34 43\n"
                                       "idle\n"
                                       "dump " + Path("during.json") + "\n"
                                       "settle\n"
                                       "dump " + Path("after.json") + "\n");
    HWND w = CreateTestWindow();
    Subclass(w, [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_LBUTTONUP)
            return std::nullopt;
        // The two titles bracket the job: idle lets the first dump in between them, while settle
        // holds the second back until the 50 peeks are over.
        SetWindowText(h, "printing");
        int steps = 0;
        PeekingLoop([&steps] { return ++steps <= 50; });
        SetWindowText(h, "printed");
        return 0;
    });
    // The main loop waits for input when it has nothing to do.
    MSG m;
    for (int guard = 0; guard < 100000 && !backend.Player()->Finished(); ++guard) {
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        } else {
            WaitMessage();
        }
    }
    EXPECT_NE(ReadFile(Path("during.json")).find("\"caption\": \"printing\""), std::string::npos);
    EXPECT_NE(ReadFile(Path("after.json")).find("\"caption\": \"printed\""), std::string::npos);
}

TEST_F(HeadlessSessionTest, APeekingLoopThatLeavesWorkAloneStillWaitsForInput)
{
    // The loop takes mouse messages only; the paint it left waits for ever.
    HeadlessBackend& backend = Install("move 34 43\n"
                                       "down right\n"
                                       "idle\n"
                                       "up right\n"
                                       "idle\n");
    HWND w = CreateTestWindow();
    bool loopEndedByRelease = false;
    Subclass(w, [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_RBUTTONDOWN) {
            SetCapture(h);
            // Leaves a paint pending that the mouse filter keeps out of this loop. If idle
            // insisted on an empty queue, the release would not be played and the capture not
            // given up.
            InvalidateRect(h, nullptr, TRUE);
            PeekingLoop([h] { return GetCapture() == h; }, WM_MOUSEFIRST, WM_MOUSELAST);
            loopEndedByRelease = GetCapture() != h;
            return 0;
        }
        if (msg == WM_RBUTTONUP) {
            ReleaseCapture();
            return 0;
        }
        return std::nullopt;
    });
    Play(backend);
    EXPECT_TRUE(loopEndedByRelease);
}

TEST_F(HeadlessSessionTest, TheWheelTurnsForTheFocusWindowAtThePointer)
{
    HeadlessBackend& backend = Install("wheel 200 150 -2\n"
                                       "wheel laHello 5 5 1\n"
                                       "idle\n");
    CreateTestWindow();
    Play(backend);
    EXPECT_EQ(g_seen.wheel, (std::vector<int>{-240, 120}));
    ASSERT_EQ(g_seen.wheelPoints.size(), 2u);
    EXPECT_EQ(g_seen.wheelPoints[0].x, 200);
    EXPECT_EQ(g_seen.wheelPoints[0].y, 150);
    EXPECT_EQ(g_seen.wheelPoints[1].x, 129); // the label at (100, 50) of the client area at (24, 33)
    EXPECT_EQ(g_seen.wheelPoints[1].y, 88);
    POINT pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, 129);
}

TEST_F(HeadlessSessionTest, ClipWritesTheTextAndThePicture)
{
    HeadlessBackend& backend = Install("clip " + Path("clip") + "\n");
    OpenClipboard(nullptr);
    EmptyClipboard();
    // The literal is split because "\xDFe" would be read as one hexadecimal escape. The clipboard
    // gets code page bytes, and the file is expected in UTF-8.
    SetClipboardData(CF_TEXT, user::MakeTextHandle("Gr\xFC\xDF" "e"));
    HBITMAP picture = CreateBitmap(3, 2, 1, 32, nullptr);
    // From here the clipboard owns the bitmap, so it is not deleted in this test.
    SetClipboardData(CF_BITMAP, picture);
    CloseClipboard();
    Play(backend);
    EXPECT_EQ(ReadFile(Path("clip.txt")), "Grüße");
    gdi::Bitmap png = ReadPng(Path("clip.png"));
    EXPECT_EQ(png.Width(), 3);
    EXPECT_EQ(png.Height(), 2);
}

TEST_F(HeadlessSessionTest, ScriptErrorsAreReportedWithLineNumbersAndFailTheRun)
{
    // The first two lines fail in the parser, the next two when played, because control and window
    // names can be looked up only in a running session. A failed line does not stop the ones after
    // it: all four are reported.
    std::string script = "frobnicate\n"
                         "click 10\n"
                         "click nosuchcontrol 1 1\n"
                         "shot " + Path("x.png") + " No such window\n"
                         "quit\n";
    // Runs in a child process. Code 1 must come from the run itself, as the loop below would end
    // with 0.
    EXPECT_EXIT(
        {
            Install(script);
            CreateTestWindow();
            MSG m;
            while (GetMessage(&m, nullptr, 0, 0)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "script:1: unknown command \"frobnicate\"\nscript:2: bad point\nscript:3: unknown control name "
        "\"nosuchcontrol\"\nscript:4: no window titled \"No such window\"");
}

TEST_F(HeadlessSessionTest, QuitClosesTheMainWindowLikeItsCloseBox)
{
    HeadlessBackend& backend = Install("idle\nquit\n");
    HWND w = CreateTestWindow();
    MSG m;
    int guard = 0;
    // The quit command takes the window down the normal path: WM_CLOSE, destruction, then the
    // WM_QUIT that TestProc posts, on which GetMessage returns 0.
    while (GetMessage(&m, nullptr, 0, 0) && ++guard < 10000) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    EXPECT_FALSE(IsWindow(w));
    EXPECT_TRUE(backend.Player()->EndedWithQuit());
}

TEST_F(HeadlessSessionTest, AProgramThatIgnoresQuitIsEndedAfterTheLastCommand)
{
    EXPECT_EXIT(
        {
            Install("quit\n");
            HWND w = CreateTestWindow();
            auto refuseClose = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                // Answering WM_CLOSE with 0 keeps DefWindowProc from destroying the window, and
                // the loop below has no exit of its own. The process must therefore be ended by
                // the backend, with 0 because the script had no errors.
                return msg == WM_CLOSE ? 0 : DefWindowProc(h, msg, wp, lp);
            };
            SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(MakeWindowProc(refuseClose)));
            MSG m;
            for (;;) { // takes no notice of WM_QUIT either
                GetMessage(&m, nullptr, 0, 0);
                DispatchMessage(&m);
            }
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zf::headless
