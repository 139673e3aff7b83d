// The caret inverts its rectangle, blinks on the clock, moves, and keeps
// right through its window's repaints.

#include "WindowTestSupport.h"

#include "platform/user/Caret.h"
#include "platform/user/Painting.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Drives the caret through the window calls and judges it by reading single pixels of the
// top-level window. Each test starts from a visible 100 x 50 popup that has been pumped once, so
// the caret inverts a painted white background. The blink test steps the clock with Advance and
// then pumps to let the change happen.
class CaretTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w_ = CreateTop(WS_POPUP | WS_VISIBLE, 0, 0, 100, 50);
        Pump();
    }
    gdi::Pixel At(int x, int y) const { return zf::user::TopLevelPixels(w_)->At(x, y); }
    HWND w_ = nullptr;
};

TEST_F(CaretTest, ShowsBlinksAndMoves)
{
    ASSERT_TRUE(CreateCaret(w_, nullptr, 2, 10));
    SetCaretPos(10, 5);
    EXPECT_EQ(At(10, 5), 0xFFFFFFu); // hidden until shown
    ShowCaret(w_);
    EXPECT_EQ(At(10, 5), 0x000000u);
    // A 2 x 10 caret at (10, 5) covers x 10 to 11 and y 5 to 14, so this is its last pixel and
    // (12, 5) lies just outside.
    EXPECT_EQ(At(11, 14), 0x000000u);
    EXPECT_EQ(At(12, 5), 0xFFFFFFu);
    Advance(GetCaretBlinkTime());
    Pump();
    EXPECT_EQ(At(10, 5), 0xFFFFFFu); // blinked off
    Advance(GetCaretBlinkTime());
    Pump();
    EXPECT_EQ(At(10, 5), 0x000000u);
    SetCaretPos(30, 5);
    EXPECT_EQ(At(10, 5), 0xFFFFFFu);
    EXPECT_EQ(At(30, 5), 0x000000u);
    HideCaret(w_);
    HideCaret(w_);
    ShowCaret(w_);
    EXPECT_EQ(At(30, 5), 0xFFFFFFu); // one hide is still in force
    ShowCaret(w_);
    EXPECT_EQ(At(30, 5), 0x000000u);
}

TEST_F(CaretTest, ARepaintUnderTheCaretKeepsItShowing)
{
    CreateCaret(w_, nullptr, 2, 10);
    SetCaretPos(10, 5);
    ShowCaret(w_);
    InvalidateRect(w_, nullptr, TRUE);
    UpdateWindow(w_);
    EXPECT_EQ(At(10, 5), 0x000000u);
    DestroyCaret();
    EXPECT_EQ(At(10, 5), 0xFFFFFFu);
    // Time passes after the destroy because a blink still running would invert the pixel again.
    Advance(2000);
    Pump();
    EXPECT_EQ(At(10, 5), 0xFFFFFFu);
}

} // namespace
} // namespace zf::test
