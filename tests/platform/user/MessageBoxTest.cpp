// The window manager's own message box: its buttons, keys, result, and its
// owner disabled while it shows.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/Inspection.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Mouse.h"
#include "platform/user/Timers.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Answers message boxes with simulated input and checks the returned button as well as the state
// of the owner window. MessageBox returns only once it has been answered, so each test must
// arrange the answer beforehand, either as keys already queued or through a timer that fires while
// the box is up. The owner is enabled and active again after each keyboard case.
class MessageBoxTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        owner_ = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, "Owner");
        Pump();
    }
    void Type(UINT vk, const char* text = "")
    {
        KeyDown(vk, text);
        KeyUp(vk);
    }
    HWND owner_ = nullptr;
};

// One box style, the keys typed at it as pairs of virtual key and text, and the button expected
// from them.
struct KeyCase {
    const char* what;
    UINT type;
    std::vector<std::pair<UINT, const char*>> keys;
    int result;
};

TEST_F(MessageBoxTest, KeysChooseTheButtons)
{
    const KeyCase cases[] = {
        {"Enter on OK", MB_OK, {{VK_RETURN, "\r"}}, IDOK},
        {"Escape on OK alone", MB_OK, {{VK_ESCAPE, "\x1b"}}, IDOK},
        {"Escape cancels", MB_OKCANCEL | MB_ICONQUESTION, {{VK_ESCAPE, "\x1b"}}, IDCANCEL},
        {"Tab then Enter", MB_OKCANCEL, {{VK_TAB, "\t"}, {VK_RETURN, "\r"}}, IDCANCEL},
        {"the default button", MB_YESNO | MB_DEFBUTTON2, {{VK_RETURN, "\r"}}, IDNO},
        {"Escape does nothing on Yes/No, N says No", MB_YESNO, {{VK_ESCAPE, "\x1b"}, {'N', "n"}}, IDNO},
        {"Y says Yes", MB_YESNOCANCEL | MB_ICONEXCLAMATION, {{'Y', "y"}}, IDYES},
    };
    for (const KeyCase& c : cases) {
        // The keys are typed before the box exists and wait in the queue until its own loop takes
        // them. In the Yes/No case Escape must be swallowed without closing the box, so that the N
        // behind it decides.
        for (const auto& [vk, text] : c.keys)
            Type(vk, text);
        EXPECT_EQ(MessageBox(owner_, "Really?", "Zafirel", c.type), c.result) << c.what;
        EXPECT_TRUE(IsWindowEnabled(owner_)) << c.what;
        EXPECT_EQ(GetActiveWindow(), owner_) << c.what;
    }
}

TEST_F(MessageBoxTest, AClickOnAButtonByItsNameChoosesIt)
{
    bool ownerDisabled = false;
    On(owner_, WM_TIMER, [&](HWND h, WPARAM id, LPARAM) -> LRESULT {
        // The timer is stopped first so that the click is made only once.
        KillTimer(h, id);
        ownerDisabled = !IsWindowEnabled(owner_);
        std::optional<RECT> no = zf::user::FindNamedClientArea("No");
        if (no)
            ClickAt(no->left + 5, no->top + 5);
        return 0;
    });
    // The timer belongs to the owner, which still gets WM_TIMER while it is disabled, so the
    // handler can look at the state during the box.
    SetTimer(owner_, 1, 10, nullptr);
    EXPECT_EQ(MessageBox(owner_, "Delete all notes?", "Notes", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_TRUE(ownerDisabled);
}

TEST_F(MessageBoxTest, TheOwnersMouseModeIsCancelled)
{
    HWND child = CreateChild(owner_, WS_VISIBLE, 10, 10, 50, 50);
    SetCapture(child);
    // Without this queued Enter the call below would wait for an answer.
    Type(VK_RETURN, "\r");
    MessageBox(owner_, "Text", nullptr, MB_OK);
    EXPECT_EQ(Logged(child, WM_CANCELMODE).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace zf::test
