#include "ControlTestSupport.h"

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Backend.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Screen.h"
#include "platform/user/Session.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/Screen.h"

namespace zf::test {

using namespace win;

THostWindow::THostWindow(vcl::TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(100, 100, 400, 300);
}

void THostWindow::CreateParams(vcl::TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    params.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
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
    zf::user::ResetWindowManager();
}

void ControlTest::Pump()
{
    MSG m;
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

void ControlTest::MoveTo(int x, int y)
{
    Post(zf::user::InputEvent::Kind::PointerMove, {x, y}, 0, 0, {});
    Pump();
}

void ControlTest::Press(int button)
{
    Post(zf::user::InputEvent::Kind::ButtonDown, Pointer(), button, 0, {});
    Pump();
}

void ControlTest::Release(int button)
{
    Post(zf::user::InputEvent::Kind::ButtonUp, Pointer(), button, 0, {});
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
    Post(zf::user::InputEvent::Kind::KeyDown, {}, 0, vk, text);
    Pump();
}

void ControlTest::KeyUp(UINT vk)
{
    Post(zf::user::InputEvent::Kind::KeyUp, {}, 0, vk, {});
    Pump();
}

void ControlTest::Key(UINT vk, const std::string& text)
{
    KeyDown(vk, text);
    KeyUp(vk);
}

void ControlTest::Wait(uint64_t ms)
{
    Pump();
    while (ms > 0) {
        uint64_t step = ms < 10 ? ms : 10;
        kernel::Clock::Advance(step);
        ms -= step;
        Pump();
    }
}

uint32_t ControlTest::ScreenPixel(int x, int y)
{
    zf::user::UpdateAllWindows();
    gdi::Bitmap screen = zf::user::ComposeScreen();
    return screen.Contains(x, y) ? gdi::ColorRefFromPixel(screen.At(x, y)) : 0xFFFFFFFFu;
}

} // namespace zf::test
