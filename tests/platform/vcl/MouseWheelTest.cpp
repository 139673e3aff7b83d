// The wheel: lines per notch by the system's rule (three, a page at most,
// partial turns added up, Shift and Ctrl left to others), and the grid and
// the list box scrolling by it without moving their selection, also as a
// script turns it.

#include "ControlTestSupport.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/MouseWheel.h"

#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// A WM_MOUSEWHEEL's wParam: the key flags low, the turn high.
win::WPARAM WheelParam(int delta, win::WPARAM keys = 0)
{
    // The cast to WORD keeps only the low 16 bits of a negative turn: -120 becomes 0xFF88 and ends
    // up as 0xFF880000. Without it the sign would spread into the bits above, where WPARAM is 64
    // bits wide.
    return (static_cast<win::WPARAM>(static_cast<win::WORD>(delta)) << 16) | keys;
}

// Feeds turns straight to TWheelScroll without any window, so the arithmetic is tested apart from
// the controls that use it.
TEST(WheelScrollTest, NotchesGiveThreeLinesAPageAtMostAndPartialTurnsAddUp)
{
    // One wheel message and the lines it must give; positive means back towards the start. Only a
    // full notch of 120 yields lines, so a half gives 0 and not one or two.
    struct Turn {
        int delta;
        int pageLines;
        int lines;
    };
    struct Case {
        const char* what;
        std::vector<Turn> turns;
    };
    // Traced: with a page of two lines, 240 is two notches of 2, so 4. In the turn back, -20
    // discards the 100 waiting and -100 completes -120, giving -3; had the 100 been kept, the sum
    // would be -20 and give nothing. For the leftover, 150 scrolls 3 and keeps 30, and 90 more
    // makes 120 again.
    const Case cases[] = {
        {"a notch away scrolls back three lines", {{120, 10, 3}}},
        {"a notch towards the user scrolls on", {{-120, 10, -3}}},
        {"two notches at once", {{240, 10, 6}}},
        {"a page of two lines caps a notch", {{-120, 2, -2}, {240, 2, 4}}},
        {"no lines showing still scrolls one", {{120, 0, 1}}},
        {"halves add up to a notch", {{60, 10, 0}, {60, 10, 3}, {-40, 10, 0}}},
        {"a turn back drops what was left", {{100, 10, 0}, {-20, 10, 0}, {-100, 10, -3}}},
        {"what is left over stays", {{150, 10, 3}, {90, 10, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each case, because the unfinished part of a notch is kept inside it
        // and would leak into the next case. The turns within a case share it on purpose.
        TWheelScroll wheel;
        for (const Turn& t : c.turns) {
            TMessage msg{win::WM_MOUSEWHEEL, WheelParam(t.delta), 0, 0};
            EXPECT_EQ(wheel.Lines(msg, t.pageLines), t.lines) << t.delta;
        }
    }
    // A held mouse button does not stop the scrolling; Shift or Ctrl does.
    EXPECT_TRUE(TWheelScroll::Scrolls({win::WM_MOUSEWHEEL, WheelParam(120, win::MK_LBUTTON), 0, 0}));
    EXPECT_FALSE(TWheelScroll::Scrolls({win::WM_MOUSEWHEEL, WheelParam(120, win::MK_SHIFT), 0, 0}));
    EXPECT_FALSE(TWheelScroll::Scrolls({win::WM_MOUSEWHEEL, WheelParam(120, win::MK_CONTROL), 0, 0}));
}

// Gives the grid and list tests a host window. Controls are created with the host as owner, so
// resetting it in TearDown frees them, and that has to happen before the base class takes its own
// set-up down.
class WheelScrollingControlTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
    }
    void TearDown() override
    {
        host.reset();
        ControlTest::TearDown();
    }
    // SendMessage returns only after the control has handled the turn, so the checks can follow
    // without a Pump. The message goes directly to the control's window, so the position of 0
    // plays no part in choosing the target.
    static void Turn(TWinControl* control, int delta, win::WPARAM keys = 0)
    {
        win::SendMessage(control->Handle(), win::WM_MOUSEWHEEL, WheelParam(delta, keys), 0);
    }

    std::unique_ptr<THostWindow> host;
};

TEST_F(WheelScrollingControlTest, TheGridScrollsItsRowsAndKeepsTheCurrentCell)
{
    auto* grid = new TDrawGrid(host.get());
    grid->SetParent(host.get());
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(1);
    grid->SetRowCount(40);
    grid->SetDefaultRowHeight(18);
    grid->SetBounds(10, 10, 150, 18 * 10 + 4);
    host->HandleNeeded();
    Pump();
    std::vector<int> tops;
    // Records the top row at each event, which lets one comparison check the number of events,
    // their order and their values.
    grid->OnTopLeftChanged = [&](TObject*) { tops.push_back(grid->TopRow()); };
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };

    Turn(grid, -120);
    Turn(grid, -240);
    Turn(grid, 120);
    Turn(grid, -120, win::MK_SHIFT);
    // One notch gives 3, two more give 3 + 6 = 9, one back gives 6. The turn with Shift must add
    // no entry.
    EXPECT_EQ(tops, (std::vector<int>{3, 9, 6}));
    // Twenty notches ask for 60 rows where only 40 exist, so the grid is sure to reach its end.
    for (int i = 0; i < 20; ++i)
        Turn(grid, -120);
    // Uses the grid's own count of visible rows instead of assuming that ten fit.
    EXPECT_EQ(grid->TopRow(), 40 - grid->VisibleRowCount()) << "held at the last page";
    // The current cell stays at row 0 although that row has long been scrolled out of view.
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(clicks, 0) << "scrolling is not choosing";
}

TEST_F(WheelScrollingControlTest, TheListBoxScrollsItsItemsAndKeepsTheSelection)
{
    auto* list = new TListBox(host.get());
    list->SetParent(host.get());
    // Without a border the 32 pixels of height hold exactly two items of 16.
    list->SetBorderStyle(bsNone);
    list->SetItemHeight(16);
    list->SetBounds(10, 10, 150, 32); // two items show
    for (int i = 0; i < 12; ++i)
        list->Items()->Add("Eintrag " + std::to_string(i));
    list->SetItemIndex(1);
    host->HandleNeeded();
    Pump();
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };

    Turn(list, -120);
    EXPECT_EQ(list->TopIndex(), 2) << "a page of two items caps the notch";
    // Half a notch moves nothing and is remembered; the next half completes it and scrolls another
    // page of two, from 2 to 4.
    Turn(list, -60);
    EXPECT_EQ(list->TopIndex(), 2);
    Turn(list, -60);
    EXPECT_EQ(list->TopIndex(), 4);
    Turn(list, 120, win::MK_CONTROL);
    EXPECT_EQ(list->TopIndex(), 4);
    // Four notches of two lines ask for 8, but only 4 lie above, so the list stops at 0.
    Turn(list, 480);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 0);
}

// Removes the backend that the test installs, so its script does not stay in force for the tests
// that follow.
class WheelScriptTest : public ControlTest {
protected:
    void TearDown() override
    {
        zf::user::SetBackend(nullptr);
        ControlTest::TearDown();
    }
};

TEST_F(WheelScriptTest, TheScriptsWheelScrollsTheFocusedListAndGrid)
{
    auto dialog = std::make_unique<TForm>(nullptr);
    dialog->SetName("_Liste");
    dialog->SetBorderStyle(bsDialog);
    dialog->SetClientWidth(300);
    dialog->SetClientHeight(200);
    auto* list = new TListBox(dialog.get());
    // The script below finds its targets by these names, so the two must change together.
    list->SetName("lbZaf");
    // Eight items of 13 show here and five rows in the grid below, enough that the page limit does
    // not cut the three lines of a notch.
    list->SetBounds(8, 8, 120, 13 * 8 + 4);
    list->SetItemHeight(13);
    list->SetParent(dialog.get());
    for (int i = 1; i <= 40; ++i)
        list->Items()->Add(std::to_string(i));
    auto* grid = new TDrawGrid(dialog.get());
    grid->SetName("dgTab");
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(1);
    grid->SetRowCount(30);
    grid->SetDefaultRowHeight(20);
    grid->SetBounds(140, 8, 120, 20 * 5 + 4);
    grid->SetParent(dialog.get());
    auto* cancel = new TButton(dialog.get());
    cancel->SetBounds(8, 160, 75, 25);
    // Lets the script's closing Escape end ShowModal with mrCancel.
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    cancel->SetParent(dialog.get());

    headless::HeadlessOptions options;
    // Each click gives its control the focus before the wheel turns, and at 5 pixels down it lands
    // in the first item or row, so that one is selected. The list then moves 2 notches of 3 to 6;
    // the grid moves 9 on and 3 back, also to 6.
    options.script = headless::ParseScript("click lbZaf 10 5\n"
                                           "wheel lbZaf 10 5 -2\n"
                                           "click dgTab 10 5\n"
                                           "wheel dgTab 10 5 -3\n"
                                           "wheel dgTab 10 5 1\n"
                                           "key Escape\n");
    options.scriptName = "wheel.zs";
    // Must be installed before ShowModal, which blocks until the script has closed the dialog. The
    // reference is used only until TearDown removes the backend.
    headless::HeadlessBackend& backend = headless::InstallHeadlessBackend(std::move(options));
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(backend.ErrorCount(), 0);
    EXPECT_EQ(list->TopIndex(), 6);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(grid->TopRow(), 6);
    EXPECT_EQ(grid->Row(), 0);
}

} // namespace
} // namespace zf::test
