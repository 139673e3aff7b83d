// Hints on the virtual clock: the pause, OnShowHint's changes, what hides a
// hint, and HintPause cancelling the hint shown.

#include "ControlTestSupport.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/PaintBox.h"

#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"

#include <memory>

namespace zf::test {
namespace {

using namespace vcl;

class HintTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        Application()->SetHintPause(500);
        Application()->OnShowHint = nullptr;
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 400, 300);
        form->SetShowHint(true);
        box = new TPaintBox(form.get());
        box->SetBounds(20, 20, 100, 60);
        box->SetHint("Zoom|moves the picture");
        box->SetParent(form.get());
        form->Show();
        Pump();
    }
    void TearDown() override
    {
        Application()->OnShowHint = nullptr;
        Application()->SetHintPause(500);
        form.reset();
        ControlTest::TearDown();
    }
    void Over(int x, int y)
    {
        win::POINT p = box->ClientToScreen({x, y});
        MoveTo(p.x, p.y);
    }
    static std::string Shown()
    {
        THintWindow* w = Application()->HintWindow();
        return w && w->Visible() ? w->Caption() : std::string();
    }

    std::unique_ptr<TForm> form;
    TPaintBox* box = nullptr;
};

TEST_F(HintTest, HintShowsTheShortHintAfterThePauseBelowThePointer)
{
    Over(10, 10);
    Wait(490);
    EXPECT_EQ(Shown(), "");
    Wait(20);
    EXPECT_EQ(Shown(), "Zoom");
    win::RECT r;
    win::GetWindowRect(Application()->HintWindow()->Handle(), &r);
    win::POINT pointer = box->ClientToScreen({10, 10});
    EXPECT_EQ(r.left, pointer.x);
    EXPECT_GT(r.top, pointer.y);

    // Beside the box there is no hint; back on it, it comes after the short pause.
    win::POINT outside = form->ClientToScreen({300, 250});
    MoveTo(outside.x, outside.y);
    EXPECT_EQ(Shown(), "");
    Over(12, 12);
    Wait(510);
    EXPECT_EQ(Shown(), "Zoom");

    // A press hides it, and it stays hidden while the pointer stays.
    Press();
    Release();
    EXPECT_EQ(Shown(), "");
    Over(14, 14);
    Wait(1000);
    EXPECT_EQ(Shown(), "");
}

TEST_F(HintTest, OnShowHintChangesTextPlaceColourAndMayRefuse)
{
    THintInfo seen;
    Application()->OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
        seen = info;
        text = "Knob";
        info.HintPos = {info.HintPos.x, info.HintPos.y - 40};
        info.HintColor = clWhite;
        info.CursorRect = {0, 0, 50, 60}; // the left half only
    };
    Over(10, 10);
    Wait(510);
    ASSERT_EQ(Shown(), "Knob");
    EXPECT_EQ(seen.HintControl, box);
    EXPECT_EQ(seen.CursorPos, (win::POINT{10, 10}));
    EXPECT_EQ(seen.CursorRect, (win::RECT{0, 0, 100, 60}));
    win::RECT r;
    win::GetWindowRect(Application()->HintWindow()->Handle(), &r);
    win::POINT pointer = box->ClientToScreen({10, 10});
    EXPECT_EQ(r.top, pointer.y + 20 - 40);
    EXPECT_EQ(ScreenPixel(r.left + 1, r.bottom - 2), win::COLORREF{clWhite});

    // Leaving the cursor rectangle asks again; a refusal shows nothing.
    Application()->OnShowHint = [](std::string&, bool& canShow, THintInfo&) { canShow = false; };
    Over(70, 10);
    EXPECT_EQ(Shown(), "");
    Wait(600);
    EXPECT_EQ(Shown(), "");
}

TEST_F(HintTest, ChangingHintPauseCancelsTheHintShown)
{
    Over(10, 10);
    Wait(510);
    ASSERT_EQ(Shown(), "Zoom");
    Application()->SetHintPause(800);
    EXPECT_EQ(Shown(), "");
    Over(11, 10);
    Wait(790);
    EXPECT_EQ(Shown(), "");
    Wait(20);
    EXPECT_EQ(Shown(), "Zoom");
    // A key hides it too.
    Key(win::VK_SHIFT);
    EXPECT_EQ(Shown(), "");
}

TEST_F(HintTest, NoHintWithoutShowHintOrWithoutText)
{
    form->SetShowHint(false); // the box follows its parent
    Over(10, 10);
    Wait(600);
    EXPECT_EQ(Shown(), "");
    box->SetShowHint(true);
    box->SetHint("");
    Over(11, 10);
    Wait(600);
    EXPECT_EQ(Shown(), "");
}

TEST_F(HintTest, AHintTakenOnUnderThePointerShowsAfterThePauseFromTheNextMove)
{
    box->SetShowHint(false);
    Over(10, 10);
    Wait(600);
    EXPECT_EQ(Shown(), "");
    Over(11, 10);
    box->SetShowHint(true); // as a mouse-move handler would
    Wait(490);
    EXPECT_EQ(Shown(), "");
    Over(12, 10); // moving on does not restart the pause
    Wait(20);
    EXPECT_EQ(Shown(), "Zoom");
}

} // namespace
} // namespace zf::test
