// The print progress window: its bar, the cancel by Esc and the close it
// refuses while a job runs.

#include "windows/DruckAnzeige.h"

#include "controls/ButtonGlyphs.h"
#include "resources/ResourceArt.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Messages.h"
#include "platform/user/Session.h"
#include "platform/user/Messaging.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Shape.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// Checks the bar's arithmetic on its own, then the progress form around it. The form and the print
// job talk through two globals: PrintCancel, which key presses set or clear, and PrintMayClose,
// which must be true before Close takes effect. A test that shows the form therefore sets
// PrintMayClose before its last Close.
TEST(PrintProgressBar, WidthFollowsThePositionWithinTheFrame)
{
    // The result is rounded and held between 0 and 147: 50 of 100 gives 73.5 and so 74, and 3 of 7
    // gives exactly 63. A maximum of 0 or less gives the full bar and avoids a division by zero.
    struct Case {
        int32_t pos, max, width;
    };
    // The frame is 149 wide: the bar runs over its 147 inner pixels.
    for (const Case c : {Case{0, 100, 0}, Case{50, 100, 74}, Case{100, 100, 147}, Case{150, 100, 147},
                         Case{-5, 100, 0}, Case{1, 0, 147}, Case{1, -3, 147}, Case{3, 7, 63}})
        EXPECT_EQ(ProgressBarWidth(c.pos, c.max, 149), c.width) << c.pos << " of " << c.max;
}

class DruckAnzeigeTest : public ::testing::Test {
protected:
    DruckAnzeigeTest()
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        RegisterResourceArt();
        RegisterControlLayoutClasses();
    }
    ~DruckAnzeigeTest() override { zf::user::ResetWindowManager(); }

    void Press(T_DruckAnzeige& form, char key)
    {
        // SendMessage returns after the form has handled the key, so the flags can be checked at
        // once. The cast keeps a character above 127 from becoming a negative value.
        win::SendMessage(form.Handle(), win::WM_CHAR, static_cast<unsigned char>(key), 0);
    }
};

TEST_F(DruckAnzeigeTest, ShownEmptyThenTheBarFollows)
{
    T_DruckAnzeige form(nullptr);
    // Set beforehand so that the check below proves that showing the form clears it.
    PrintCancel = true;
    form.Show();
    EXPECT_EQ(form.laDruckStatus->Caption(), "0");
    EXPECT_EQ(form.shBalken->Width(), 0);
    EXPECT_FALSE(PrintCancel) << "a new job starts uncancelled";
    EXPECT_EQ(form.ClientWidth(), 200);
    EXPECT_EQ(form.ClientHeight(), 100);
    form.setBalkenMax(40);
    form.setBalken(10);
    EXPECT_EQ(form.shBalken->Width(), ProgressBarWidth(10, 40, form.beBalken->Width()));
    PrintMayClose = true;
    form.Close();
}

TEST_F(DruckAnzeigeTest, EscAsksToCancelAndAnotherKeyTakesItBack)
{
    T_DruckAnzeige form(nullptr);
    form.Show();
    Press(form, 27);
    EXPECT_TRUE(PrintCancel);
    Press(form, 'x');
    EXPECT_FALSE(PrintCancel);
    Press(form, 27);
    EXPECT_TRUE(PrintCancel);
    // The flag is global, so the last Esc is taken back before the test ends.
    PrintCancel = false;
    PrintMayClose = true;
    form.Close();
}

TEST_F(DruckAnzeigeTest, ClosesOnlyWhenTheJobLetsIt)
{
    T_DruckAnzeige form(nullptr);
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Visible()) << "refused while the job runs";
    PrintMayClose = true;
    form.Close();
    EXPECT_FALSE(form.Visible());
}

} // namespace
} // namespace zafirel
