// The grids, the list box and the scroll bar in form layouts, with the
// properties the program's windows give them.

#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "platform/vcl/ListBox.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/StringGrid.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Loads four controls from a layout text and checks that properties and event names written there
// take effect. LoadGridForm registers the handlers on the form and then has the form load kLayout.
// The test reads properties back, shows the form and works the controls by code and by mouse. The
// handlers write to the form's one log, so the order of events across controls can be compared as
// a single list.
const char* const kLayout = R"(form _Grids: TLayoutTestForm
    ClientWidth = 632
    ClientHeight = 452
dgKapitel: TDrawGrid at 307, 40, 280, 237
    BorderStyle = bsNone
    Color = clWhite
    ColCount = 1
    FixedCols = 0
    FixedRows = 0
    RowCount = 1
    Ctl3D = False
    DefaultDrawing = False
    GridLineWidth = 0
    Options = [goDrawFocusSelected, goRowSelect, goThumbTracking]
    ScrollBars = ssVertical
    OnDrawCell = dgKapitelDrawCell
    OnTopLeftChanged = dgKTopLeftChanged
sgAbk: TStringGrid at 1, 32, 248, 131
    TabStop = False
    Color = clWhite
    ColCount = 1
    Ctl3D = False
    DefaultColWidth = 60
    DefaultRowHeight = 16
    DefaultDrawing = False
    FixedCols = 0
    FixedRows = 0
    Options = [goThumbTracking]
    RowCount = 21
    ScrollBars = ssVertical
lbSiehe: TListBox at 14, 293, 297, 0
    TabStop = False
    BorderStyle = bsNone
    Color = clWhite
    Ctl3D = False
    ExtendedSelect = False
    IntegralHeight = True
    ItemHeight = 16
    Items = "Arteria", "Vena"
    OnDblClick = lbSieheDblClick
scVLegInh: TScrollBar at 587, 383, 18, 57
    Kind = sbVertical
    Ctl3D = False
    TabStop = False
    Max = 10
    LargeChange = 3
    OnChange = scVLegInhChange
    OnScroll = scVLegInhScroll
)";

// The lambdas keep the raw pointer f. It stays good after the return because moving a unique_ptr
// leaves the form itself where it is. The handlers are registered before Load, so the names in the
// layout already have a function when the text is read.
std::unique_ptr<TLayoutTestForm> LoadGridForm()
{
    auto form = std::make_unique<TLayoutTestForm>();
    TLayoutTestForm* f = form.get();
    f->Handle("dgKapitelDrawCell", TDrawCellEvent([f](TObject*, int col, int row, const win::RECT&, TGridDrawState) {
                  f->log.push_back("draw " + std::to_string(col) + "," + std::to_string(row));
              }));
    f->LogSender("dgKTopLeftChanged");
    f->LogSender("lbSieheDblClick");
    f->LogSender("scVLegInhChange");
    f->Handle("scVLegInhScroll", TScrollEvent([f](TObject*, TScrollCode code, int&) {
                  f->log.push_back("scroll " + std::to_string(code));
              }));
    f->Load(kLayout, "Grids.txt");
    return form;
}

using GridLayoutTest = ControlTest;

TEST_F(GridLayoutTest, LayoutsSetTheControlsAsTheWindowsDescribeThem)
{
    auto form = LoadGridForm();
    auto* kapitel = form->Find<TDrawGrid>("dgKapitel");
    auto* abk = form->Find<TStringGrid>("sgAbk");
    auto* siehe = form->Find<TListBox>("lbSiehe");
    auto* bar = form->Find<TScrollBar>("scVLegInh");
    ASSERT_TRUE(kapitel && abk && siehe && bar);

    EXPECT_EQ(kapitel->RowCount(), 1);
    EXPECT_EQ(kapitel->Col(), 0);
    EXPECT_EQ(kapitel->Row(), 0);
    EXPECT_EQ(kapitel->Options(), (TGridOptions{goDrawFocusSelected, goRowSelect, goThumbTracking}));
    EXPECT_EQ(kapitel->BorderStyle(), bsNone);
    // No border, and a single row that needs no bar, so the client area keeps the layout's full
    // width.
    EXPECT_EQ(kapitel->ClientWidth(), 280);
    EXPECT_FALSE(kapitel->DefaultDrawing());

    EXPECT_EQ(abk->ColCount(), 1);
    EXPECT_EQ(abk->FixedCols(), 0);
    EXPECT_EQ(abk->RowCount(), 21);
    EXPECT_EQ(abk->FixedRows(), 0);
    EXPECT_EQ(abk->DefaultRowHeight(), 16);
    EXPECT_FALSE(abk->TabStop());
    // A flat one-pixel border and, for 21 rows of 16 pixels, the bar.
    EXPECT_EQ(abk->ClientWidth(), 248 - 2 - 16);
    EXPECT_EQ(abk->ClientHeight(), 131 - 2);

    EXPECT_EQ(siehe->Items()->Count(), 2);
    EXPECT_EQ(siehe->Items()->Strings(1), "Vena");
    // IntegralHeight rounds down to whole items, and a height of 0 is simply no items, so the
    // loaded value stands until SetHeight.
    EXPECT_EQ(siehe->Height(), 0);
    siehe->SetHeight(34);
    EXPECT_EQ(siehe->Height(), 32) << "two whole items of 16 pixels";

    EXPECT_EQ(bar->Kind(), sbVertical);
    EXPECT_EQ(bar->Max(), 10);
    EXPECT_EQ(bar->LargeChange(), 3);

    // The bound events run.
    form->AfterConstruction();
    form->Show();
    Pump();
    kapitel->SetRowCount(40);
    kapitel->SetTopRow(5);
    bar->SetPosition(4);
    // In a bar of 18 by 57 pixels this point is near the lower end, on the arrow that steps down
    // by one.
    win::POINT down = bar->ClientToScreen({9, 50});
    ClickAt(down.x, down.y);
    win::POINT item = siehe->ClientToScreen({20, 20});
    // y 20 lies in the second item, 16 to 32. Two clicks on one point with no wait between them
    // make the double click.
    ClickAt(item.x, item.y);
    ClickAt(item.x, item.y);
    kapitel->Repaint();
    std::vector<std::string> events;
    for (const std::string& e : form->log) {
        // Cells may be drawn any number of times, so draw entries are left out and only the order
        // of the other events is compared.
        if (e.rfind("draw", 0) != 0)
            events.push_back(e);
    }
    // SetTopRow gives dgKapitel; SetPosition gives the first scVLegInh, an OnChange without an
    // OnScroll. The arrow click then gives OnScroll with code 1 (line down), OnChange, and
    // OnScroll with code 8 (end of scroll).
    EXPECT_EQ(events, (std::vector<std::string>{"dgKapitel", "scVLegInh", "scroll 1", "scVLegInh", "scroll 8",
                                                "lbSiehe"}));
    // The repaint came last, so the final entry is its last cell: nine rows from row 5 take 216 of
    // the 237 pixels, and row 14 gets the other 21.
    EXPECT_EQ(form->log.back(), "draw 0,14") << "rows of 24 pixels: 5 to 13 whole, 14 in part";
}

} // namespace
} // namespace zf::test
