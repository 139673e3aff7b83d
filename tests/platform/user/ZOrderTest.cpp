// The z-order of top-level windows and how the tree is walked.

#include "WindowTestSupport.h"

#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

std::vector<HWND> TopLevels()
{
    std::vector<HWND> out;
    // TRUE asks for the next window; FALSE would end the walk after the first. The order is front
    // to back.
    EnumWindows([&](HWND h, LPARAM) {
        out.push_back(h);
        return TRUE;
    }, 0);
    return out;
}

TEST_F(WindowTest, NewWindowsComeInFrontTopmostOnesStayThereAndOwnedOnesFollowTheirOwner)
{
    HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, "A");
    HWND b = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, "B");
    HWND owned = CreateTop(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, "Owned by A", 0, a);
    // Each new window goes in front of the earlier ones: A, then B before it, then the owned popup
    // before both.
    EXPECT_EQ(TopLevels(), (std::vector<HWND>{owned, b, a}));
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, "Topmost", WS_EX_TOPMOST);
    BringWindowToTop(a);
    // A rises above B and takes its owned popup along in front of it, but both stay behind the
    // topmost window.
    EXPECT_EQ(TopLevels(), (std::vector<HWND>{top, owned, a, b}));
    // With SWP_NOMOVE and SWP_NOSIZE the four zeros are ignored, so just the z-order changes.
    SetWindowPos(top, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(TopLevels().front(), b);
    // The point lies inside all four windows, so the answer depends on the z-order alone.
    EXPECT_EQ(WindowFromPoint({10, 10}), b);

    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), TopLevels()[1]);
    EXPECT_EQ(GetWindow(TopLevels()[1], GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), a);
    EXPECT_EQ(GetParent(owned), a); // a popup's parent is its owner
    EXPECT_EQ(FindWindow(kClass, "Owned by A"), owned);
    EXPECT_EQ(FindWindow("Shell_TrayWnd", nullptr), nullptr);
}

TEST_F(WindowTest, ChildrenAreWalkedInZOrderAndDepthFirst)
{
    HWND top = CreateTop(WS_POPUP, 0, 0, 100, 100);
    HWND first = CreateChild(top, WS_VISIBLE, 0, 0, 10, 10, 1);
    HWND second = CreateChild(top, WS_VISIBLE, 0, 0, 10, 10, 2);
    HWND inner = CreateChild(first, WS_VISIBLE, 0, 0, 5, 5, 3);
    // A new child goes in front of its siblings, so the second one is the first in the walk.
    EXPECT_EQ(GetWindow(top, GW_CHILD), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), nullptr);
    std::vector<HWND> all;
    EnumChildWindows(top, [&](HWND h, LPARAM) {
        all.push_back(h);
        return TRUE;
    }, 0);
    // The inner window was created last but follows its parent, because each child's own children
    // are visited before the next sibling.
    EXPECT_EQ(all, (std::vector<HWND>{second, first, inner}));
    EXPECT_TRUE(IsChild(top, inner));
    EXPECT_FALSE(IsChild(second, inner));
    EXPECT_EQ(GetParent(inner), first);
}

} // namespace
} // namespace zf::test
