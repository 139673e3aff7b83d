// Accelerators: Alt and the letter a caption marks with "&" clicks a button,
// toggles a check box, checks a radio button, focuses a label's control or
// a group's first control; on a button a letter alone does the same.

#include "ButtonTestSupport.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/ButtonAccelerator.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpeedButton.h"

#include "platform/user/VirtualKeys.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

TEST(ButtonAccelerator, TheKeyOfTheLetterAfterASingleAmpersand)
{
    EXPECT_TRUE(IsAccelerator('g', "&Gr\xF6\xDF" "e"));
    EXPECT_TRUE(IsAccelerator('G', "  Maximale &gr\xF6\xDF" "e"));
    // A doubled ampersand stands for the character itself and marks nothing, so the D after it is
    // no accelerator.
    EXPECT_FALSE(IsAccelerator('d', "Drag && Drop"));
    EXPECT_TRUE(IsAccelerator('d', "Drag && &Drop"));
    // The key is the small letter, E4, and the caption has the capital, C4.
    EXPECT_TRUE(IsAccelerator('\xE4', "&\xC4nderung")) << "umlauts fold too";
    EXPECT_FALSE(IsAccelerator('x', "&Gr\xF6\xDF" "e"));
    // A caption without a mark must not match a key of 0.
    EXPECT_FALSE(IsAccelerator(0, "Ohne"));
}

class ButtonAcceleratorTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        group = Put<TGroupBox>(200, 10, 180, 100);
        group->SetCaption("&Sprache");
        dl = Put<TRadioButton>(10, 20, 150, 17, group);
        dl->SetCaption("&Deutsch");
        // Gives Alt+E something to change, since checking the other radio button has to clear this
        // one.
        dl->SetChecked(true);
        el = Put<TRadioButton>(10, 40, 150, 17, group);
        el->SetCaption("&Englisch");
        box = Put<TCheckBox>(10, 10, 150, 17);
        box->SetCaption("  Maximale &Gr\xF6\xDF" "e");
        ok = Put<TButton>(10, 200, 75, 25);
        ok->SetCaption("&OK");
        // Both click handlers write to the same log, so it also shows the order of the clicks.
        ok->OnClick = [this](TObject*) { log.push_back("ok"); };
        speed = Put<TSpeedButton>(100, 200, 75, 25);
        speed->SetCaption("&Zeigen");
        speed->OnClick = [this](TObject*) { log.push_back("speed"); };
        label = Put<TLabel>(10, 40, 100, 17);
        label->SetCaption("&Rand");
        target = Put<TButton>(10, 60, 75, 25);
        label->SetFocusControl(target);
    }
    static void Alt(win::UINT vk, const char* text)
    {
        // Alt goes down here and comes up after the letter, so the letter arrives while Alt is
        // held. Pump then handles all of it before the test goes on.
        PostKey(win::VK_MENU, {}, true, false);
        PostKey(vk, text);
        PostKey(win::VK_MENU, {}, false, true);
        Pump();
    }

    TGroupBox* group = nullptr;
    TRadioButton* dl = nullptr;
    TRadioButton* el = nullptr;
    TCheckBox* box = nullptr;
    TButton* ok = nullptr;
    TSpeedButton* speed = nullptr;
    TLabel* label = nullptr;
    TButton* target = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonAcceleratorTest, AltAndTheMarkedLetterActsOnTheControl)
{
    // A known start: the focus is on a button, away from the controls that the letters below
    // should reach.
    ok->SetFocus();
    Alt('G', "g");
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->Focused());
    Alt('E', "e");
    EXPECT_TRUE(el->Checked());
    EXPECT_FALSE(dl->Checked());
    Alt('O', "o");
    Alt('Z', "z");
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "speed"}));
    // The focus came here with Alt+E, and neither the button nor the speed button took it away.
    EXPECT_TRUE(el->Focused()) << "a button's accelerator leaves the focus";
    Alt('R', "r");
    EXPECT_TRUE(target->Focused()) << "the label's control";
    Alt('S', "s");
    EXPECT_TRUE(el->Focused()) << "the group's first Tab stop: the checked radio button";

    // Disabled or hidden controls take no accelerator.
    box->SetEnabled(false);
    // The box is checked and the log has two entries. An accepted Alt+G would clear the box, and
    // an accepted Alt+Z would add a third entry.
    speed->SetVisible(false);
    Alt('G', "g");
    Alt('Z', "z");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ButtonAcceleratorTest, ALetterAloneIsAnAcceleratorOnAButton)
{
    // The focus matters here: a button has no use for typed letters, so they are free to act as
    // accelerators.
    ok->SetFocus();
    Key('G', "g");
    EXPECT_TRUE(box->Checked());
    // On a check box too; a letter that marks nothing does nothing.
    Key('X', "x");
    EXPECT_TRUE(box->Checked());
    // The letters before this one left the focus off the first button, so this also tries a plain
    // letter from the check box.
    Key('E', "e");
    EXPECT_TRUE(el->Checked());
}

} // namespace
} // namespace zf::test
