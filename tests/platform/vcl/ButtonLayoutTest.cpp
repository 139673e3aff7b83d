// A dialog of buttons, boxes, panels and pages read from a form layout and
// driven by the headless script: properties and events from the layout,
// controls on a notebook's pages, clicks and keys by control name, the
// modal result, and the dump of the window tree.

#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TabSet.h"

#include "platform/user/Backend.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Containers come before the controls placed in them with "in", whose positions count from the
// container's corner: sbQuizNext at 100, 0 starts at the left 100 of paQuiz. A number in brackets
// names a notebook page, counted from 0. The tests compare these values directly, so a changed
// position, caption or tab count needs the matching expectation changed too.
constexpr const char* kLayout = R"(# Options, quiz panel and abbreviation pages in one dialog.
form _Optionen: TLayoutTestForm
    Caption = "Optionen"
    BorderStyle = bsDialog
    ClientWidth = 263
    ClientHeight = 390
    Position = poScreenCenter
gbRest: TGroupBox at 9, 4, 245, 70
    Caption = "  Ansicht:  "
cbMax: TCheckBox in gbRest at 30, 20, 200, 17
    Caption = "  Maximale &Größe"
    OnClick = cbQuickClick
    Checked = True
cbQuick: TCheckBox in gbRest at 30, 44, 200, 17
    Caption = "  Sofort&hilfe anzeigen"
    OnClick = cbQuickClick
gbSprache: TGroupBox at 9, 78, 245, 66
    Caption = "  Sprache:  "
rbDL: TRadioButton in gbSprache at 30, 20, 200, 17
    Caption = "  &Deutsch / Latein"
    Checked = True
rbEL: TRadioButton in gbSprache at 30, 40, 200, 17
    Caption = "  &Englisch / Latein"
paQuiz: TPanel at 9, 150, 245, 54
    BevelInner = bvLowered
    BevelOuter = bvNone
    BorderStyle = bsSingle
    Color = $00C0FFFF
    Font = "Arial", -12
sbQuizNext: TSpeedButton in paQuiz at 100, 0, 141, 27
    Caption = "Nächste Frage"
    Margin = 6
    NumGlyphs = 2
    Spacing = 6
    OnClick = sbQuizNextClick
laQuiz1: TLabel in paQuiz at 8, 7, 90, 40
    AutoSize = False
    WordWrap = True
    Alignment = taCenter
    Caption = "Wo liegt das Herz?"
shLegAbb: TShape at 9, 210, 100, 20
    Pen.Color = clGreen
    Pen.Width = 0
    Brush.Style = bsClear
beAbbB1: TBevel at 120, 210, 25, 20
    Shape = bsFrame
    Style = bsRaised
nbAPS: TNotebook at 150, 210, 100, 60
    Pages = "Abk", "Präfixe", "Suffixe"
    PageIndex = 1
    OnPageChanged = nbAPSPageChanged
laAbk: TLabel in nbAPS[0] at 2, 1, 90, 14
    Caption = "Abkürzungen"
laPrae: TLabel in nbAPS[1] at 2, 1, 90, 14
    Caption = "Präfixe"
    FocusControl = cbQuick
tsAPS: TTabSet at 150, 272, 100, 21
    Tabs = "", "", ""
    TabIndex = 1
    StartMargin = 2
    TabHeight = 22
    BackgroundColor = $01000009
    SelectedColor = clWhite
    UnselectedColor = clWhite
    OnClick = tsAPSClick
buOK: TBitBtn at 37, 352, 87, 27
    Caption = "OK"
    Kind = bkOK
buAbbruch: TButton at 142, 352, 87, 27
    Caption = "Abbruch"
    Cancel = True
    ModalResult = mrCancel
)";

class ButtonLayoutTest : public ControlTest {
protected:
    // The handlers are registered under the names used by the layout's OnClick and OnPageChanged
    // lines, and this is done before Load reads those lines.
    void SetUp() override
    {
        ControlTest::SetUp();
        form = std::make_unique<TLayoutTestForm>();
        TLayoutTestForm* f = form.get();
        // The log entry is the name of the sender, not of the handler: cbMax and cbQuick share
        // cbQuickClick and still show up as two different entries.
        for (const char* handler : {"cbQuickClick", "sbQuizNextClick", "nbAPSPageChanged"})
            f->LogSender(handler);
        // The program's own switch: the notebook shows the tab's page.
        f->Handle("tsAPSClick", TNotifyEvent([f](TObject*) {
                      // The entry is pushed before the page is switched, because SetPageIndex runs
                      // the notebook's OnPageChanged inside this call. The log therefore reads
                      // "tsAPS", then "nbAPS".
                      f->log.push_back("tsAPS");
                      f->Find<TNotebook>("nbAPS")->SetPageIndex(f->Find<TTabSet>("tsAPS")->TabIndex());
                  }));
        f->Load(kLayout, "Optionen.txt");
    }
    // The form goes first, while the backend it was shown on is still installed. Clearing the
    // backend afterwards keeps a script from Play out of the next test; it also runs for tests
    // that never called Play.
    void TearDown() override
    {
        form.reset();
        zf::user::SetBackend(nullptr);
        ControlTest::TearDown();
    }
    // Has to be called before ShowModal, which blocks until the script has closed the dialog. The
    // returned backend is kept by the tests to ask for its error count afterwards.
    headless::HeadlessBackend& Play(const std::string& script)
    {
        headless::HeadlessOptions options;
        options.script = headless::ParseScript(script);
        options.scriptName = "optionen.zs";
        return headless::InstallHeadlessBackend(std::move(options));
    }

    std::unique_ptr<TLayoutTestForm> form;
};

TEST_F(ButtonLayoutTest, LayoutSetsThePropertiesAndPutsControlsOnPages)
{
    auto* cbMax = form->Find<TCheckBox>("cbMax");
    ASSERT_NE(cbMax, nullptr);
    EXPECT_TRUE(cbMax->Checked());
    EXPECT_EQ(cbMax->Parent(), form->Find<TGroupBox>("gbRest"));
    // Captions are held in the single-byte Windows code page, where ö is F6 and ß is DF. The
    // literal is split before "e" because a hex escape takes in every hex digit that follows, and
    // "\xDFe" would be one oversized character.
    EXPECT_EQ(cbMax->Caption(), "  Maximale &Gr\xF6\xDF" "e");
    EXPECT_TRUE(form->Find<TRadioButton>("rbDL")->Checked());
    auto* panel = form->Find<TPanel>("paQuiz");
    EXPECT_EQ(panel->BevelInner(), bvLowered);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->BorderStyle(), bsSingle);
    auto* next = form->Find<TSpeedButton>("sbQuizNext");
    EXPECT_EQ(next->Parent(), panel);
    EXPECT_EQ(next->Margin(), 6);
    EXPECT_EQ(next->NumGlyphs(), 2);
    EXPECT_EQ(next->Spacing(), 6);
    // sbQuizNext has no Font line of its own; the -12 reaches it from paQuiz, its parent.
    EXPECT_EQ(next->Font()->Height(), -12) << "the panel's font";
    auto* question = form->Find<TLabel>("laQuiz1");
    EXPECT_FALSE(question->AutoSize());
    EXPECT_EQ(question->Width(), 90) << "no AutoSize applied on load";
    EXPECT_EQ(question->Alignment(), taCenter);
    auto* shape = form->Find<TShape>("shLegAbb");
    EXPECT_EQ(shape->Pen()->Color(), clGreen);
    EXPECT_EQ(shape->Brush()->Style(), bsClear);
    EXPECT_EQ(form->Find<TBevel>("beAbbB1")->Shape(), bsFrame);

    auto* book = form->Find<TNotebook>("nbAPS");
    EXPECT_EQ(book->PageCount(), 3);
    EXPECT_EQ(book->PageIndex(), 1);
    // Split for the same reason as above: "f" is a hex digit as well.
    EXPECT_EQ(book->ActivePage(), "Pr\xE4" "fixe");
    // A control is parented to its page whether or not that page is showing: laAbk sits on page 0
    // while page 1 is the active one.
    EXPECT_EQ(form->Find<TLabel>("laAbk")->Parent(), book->Page(0));
    EXPECT_EQ(form->Find<TLabel>("laPrae")->Parent(), book->Page(1));
    // The layout gives only a name here, and it is resolved to a control in a different container,
    // the group box gbRest.
    EXPECT_EQ(form->Find<TLabel>("laPrae")->FocusControl(), form->Find<TCheckBox>("cbQuick"));
    auto* tabs = form->Find<TTabSet>("tsAPS");
    EXPECT_EQ(tabs->Tabs()->Count(), 3);
    EXPECT_EQ(tabs->TabIndex(), 1);
    // The layout writes $01000009: the high byte 01 marks a palette index and the low part is the
    // index, 9.
    EXPECT_EQ(tabs->BackgroundColor(), PaletteIndexColor(9));
    auto* ok = form->Find<TBitBtn>("buOK");
    EXPECT_EQ(ok->Caption(), "OK");
    // The layout sets only Kind = bkOK. Both Default and the modal result mrOk follow from the
    // kind.
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_EQ(form->Find<TButton>("buAbbruch")->ModalResult(), mrCancel);
    // The layout does set Checked and PageIndex on controls that have handlers, so an empty log
    // shows that assigning these while loading stays silent.
    EXPECT_TRUE(form->log.empty()) << "loading runs no events";
}

TEST_F(ButtonLayoutTest, ScriptedClicksAndKeysDriveTheDialog)
{
    std::string dumpFile = std::string(ZF_BUILD_DIR) + "/test-runtime/optionen-dump.json";
    // Positions are relative to the named control. The waits of 600 keep two clicks in a row from
    // counting as a double click. The dump has to come before Return, since Return ends the
    // dialog.
    headless::HeadlessBackend& backend = Play("click cbMax 5 8\n"
                                              "wait 600\n"
                                              "click cbQuick 5 8\n"
                                              "wait 600\n"
                                              "click rbEL 5 8\n"
                                              "wait 600\n"
                                              "click sbQuizNext 20 10\n"
                                              "wait 600\n"
                                              "click tsAPS 40 8\n"
                                              "dump " + dumpFile + "\n"
                                              "key Return\n");
    EXPECT_EQ(form->ShowModal(), mrOk) << "Return clicks the OK button";
    EXPECT_EQ(backend.ErrorCount(), 0);
    // cbMax starts checked in the layout, so one click clears it, while cbQuick starts clear and
    // becomes checked. Choosing rbEL also takes the mark from rbDL, its neighbour in the same
    // group box.
    EXPECT_FALSE(form->Find<TCheckBox>("cbMax")->Checked());
    EXPECT_TRUE(form->Find<TCheckBox>("cbQuick")->Checked());
    EXPECT_TRUE(form->Find<TRadioButton>("rbEL")->Checked());
    EXPECT_FALSE(form->Find<TRadioButton>("rbDL")->Checked());
    // The click at 40, 8 lands on the third tab, index 2, and the tab handler passes that index
    // on: the notebook goes from page 1 to page 2.
    EXPECT_EQ(form->Find<TNotebook>("nbAPS")->PageIndex(), 2);
    // Five clicks give four entries, because rbEL has no OnClick in the layout. The fifth entry,
    // nbAPS, comes from the page change that the tab click causes.
    EXPECT_EQ(form->log, (std::vector<std::string>{"cbMax", "cbQuick", "sbQuizNext", "tsAPS", "nbAPS"}));

    // Read after ShowModal has returned, when the script has run through. If the file cannot be
    // opened, text stays empty and each class below is reported by name.
    std::ifstream in(dumpFile);
    std::stringstream json;
    json << in.rdbuf();
    const std::string text = json.str();
    // The closing quote is part of the search, so a longer class name with the same beginning does
    // not match. TPage is not written in the layout; those windows come from the notebook's Pages.
    for (const char* cls : {"TCheckBox", "TRadioButton", "TGroupBox", "TPanel", "TSpeedButton", "TNotebook", "TPage",
                            "TTabSet", "TBitBtn", "TButton", "TShape", "TBevel", "TLabel"})
        EXPECT_NE(text.find(std::string("\"class\": \"") + cls + "\""), std::string::npos) << cls;
}

// Nothing is focused or clicked first: Escape finds buAbbruch through its Cancel = True, and that
// button's ModalResult ends the dialog.
TEST_F(ButtonLayoutTest, EscapeClicksTheCancelButton)
{
    headless::HeadlessBackend& backend = Play("key Escape\n");
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(backend.ErrorCount(), 0);
}

} // namespace
} // namespace zf::test
