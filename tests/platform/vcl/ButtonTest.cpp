// Push buttons on a modal dialog: the modal result of a click, Space,
// Enter and Escape; the press following the pointer; the default frame
// moving with the focus.

#include "ButtonTestSupport.h"

#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Form.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// A control that takes the focus and is no button.
class TFocusBox : public TCustomControl {
public:
    explicit TFocusBox(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
};

class ButtonTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        dialog = std::make_unique<TForm>(nullptr);
        dialog->SetBorderStyle(bsDialog);
        dialog->SetCaption("Frage");
        dialog->SetBounds(200, 150, 300, 140);
        // The box gives the dialog a focus holder that is not a button. Without it a button would
        // have the focus from the start, and Enter and the black frame would go to that one
        // instead of the Default button.
        box = Add<TFocusBox>(10, 10, 100, 20);
        ok = Add<TButton>(40, 60, 77, 27);
        ok->SetName("buOK");
        ok->SetCaption("OK");
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        cancel = Add<TBitBtn>(150, 60, 77, 27);
        cancel->SetName("bbAbbruch");
        // The kind brings both the Cancel behaviour and the result mrCancel, which the Escape case
        // depends on. The caption is set afterwards so that the kind's own text does not replace
        // it.
        cancel->SetKind(bkCancel);
        cancel->SetCaption("Abbruch");
        dialog->SetActiveControl(box);
    }
    // The dialog owns box, ok and cancel, so these pointers are dead once it is reset.
    void TearDown() override
    {
        dialog.reset();
        ControlTest::TearDown();
    }

    // The dialog is both owner and parent: it frees the control, so a test must not delete what it
    // gets back.
    template <class T>
    T* Add(int left, int top, int width, int height)
    {
        auto* c = new T(dialog.get());
        c->SetParent(dialog.get());
        c->SetBounds(left, top, width, height);
        return c;
    }
    // In screen coordinates, as the mouse helpers expect. For a button of 77 x 27 the client point
    // is (38, 13).
    static win::POINT Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    // A click that is no double click of the one before.
    static void PostClickOn(TControl* c)
    {
        // Moving the clock on by 1000 puts the click past the double-click time without any real
        // waiting.
        kernel::Clock::Advance(1000);
        PostClick(Centre(c).x, Centre(c).y);
    }
    // Turns system colours such as clBtnFace into the actual RGB value, which is what a pixel read
    // from the screen holds.
    static win::COLORREF Rgb(TColor color) { return ColorToRGB(color); }
    static win::COLORREF PixelOf(TControl* c, int x, int y)
    {
        win::POINT p = c->ClientToScreen({x, y});
        return ScreenPixel(p.x, p.y);
    }

    std::unique_ptr<TForm> dialog;
    TFocusBox* box = nullptr;
    TButton* ok = nullptr;
    TBitBtn* cancel = nullptr;
};

// Declared ahead because ModalCase takes the fixture as an argument while the fixture needs
// ModalCase as its parameter type.
class ButtonModalTest;

// One way of ending the dialog: act runs while the dialog is modal, and result is what ShowModal
// must then return.
struct ModalCase {
    const char* name;
    std::function<void(ButtonModalTest&)> act;
    TModalResult result;
};

// The helpers are public wrappers because the lambdas in the case table are not members and cannot
// reach the protected parts of ButtonTest.
class ButtonModalTest : public ButtonTest, public ::testing::WithParamInterface<ModalCase> {
public:
    void ClickOk() { PostClickOn(ok); }
    void ClickCancel() { PostClickOn(cancel); }
    void FocusOk() { ok->SetFocus(); }
    void FocusCancel() { cancel->SetFocus(); }
    static void Type(win::UINT vk, const char* text) { PostKey(vk, text); }
};

TEST_P(ButtonModalTest, ModalResultComesFromTheButtonThatWasClicked)
{
    const ModalCase& c = GetParam();
    std::vector<std::string> clicks;
    ok->OnClick = [&](TObject*) { clicks.push_back("ok " + std::to_string(dialog->ModalResult())); };
    cancel->OnClick = [&](TObject*) { clicks.push_back("cancel " + std::to_string(dialog->ModalResult())); };
    // Queued before ShowModal, which does not return until some button has set a result.
    Then([this, &c] { c.act(*this); });
    EXPECT_EQ(dialog->ShowModal(), c.result) << c.name;
    // The result is set before OnClick runs.
    ASSERT_EQ(clicks.size(), 1u) << c.name;
    // With mrOk as 1 and mrCancel as 2, the entry is "ok 1" or "cancel 2". A handler called before
    // the result was set would have recorded 0.
    EXPECT_EQ(clicks[0], std::string(c.result == mrOk ? "ok " : "cancel ") + std::to_string(c.result)) << c.name;
}

// The case name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, ButtonModalTest,
    ::testing::Values(
        ModalCase{"click_ok", [](ButtonModalTest& t) { t.ClickOk(); }, mrOk},
        ModalCase{"click_cancel", [](ButtonModalTest& t) { t.ClickCancel(); }, mrCancel},
        ModalCase{"enter_elsewhere_clicks_the_default", [](ButtonModalTest& t) { t.Type(win::VK_RETURN, "\r"); }, mrOk},
        ModalCase{"escape_clicks_cancel", [](ButtonModalTest& t) { t.Type(win::VK_ESCAPE, "\x1b"); }, mrCancel},
        ModalCase{"enter_on_a_focused_button_clicks_it",
                  [](ButtonModalTest& t) {
                      // Enter normally goes to the Default button; with the focus on the other
                      // button it must give mrCancel, which tells the two paths apart.
                      t.FocusCancel();
                      t.Type(win::VK_RETURN, "\r");
                  },
                  mrCancel},
        ModalCase{"space_on_the_focused_button",
                  [](ButtonModalTest& t) {
                      // Space has no default button to fall back on, so ok needs the focus first;
                      // otherwise the key would go to box.
                      t.FocusOk();
                      t.Type(win::VK_SPACE, " ");
                  },
                  mrOk}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, OnClickCanTakeTheModalResultBack)
{
    int clicks = 0;
    ok->OnClick = [&](TObject*) {
        // By now the button has already set mrOk. Putting mrNone back before the handler returns
        // keeps the modal loop going, and the second click is left to end it.
        if (++clicks == 1)
            dialog->SetModalResult(mrNone); // refused: the dialog stays
    };
    Then([this] { PostClickOn(ok); });
    // Runs as a step of its own after the first click was handled, which is why it can check that
    // the dialog is still open.
    Then([this] {
        EXPECT_TRUE(dialog->Visible());
        PostClickOn(ok);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressFollowsThePointerAndOnlyAReleaseOverTheButtonClicks)
{
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    ok->SetModalResult(mrNone);
    dialog->Show();
    Pump();
    // Point (1, 1) lies just inside the black default frame, on the bevel: light while the button
    // is up, shadow while it is down.
    const win::COLORREF raised = PixelOf(ok, 1, 1);
    MoveTo(Centre(ok).x, Centre(ok).y);
    Press();
    EXPECT_TRUE(ok->Focused()) << "a press takes the focus";
    EXPECT_EQ(PixelOf(ok, 1, 1), Rgb(clBtnShadow));
    // From the centre at x 38 this goes to x 138, outside the width of 77. It is over the other
    // button, but the mouse capture keeps the moves and the release with ok.
    MoveTo(Centre(ok).x + 100, Centre(ok).y);
    EXPECT_EQ(PixelOf(ok, 1, 1), raised);
    Release();
    EXPECT_EQ(clicks, 0);
    Wait(600);
    MoveTo(Centre(ok).x, Centre(ok).y);
    Press();
    MoveTo(Centre(ok).x + 100, Centre(ok).y);
    // Coming back over the button with the mouse still down presses it again, so this release
    // counts.
    MoveTo(Centre(ok).x + 1, Centre(ok).y);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APressCutShortByAnotherWindowTakingTheMouseDoesNotClick)
{
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    ok->SetModalResult(mrNone);
    dialog->Show();
    Pump();
    const win::COLORREF raised = PixelOf(ok, 1, 1);
    MoveTo(Centre(ok).x, Centre(ok).y);
    Press();
    // Taking the capture away ends the press at once: the face goes up, and the release that
    // follows no longer belongs to the button.
    win::SetCapture(dialog->Handle());
    EXPECT_EQ(PixelOf(ok, 1, 1), raised);
    Release();
    win::ReleaseCapture();
    EXPECT_EQ(clicks, 0);
    // The next press is a press like any other.
    Wait(600);
    // No move is needed, as the pointer is still at the centre of ok.
    Press();
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DefaultFrameAndFocusRectangleMoveWithTheFocus)
{
    dialog->Show();
    Pump();
    ASSERT_TRUE(box->Focused());
    // The Default button wears the black frame while no button has the focus.
    EXPECT_EQ(PixelOf(ok, 0, 0), Rgb(clWindowFrame));
    // The black frame takes the outermost pixel and pushes the bevel in by one, so the highlight
    // is at (1, 1) here but at (0, 0) on the button without a frame.
    EXPECT_EQ(PixelOf(ok, 1, 1), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(cancel, 0, 0), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(ok, 4, 4), Rgb(clBtnFace)) << "no focus rectangle";

    cancel->SetFocus();
    Pump();
    EXPECT_EQ(PixelOf(cancel, 0, 0), Rgb(clWindowFrame));
    EXPECT_EQ(PixelOf(ok, 0, 0), Rgb(clBtnHighlight));
    EXPECT_NE(PixelOf(cancel, 4, 4), Rgb(clBtnFace)) << "the focus rectangle";

    // Disabled: no frame, no click by Enter.
    box->SetFocus();
    // With the focus back on box, ok would wear the frame again if it were enabled, so its absence
    // below is due to the disabling alone.
    ok->SetEnabled(false);
    Pump();
    EXPECT_EQ(PixelOf(ok, 0, 0), Rgb(clBtnHighlight));
    Key(win::VK_RETURN, "\r");
    EXPECT_EQ(dialog->ModalResult(), mrNone);
}

} // namespace
} // namespace zf::test
