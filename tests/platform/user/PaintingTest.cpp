// Window DCs draw into the top-level window's back buffer, clipped to what
// of the window shows; invalidation leads to WM_PAINT; a moved child leaves
// its parent to repaint where it was.

#include "WindowTestSupport.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/user/Painting.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zf::test {
namespace {

using namespace win;

// Pixels carry red in the high byte, while a COLORREF carries it in the low one: RGB(255, 0, 0) is
// 0x0000FF. The tests draw with RGB() and compare with these constants, so the two forms must not
// be exchanged.
constexpr gdi::Pixel kRed = 0xFF0000;
constexpr gdi::Pixel kWhite = 0xFFFFFF;

// Draws through GetDC, outside any WM_PAINT, so what lands in the buffer depends on the DC's
// clipping and not on an update region.
void FillClient(HWND h, COLORREF color)
{
    HDC dc = GetDC(h);
    RECT r;
    GetClientRect(h, &r);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    ReleaseDC(h, dc);
}

// The popup sits at 0,0 without a frame, so its client coordinates are also back-buffer
// coordinates. lower_ covers 10 to 60 and upper_ 40 to 90 in both directions; they overlap from 40
// to 60. The sample points of the tests rest on these numbers. SetUp pumps and then clears the
// log, so the first paints are over and later counts start from nothing.
class PaintingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        top_ = CreateTop(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 100);
        lower_ = CreateChild(top_, WS_VISIBLE, 10, 10, 50, 50);
        upper_ = CreateChild(top_, WS_VISIBLE, 40, 40, 50, 50); // made later: in front
        Pump();
        ClearLog();
    }
    // The buffer pointer is used unchecked, so top_ must exist and have been shown.
    gdi::Pixel At(int x, int y) const { return zf::user::TopLevelPixels(top_)->At(x, y); }
    HWND top_ = nullptr, lower_ = nullptr, upper_ = nullptr;
};

TEST_F(PaintingTest, DrawingOutsideAPaintStaysAndKeepsOffChildrenAndSiblingsInFront)
{
    FillClient(top_, RGB(255, 0, 0));
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_EQ(At(20, 20), kWhite); // a child's area is not the parent's
    FillClient(lower_, RGB(255, 0, 0));
    EXPECT_EQ(At(20, 20), kRed);
    // Both 45,45 and 55,55 lie in the overlap of the two children.
    EXPECT_EQ(At(45, 45), kWhite); // the sibling in front keeps its pixels
    EXPECT_EQ(At(55, 55), kWhite);
    Pump();
    EXPECT_EQ(At(20, 20), kRed); // nothing asked for a repaint
}

TEST_F(PaintingTest, InvalidationBringsPaintWithEraseAndUpdateWindowBringsItAtOnce)
{
    FillClient(lower_, RGB(255, 0, 0));
    // In client coordinates of lower_, which starts at 10,10, so the part covers 10 to 20 in the
    // buffer: 15,15 is inside it and 25,25 is not.
    RECT part{0, 0, 10, 10};
    InvalidateRect(lower_, &part, TRUE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(lower_, &update, FALSE));
    EXPECT_EQ(update, part);
    UpdateWindow(lower_);
    // WM_PAINT comes first because the erase is sent from within BeginPaint. Both arrive during
    // UpdateWindow, without the message loop.
    EXPECT_EQ(Names(lower_, {WM_PAINT, WM_ERASEBKGND}), (std::vector<std::string>{"WM_PAINT", "WM_ERASEBKGND"}));
    EXPECT_EQ(At(15, 15), kWhite); // erased within the invalid part
    EXPECT_EQ(At(25, 25), kRed);   // and only there
    EXPECT_FALSE(GetUpdateRect(lower_, &update, FALSE));
    ClearLog();
    Pump();
    EXPECT_TRUE(Logged(lower_, WM_PAINT).empty());
}

TEST_F(PaintingTest, AMovedChildLeavesItsParentToRepaintWhereItWas)
{
    // The two zeros for the size are ignored because of SWP_NOSIZE.
    SetWindowPos(lower_, nullptr, 120, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(top_, &update, FALSE));
    // The old place of the child, as a bounding box in the parent's client coordinates.
    EXPECT_EQ(update, (RECT{10, 10, 60, 60}));
    Pump();
    EXPECT_EQ(Logged(lower_, WM_PAINT).size(), 1u);
    EXPECT_EQ(Logged(upper_, WM_PAINT).size(), 1u); // it was under the old place too
}

TEST_F(PaintingTest, WithoutClipChildrenTheParentDrawsOverItsChildren)
{
    SetWindowLong(top_, GWL_STYLE, GetWindowLong(top_, GWL_STYLE) & ~WS_CLIPCHILDREN);
    FillClient(top_, RGB(255, 0, 0));
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(45, 45), kRed);
}

TEST_F(PaintingTest, AParentThatDoesNotClipItsChildrenPaintsUnderThem)
{
    SetWindowLong(top_, GWL_STYLE, GetWindowLong(top_, GWL_STYLE) & ~WS_CLIPCHILDREN);
    // BeginPaint and EndPaint are needed even in this small handler: they validate the update
    // region, and without that the window would keep asking for paint.
    On(top_, WM_PAINT, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(h, &ps);
        return 0;
    });
    RECT part{0, 0, 30, 30}; // over a corner of the lower child
    InvalidateRect(top_, &part, TRUE);
    zf::user::UpdateAllWindows();
    EXPECT_EQ(At(5, 5), kRed);
    // The red fill covers this point first, since the parent does not clip its children. It ends
    // up white only because the child is painted after the parent. 45,45 lies outside the invalid
    // part and is never touched.
    EXPECT_EQ(At(20, 20), kWhite); // painted again after its parent
    EXPECT_EQ(At(45, 45), kWhite);
}

// A DC taken before a change of the window tree draws as one taken after it.
struct TreeChangeCase {
    const char* name;
    // makeChild(x, y) makes a visible 30 x 30 child of top there.
    std::function<void(HWND top, HWND lower, const std::function<HWND(int, int)>& makeChild)> change;
    std::vector<std::pair<POINT, gdi::Pixel>> expected; // back-buffer pixels after filling the top's client
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same one as TreeChangeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TreeChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Brings the parameter to the PaintingTest fixture, so each change starts from the same window
// layout.
class DCFollowsTreeTest : public PaintingTest, public ::testing::WithParamInterface<TreeChangeCase> {};

TEST_P(DCFollowsTreeTest, ADCGivenOutEarlierDrawsOnWhatShowsNow)
{
    const TreeChangeCase& c = GetParam();
    HDC dc = GetDC(top_);
    c.change(top_, lower_, [this](int x, int y) { return CreateChild(top_, WS_VISIBLE, x, y, 30, 30); });
    // Settles the paints the change has asked for before the fill; left waiting, they could later
    // cover the red.
    zf::user::UpdateAllWindows();
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    // Far larger than the window on purpose: what stays white is decided by the DC's clipping
    // alone.
    RECT all{0, 0, 1000, 1000};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(top_, dc);
    for (const auto& [p, pixel] : c.expected)
        EXPECT_EQ(At(p.x, p.y), pixel) << c.name << " at " << p.x << "," << p.y;
}

// A point turns red where the top window itself shows after the change and stays white where a
// child covers it. The moved child, for example, frees 20,20 and now covers 130,20. In "child
// hidden", 45,45 still belongs to the upper child. In "window grown", 250,120 lies outside the
// first 200 x 100 buffer, so the old DC has to reach the enlarged one.
INSTANTIATE_TEST_SUITE_P(
    Changes, DCFollowsTreeTest,
    ::testing::Values(
        TreeChangeCase{"child moved",
                       [](HWND, HWND lower, const auto&) { SetWindowPos(lower, nullptr, 120, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); },
                       {{{20, 20}, kRed}, {{130, 20}, kWhite}}},
        TreeChangeCase{"child hidden", [](HWND, HWND lower, const auto&) { ShowWindow(lower, SW_HIDE); }, {{{20, 20}, kRed}, {{45, 45}, kWhite}}},
        TreeChangeCase{"child destroyed", [](HWND, HWND lower, const auto&) { DestroyWindow(lower); }, {{{20, 20}, kRed}}},
        TreeChangeCase{"child made",
                       [](HWND, HWND, const auto& makeChild) { makeChild(120, 10); },
                       {{{130, 20}, kWhite}, {{170, 20}, kRed}}},
        TreeChangeCase{"parent stops clipping",
                       [](HWND top, HWND, const auto&) { SetWindowLong(top, GWL_STYLE, GetWindowLong(top, GWL_STYLE) & ~WS_CLIPCHILDREN); },
                       {{{20, 20}, kRed}}},
        TreeChangeCase{"window grown",
                       [](HWND top, HWND, const auto&) { SetWindowPos(top, nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); },
                       {{{250, 120}, kRed}, {{20, 20}, kWhite}}}),
    [](const ::testing::TestParamInfo<TreeChangeCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and requires them
        // to be unique, so two cases must not differ merely by a space against an underscore.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(PaintingTest, ADCFollowsItsWindowAndDrawsNothingOnceItIsGone)
{
    HDC dc = GetDC(lower_);
    SetWindowPos(lower_, nullptr, 120, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    zf::user::UpdateAllWindows();
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    // Given in the child's own coordinates. After the move they land at 120 to 170 across, so
    // 125,15 is hit and the old place at 15,15 is not.
    RECT all{0, 0, 50, 50};
    FillRect(dc, &all, brush);
    EXPECT_EQ(At(125, 15), kRed);
    EXPECT_NE(At(15, 15), kRed);
    DestroyWindow(lower_);
    // Lets the parent paint over the red the child left behind; otherwise the next check could not
    // tell old pixels from a new fill.
    zf::user::UpdateAllWindows();
    FillRect(dc, &all, brush);
    EXPECT_NE(At(125, 15), kRed);
    DeleteObject(brush);
    ReleaseDC(lower_, dc);
}

TEST_F(PaintingTest, PaintingEverythingAtOncePaintsEveryWindowThatWaits)
{
    std::vector<HWND> children;
    // Twenty windows 4 wide at steps of 4 fill 100 to 180 without overlapping each other or the
    // fixture's children, so no paint is owed to a neighbour.
    for (int i = 0; i < 20; ++i)
        children.push_back(CreateChild(top_, WS_VISIBLE, 100 + 4 * i, 60, 4, 4));
    // Clears what creating the windows logged, but their first paint is still due.
    // UpdateAllWindows must deliver it without the message loop.
    ClearLog();
    zf::user::UpdateAllWindows();
    for (HWND c : children)
        EXPECT_EQ(Logged(c, WM_PAINT).size(), 1u);
}

TEST_F(PaintingTest, RedrawOffHoldsBackPaintUntilItIsOnAgain)
{
    SendMessage(lower_, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(lower_, nullptr, TRUE);
    Pump();
    EXPECT_TRUE(Logged(lower_, WM_PAINT).empty());
    // No second InvalidateRect follows: switching redraw on must be enough to bring the paint held
    // back above.
    SendMessage(lower_, WM_SETREDRAW, TRUE, 0);
    Pump();
    EXPECT_EQ(Logged(lower_, WM_PAINT).size(), 1u);
}

} // namespace
} // namespace zf::test

namespace zf::test {
namespace {

TEST_F(WindowTest, AWindowWiderThanABitmapCanBeStillGetsABuffer)
{
    HWND w = CreateTop(WS_POPUP | WS_VISIBLE, 0, 0, 9000, 10);
    HDC dc = GetDC(w);
    EXPECT_NE(dc, nullptr);
    ReleaseDC(w, dc);
    ASSERT_NE(zf::user::TopLevelPixels(w), nullptr);
    // The buffer stops at 8192 columns though the window is 9000 wide, so code that draws or reads
    // must not take the window's width for the buffer's.
    EXPECT_EQ(zf::user::TopLevelPixels(w)->Width(), 8192);
    Pump();
}

} // namespace
} // namespace zf::test

namespace zf::test {
namespace {

// A window made hidden is shown as if it had been made at its last size and
// place, however it comes to show: moved and sized while hidden or not.
TEST_F(WindowTest, AWindowShownAfterBeingHiddenLooksAsOneMadeVisible)
{
    // The border makes the comparison cover the frame as well as the client area.
    constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
    HWND reference = CreateTop(kStyle | WS_VISIBLE, 300, 10, 120, 70);
    Pump();
    // A copy, so later painting cannot change what the routes are compared with. The reference
    // stands elsewhere on the screen but has the same size, which is what the buffer's content
    // depends on here.
    const gdi::Bitmap expected = *zf::user::TopLevelPixels(reference);
    struct Route {
        const char* name;
        std::function<HWND()> show;
    };
    // Every route ends at 10,100 with a size of 120 x 70, which the screen checks below rely on.
    const Route routes[] = {
        {"visible when made", [&] { return CreateTop(kStyle | WS_VISIBLE, 10, 100, 120, 70); }},
        {"sized while hidden, then ShowWindow",
         [&] {
             // Grows from 40 x 30 to 200 x 90 and shrinks again while hidden, so a buffer or frame
             // left from an earlier size would show in the comparison.
             HWND w = CreateTop(kStyle, 0, 0, 40, 30);
             SetWindowPos(w, nullptr, 5, 5, 200, 90, SWP_NOZORDER | SWP_NOACTIVATE);
             SetWindowPos(w, nullptr, 10, 100, 120, 70, SWP_NOZORDER | SWP_NOACTIVATE);
             ShowWindow(w, SW_SHOWNA);
             return w;
         }},
        {"shown by SetWindowPos",
         [&] {
             // Size and visibility change in the same call, without ShowWindow.
             HWND w = CreateTop(kStyle, 10, 100, 60, 60);
             SetWindowPos(w, nullptr, 10, 100, 120, 70, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
             return w;
         }},
    };
    for (const Route& route : routes) {
        HWND w = route.show();
        Pump();
        const gdi::Bitmap* pixels = zf::user::TopLevelPixels(w);
        ASSERT_NE(pixels, nullptr) << route.name;
        EXPECT_TRUE(*pixels == expected) << route.name;
        const gdi::Bitmap screen = zf::user::ComposeScreen();
        // Screen points less the window's origin of 10,100 give buffer points: the border corner
        // 0,0 and, from 70,130, the inner point 60,30.
        EXPECT_EQ(screen.At(10, 100), expected.At(0, 0)) << route.name;
        EXPECT_EQ(screen.At(70, 130), expected.At(60, 30)) << route.name;
        // The next route puts its window at the same place, so this one must be gone before the
        // screen is composed again.
        DestroyWindow(w);
    }
}

} // namespace
} // namespace zf::test

namespace zf::test {
namespace {

// A DC taken before the window first shows measures text as any other; the
// window is painted whole when it appears, over whatever was drawn before,
// and the same DC then draws on it.
TEST_F(WindowTest, ADCTakenBeforeTheWindowFirstShowsMeasuresAndThenFollowsIt)
{
    HWND w = CreateTop(WS_POPUP, 10, 10, 120, 70);
    HDC early = GetDC(w);
    ASSERT_NE(early, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    // The memory DC serves as the yardstick: a DC on a window that has not shown yet must give the
    // same text size and, further down, the same colour depth as the screen.
    SIZE onWindow{}, onMemory{};
    GetTextExtentPoint32(early, "Musculus", 8, &onWindow);
    GetTextExtentPoint32(memory, "Musculus", 8, &onMemory);
    EXPECT_EQ(onWindow.cx, onMemory.cx);
    EXPECT_EQ(onWindow.cy, onMemory.cy);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(early, BITSPIXEL), GetDeviceCaps(screen, BITSPIXEL));
    ReleaseDC(nullptr, screen);
    DeleteDC(memory);

    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 120, 70};
    FillRect(early, &all, red); // before the window shows
    // Cleared just before showing, so the count below covers the appearance alone.
    ClearLog();
    ShowWindow(w, SW_SHOWNOACTIVATE);
    Pump();
    EXPECT_EQ(Logged(w, WM_PAINT).size(), 1u);
    // The middle of the window: the fill made before it showed must not come through.
    EXPECT_NE(zf::user::TopLevelPixels(w)->At(60, 35), kRed);
    FillRect(early, &all, red); // the same DC now draws on the window
    EXPECT_EQ(zf::user::TopLevelPixels(w)->At(60, 35), kRed);
    DeleteObject(red);
    ReleaseDC(w, early);
}

} // namespace
} // namespace zf::test
