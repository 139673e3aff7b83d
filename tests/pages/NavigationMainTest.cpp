// The main window's figure navigation on a small atlas of four figures
// (figure 1 with a table text): the history of A, B, A, A; next and
// previous at the ends; stepping back twice; the viewer command with its
// flags; the back button; and a failing step that leaves painting on.

#include "LegendPanesTestFile.h"
#include "MainWindowFixture.h"

#include "controls/KSButton.h"
#include "data/Notes.h"
#include "pages/Main.h"
#include "windows/Auswahl.h"
#include "windows/Sammlung.h"
#include "windows/ViewerCommand.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/kernel/PathMap.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/backend/headless/Script.h"
#include "platform/user/Backend.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messaging.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zafirel {
namespace {

constexpr int32_t kFigures = 4;
constexpr int32_t kTableFigure = 1;

// On the contents page with no figure shown, as after the start.
class NavigationMainTest : public MainWindowTest {
protected:
    void BeforeCreation() override
    {
        files["kdl"] = test::TextFile({"Legend 0", "Legend 1", "Legend 2", "Legend 3"});
        files["kdt"] = test::TextFile({"", "Table of figure 1", "", ""});
    }
    void TearDown() override
    {
        zf::user::SetBackend(nullptr);
        MainWindowTest::TearDown();
    }

    win::LRESULT Command(win::WPARAM wParam, win::LPARAM lParam)
    {
        return win::SendMessage(main_->Handle(), WM_VIEWERCOMMAND, wParam, lParam);
    }
    std::vector<int16_t> HistoryFigures() const
    {
        std::vector<int16_t> out;
        for (int i = 0; i < main_->Navigation.History().Count(); ++i)
            out.push_back(main_->Navigation.History().Entry(i).Figure);
        return out;
    }
    // Input for a modal loop; the script must close what it opens.
    void Script(const std::string& text)
    {
        zf::headless::HeadlessOptions options;
        options.script = zf::headless::ParseScript(text);
        zf::headless::InstallHeadlessBackend(std::move(options));
    }
};

TEST_F(NavigationMainTest, ShowingABAAKeepsABAWithTheStateBWasLeftIn)
{
    main_->GotoFigure(0, true, false);
    main_->GotoFigure(kTableFigure, true, true);
    EXPECT_EQ(main_->ubTab->GetAktRow(), kTabStateOpen);
    main_->GotoFigure(0, true, false);
    main_->GotoFigure(0, true, false);
    EXPECT_EQ(HistoryFigures(), (std::vector<int16_t>{0, kTableFigure, 0}));
    EXPECT_EQ(main_->Navigation.History().Entry(1).TabState, kTabStateOpen);
    EXPECT_TRUE(main_->ubBack->Enabled());
    EXPECT_TRUE(main_->pmChronik->Enabled());
    // Showing A again kept B as the figure to step back to.
    EXPECT_EQ(main_->Navigation.StepBackTarget(), kTableFigure);
}

TEST_F(NavigationMainTest, NextAndPreviousWrapAtTheEndsAndStartFromNoFigureAtTheLast)
{
    ASSERT_EQ(main_->CurrentFigure(), -1);
    main_->ubAbbPrevClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), kFigures - 1);
    main_->ubAbbNextClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), 0);
    main_->ubAbbPrevClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), kFigures - 1);
    main_->ubAbbPrevClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), kFigures - 2);
    EXPECT_EQ(HistoryFigures(), (std::vector<int16_t>{3, 0, 3, 2}));
}

TEST_F(NavigationMainTest, SteppingBackTwiceReturnsWithoutHistoryEntries)
{
    EXPECT_FALSE(main_->StepBack()) << "nothing to step back to";
    main_->GotoFigure(0, true, false);
    main_->GotoFigure(2, true, false);
    EXPECT_TRUE(main_->StepBack());
    EXPECT_EQ(main_->CurrentFigure(), 0);
    EXPECT_TRUE(main_->StepBack());
    EXPECT_EQ(main_->CurrentFigure(), 2);
    EXPECT_EQ(HistoryFigures(), (std::vector<int16_t>{0, 2}));
}

TEST_F(NavigationMainTest, ViewerCommandShowsWithItsFlagsAndIgnoresWhatIsNotACommand)
{
    struct Case {
        const char* name;
        int16_t pageBefore;
        win::WPARAM wParam;
        win::LPARAM lParam;
        int32_t current;   // after
        int history;       // entries after
        int16_t tabRow;    // ubTab's row after
        int16_t pageAfter;
    };
    // Each case follows the one before it; the window starts on figure 0.
    const Case cases[] = {
        {"show from the contents", kContentsPage, 0x001, 2, 2, 2, 1, kIllustrationPage},
        {"without history", kIllustrationPage, 0x201, 3, 3, 2, 1, kIllustrationPage},
        {"with the table", kIllustrationPage, 0x401, kTableFigure, kTableFigure, 3, kTabStateOpen, kIllustrationPage},
        // The current figure again from another page: only the page changes.
        {"current figure", kIndexPage, 0x601, kTableFigure, kTableFigure, 3, kTabStateOpen, kIllustrationPage},
        // No table to open: the table closes.
        {"table asked, none there", kIllustrationPage, 0x401, 0, 0, 4, 1, kIllustrationPage},
        {"flags with command 2", kIllustrationPage, 0x202, 0, 0, 4, 1, kIllustrationPage},
        {"flags with command 3", kIllustrationPage, 0x403, 0, 0, 4, 1, kIllustrationPage},
        {"beyond the atlas", kIllustrationPage, 0x001, kFigures, 0, 4, 1, kIllustrationPage},
        {"no 16-bit figure", kIllustrationPage, 0x001, 0x10002, 0, 4, 1, kIllustrationPage},
        {"unknown command", kIllustrationPage, 0x005, 2, 0, 4, 1, kIllustrationPage},
    };
    main_->GotoFigure(0, true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main_->ShowPage(c.pageBefore);
        EXPECT_EQ(Command(c.wParam, c.lParam), 0);
        EXPECT_EQ(main_->CurrentFigure(), c.current);
        EXPECT_EQ(main_->Navigation.History().Count(), c.history);
        EXPECT_EQ(main_->ubTab->GetAktRow(), c.tabRow);
        EXPECT_EQ(main_->pmTabelle->Checked(), c.tabRow == kTabStateOpen);
        EXPECT_EQ(main_->PageIndex(), c.pageAfter);
    }
}

TEST_F(NavigationMainTest, ViewerCommandAddsTheShownFigureFocusesAndOpensTheNoteOutsideAQuiz)
{
    WinDir = kernel::ToWindowsPath(dir_.MakeDirs("win")) + "\\";
    auto collection = std::make_unique<T_Sammlung>(nullptr);
    collection->AfterConstruction();
    _Sammlung = collection.get();
    // The contents page adds its selected thumbnail's figure.
    Command(vcAddToCollection, 0);
    main_->GotoFigure(2, true, false);
    // The index page without a hit adds nothing.
    main_->ShowPage(kIndexPage);
    Command(vcAddToCollection, 0);
    main_->ShowPage(kIllustrationPage);
    Command(vcAddToCollection, 0);
    // The note editor opens after the figure is shown, and not in a quiz.
    Script("type Seen\nclick buOK 10 10\n");
    Command(vcShowFigure | vcfOpenNote, 3);
    EXPECT_EQ(main_->CurrentFigure(), 3);
    EXPECT_EQ(LoadNote(4, true), "Seen");
    main_->QuizActive = true;
    Command(vcShowFigure | vcfOpenNote, 2);
    main_->QuizActive = false;
    EXPECT_EQ(main_->CurrentFigure(), 2);
    const TCollectionRecord& added = collection->CollectionRecord();
    EXPECT_EQ(std::vector<int16_t>(added.Figures.begin(), added.Figures.begin() + added.Count),
              (std::vector<int16_t>{0, 2}));
    // Each figure shown selects its entry when it is collected.
    main_->GotoFigure(0, true, false);
    EXPECT_EQ(collection->dgSammlung->Row(), 0);
    main_->GotoFigure(2, true, false);
    EXPECT_EQ(collection->dgSammlung->Row(), 1);
    win::SetFocus(nullptr);
    Command(vcFocusMain, 0);
    EXPECT_EQ(win::GetFocus(), main_->Handle());
    collection.reset();
    WinDir.clear();
}

TEST_F(NavigationMainTest, AQuizKeepsTheWayBackClosedAndNextFindsNoFigureWithoutEnoughLabels)
{
    main_->GotoFigure(0, true, false);
    main_->QuizActive = true;
    main_->GotoFigure(2, true, false);
    EXPECT_FALSE(main_->ubBack->Enabled());
    EXPECT_FALSE(main_->pmChronik->Enabled());
    // No figure of the small atlas has the four labels a quiz asks about.
    main_->ubAbbNextClick(nullptr);
    main_->ubAbbPrevClick(nullptr);
    EXPECT_EQ(main_->CurrentFigure(), 2);
    main_->QuizActive = false;
    main_->GotoFigure(3, true, false);
    EXPECT_TRUE(main_->ubBack->Enabled());
}

TEST_F(NavigationMainTest, OpeningAFigureResetsTheZoomAndHidesTheHint)
{
    main_->GotoFigure(0, true, false);
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 2);
    ASSERT_EQ(main_->pbBild->Tag(), 200);
    main_->pbBild->SetHint("Os");
    main_->pbBild->SetShowHint(true);
    main_->GotoFigure(2, true, false);
    EXPECT_EQ(main_->pbBild->Tag(), 100);
    EXPECT_EQ(main_->Illustration.Zoom, 100);
    EXPECT_EQ(main_->pbBild->Hint(), "");
    EXPECT_FALSE(main_->pbBild->ShowHint());
    EXPECT_FALSE(main_->ubTab->Enabled()) << "figure 2 has no table text";
}

TEST_F(NavigationMainTest, AFailingStepLeavesPaintingOnAndTheDefaultCursor)
{
    // Figure 2 is collected, and selecting its entry fails.
    auto* collection = new T_Sammlung(nullptr);
    collection->AfterConstruction();
    _Sammlung = collection;
    collection->AddFigure(2);
    collection->AddFigure(1);
    collection->dgSammlung->OnSelectCell = [](vcl::TObject*, int, int, bool&) {
        throw std::runtime_error("broken collection");
    };
    EXPECT_THROW(main_->GotoFigure(2, true, false), std::runtime_error);
    EXPECT_TRUE(main_->PaintEnabled);
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    EXPECT_EQ(main_->CurrentFigure(), 2);
    EXPECT_EQ(main_->Navigation.CurrentFigure(), 2);
    collection->Free();
}

TEST_F(NavigationMainTest, BackButtonOpensTheHistoryOnAPlainLeftReleaseAndStepsBackOtherwise)
{
    main_->ubBackMouseUp(nullptr, vcl::mbRight, {}, 5, 5); // nothing to step back to yet
    EXPECT_EQ(main_->CurrentFigure(), -1);
    main_->GotoFigure(0, true, false);
    main_->GotoFigure(2, true, false);
    main_->GotoFigure(3, true, false);
    // Right button, or Shift held: back.
    main_->ubBackMouseUp(nullptr, vcl::mbRight, {}, 5, 5);
    EXPECT_EQ(main_->CurrentFigure(), 2);
    main_->ubBackMouseUp(nullptr, vcl::mbLeft, {vcl::ssShift}, 5, 5);
    EXPECT_EQ(main_->CurrentFigure(), 3);
    // A release outside the button does nothing.
    main_->ubBackMouseUp(nullptr, vcl::mbRight, {}, -3, 5);
    EXPECT_EQ(main_->CurrentFigure(), 3);
    // A plain left release: the history, preselecting figure 2; OK shows it.
    Script("click bbOK 10 10\n");
    main_->ubBackMouseUp(nullptr, vcl::mbLeft, {}, 5, 5);
    EXPECT_EQ(main_->CurrentFigure(), 2);
    EXPECT_EQ(_Auswahl, nullptr) << "the chooser is freed after use";
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    EXPECT_EQ(HistoryFigures(), (std::vector<int16_t>{0, 2, 3}));
}

} // namespace
} // namespace zafirel
