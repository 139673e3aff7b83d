// The image button on a window: setters that paint at once, the pressed
// look following the mouse, the latching switch and the row switch by
// clicks, colours from the parent.

#include "KSButtonLookFixture.h"
#include "platform/vcl/ControlTestSupport.h"

#include "controls/KSButton.h"

#include "platform/gdi/Bitmap.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Screen.h"

#include <memory>
#include <string>
#include <vector>

namespace zafirel::test {
namespace {

using namespace vcl;

// Puts one button on a white host window and gets everything painted before a test begins. The
// tests then steer the button through setters or the mouse and compare pictures: strings with one
// letter for each pixel and '|' between the rows. The host owns the buttons made by Add, so the
// raw pointers are good only as long as host lives.
class KSButtonTest : public zf::test::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<zf::test::THostWindow>(nullptr);
        host->SetColor(clWhite);
        // The glyph has to be loaded before Add, which hands it to the button.
        LoadArt(kGridGlyph, grid);
        button = Add(20, 30);
        host->HandleNeeded();
        Pump();
        // Leaves no paint waiting, so a test can use OnScreen straight away and take PaintPending
        // as the effect of its own calls.
        zf::user::UpdateAllWindows();
    }
    void TearDown() override
    {
        // The host goes first and takes its buttons with it, while what the base class set up
        // still stands. button must not be used after this.
        host.reset();
        ControlTest::TearDown();
    }

    // A 9 x 8 button of the grid glyph, as the pictures show it.
    TKSButton* Add(int left, int top)
    {
        auto* b = new TKSButton(host.get());
        b->SetBounds(left, top, 9, 8);
        b->SetGlyph(grid);
        // Three cells across and two rows down make six cells in the one glyph.
        b->SetNumGlyphs(3);
        b->SetNumRows(2);
        b->SetMargin(0);
        b->SetBackColor(clTeal);
        b->SetTransparentColor(clFuchsia);
        // The parent comes last, so the setters above run while the button has nothing to paint
        // on.
        b->SetParent(host.get());
        return b;
    }

    // The screen as it is now, painting nothing that waits.
    std::string OnScreen(TKSButton* b)
    {
        const gdi::Bitmap screen = zf::user::ComposeScreen();
        const win::POINT at = b->ClientOrigin();
        return Picture([&screen](int x, int y) { return static_cast<TColor>(gdi::ColorRefFromPixel(screen.At(x, y))); },
                       at.x, at.y, b->Width(), b->Height());
    }
    // After the pending paints.
    std::string Shown(TKSButton* b)
    {
        Pump();
        zf::user::UpdateAllWindows();
        return OnScreen(b);
    }
    void PointAt(TKSButton* b, int x, int y)
    {
        // The point counts from the button's corner and may lie outside it: x = 40 is well past
        // the width of 9.
        const win::POINT at = b->ClientOrigin();
        MoveTo(at.x + x, at.y + y);
    }
    void Click(TKSButton* b)
    {
        PointAt(b, 4, 4);
        Press();
        Release();
    }
    bool PaintPending()
    {
        win::RECT r;
        // Asked with FALSE, this erases nothing and leaves the update region as it is, so asking
        // does not change the answer of the next call.
        return win::GetUpdateRect(host->Handle(), &r, win::FALSE);
    }

    std::unique_ptr<zf::test::THostWindow> host;
    TBitmap grid;
    TKSButton* button = nullptr;
};

TEST_F(KSButtonTest, ANewButtonHasTheConstructorValuesAndPaintsAllOfItself)
{
    // Without owner, parent or layout, the values read here can come only from the constructor.
    TKSButton b(nullptr);
    EXPECT_EQ(b.BackColor(), clBtnFace);
    EXPECT_EQ(b.BorderColorLT(), clWhite);
    EXPECT_EQ(b.BorderColorRB(), clGray);
    EXPECT_EQ(b.TransparentColor(), clWhite);
    EXPECT_EQ(b.NumRows(), 1);
    EXPECT_EQ(b.AktRow(), 1);
    EXPECT_EQ(b.RightDownX(), 0);
    EXPECT_EQ(b.RightDownY(), 0);
    EXPECT_FALSE(b.ParentColor());
    EXPECT_EQ(b.Margin(), -1);
    EXPECT_TRUE(b.ControlStyle().Contains(csOpaque));
    // The size message changes nothing and is answered with 0.
    EXPECT_EQ(b.Perform(win::WM_SIZE, 0, win::MAKELPARAM(40, 40)), 0);
    // Still the constructor's width, although the message carried 40 x 40.
    EXPECT_EQ(b.Width(), 25);
}

TEST_F(KSButtonTest, SettersOfTheLookPaintAtOnceWithoutInvalidating)
{
    ASSERT_EQ(OnScreen(button), kUpPicture);
    button->SetAktRow(2);
    // A setter that merely invalidated would leave an update region here. The picture is then read
    // with OnScreen, since Shown would carry out a waiting paint and hide the difference.
    EXPECT_FALSE(PaintPending());
    EXPECT_EQ(OnScreen(button), kRow2Picture);
    EXPECT_EQ(button->GetAktRow(), 2);
    button->SetAktRow(1);
    EXPECT_EQ(OnScreen(button), kUpPicture);

    struct Case {
        const char* name;
        void (*set)(TKSButton*);
        int x, y;
        char shown;
    } cases[] = {
        {"BackColor", [](TKSButton* b) { b->SetBackColor(clMaroon); }, 1, 1, 'm'},
        {"BorderColorLT", [](TKSButton* b) { b->SetBorderColorLT(clNavy); }, 0, 0, 'n'},
        {"BorderColorRB", [](TKSButton* b) { b->SetBorderColorRB(clOlive); }, 8, 7, 'o'},
        {"TransparentColor", [](TKSButton* b) { b->SetTransparentColor(clRed); }, 2, 2, '.'},
        {"NumRows", [](TKSButton* b) { b->SetNumRows(1); }, 2, 6, 'y'},
        {"ParentColor", [](TKSButton* b) { b->SetParentColor(true); }, 0, 0, 'w'},
    };
    // The cases run on the same button and add up, so their order counts. The corner at 0, 0 is
    // navy from the second case when ParentColor, the last one, must turn it into the host's
    // white.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(button);
        EXPECT_FALSE(PaintPending());
        // A row takes ten characters, nine pixels and the '|'. The point 8, 7 is therefore
        // character 7 * 10 + 8 = 78, the last one of the picture.
        EXPECT_EQ(OnScreen(button)[c.y * 10 + c.x], c.shown);
    }

    // The shifts wait for the next press.
    button->SetRightDownX(3);
    EXPECT_EQ(button->RightDownX(), 3);
    EXPECT_FALSE(PaintPending());
}

TEST_F(KSButtonTest, AHiddenButtonPaintsOnlyWhenShownAgain)
{
    button->SetVisible(false);
    const std::string blank = Shown(button);
    ASSERT_EQ(blank, "wwwwwwwww|wwwwwwwww|wwwwwwwww|wwwwwwwww|wwwwwwwww|wwwwwwwww|wwwwwwwww|wwwwwwwww");
    // The row is changed while hidden: painting at once must not put the button on the bare host,
    // yet the new row has to be kept for later.
    button->SetAktRow(2);
    EXPECT_EQ(OnScreen(button), blank);
    button->SetVisible(true);
    EXPECT_EQ(Shown(button), kRow2Picture);
}

TEST_F(KSButtonTest, PressedLookFollowsThePointerWhileTheButtonIsHeld)
{
    button->SetRightDownX(1);
    button->SetRightDownY(-1);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    PointAt(button, 4, 4);
    Press();
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(Shown(button), kPressedPicture);
    // Outside the button with the mouse still held, it looks up again but stays ready to be
    // pressed when the pointer returns.
    PointAt(button, 40, 4);
    EXPECT_EQ(Shown(button), kUpPicture);
    PointAt(button, 4, 4);
    EXPECT_EQ(Shown(button), kPressedPicture);
    Release();
    EXPECT_EQ(Shown(button), kUpPicture);
    EXPECT_EQ(clicks, 1);

    // A button that is Down is not pressed again: its cell stays, unmoved.
    button->SetGroupIndex(1);
    button->SetAllowAllUp(true);
    button->SetDown(true);
    EXPECT_EQ(Shown(button), kDownInGroupPicture);
    PointAt(button, 4, 4);
    Press();
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(Shown(button), kDownInGroupPicture);
    Release();
    // Releasing over a button that is Down lets it up, which AllowAllUp permits. Without it the
    // button would stay Down.
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(Shown(button), kUpPicture);
}

TEST_F(KSButtonTest, ClicksSwitchTheGroupAndTheRows)
{
    TKSButton* other = Add(40, 30);
    // The main window's side-bar switches: Down means off.
    for (TKSButton* b : {button, other}) {
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
    }
    std::vector<std::string> log;
    // One letter for each button, button first: "Du" means that button is Down and other is up.
    auto state = [&] {
        return std::string(button->Down() ? "D" : "u") + (other->Down() ? "D" : "u");
    };
    Click(button);
    log.push_back(state());
    // This click does two things: other goes Down, and button, being in the same group, comes up.
    // The next click on other leaves both up.
    Click(other);
    log.push_back(state());
    Click(other);
    log.push_back(state());
    EXPECT_EQ(log, (std::vector<std::string>{"Du", "uD", "uu"}));
    EXPECT_EQ(Shown(button), kUpPicture);

    // Without AllowAllUp the button that is Down stays Down.
    button->SetAllowAllUp(false);
    Click(button);
    Click(button);
    EXPECT_EQ(state(), "Du");
    EXPECT_EQ(Shown(button), kDownInGroupPicture);

    // The table and note buttons: the program flips the row on each click.
    other->SetGroupIndex(0);
    // Taking the row from 3 swaps the two rows: 3 - 1 = 2 and 3 - 2 = 1.
    other->OnClick = [other](TObject*) { other->SetAktRow(static_cast<int16_t>(3 - other->GetAktRow())); };
    Click(other);
    EXPECT_EQ(other->AktRow(), 2);
    EXPECT_EQ(Shown(other), kRow2Picture);
    Click(other);
    EXPECT_EQ(other->AktRow(), 1);
    EXPECT_EQ(Shown(other), kUpPicture);

    // Disabled, it shows its disabled cell and takes no click.
    other->SetEnabled(false);
    Click(other);
    // Had the click arrived, OnClick would have flipped the row to 2.
    EXPECT_EQ(other->AktRow(), 1);
    EXPECT_EQ(Shown(other), kDisabledPicture);
}

TEST_F(KSButtonTest, ParentColorPaintsFaceAndFrameInTheParentsBackground)
{
    host->SetColor(clMaroon);
    button->SetParentColor(true);
    EXPECT_EQ(Shown(button),
              "mmmmmmmmm|"
              "mmmmmmmmm|"
              "mmmrrrrmm|"
              "mmrrrrrmm|"
              "mmrrrrrmm|"
              "mmrrrrrmm|"
              "mmmmmmmmm|"
              "mmmmmmmmm");
}

} // namespace
} // namespace zafirel::test
