// The thumbnail chooser: which column it starts on, when OK may be chosen,
// where the row sits, and the viewer command a choice sends.

#include "windows/Auswahl.h"

#include "ViewerCommandReceiver.h"
#include "windows/StartupState.h"
#include "windows/ViewerCommand.h"

#include "data/AtlasLanguage.h"
#include "data/Notes.h"
#include "data/Texts.h"
#include "resources/ResourceFiles.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Backend.h"
#include "platform/user/Session.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Memo.h"
#include "platform/kernel/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zafirel {
namespace {

using test::TSentCommand;

// Runs the thumbnail chooser with scripted input and checks where it opens and which commands
// reach the receiver. A test fills the history or the notes, sets CurrentFigure and calls Execute,
// which installs a backend with the script before the chooser starts. Results are read from the
// chooser's controls after it has closed, since the form object lives on, and from
// receiver_->Sent, which gathers the commands of several runs. Language, string table, clock,
// window manager and notes store are shared by the process, so the constructor and destructor set
// them up and clear them.
class AuswahlTest : public ::testing::Test {
protected:
    AuswahlTest()
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        Language = 1;
        SetStringTable(ParseStringTable(*ResourceFile("strings/Texts.txt")));
        receiver_ = std::make_unique<test::ViewerCommandReceiver>();
        chooser = std::make_unique<T_Auswahl>(nullptr);
    }
    ~AuswahlTest() override
    {
        // The chooser goes first, while the receiver and the window manager still exist. Left to
        // the member order, receiver_ would be destroyed before it.
        chooser.reset();
        receiver_.reset();
        // A notes store left open would reach the next test, and one of them counts on there being
        // none.
        CloseNotes();
        zf::user::SetBackend(nullptr);
        zf::user::ResetWindowManager();
    }

    // Runs the chooser with the script's input; the script must close it.
    void Execute(int mode, const std::string& script)
    {
        zf::headless::HeadlessOptions options;
        options.script = zf::headless::ParseScript(script);
        options.scriptName = "auswahl.zs";
        zf::headless::HeadlessBackend& backend = zf::headless::InstallHeadlessBackend(std::move(options));
        chooser->Execute(mode);
        // Without this check, a script line that failed could leave a test passing for the wrong
        // reason.
        EXPECT_EQ(backend.ErrorCount(), 0);
    }

    // Each entry's TabState is the state its figure was left in.
    void SetHistory(const std::vector<THistoryEntry>& entries, int32_t current)
    {
        // THistory::Add takes the state of the figure being left, not of the one being added, so
        // each state is passed one step late. For {1, 0}, {2, open}, {3, 0} the calls are Add(1,
        // 0), Add(2, 0) and Add(3, open). The last entry's TabState is never passed.
        int16_t left = 0;
        for (const THistoryEntry& e : entries) {
            history.Add(e.Figure, left);
            left = e.TabState;
        }
        chooser->History = &history;
        chooser->CurrentFigure = current;
    }

    // Declared before the chooser, which keeps a plain pointer to it, so the history outlives the
    // chooser.
    THistory history;
    std::unique_ptr<T_Auswahl> chooser;
    std::unique_ptr<test::ViewerCommandReceiver> receiver_;
};

TEST_F(AuswahlTest, HistoryStartsOnTheNewestOtherFigureAndOkFollowsTheColumn)
{
    // When the thumbnails do not fit, the grid grows by the height of a horizontal scroll bar and
    // moves up from 10 to 5. The height is a system metric, so it is asked for and not written as
    // a number.
    const int bar = win::GetSystemMetrics(win::SM_CYHSCROLL);
    struct Case {
        const char* name;
        std::vector<int16_t> figures;
        int32_t current;
        int col;
        bool okEnabled;
        int gridTop, gridHeight, leftCol;
    };
    const std::vector<Case> cases = {
        {"newest is current", {3, 8}, 8, 0, true, 10, 70, 0},
        {"back in the history", {3, 8}, 3, 1, true, 10, 70, 0},
        {"no figure shown", {3, 8}, -1, 1, true, 10, 70, 0},
        // One entry, the current figure: its column, and nothing to choose.
        {"only the current figure", {3}, 3, 0, false, 10, 70, 0},
        {"more than fit", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 8, true, 5, 70 + bar, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The history is emptied in place, so its address stays valid for the old chooser until
        // the next line replaces it. A new chooser keeps one case's selection from carrying over
        // into the next.
        history = {};
        chooser = std::make_unique<T_Auswahl>(nullptr);
        std::vector<THistoryEntry> entries;
        for (int16_t f : c.figures)
            entries.push_back({f, 0});
        SetHistory(entries, c.current);
        Execute(kAuswahlHistory, "key Escape\n");
        EXPECT_EQ(chooser->Caption(), "Chronik");
        EXPECT_EQ(chooser->Height(), 160);
        EXPECT_EQ(chooser->bbOK->Top(), 101);
        EXPECT_EQ(chooser->bbAbbruch->Caption(), "Abbruch");
        EXPECT_FALSE(chooser->meNtz->Visible());
        EXPECT_EQ(chooser->dgAuswahl->ColCount(), static_cast<int>(c.figures.size()));
        EXPECT_EQ(chooser->dgAuswahl->Col(), c.col);
        EXPECT_EQ(chooser->bbOK->Enabled(), c.okEnabled);
        EXPECT_EQ(chooser->dgAuswahl->Top(), c.gridTop);
        EXPECT_EQ(chooser->dgAuswahl->Height(), c.gridHeight);
        EXPECT_EQ(chooser->dgAuswahl->LeftCol(), c.leftCol);
        EXPECT_TRUE(receiver_->Sent.empty()); // cancelled
    }
}

// Figure 3 is current, so the first run starts on column 1 and sends figure 2. The second run
// picks column 0, which is figure 1 and was left without its table, so its command differs. The
// third reaches figure 2 again by a double click.
TEST_F(AuswahlTest, OkShowsTheChoiceWithoutHistoryAndWithTheTableItWasLeftWith)
{
    // Figure 2 was left with its table open.
    SetHistory({{1, 0}, {2, kTabStateOpen}, {3, 0}}, 3);
    Execute(kAuswahlHistory, "click bbOK 10 10\n");
    // Column 0 chosen by a click on its thumbnail.
    Execute(kAuswahlHistory, "click dgAuswahl 30 30\nclick bbOK 10 10\n");
    // A double click on a thumbnail chooses it.
    Execute(kAuswahlHistory, "dblclick dgAuswahl 110 30\n");
    EXPECT_EQ(receiver_->Sent, (std::vector<TSentCommand>{{0x601, 2}, {0x201, 1}, {0x601, 2}}));
}

TEST_F(AuswahlTest, TheCurrentFiguresColumnCannotBeChosenByOkOrDoubleClick)
{
    SetHistory({{1, 0}, {2, 0}}, 2);
    // The double click selects the column but neither sends a command nor closes the window, so
    // the script needs Escape to end the run.
    Execute(kAuswahlHistory, "dblclick dgAuswahl 110 30\nkey Escape\n");
    EXPECT_EQ(chooser->dgAuswahl->Col(), 1);
    EXPECT_FALSE(chooser->bbOK->Enabled());
    EXPECT_TRUE(receiver_->Sent.empty());
}

TEST_F(AuswahlTest, NothingToChooseShowsNothing)
{
    SetHistory({}, -1);
    bool shown = false;
    // OnShow tells a window that never opened from one that opened and was cancelled; both send
    // nothing.
    chooser->OnShow = [&](vcl::TObject*) { shown = true; };
    Execute(kAuswahlHistory, "key Escape\n");
    EXPECT_FALSE(shown);
    chooser->History = nullptr;
    Execute(kAuswahlNotes, "key Escape\n"); // no notes store yet: no notes
    EXPECT_FALSE(shown);
}

TEST_F(AuswahlTest, NotesOverviewStartsOnTheShownFiguresNoteAndOpensTheChosenNote)
{
    // Notes on figures 5, 12 and 20, counted from 1, written out of order.
    TempDir dir;
    OpenNotes(dir / "Zafi21.ntz");
    for (uint32_t figure : {20u, 5u, 12u})
        ASSERT_TRUE(SaveNote(figure, "Note\tof " + std::to_string(figure)).Ok);
    // CurrentFigure counts from 0 and notes from 1, so 11 is the figure of note 12. Sorted, the
    // notes are 5, 12, 20, which puts it in column 1.
    chooser->CurrentFigure = 11;
    Execute(kAuswahlNotes, "click bbOK 10 10\n");
    // The literal is split because "b" and "e" are hex digits and would otherwise be read as part
    // of the \xDC escape.
    EXPECT_EQ(chooser->Caption(), "Notizen-\xDC" "bersicht");
    EXPECT_EQ(chooser->Height(), 254);
    EXPECT_EQ(chooser->bbOK->Top(), 195);
    EXPECT_TRUE(chooser->meNtz->Visible());
    EXPECT_EQ(chooser->dgAuswahl->Col(), 1);
    EXPECT_EQ(chooser->meNtz->Text(), "Note of 12") << "the overview shows a TAB as a blank";
    // Another note chosen: its text follows the selection.
    Execute(kAuswahlNotes, "click dgAuswahl 190 30\nclick bbOK 10 10\n");
    EXPECT_EQ(chooser->meNtz->Text(), "Note of 20");
    // The commands count figures from 0 again: note 12 sends 11 and note 20 sends 19.
    EXPECT_EQ(receiver_->Sent, (std::vector<TSentCommand>{{0x101, 11}, {0x101, 19}}));
}

} // namespace
} // namespace zafirel
