// The window commands of the frame: moving and sizing by the mouse, the
// caption buttons and the system commands.

#include "WindowTestSupport.h"

#include "platform/user/Activation.h"
#include "platform/user/SysCommands.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Drives a framed top-level window by mouse, keyboard and WM_SYSCOMMAND, then compares its screen
// rectangle, its state and its logged messages. The fixture's window covers {100, 100, 400, 300},
// and the mouse points in the tests are screen coordinates picked to hit a given part of its
// frame. Drag gives a whole press, move and release before it pumps, so a modal move or size loop
// started by the press finds its end.
RECT WindowRectOf(HWND w)
{
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

class MoveSizeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w_ = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        Pump();
        ClearLog();
    }
    void Drag(int x0, int y0, int x1, int y1)
    {
        MoveTo(x0, y0);
        Press();
        MoveTo(x1, y1);
        Release();
        Pump();
    }
    HWND w_ = nullptr;
};

TEST_F(MoveSizeTest, DraggingTheCaptionMovesTheWindow)
{
    Drag(150, 110, 200, 160);
    EXPECT_EQ(WindowRectOf(w_), (RECT{150, 150, 450, 350}));
    EXPECT_EQ(Names(w_, {WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}),
              (std::vector<std::string>{"WM_SYSCOMMAND", "WM_ENTERSIZEMOVE", "WM_EXITSIZEMOVE"}));
    // The low four bits of a system command carry the hit-test code, here HTCAPTION (2), so a
    // handler has to mask them off before it compares with SC_MOVE.
    EXPECT_EQ(Logged(w_, WM_SYSCOMMAND)[0].wParam, SC_MOVE + 2);
}

TEST_F(MoveSizeTest, EscapeInTheMoveLoopPutsTheWindowBack)
{
    MoveTo(150, 110);
    Press();
    // This alone would shift the window by 150 and 190; Escape must bring back the rectangle from
    // before the press.
    MoveTo(300, 300);
    KeyDown(VK_ESCAPE);
    Release();
    Pump();
    EXPECT_EQ(WindowRectOf(w_), (RECT{100, 100, 400, 300}));
}

TEST_F(MoveSizeTest, DraggingACornerSizesTheWindowWithinTheTrackingLimits)
{
    Drag(398, 298, 448, 328);
    EXPECT_EQ(WindowRectOf(w_), (RECT{100, 100, 450, 330}));
    // By now the next press is too late to pair with the last one as a double click.
    Advance(1000);
    Drag(101, 101, 600, 600); // the top-left corner, far past the other one
    // The dragged corner stops at the minimum size and the opposite one stays put: left is 450 -
    // 112 = 338 and top is 330 - 27 = 303.
    RECT r = WindowRectOf(w_);
    EXPECT_EQ(r.Width(), 112);
    EXPECT_EQ(r.Height(), 27);
    EXPECT_EQ(r.right, 450);
    EXPECT_EQ(r.bottom, 330);
}

TEST_F(MoveSizeTest, TheCloseButtonClosesWhenReleasedOverIt)
{
    MoveTo(385, 112);
    Press();
    MoveTo(250, 250); // off the button: no close
    Release();
    Pump();
    EXPECT_TRUE(IsWindow(w_));
    Advance(1000);
    ClickAt(385, 112);
    EXPECT_EQ(Logged(w_, WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(w_));
}

TEST_F(MoveSizeTest, MaximiseAndRestoreByTheButtonKeepTheNormalPlace)
{
    ClickAt(368, 112);
    EXPECT_TRUE(IsZoomed(w_));
    // The 4-pixel sizing border hangs outside a 1024 x 768 area on all four sides.
    EXPECT_EQ(WindowRectOf(w_), (RECT{-4, -4, 1028, 772}));
    auto sizes = Logged(w_, WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().wParam, SIZE_MAXIMIZED);
    Advance(1000);
    // From the right edge: border 4, gap 2, close button 16, gap 2, half a button 8, giving x =
    // 996. The same sum from 400 gives the 368 clicked above.
    ClickAt(1028 - 4 - 2 - 16 - 2 - 8, 8); // the restore button, where maximise was
    EXPECT_FALSE(IsZoomed(w_));
    EXPECT_EQ(WindowRectOf(w_), (RECT{100, 100, 400, 300}));
}

TEST_F(MoveSizeTest, MinimiseHidesTheWindowFromTheScreenAndRestoreBringsItBack)
{
    HWND other = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 100, 200, 200);
    // `other` took the activation when it was made; `w_` needs it back for minimising to have
    // something to hand over.
    SetActiveWindow(w_);
    SendMessage(w_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(w_));
    EXPECT_TRUE(IsWindowVisible(w_));
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(Logged(w_, WM_SIZE).back().wParam, SIZE_MINIMIZED);
    SendMessage(w_, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(w_));
    EXPECT_EQ(WindowRectOf(w_), (RECT{100, 100, 400, 300}));
    EXPECT_EQ(GetActiveWindow(), w_);
}

TEST_F(MoveSizeTest, ADialogFrameCannotBeSizedAndAMaximisedWindowCannotBeMoved)
{
    HWND dialog = CreateTop(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 500, 100, 200, 100);
    Pump();
    // The press lands on the left edge, but without WS_THICKFRAME that edge starts no sizing.
    Drag(501, 150, 450, 150);
    EXPECT_EQ(WindowRectOf(dialog), (RECT{500, 100, 700, 200}));
    ShowWindow(w_, SW_MAXIMIZE);
    Advance(1000);
    Drag(500, 8, 600, 100);
    EXPECT_EQ(WindowRectOf(w_), (RECT{-4, -4, 1028, 772}));
}

} // namespace
} // namespace zf::test
