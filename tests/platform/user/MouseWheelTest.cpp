// The mouse wheel: WM_MOUSEWHEEL for the focus window with the signed
// delta, the MK_ flags and the screen point; handed to the parent when a
// window leaves it to DefWindowProc.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/Backend.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Checks which window a wheel turn reaches and what its message carries. The fixture keeps the
// focus in `list_` while the pointer stands over `other_`, so routing by focus and routing by
// position would pick different windows. A test posts raw input with Wheel, lets Pump turn it into
// messages and then reads the log; ClearLog keeps the set-up traffic out of the counts.
class MouseWheelTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        top_ = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        list_ = CreateChild(top_, WS_VISIBLE, 10, 10, 100, 50);
        other_ = CreateChild(top_, WS_VISIBLE, 10, 100, 100, 50);
        SetFocus(list_);
        Pump();
        ClearLog();
    }
    // The event carries just the point and the delta, so the MK_ flags a test expects have to come
    // from the state that KeyDown and Press left behind.
    static void Wheel(int x, int y, int delta)
    {
        zf::user::InputEvent e;
        e.kind = zf::user::InputEvent::Kind::Wheel;
        e.pt = {x, y};
        e.wheelDelta = delta;
        zf::user::PostInput(e);
    }
    // Over `other_`, not over the focus window.
    static constexpr POINT kOverOther{130, 240};

    HWND top_ = nullptr;
    HWND list_ = nullptr;
    HWND other_ = nullptr;
};

TEST_F(MouseWheelTest, TheFocusWindowGetsTheDeltaTheFlagsAndTheScreenPoint)
{
    struct Case {
        const char* what;
        int delta;
        bool shift;
        bool button;
        int wantDelta;
        WPARAM wantFlags;
    };
    // The last row turns 400 * 120 = 48000, too much for the signed high word of wParam. It has to
    // stop at 32767; plain truncation would give 48000 - 65536 = -17536, a turn the other way.
    const Case cases[] = {
        {"a notch away", WHEEL_DELTA, false, false, 120, 0},
        {"two notches towards the user", -2 * WHEEL_DELTA, false, false, -240, 0},
        {"with Shift", WHEEL_DELTA, true, false, 120, MK_SHIFT},
        {"with the left button held", -WHEEL_DELTA, false, true, -120, MK_LBUTTON},
        {"more than a word holds", 400 * WHEEL_DELTA, false, false, 32767, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(kOverOther.x, kOverOther.y);
        if (c.shift)
            KeyDown(VK_SHIFT);
        if (c.button)
            Press();
        // The press must be handled before the SetFocus below, or its own focus change would come
        // later and win.
        Pump();
        if (c.button) // the press took the focus; give it back
            SetFocus(list_);
        ClearLog();
        Wheel(kOverOther.x, kOverOther.y, c.delta);
        Pump();
        std::vector<LoggedMessage> got = Logged(list_, WM_MOUSEWHEEL);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(got[0].wParam), c.wantDelta);
        EXPECT_EQ(LOWORD(got[0].wParam), c.wantFlags);
        EXPECT_EQ(GET_X_LPARAM(got[0].lParam), kOverOther.x);
        EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), kOverOther.y);
        EXPECT_TRUE(Logged(other_, WM_MOUSEWHEEL).empty());
        // Key and button state outlasts a pass of the loop; left down, it would add its flag to
        // the next row.
        if (c.shift)
            KeyUp(VK_SHIFT);
        if (c.button)
            Release();
        Pump();
    }
}

TEST_F(MouseWheelTest, UnhandledItGoesUpToTheParent)
{
    Wheel(kOverOther.x, kOverOther.y, -WHEEL_DELTA);
    Pump();
    // `list_` has no handler yet, so the default handling passes the message up with its delta
    // unchanged.
    ASSERT_EQ(Logged(top_, WM_MOUSEWHEEL).size(), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Logged(top_, WM_MOUSEWHEEL)[0].wParam), -WHEEL_DELTA);

    // A window that handles it keeps it.
    ClearLog();
    On(list_, WM_MOUSEWHEEL, [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; });
    Wheel(kOverOther.x, kOverOther.y, WHEEL_DELTA);
    Pump();
    EXPECT_EQ(Logged(list_, WM_MOUSEWHEEL).size(), 1u);
    EXPECT_TRUE(Logged(top_, WM_MOUSEWHEEL).empty());
}

TEST_F(MouseWheelTest, WithoutAFocusTheActiveWindowGetsIt)
{
    // Taking the focus away leaves `top_` active, and that is where the wheel must now go.
    SetFocus(nullptr);
    Pump();
    ClearLog();
    Wheel(kOverOther.x, kOverOther.y, WHEEL_DELTA);
    Pump();
    EXPECT_EQ(Logged(top_, WM_MOUSEWHEEL).size(), 1u);
    EXPECT_TRUE(Logged(list_, WM_MOUSEWHEEL).empty());
}

} // namespace
} // namespace zf::test
