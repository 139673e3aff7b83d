// A modal dialog with a thumbnail grid and a list box, driven by a headless
// script: clicks and keys by control name, and the controls in the dump.

#include "ControlTestSupport.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ListBox.h"

#include "platform/user/Backend.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

// Runs a modal dialog from a script instead of a user. The test builds the controls, installs a
// headless backend that holds the parsed script, and calls ShowModal, which returns once the
// script's last step, a double click on the grid, has set the modal result. The outcome is then
// read from the controls, from a variable the draw handler fills, and from the dump file.
class GridScriptTest : public ControlTest {
protected:
    // GoogleTest comes here after a failed assertion too, so the backend the test installed does
    // not stay set for later tests.
    void TearDown() override
    {
        zf::user::SetBackend(nullptr);
        ControlTest::TearDown();
    }
};

TEST_F(GridScriptTest, ScriptSelectsInTheListAndDoubleClicksAThumbnail)
{
    auto dialog = std::make_unique<TForm>(nullptr);
    dialog->SetName("_GeheZu");
    dialog->SetCaption("Gehe zu");
    dialog->SetBorderStyle(bsDialog);
    dialog->SetPosition(poScreenCenter);
    dialog->SetClientWidth(330);
    dialog->SetClientHeight(230);
    auto* list = new TListBox(dialog.get());
    list->SetName("lbZaf");
    list->SetBounds(8, 100, 120, 120);
    list->SetItemHeight(13);
    list->SetStyle(lbOwnerDrawFixed);
    list->SetParent(dialog.get());
    for (int i = 1; i <= 40; ++i)
        list->Items()->Add(std::to_string(i));
    auto* grid = new TDrawGrid(dialog.get());
    grid->SetName("dgAuswahl");
    grid->SetBounds(8, 5, 306, 88);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetRowCount(1);
    grid->SetColCount(8);
    grid->SetDefaultColWidth(76);
    grid->SetDefaultRowHeight(68);
    grid->SetGridLineWidth(0);
    grid->SetScrollBars(ssHorizontal);
    grid->SetParent(dialog.get());
    std::string drawn;
    // Keeps the text of the last item painted as selected, which shows that the selection was
    // really drawn and not just stored in ItemIndex.
    list->OnDrawItem = [&](TWinControl*, int index, const win::RECT& r, TOwnerDrawState state) {
        list->Canvas()->TextRect(r, r.left + 4, r.top, list->Items()->Strings(index));
        if (state.Contains(odSelected))
            drawn = list->Items()->Strings(index);
    };
    grid->OnDblClick = [&](TObject*) { dialog->SetModalResult(mrOk); };

    std::string dumpFile = std::string(ZF_BUILD_DIR) + "/test-runtime/grids-dump.json";
    headless::HeadlessOptions options;
    // The script has to be in place before ShowModal, which does not return until the dialog ends.
    // The dump stands before the double click because that click closes the dialog.
    options.script = headless::ParseScript("click lbZaf 10 20\n"
                                           "key Down\n"
                                           "key End\n"
                                           "click dgAuswahl 290 80\n"
                                           "idle\n"
                                           "dump " + dumpFile + "\n"
                                           "dblclick dgAuswahl 100 30\n");
    options.scriptName = "grids.zs";
    headless::HeadlessBackend& backend = headless::InstallHeadlessBackend(std::move(options));
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(backend.ErrorCount(), 0);
    // End overrides the click and the Down before it: 40 items make 39 the last index, and its
    // text is "40".
    EXPECT_EQ(list->ItemIndex(), 39);
    EXPECT_EQ(drawn, "40");
    // The bar's right arrow scrolled the row by one; the double click chose the second cell shown.
    EXPECT_EQ(grid->LeftCol(), 1);
    // x 100 falls in the second 76-pixel cell showing; with column 1 leftmost, that is column 2.
    EXPECT_EQ(grid->Col(), 2);

    std::ifstream in(dumpFile);
    std::stringstream json;
    json << in.rdbuf();
    std::string text = json.str();
    // If the dump was not written, the text is empty, so these searches fail instead of passing
    // unnoticed.
    for (const char* expected : {"\"class\": \"TListBox\"", "\"name\": \"lbZaf\"", "\"class\": \"TDrawGrid\"",
                                 "\"name\": \"dgAuswahl\""})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
} // namespace zf::test
