// The main window's windrose command on the small atlas: opened from the
// menu item and from a release on the icon, placed at the notebook's bottom
// below the picture's left edge, freed after each use, and the neighbour
// chosen shown through going to the figure, even when it is the current one.

#include "MainWindowFixture.h"

#include "data/AtlasStore.h"
#include "pages/Main.h"
#include "viewer/Windrose.h"
#include "windows/Windrose.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/user/Backend.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"

#include <gtest/gtest.h>

#include <string>

namespace zafirel {
namespace {

// Plays scripted input into the modal windrose dialog and checks what is left behind. SetUp loads
// neighbour data and opens figure 1, and each test then calls Script before the menu or icon
// handler, because that call returns only when the dialog has closed. While the dialog is up, an
// idle handler records in shown_ and placed_ that it appeared and where. Afterwards the tests
// compare the current figure, the picture's tag and the icon's tag.
class MainWindroseTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Figure 1's neighbours: 2 to the right, itself to the left, 3 below.
        const uint8_t windrose[] = {0, 0, 1, 0, 0, 2, 0, 2, 1, 0, 1, 3, 0, 8};
        // The stream is replaced before figure 1 is opened, so that its neighbours come from these
        // bytes.
        WindroseData = std::make_unique<vcl::TMemoryStream>();
        WindroseData->Write(windrose, sizeof windrose);
        main_->ShowPage(kIllustrationPage);
        main_->GotoFigure(1, true, false);
        Idle();
        // The dialog is gone once the click returns, so its position has to be taken here. Testing
        // shown_ keeps the first sighting.
        vcl::Application()->OnIdle = [this](vcl::TObject*, bool&) {
            if (_Windrose && _Windrose->Visible() && !shown_) {
                shown_ = true;
                placed_ = {_Windrose->Left(), _Windrose->Top() + _Windrose->Height()};
            }
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture and must not outlive it.
        vcl::Application()->OnIdle = nullptr;
        zf::user::SetBackend(nullptr);
        WindroseData.reset();
        MainWindowTest::TearDown();
    }

    // Input for the dialog once it is up; the script must close it.
    void Script(const std::string& text)
    {
        zf::headless::HeadlessOptions options;
        // The leading idle step gives the idle handler a turn while the dialog is up, before the
        // scripted keys close it.
        options.script = zf::headless::ParseScript("idle\n" + text);
        zf::headless::InstallHeadlessBackend(std::move(options));
        shown_ = false;
    }
    void ExpectDialogGone()
    {
        EXPECT_EQ(_Windrose, nullptr);
        EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    }

    bool shown_ = false;
    // Lower left corner of the dialog in screen coordinates: a top of 300 and a height of 120 give
    // y = 420.
    win::POINT placed_{};
};

TEST_F(MainWindroseTest, TheMenuItemOffersTheNeighboursAndShowsTheOneChosen)
{
    ASSERT_EQ(WindroseCount, 3);
    EXPECT_TRUE(main_->pmWindrose->Enabled());
    // The list starts on row 0, figure 2. Down moves to row 1, figure 1 itself, while Return
    // alone, as used further down, takes figure 2.
    Script("key Down\nkey Return\n");
    main_->pmWindrose->Click();
    ASSERT_TRUE(shown_);
    const win::POINT corner = main_->nbZafirel->ClientToScreen({main_->pbBild->Left(), main_->nbZafirel->Height()});
    EXPECT_EQ(placed_.x, corner.x);
    EXPECT_EQ(placed_.y, corner.y);
    EXPECT_EQ(main_->CurrentFigure(), 1) << "row 1 is the figure itself";
    ExpectDialogGone();

    Script("key Return\n");
    main_->pmWindroseClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), 2);
    // The entries are 1 and 2: choosing figure 1 while it was shown added none.
    EXPECT_EQ(main_->Navigation.History().Count(), 2);
    ExpectDialogGone();
}

TEST_F(MainWindroseTest, TheCurrentFigureChosenIsOpenedAgain)
{
    // The figure number stays 1 either way, so only the tag falling from 200 back to 100 shows
    // that the figure was opened again.
    main_->pbBild->SetTag(200);
    Script("key Down\nkey Return\n");
    main_->pmWindroseClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), 1);
    EXPECT_EQ(main_->pbBild->Tag(), 100) << "going to the figure opened it at its first zoom";
}

TEST_F(MainWindroseTest, EscapeOrCloseShowNothing)
{
    for (const char* script : {"key Escape\n", "click sbClose 20 10\n"}) {
        SCOPED_TRACE(script);
        main_->pbBild->SetTag(200);
        Script(script);
        main_->pmWindroseClick(nullptr);
        EXPECT_TRUE(shown_);
        EXPECT_EQ(main_->CurrentFigure(), 1);
        EXPECT_EQ(main_->pbBild->Tag(), 200) << "the figure was not opened again";
        ExpectDialogGone();
    }
}

TEST_F(MainWindroseTest, AReleaseOnTheIconOpensTheDialogAndOneBesideItOnlyRestoresTheIcon)
{
    vcl::TPaintBox& icon = *main_->pbWindrose;
    const int32_t mask = kWindroseLeft | kWindroseRight | kWindroseDown;
    EXPECT_EQ(icon.Tag(), mask);
    Script("key Escape\n");
    main_->pbWindroseMouseDown(&icon, vcl::mbLeft, {}, 5, 5);
    // The pressed state is one more bit above the direction bits, so the neighbours remain
    // readable during the press.
    EXPECT_EQ(icon.Tag(), mask | 0x100) << "held down";
    main_->pbWindroseMouseUp(&icon, vcl::mbLeft, {}, 30, 5);
    EXPECT_EQ(icon.Tag(), mask);
    EXPECT_FALSE(shown_) << "released beside the icon";
    main_->pbWindroseMouseDown(&icon, vcl::mbLeft, {}, 5, 5);
    main_->pbWindroseMouseUp(&icon, vcl::mbLeft, {}, 5, 5);
    EXPECT_TRUE(shown_);
    EXPECT_EQ(icon.Tag(), mask);
    ExpectDialogGone();

    // A figure without neighbours: the icon does nothing.
    main_->GotoFigure(0, true, false);
    EXPECT_EQ(icon.Tag(), 0);
    EXPECT_FALSE(main_->pmWindrose->Enabled());
    // Script also clears shown_, which the release before left true; without that the last check
    // would fail.
    Script("key Escape\n");
    main_->pbWindroseMouseDown(&icon, vcl::mbLeft, {}, 5, 5);
    main_->pbWindroseMouseUp(&icon, vcl::mbLeft, {}, 5, 5);
    EXPECT_FALSE(shown_);
}

} // namespace
} // namespace zafirel
