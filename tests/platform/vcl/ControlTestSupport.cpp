/*
 * Lets tests drive controls as a user would. Input is posted as backend events, Pump dispatches it
 * through the message queue, and the virtual clock moves only when a test or StepBackend advances
 * it. Where the program runs its own loop, StepBackend::Wait plays the queued steps instead of
 * waiting. The installed backend is owned by the user layer, and steps_ merely points to it until
 * TearDown.
 */
#include "ControlTestSupport.h"

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Backend.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Screen.h"
#include "platform/user/Session.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"

#include "platform/user/Messages.h"

namespace zf::test {

using namespace win;

THostWindow::THostWindow(vcl::TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(100, 100, 400, 300);
}

void THostWindow::CreateParams(vcl::TCreateParams& params)
{
    // The base fills in the parameters first, and the style and parent are then replaced. A null
    // parent makes the window top-level.
    TCustomControl::CreateParams(params);
    // Clips its children as the forms it stands in for do.
    params.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN;
    params.WndParent = nullptr;
}

void ControlTest::SetUp()
{
    kernel::Clock::UseVirtual(1000);
    zf::user::ResetWindowManager();
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void ControlTest::TearDown()
{
    vcl::Screen()->SetCursor(vcl::crDefault);
    vcl::Application()->CancelHint();
    zf::user::ResetWindowManager();
    if (steps_) {
        // The steps must be read before SetBackend drops the backend that steps_ points to.
        EXPECT_TRUE(steps_->steps.empty()) << steps_->steps.size() << " steps were not played";
        zf::user::SetBackend(nullptr);
        steps_ = nullptr;
    }
}

void StepBackend::Wait(const zf::user::WaitRequest& request)
{
    // A wait that may not block is a mere poll and uses up no step.
    if (!request.mayBlock)
        return;
    if (!steps.empty()) {
        idleWaits_ = 0;
        // The step leaves the queue before it runs, since it may open a modal loop that comes back
        // into Wait and must find the next one.
        std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        step();
        return;
    }
    // UINT64_MAX means that no timer is set. With a limit of 2000, the first 1999 waits in a row
    // without a step move the clock and the next one fails; playing a step starts the count again.
    if (request.deadline != UINT64_MAX && ++idleWaits_ < idleWaitLimit) {
        uint64_t now = kernel::Clock::Now();
        // A deadline already past must not be subtracted, as the unsigned difference would wrap to
        // a huge advance.
        if (request.deadline > now)
            kernel::Clock::Advance(request.deadline - now);
        return;
    }
    // Records the failure and goes on, so the loops below can still be ended.
    ADD_FAILURE() << "the program waits for input and no step is left";
    bool modal = false;
    for (int i = 0; i < vcl::Screen()->FormCount(); ++i) {
        vcl::TForm* form = vcl::Screen()->Forms(i);
        if (form->Modal()) {
            form->SetModalResult(vcl::mrCancel);
            modal = true;
        }
    }
    // With no modal form open, the waiting loop is taken to be the application's own.
    if (!modal)
        vcl::Application()->Terminate();
    // An empty message gives the loop something to fetch, so that it comes round and sees that it
    // should end.
    win::PostMessage(nullptr, win::WM_NULL, 0, 0);
}

StepBackend& ControlTest::Steps()
{
    if (!steps_) {
        // The plain pointer is taken before the move, which empties the unique_ptr.
        auto backend = std::make_unique<StepBackend>();
        steps_ = backend.get();
        zf::user::SetBackend(std::move(backend));
    }
    return *steps_;
}

void ControlTest::Pump()
{
    MSG m;
    // The bound ends the loop even if a handler keeps posting new messages.
    for (int guard = 0; guard < 10000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

namespace {

void Post(zf::user::InputEvent::Kind kind, POINT pt, int button, UINT vk, const std::string& text)
{
    zf::user::InputEvent e;
    e.kind = kind;
    e.pt = pt;
    e.button = button;
    e.vk = vk;
    // Set for an empty text too, so the event says that nothing is typed.
    e.hasText = true;
    e.text = text;
    zf::user::PostInput(e);
}

POINT Pointer()
{
    POINT p;
    GetCursorPos(&p);
    return p;
}

} // namespace

void ControlTest::PostMove(int x, int y)
{
    Post(zf::user::InputEvent::Kind::PointerMove, {x, y}, 0, 0, {});
}

void ControlTest::PostButton(bool down, int button)
{
    Post(down ? zf::user::InputEvent::Kind::ButtonDown : zf::user::InputEvent::Kind::ButtonUp, Pointer(), button, 0, {});
}

void ControlTest::PostClick(int x, int y, int button)
{
    PostMove(x, y);
    PostButton(true, button);
    PostButton(false, button);
}

void ControlTest::PostKey(UINT vk, const std::string& text, bool down, bool up)
{
    if (down)
        Post(zf::user::InputEvent::Kind::KeyDown, {}, 0, vk, text);
    if (up)
        Post(zf::user::InputEvent::Kind::KeyUp, {}, 0, vk, {});
}

void ControlTest::MoveTo(int x, int y)
{
    PostMove(x, y);
    Pump();
}

void ControlTest::Press(int button)
{
    PostButton(true, button);
    Pump();
}

void ControlTest::Release(int button)
{
    PostButton(false, button);
    Pump();
}

void ControlTest::ClickAt(int x, int y, int button)
{
    MoveTo(x, y);
    Press(button);
    Release(button);
}

void ControlTest::KeyDown(UINT vk, const std::string& text)
{
    PostKey(vk, text, true, false);
    Pump();
}

void ControlTest::KeyUp(UINT vk)
{
    PostKey(vk, {}, false, true);
    Pump();
}

void ControlTest::Key(UINT vk, const std::string& text)
{
    KeyDown(vk, text);
    KeyUp(vk);
}

void ControlTest::Wait(uint64_t ms)
{
    // What is already queued is handled at the present time before the clock moves.
    Pump();
    while (ms > 0) {
        // 25 ms goes as 10, 10 and 5, so timers due in between run close to their time.
        uint64_t step = ms < 10 ? ms : 10;
        kernel::Clock::Advance(step);
        ms -= step;
        Pump();
    }
}

uint32_t ControlTest::ScreenPixel(int x, int y)
{
    // Outstanding painting is done first, or the composed screen would show old contents.
    zf::user::UpdateAllWindows();
    gdi::Bitmap screen = zf::user::ComposeScreen();
    return screen.Contains(x, y) ? gdi::ColorRefFromPixel(screen.At(x, y)) : 0xFFFFFFFFu;
}

} // namespace zf::test
