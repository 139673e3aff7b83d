// The key and button state a handler reads follows the input messages the
// program has retrieved, not the input still waiting in the queue; the
// asynchronous state follows the device.

#include "WindowTestSupport.h"

#include "platform/user/Backend.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

bool Down(SHORT state)
{
    return (state & 0x8000) != 0;
}

class InputStateTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        top_ = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        child_ = CreateChild(top_, WS_VISIBLE, 10, 10, 100, 50);
        SetFocus(child_);
        Pump();
        ClearLog();
    }
    // Inside the child's client area.
    static constexpr POINT kInChild{130, 150};

    HWND top_ = nullptr;
    HWND child_ = nullptr;
};

// What a handler may do before it reads the state: nothing, look at the
// queue, or take a message of another kind (as an edit eats a character).
enum class Look { Nothing, PeekWithoutRemoving, RemoveOtherKind };

void LookAtTheQueue(Look look)
{
    MSG m;
    if (look == Look::PeekWithoutRemoving)
        PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
    else if (look == Look::RemoveOtherKind)
        PeekMessage(&m, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE);
}

TEST_F(InputStateTest, AButtonReadsPressedOnItsPressWhenTheReleaseIsAlreadyQueued)
{
    struct Case {
        const char* what;
        int button;
        UINT downMessage;
        int vk;
        WPARAM flag;
        Look look;
    };
    const Case cases[] = {
        {"left", 0, WM_LBUTTONDOWN, VK_LBUTTON, MK_LBUTTON, Look::Nothing},
        {"left, queue peeked", 0, WM_LBUTTONDOWN, VK_LBUTTON, MK_LBUTTON, Look::PeekWithoutRemoving},
        {"left, a character taken", 0, WM_LBUTTONDOWN, VK_LBUTTON, MK_LBUTTON, Look::RemoveOtherKind},
        {"right, queue peeked", 1, WM_RBUTTONDOWN, VK_RBUTTON, MK_RBUTTON, Look::PeekWithoutRemoving},
        {"middle, queue peeked", 2, WM_MBUTTONDOWN, VK_MBUTTON, MK_MBUTTON, Look::PeekWithoutRemoving},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false, pressed = true, asyncPressed = true;
        WPARAM downFlags = 0, upFlags = ~WPARAM{0};
        On(child_, c.downMessage, [&](HWND, WPARAM flags, LPARAM) -> LRESULT {
            LookAtTheQueue(c.look);
            seen = true;
            pressed = Down(GetKeyState(c.vk));
            asyncPressed = Down(GetAsyncKeyState(c.vk));
            downFlags = flags;
            return 0;
        });
        On(child_, c.downMessage + 1, [&](HWND, WPARAM flags, LPARAM) -> LRESULT {
            upFlags = flags;
            return 0;
        });
        Advance(1000); // no double click with the case before
        MoveTo(kInChild.x, kInChild.y);
        Press(c.button);
        Release(c.button);
        Pump();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(pressed);
        EXPECT_FALSE(asyncPressed); // the device was released already
        EXPECT_EQ(downFlags & c.flag, c.flag);
        EXPECT_EQ(upFlags & c.flag, 0u);
        EXPECT_FALSE(Down(GetKeyState(c.vk)));
    }
}

TEST_F(InputStateTest, TakingTheReleaseFromTheQueueReleasesTheButton)
{
    bool pressedAfter = true;
    On(child_, WM_LBUTTONDOWN, [&](HWND, WPARAM, LPARAM) -> LRESULT {
        MSG m;
        while (PeekMessage(&m, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {
        }
        pressedAfter = Down(GetKeyState(VK_LBUTTON));
        return 0;
    });
    MoveTo(kInChild.x, kInChild.y);
    Press();
    Release();
    Pump();
    EXPECT_FALSE(pressedAfter);
}

TEST_F(InputStateTest, ModifiersReadOnAKeyAreThoseOfItsOwnMomentInTheQueue)
{
    SHORT shiftOnKey = 0, shiftOnRelease = -1;
    On(child_, WM_KEYDOWN, [&](HWND, WPARAM vk, LPARAM) -> LRESULT {
        if (vk == 'A') {
            MSG m; // past the letter's character, into the input behind it
            PeekMessage(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE);
            shiftOnKey = GetKeyState(VK_SHIFT);
        }
        return 0;
    });
    On(child_, WM_KEYUP, [&](HWND, WPARAM vk, LPARAM) -> LRESULT {
        if (vk == 'A')
            shiftOnRelease = GetKeyState(VK_SHIFT);
        return 0;
    });
    // Shift is let go before the letter.
    KeyDown(VK_SHIFT);
    KeyDown('A', "A");
    KeyUp(VK_SHIFT);
    KeyUp('A');
    Pump();
    EXPECT_TRUE(Down(shiftOnKey));
    EXPECT_FALSE(Down(shiftOnRelease));
    EXPECT_FALSE(Down(GetKeyState(VK_SHIFT)));
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, 1); // toggled once
}

TEST_F(InputStateTest, InputThatMakesNoMessageStillMovesTheState)
{
    // A press on the bare desktop reaches no window.
    MoveTo(5, 5);
    Press();
    Pump();
    EXPECT_TRUE(Down(GetKeyState(VK_LBUTTON)));
    Release();
    Pump();
    EXPECT_FALSE(Down(GetKeyState(VK_LBUTTON)));
}

} // namespace
} // namespace zf::test
