/*
 * Checks figure navigation without a window: the history of shown figures, the decoding of viewer
 * messages, wrapping at the atlas's ends, and the run of steps that shows a figure. The navigation
 * object acts through a set of callbacks, which the recorder here replaces with ones that log
 * their calls. Showing a figure asks them for the table state of the figure being left, which goes
 * into that figure's history entry. Stepping back is an ordinary show of the back target without a
 * new entry.
 */
#include "pages/FigureNavigation.h"
#include "windows/History.h"
#include "windows/ViewerCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zafirel {
namespace {

std::vector<int16_t> Figures(const THistory& h)
{
    std::vector<int16_t> out;
    for (int i = 0; i < h.Count(); ++i)
        out.push_back(h.Entry(i).Figure);
    return out;
}

TEST(History, RepeatAddsNothingAndLeftEntryKeepsItsTableState)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int16_t, int16_t>> adds; // figure, table state of the figure left
        std::vector<int16_t> figures;
        std::vector<int16_t> tabStates;
    };
    // A state arrives with the next figure and goes to the entry being left. In A B A A, adding 5
    // with an open table marks 7 as open; the last 5 repeats the newest entry, so it is dropped
    // along with its state 1, and the entry keeps the 0 it started with.
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"A B A A", {{5, 0}, {7, 0}, {5, kTabStateOpen}, {5, 1}}, {5, 7, 5}, {0, kTabStateOpen, 0}},
        {"repeat keeps state", {{3, 0}, {3, kTabStateOpen}}, {3}, {0}},
        {"left with table", {{1, 0}, {2, kTabStateOpen}, {3, 1}}, {1, 2, 3}, {kTabStateOpen, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THistory h;
        for (auto [figure, state] : c.adds)
            h.Add(figure, state);
        EXPECT_EQ(Figures(h), c.figures);
        std::vector<int16_t> states;
        for (int i = 0; i < h.Count(); ++i)
            states.push_back(h.Entry(i).TabState);
        EXPECT_EQ(states, c.tabStates);
    }
}

TEST(History, FullHistoryDropsTheOldest)
{
    THistory h;
    // One more than the 100 entries it holds, so figure 0 falls out and the rest move down a
    // column.
    for (int16_t f = 0; f < 101; ++f)
        h.Add(f, 0);
    EXPECT_EQ(h.Count(), THistory::kCapacity);
    EXPECT_EQ(h.Entry(0).Figure, 1);
    EXPECT_EQ(h.Entry(99).Figure, 100);
    EXPECT_EQ(h.Entry(100).Figure, -1); // outside: an empty entry, no read beyond
    EXPECT_EQ(h.Entry(-1).Figure, -1);
}

TEST(History, ChooserPreselectsNewestOtherFigure)
{
    THistory h;
    // The search runs from the newest entry back and skips the current figure; -1 means no column
    // is left. With 4 and 9 stored, current 9 gives column 0 and current 4 gives column 1.
    EXPECT_EQ(h.PreselectedColumn(-1), -1);
    h.Add(4, 0);
    EXPECT_EQ(h.PreselectedColumn(4), -1);
    h.Add(9, 0);
    EXPECT_EQ(h.PreselectedColumn(9), 0);
    EXPECT_EQ(h.PreselectedColumn(4), 1);
    EXPECT_FALSE(h.CanChoose(1, 9)); // the current figure's column
    EXPECT_TRUE(h.CanChoose(0, 9));
    EXPECT_TRUE(h.CanChoose(1, -1));
    EXPECT_FALSE(h.CanChoose(2, -1));
}

TEST(History, ChoiceShowsWithoutEntryAndWithTableWhenLeftOpen)
{
    // 0x201 is command 1 with the flag 0x200 that keeps the choice out of the history; an open
    // table adds 0x400. States 0 and 1 both count as closed.
    EXPECT_EQ(ChoiceCommand({6, 0}).WParam, 0x201u);
    EXPECT_EQ(ChoiceCommand({6, 1}).WParam, 0x201u);
    EXPECT_EQ(ChoiceCommand({6, kTabStateOpen}).WParam, 0x601u);
    EXPECT_EQ(ChoiceCommand({6, kTabStateOpen}).Figure, 6);
}

TEST(ViewerCommand, DecodesCommandsAndFlags)
{
    constexpr int32_t kFigures = 50;
    struct Case {
        win::WPARAM wParam;
        win::LPARAM lParam;
        bool accepted;
        win::WPARAM command;
        int16_t figure;
        bool addHistory, showTable, openNote;
    };
    // The low byte is the command; 0x100 opens the note, 0x200 leaves out the history, 0x400 shows
    // the table. 0x10007 has 7 in its low word, so the range has to be checked before narrowing to
    // 16 bits. In refused cases the later columns are not read.
    const Case cases[] = {
        {1, 7, true, vcShowFigure, 7, true, false, false},
        {0x201, 7, true, vcShowFigure, 7, false, false, false},
        {0x601, 0, true, vcShowFigure, 0, false, true, false},
        {0x101, 49, true, vcShowFigure, 49, true, false, true},
        {1, 50, false, 0, -1, true, false, false},      // beyond the atlas
        {1, -1, false, 0, -1, true, false, false},
        {1, 0x10007, false, 0, -1, true, false, false}, // not a 16-bit figure
        {2, 0, true, vcAddToCollection, -1, true, false, false},
        {4, 0, true, vcFocusMain, -1, true, false, false},
        {0x202, 0, false, 0, -1, true, false, false},   // flags only with command 1
        {0x403, 0, false, 0, -1, true, false, false},
        {0x104, 0, false, 0, -1, true, false, false},
        {0, 0, false, 0, -1, true, false, false},
        {5, 0, false, 0, -1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wParam) + "/" + std::to_string(c.lParam));
        const auto cmd = DecodeViewerCommand(c.wParam, c.lParam, kFigures);
        ASSERT_EQ(cmd.has_value(), c.accepted);
        if (!cmd)
            continue;
        EXPECT_EQ(cmd->Command, c.command);
        EXPECT_EQ(cmd->Figure, c.figure);
        EXPECT_EQ(cmd->AddHistory, c.addHistory);
        EXPECT_EQ(cmd->ShowTable, c.showTable);
        EXPECT_EQ(cmd->OpenNote, c.openNote);
    }
}

TEST(ViewerCommand, PopupPointIsSignedWords)
{
    // X is the low word, 0x0064 or 100; Y is the high word, 0xFFF6, which is -10 as a signed
    // 16-bit number. Read unsigned it would be 65526, far from a point just above the main screen.
    const auto cmd = DecodeViewerCommand(vcPopupMenu, static_cast<win::LPARAM>(0xFFF6'0064u), 10);
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->X, 100);
    EXPECT_EQ(cmd->Y, -10);
}

TEST(ViewerCommand, NextAndPreviousWrapAtTheEnds)
{
    EXPECT_EQ(NextFigure(9, 10), 0);
    EXPECT_EQ(NextFigure(-1, 10), 0);
    EXPECT_EQ(NextFigure(3, 10), 4);
    EXPECT_EQ(PreviousFigureOf(0, 10), 9);
    EXPECT_EQ(PreviousFigureOf(-1, 10), 9);
    EXPECT_EQ(PreviousFigureOf(3, 10), 2);
    EXPECT_EQ(NextFigure(0, 0), -1);
    EXPECT_EQ(PreviousFigureOf(0, 0), -1);
    // A quiz passes over figures with too few labels.
    const auto quizFigure = [](int32_t f) { return f == 2 || f == 7; };
    // Going on from 7 the search passes 8, 9, 0 and 1 before 2 is accepted. A condition that
    // accepts nothing has to end in -1 rather than circle for ever.
    EXPECT_EQ(NextFigure(7, 10, quizFigure), 2);
    EXPECT_EQ(PreviousFigureOf(2, 10, quizFigure), 7);
    EXPECT_EQ(NextFigure(3, 10, [](int32_t) { return false; }), -1);
}

struct Recorder {
    std::vector<std::string> log;
    bool paintEnabled = true;
    bool busy = false;
    int16_t tableState = 0;

    TGotoFigureSteps Steps()
    {
        TGotoFigureSteps s;
        s.SetBusyCursor = [this](bool b) { busy = b; log.push_back(b ? "hourglass" : "default"); };
        s.TableState = [this] { return tableState; };
        s.LoadLabels = [this](int32_t f) { log.push_back("labels " + std::to_string(f)); };
        s.SetPaintEnabled = [this](bool on) { paintEnabled = on; log.push_back(on ? "paint on" : "paint off"); };
        s.LoadPicture = [this] { log.push_back("picture"); };
        s.ShowLegend = [this] { log.push_back("legend"); };
        return s;
    }
};

class FigureNavigation : public ::testing::Test {
protected:
    // Makes 0 to 19 the valid figures; without a count there would be no range to accept a figure
    // from.
    void SetUp() override { nav.SetFigureCount(20); }

    TFigureNavigation nav;
    Recorder r;
};

TEST_F(FigureNavigation, StepsRunInOrderAndBackReturnsToStart)
{
    nav.GotoFigure(3, true, false, r.Steps());
    // Painting stops after the labels are loaded and resumes after the legend. The closing pair is
    // expected twice, so restoring once would fail here although the end state is the same.
    const std::vector<std::string> order = {"hourglass", "labels 3", "paint off", "picture", "legend",
                                            "paint on", "default", "paint on", "default"};
    EXPECT_EQ(r.log, order);
    nav.GotoFigure(8, true, false, r.Steps());
    EXPECT_EQ(nav.PreviousFigure(), 3);
    // The two steps back swap current and previous, 8 to 3 and then 3 to 8, and neither adds an
    // entry.
    nav.GotoFigure(nav.StepBackTarget(), false, false, r.Steps());
    nav.GotoFigure(nav.StepBackTarget(), false, false, r.Steps());
    EXPECT_EQ(nav.CurrentFigure(), 8);
    EXPECT_EQ(Figures(nav.History()), (std::vector<int16_t>{3, 8}));
}

TEST_F(FigureNavigation, FailingStepLeavesPaintingOnAndCursorDefault)
{
    TGotoFigureSteps steps = r.Steps();
    // Thrown after the hourglass and paint off, so both have to be undone while the exception
    // passes. The current figure is not rolled back.
    steps.LoadPicture = [] { throw std::runtime_error("broken picture"); };
    EXPECT_THROW(nav.GotoFigure(2, true, false, steps), std::runtime_error);
    EXPECT_TRUE(r.paintEnabled);
    EXPECT_FALSE(r.busy);
    EXPECT_EQ(nav.CurrentFigure(), 2);
}

TEST_F(FigureNavigation, HistoryTakesTableStateOfFigureLeft)
{
    nav.GotoFigure(1, true, false, r.Steps());
    r.tableState = kTabStateOpen;
    nav.GotoFigure(2, true, false, r.Steps());
    EXPECT_EQ(nav.History().Count(), 2);
    EXPECT_EQ(nav.History().Entry(0).TabState, kTabStateOpen);
}

TEST_F(FigureNavigation, FigureOutsideTheAtlasIsRefused)
{
    ASSERT_TRUE(nav.GotoFigure(4, true, false, r.Steps()));
    // Emptied so that a silent log proves a refused figure ran no step, not even the cursor
    // change.
    r.log.clear();
    // With 20 figures, -1 and 20 lie just outside; 40000 does not fit a signed 16-bit number and
    // would turn negative if narrowed first.
    for (int32_t bad : {-1, 20, 40000}) {
        EXPECT_FALSE(nav.GotoFigure(bad, true, false, r.Steps())) << bad;
    }
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(nav.CurrentFigure(), 4);
    EXPECT_EQ(nav.PreviousFigure(), -1);
    EXPECT_EQ(nav.History().Count(), 1);
}

TEST_F(FigureNavigation, ShowingTheCurrentFigureAgainKeepsTheBackTarget)
{
    nav.GotoFigure(1, true, false, r.Steps());
    nav.GotoFigure(2, true, false, r.Steps());
    nav.GotoFigure(2, true, false, r.Steps());
    EXPECT_EQ(nav.PreviousFigure(), 1);
}

TEST_F(FigureNavigation, TableStateAfterStepBackStaysOffTheOtherEntry)
{
    // A, B, back to A, open A's table, C: B was not left with its table open.
    nav.GotoFigure(1, true, false, r.Steps());
    nav.GotoFigure(2, true, false, r.Steps());
    nav.GotoFigure(nav.StepBackTarget(), false, false, r.Steps());
    // The newest entry is still 2 while figure 1 is shown, so this open state belongs to 1 and
    // must not be written to the newest entry as a plain add would do.
    r.tableState = kTabStateOpen;
    nav.GotoFigure(3, true, false, r.Steps());
    EXPECT_EQ(Figures(nav.History()), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(nav.History().Entry(1).TabState, 0);
}

} // namespace
} // namespace zafirel
