// Activation as the backend sees it, and the program losing the focus to
// another program.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/Backend.h"
#include "platform/user/Keyboard.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

#include <map>

using namespace win;
using zf::test::WindowTest;
using Strings = std::vector<std::string>;

namespace {

// Keeps the last state reported for each top-level window.
class RecordingBackend : public zf::user::Backend {
public:
    // The map belongs to the fixture, so the test can still read the states after it has given the
    // backend away.
    explicit RecordingBackend(std::map<HWND, zf::user::TopLevelState>& states) : states_(states) {}
    win::SIZE ScreenSize() const override { return {1024, 768}; }
    void Wait(const zf::user::WaitRequest&) override {}
    void TopLevelChanged(HWND hwnd, const zf::user::TopLevelState& state) override { states_[hwnd] = state; }

private:
    std::map<HWND, zf::user::TopLevelState>& states_;
};

class ActivationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Comes after the base setup, so that this backend is the one in place when the test body
        // starts.
        zf::user::SetBackend(std::make_unique<RecordingBackend>(states));
    }
    void TearDown() override
    {
        // The windows' teardown runs while the recording backend is still in place; the backend is
        // then removed before the map it refers to is destroyed.
        WindowTest::TearDown();
        zf::user::SetBackend(nullptr);
    }
    std::map<HWND, zf::user::TopLevelState> states;
};

} // namespace

TEST_F(ActivationTest, TheBackendHearsTheActiveFlagAfterTheChange)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, "A");
    HWND b = CreateTop(WS_OVERLAPPEDWINDOW, 50, 50, 200, 100, "B");
    ShowWindow(a, SW_SHOW);
    EXPECT_TRUE(states[a].active);
    ShowWindow(b, SW_SHOW);
    EXPECT_TRUE(states[b].active);
    // The window that loses activation must be reported again as well, otherwise its last recorded
    // state would still say active.
    EXPECT_FALSE(states[a].active);
    SetActiveWindow(a);
    EXPECT_TRUE(states[a].active);
    EXPECT_FALSE(states[b].active);
}

TEST_F(ActivationTest, LosingTheFocusToAnotherProgramDeactivates)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, "A");
    ShowWindow(a, SW_SHOW);
    // Drops the messages from showing the window, so the comparison sees only those of the
    // deactivation.
    ClearLog();
    zf::user::DeactivateApplication();
    // The first list selects messages and the second gives their expected order: the focus goes
    // before the application is told.
    EXPECT_EQ(Names(a, {WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS}),
              (Strings{"WM_NCACTIVATE", "WM_ACTIVATE", "WM_KILLFOCUS", "WM_ACTIVATEAPP"}));
    // FALSE says that the application is losing activation, not gaining it.
    EXPECT_EQ(Logged(a, WM_ACTIVATEAPP).at(0).wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(states[a].active);
    // Coming back: the window is activated again, the application with it.
    ClearLog();
    SetActiveWindow(a);
    EXPECT_EQ(Names(a, {WM_ACTIVATEAPP}), (Strings{"WM_ACTIVATEAPP"}));
    EXPECT_TRUE(states[a].active);
}
