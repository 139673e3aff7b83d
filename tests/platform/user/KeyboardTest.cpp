// Keys go to the focus window; Alt turns them into system keys; the
// characters come from TranslateMessage; Alt+F4 closes the window.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/Backend.h"
#include "platform/user/Keyboard.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Feeds key input to a child window that has the focus and compares the messages it logs, in
// order, with the expected list. Input is queued first and becomes messages in Pump, so a handler
// can run while later keys still wait. SetUp clears the log after focusing the child, which leaves
// creation and focus messages out of the results. The last tests cover Alt+F4 and the way focus
// moves between children and between top-level windows.
class KeyboardTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        top_ = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
        edit_ = CreateChild(top_, WS_VISIBLE, 10, 10, 100, 20);
        SetFocus(edit_);
        Pump();
        ClearLog();
    }
    // (message, wParam) of the key messages the edit got.
    std::vector<std::pair<std::string, WPARAM>> Keys() const
    {
        std::vector<std::pair<std::string, WPARAM>> out;
        for (const auto& m : log_) {
            // The range from WM_KEYFIRST to WM_KEYLAST takes in the character and system key
            // messages too, so one list shows how presses, characters and releases interleave.
            if (m.hwnd == edit_ && m.msg >= WM_KEYFIRST && m.msg <= WM_KEYLAST)
                out.push_back({MessageName(m.msg), m.wParam});
        }
        return out;
    }
    HWND top_ = nullptr;
    HWND edit_ = nullptr;
};

using KeyList = std::vector<std::pair<std::string, WPARAM>>;

TEST_F(KeyboardTest, AKeyGoesToTheFocusWithItsCharacter)
{
    KeyDown('A', "a");
    KeyUp('A');
    Pump();
    EXPECT_EQ(Keys(), (KeyList{{"WM_KEYDOWN", 'A'}, {"WM_CHAR", 'a'}, {"WM_KEYUP", 'A'}}));
}

TEST_F(KeyboardTest, TheBackendsTextIsTheCharacterUmlautsIncluded)
{
    KeyDown(VK_OEM_7, "\xE4"); // a German 'ä' key
    KeyUp(VK_OEM_7);
    Pump();
    EXPECT_EQ(Keys(), (KeyList{{"WM_KEYDOWN", VK_OEM_7}, {"WM_CHAR", 0xE4}, {"WM_KEYUP", VK_OEM_7}}));
}

TEST_F(KeyboardTest, WithoutTextControlKeysStillGiveTheirCharacters)
{
    zf::user::InputEvent e;
    e.kind = zf::user::InputEvent::Kind::KeyDown;
    KeyDown(VK_CONTROL);
    e.vk = 'C';
    // The event is posted directly rather than through KeyDown, so that the character has to come
    // from the key and the Control state.
    zf::user::PostInput(e); // no text given: derived
    KeyUp('C');
    KeyUp(VK_CONTROL);
    Pump();
    KeyList keys = Keys();
    ASSERT_EQ(keys.size(), 5u);
    // The order is Control down, C down, character, C up, Control up, which puts the character at
    // index 2. Control with C gives 0x03, as C is the third letter.
    EXPECT_EQ(keys[2], (std::pair<std::string, WPARAM>{"WM_CHAR", 0x03}));
}

TEST_F(KeyboardTest, AltMakesSystemKeysAndSystemCharacters)
{
    KeyDown(VK_MENU);
    KeyDown('X', "x");
    KeyUp('X');
    KeyUp(VK_MENU);
    Pump();
    EXPECT_EQ(Keys(), (KeyList{{"WM_SYSKEYDOWN", VK_MENU}, {"WM_SYSKEYDOWN", 'X'}, {"WM_SYSCHAR", 'x'},
                               {"WM_SYSKEYUP", 'X'}, {"WM_SYSKEYUP", VK_MENU}}));
    auto down = Logged(edit_, WM_SYSKEYDOWN);
    // Index 0 is the press of Alt itself and index 1 is the X pressed while Alt is held.
    EXPECT_TRUE(down[1].lParam & (LPARAM{1} << 29)); // the Alt context bit
}

TEST_F(KeyboardTest, F10IsASystemKeyAndTheKeypadIsNotTheArrows)
{
    KeyDown(VK_F10);
    KeyUp(VK_F10);
    KeyDown(VK_NUMPAD4, "4");
    KeyUp(VK_NUMPAD4);
    KeyDown(VK_LEFT);
    KeyUp(VK_LEFT);
    Pump();
    EXPECT_EQ(Keys(), (KeyList{{"WM_SYSKEYDOWN", VK_F10}, {"WM_SYSKEYUP", VK_F10}, {"WM_KEYDOWN", VK_NUMPAD4},
                               {"WM_CHAR", '4'}, {"WM_KEYUP", VK_NUMPAD4}, {"WM_KEYDOWN", VK_LEFT}, {"WM_KEYUP", VK_LEFT}}));
    auto downs = Logged(edit_, WM_KEYDOWN);
    // F10 arrived as WM_SYSKEYDOWN and is not in this list, so index 0 is the keypad 4 and index 1
    // the left arrow. Bit 24 of lParam marks an extended key and tells the two apart.
    EXPECT_FALSE(downs[0].lParam & (LPARAM{1} << 24));
    EXPECT_TRUE(downs[1].lParam & (LPARAM{1} << 24)); // the arrow is an extended key
}

TEST_F(KeyboardTest, KeyStateFollowsTheMessagesNotTheInput)
{
    SHORT duringFirst = 0;
    // Both presses are queued before Pump, so Shift is already waiting when this handler runs for
    // Q. The state read here must still show it as up.
    On(edit_, WM_KEYDOWN, [&](HWND, WPARAM vk, LPARAM) -> LRESULT {
        if (vk == 'Q')
            duringFirst = GetKeyState(VK_SHIFT);
        return 0;
    });
    KeyDown('Q', "q");
    KeyDown(VK_SHIFT);
    Pump();
    EXPECT_FALSE(duringFirst & 0x8000); // Shift came after Q
    EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
    KeyUp(VK_SHIFT);
    Pump();
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
}

TEST_F(KeyboardTest, AltF4ClosesTheTopLevelWindow)
{
    KeyDown(VK_MENU);
    KeyDown(VK_F4);
    KeyUp(VK_F4);
    KeyUp(VK_MENU);
    Pump();
    // The keys go to the focused child, yet the close request reaches its top-level window, and
    // the default handling then destroys that window.
    EXPECT_EQ(Logged(top_, WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(top_));
}

TEST_F(KeyboardTest, FocusMovesWithKillAndSetFocus)
{
    HWND other = CreateChild(top_, WS_VISIBLE, 10, 40, 100, 20);
    ClearLog();
    EXPECT_EQ(SetFocus(other), edit_);
    EXPECT_EQ(Names(nullptr, {WM_KILLFOCUS, WM_SETFOCUS}), (std::vector<std::string>{"WM_KILLFOCUS", "WM_SETFOCUS"}));
    // Each focus message names the other side in wParam: the loser is told who gains the focus,
    // the gainer who had it.
    EXPECT_EQ(Logged(edit_, WM_KILLFOCUS)[0].wParam, reinterpret_cast<WPARAM>(other));
    EXPECT_EQ(Logged(other, WM_SETFOCUS)[0].wParam, reinterpret_cast<WPARAM>(edit_));
    KeyDown(VK_RETURN, "\r");
    Pump();
    EXPECT_EQ(Logged(other, WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(Logged(other, WM_CHAR)[0].wParam, WPARAM{'\r'});
}

TEST_F(KeyboardTest, FocusInAnotherTopLevelWindowActivatesIt)
{
    HWND second = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 200, 200);
    HWND field = CreateChild(second, WS_VISIBLE, 5, 5, 50, 20);
    SetFocus(field);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), field);
    SetActiveWindow(top_);
    // The focus does not return to the child that held it before; activating the window puts it on
    // the window itself.
    EXPECT_EQ(GetFocus(), top_); // the default activation focuses the window itself
}

} // namespace
} // namespace zf::test
