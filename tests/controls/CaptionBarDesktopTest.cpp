// The caption bar in a real desktop window, under a private X server: the
// title drags the window and the roll-up button changes its height, as the
// X server itself reports them.

#include "CaptionBarFixture.h"
#include "platform/backend/SdlXServer.h"

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlSelection.h"
#include "platform/user/Messaging.h"
#include "platform/user/Session.h"
#include "platform/user/WindowPos.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace zafirel::test {
namespace {

// Runs the tool window on the SDL backend against an Xvfb server of its own and judges the result
// by what a separate X client connection reports, not by what the program believes. SetUp starts
// the server, points the environment at it, installs the backend and connects the client; TearDown
// starts with the form and ends with the server. A test feeds in mouse input with Push and then
// calls RunUntil, which works the message loop until OnServer gives the expected geometry, since a
// change may reach the server some time after its event.
class CaptionBarDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip leaves SetUp here, but TearDown still runs, so it has to cope with members that
        // are still null.
        if (!zf::test::Xvfb::Installed())
            GTEST_SKIP() << "Xvfb is not installed: the desktop window is not tested";
        server = std::make_unique<zf::test::Xvfb>(800, 600);
        ASSERT_TRUE(server->Running()) << server->Problem();
        ::setenv("DISPLAY", server->Display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        // DISPLAY and SDL_VIDEODRIVER must be set by now, as SDL chooses its driver and display
        // when its video part starts.
        backend = zf::sdl::InstallSdlBackend();
        ASSERT_NE(backend, nullptr);
        x = std::make_unique<zf::test::XServerClient>(server->Display());
        ASSERT_TRUE(x->Connected()) << x->Problem();
    }
    void TearDown() override
    {
        // The form goes first, while the backend and the server that its desktop window lives on
        // are still there; the server goes last, after its client.
        form.reset();
        zf::user::ResetWindowManager();
        zf::user::SetBackend(nullptr);
        x.reset();
        server.reset();
    }
    static bool RunUntil(const std::function<bool()>& done)
    {
        // The condition is asked before the clock, so one met at the last moment still counts.
        // After ten seconds the answer is false, and the test fails instead of hanging.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            win::MSG m;
            while (win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE)) {
                win::TranslateMessage(&m);
                win::DispatchMessage(&m);
            }
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The window as the X server has it, in root coordinates.
    std::optional<win::RECT> OnServer()
    {
        SDL_Window* w = backend->DesktopWindowOf(form->Handle());
        return w ? x->WindowGeometry(zf::test::XWindowOf(w)) : std::nullopt;
    }
    void Push(uint32_t type, win::POINT screenPt)
    {
        // SDL gives mouse positions relative to the window, so the window's corner is taken off.
        // The three events of the drag are pushed before the message loop runs again, so they
        // share the corner (100, 80).
        win::RECT r;
        win::GetWindowRect(form->Handle(), &r);
        SDL_Event e{};
        e.type = type;
        uint32_t id = SDL_GetWindowID(backend->DesktopWindowOf(form->Handle()));
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = id;
            e.motion.x = screenPt.x - r.left;
            e.motion.y = screenPt.y - r.top;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = screenPt.x - r.left;
            e.button.y = screenPt.y - r.top;
        }
        SDL_PushEvent(&e);
    }

    std::unique_ptr<zf::test::Xvfb> server;
    zf::sdl::SdlBackend* backend = nullptr;
    std::unique_ptr<zf::test::XServerClient> x;
    std::unique_ptr<TToolWindow> form;
};

TEST_F(CaptionBarDesktopTest, TheTitleDragsTheDesktopWindowAndRollUpChangesItsHeight)
{
    form = std::make_unique<TToolWindow>();
    form->Show();
    ASSERT_TRUE(RunUntil([&] {
        std::optional<win::RECT> r = OnServer();
        return r && r->left == 100 && r->top == 80 && r->bottom - r->top == 120;
    })) << "the X server never showed the window at its place";

    // Press on the title, move 60 right and 40 down, release: the events go
    // in together, as the desktop would deliver a quick drag.
    win::RECT title = form->title->ScreenRect();
    win::POINT p{title.left + 10, title.top + 4};
    Push(SDL_MOUSEBUTTONDOWN, p);
    Push(SDL_MOUSEMOTION, {p.x + 60, p.y + 40});
    Push(SDL_MOUSEBUTTONUP, {p.x + 60, p.y + 40});
    ASSERT_TRUE(RunUntil([&] {
        std::optional<win::RECT> r = OnServer();
        return r && r->left == 160 && r->top == 120;
    })) << "the desktop window did not follow the drag";

    // Asked for after the drag, because the button has moved with the window.
    win::RECT button = form->rollup->ScreenRect();
    win::POINT b{button.left + 4, button.top + 4};
    Push(SDL_MOUSEBUTTONDOWN, b);
    Push(SDL_MOUSEBUTTONUP, b);
    // 16 is what remains without a client area: 1 for the frame, 14 for the bar and 1 for the
    // frame.
    ASSERT_TRUE(RunUntil([&] {
        std::optional<win::RECT> r = OnServer();
        return r && r->bottom - r->top == 16;
    })) << "the desktop window was not rolled up";
    EXPECT_TRUE(form->rollup->RolledUp());
    std::optional<win::RECT> rolled = OnServer();
    ASSERT_TRUE(rolled);
    EXPECT_EQ(rolled->left, 160);
    EXPECT_EQ(rolled->top, 120);
}

} // namespace
} // namespace zafirel::test
