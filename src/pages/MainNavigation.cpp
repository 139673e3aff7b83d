// Going to a figure, next and previous, stepping back, the history and the
// viewer command of the main window.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "viewer/LabelList.h"
#include "windows/Auswahl.h"
#include "windows/Sammlung.h"
#include "windows/ViewerCommand.h"

#include "platform/user/Keyboard.h"
#include "platform/user/Messaging.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/Screen.h"

#include <algorithm>

namespace zafirel {

namespace {

// Takes the main window from one figure to another. GotoFigure wraps the window's own work in the
// callbacks of TGotoFigureSteps and lets Navigation run them; the next and previous buttons call
// it directly. StepBack instead sends the window a WM_VIEWERCOMMAND, which WMViewerCommand decodes
// and turns into a GotoFigure call when the figure differs. RunChooser opens _Auswahl for the
// history and, called from the notes code, for the notes overview. Figures count from 0 and their
// entries from 1, and the row of ubTab records whether the table is open.
constexpr int16_t kLegendShownRow = 1;
constexpr int32_t kOpeningZoom = 100;
constexpr int32_t kNoHighlightedMarker = -32767;
// A quiz asks only about figures with this many labels.
constexpr int32_t kQuizLabels = 4;

// Passed to NextFigure and PreviousFigureOf as the test a target must meet during a quiz: 4 labels
// pass, 3 do not.
bool QuizFigure(int32_t figure)
{
    return LabelCountOf(figure) >= kQuizLabels;
}

uint16_t EntryOf(int32_t figure)
{
    // Clamped before narrowing: figure -1 becomes entry 0, and 70000 becomes 65535, where a bare
    // cast of 70001 would wrap to 4465.
    return static_cast<uint16_t>(std::clamp<int32_t>(figure + 1, 0, UINT16_MAX));
}

// The hourglass while a choice is made; the default cursor and the chooser
// freed however it ends.
class TChooserRun {
public:
    TChooserRun() { vcl::Screen()->SetCursor(vcl::crHourGlass); }
    ~TChooserRun()
    {
        if (_Auswahl)
            _Auswahl->Free(); // clears the reference
        vcl::Screen()->SetCursor(vcl::crDefault);
    }
    // A copy's destructor would free the chooser and reset the cursor while the first run still
    // needs them.
    TChooserRun(const TChooserRun&) = delete;
    TChooserRun& operator=(const TChooserRun&) = delete;
};

} // namespace

void T_Main::AddNavigationHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("ubAbbNextClick", this, &T_Main::ubAbbNextClick);
    handlers.Add("ubAbbPrevClick", this, &T_Main::ubAbbPrevClick);
    handlers.Add("pmChronikClick", this, &T_Main::pmChronikClick);
    handlers.Add("ubBackMouseUp", this, &T_Main::ubBackMouseUp);
    SetMessageHandler<&T_Main::WMViewerCommand>(WM_VIEWERCOMMAND, this);
}

void T_Main::GotoFigure(int32_t figure, bool addHistory, bool showTable)
{
    const uint16_t entry = EntryOf(figure);
    TGotoFigureSteps steps;
    steps.QuizSummary = [this] {
        if (QuizActive)
            ShowQuizSummary();
    };
    steps.SetBusyCursor = [](bool busy) { vcl::Screen()->SetCursor(busy ? vcl::crHourGlass : vcl::crDefault); };
    steps.TableState = [this] { return ubTab->GetAktRow(); };
    steps.EnableHistory = [this](bool enabled) {
        // A quiz keeps the way back closed.
        ubBack->SetEnabled(enabled && !QuizActive);
        pmChronik->SetEnabled(enabled && !QuizActive);
    };
    steps.ResetSelection = [this] {
        // The selection and the hint belong to the figure being left, so both are cleared
        // together; -1 stands for no selected row.
        SelectedLabelRow = -1;
        pbBild->SetHint("");
        pbBild->SetShowHint(false);
    };
    steps.UpdateCaption = [this] { UpdateCaption(PageIndex()); };
    steps.LoadLabels = [this](int32_t f) {
        LoadFigureLabels(f, *dgRundum);
        ReadFigureEntry(f);
    };
    steps.LayOutPage = [this] {
        pbStrich->SetVisible(LabelListShown() && HasStrip);
        PlaceLabelList();
    };
    // Opening the table, choosing the legend mode and updating pmTabelle all read this enabled
    // state, so it has to be set for the new figure before those steps run.
    steps.EnableTable = [this, entry] { ubTab->SetEnabled(HasTableText(entry) && !QuizActive); };
    steps.SetPaintEnabled = [this](bool enabled) { PaintEnabled = enabled; };
    steps.ResetZoom = [this] {
        pbBild->SetTag(kOpeningZoom);
        dgRundum->SetTag(kNoHighlightedMarker);
    };
    steps.OpenOrCloseTable = [this, entry](bool show) {
        // A request to open is met only if the button is enabled. In every other case an open
        // table is closed and the legend height reset, while a table that is already closed is
        // left alone.
        if (show && ubTab->Enabled()) {
            ubTab->SetAktRow(kTabStateOpen);
            ShowLegend(FigureLegend, entry, kLegendModeTable);
            SetLegendHeight(true);
        } else if (ubTab->GetAktRow() == kTabStateOpen) {
            ubTab->SetAktRow(kLegendShownRow);
            SetLegendHeight(false);
        }
    };
    steps.LoadPicture = [this] { LoadPicture(kOpeningZoom, false); };
    steps.ShowLegend = [this, entry] {
        // The row alone is not enough: an open state left from the previous figure must not put a
        // figure without table text into table mode.
        const bool table = ubTab->Enabled() && ubTab->GetAktRow() == kTabStateOpen;
        ShowLegend(FigureLegend, entry, table ? kLegendModeTable : kLegendModeFigure);
    };
    steps.RepaintStrip = [this] {
        if (pbStrich->Visible())
            pbStrich->Repaint();
    };
    steps.UpdateNoteButton = [this, figure] {
        ShowNoteState(figure);
        pmTabelle->SetChecked(ubTab->GetAktRow() == kTabStateOpen);
        pmTabelle->SetEnabled(ubTab->Enabled());
    };
    steps.SelectInCollection = [figure] {
        if (_Sammlung)
            _Sammlung->SelectFigure(figure);
    };
    steps.UpdateWindrose = [this, figure] { UpdateWindrose(figure); };
    steps.RestartQuiz = [this] {
        if (QuizActive)
            QuizStep(true);
    };
    // Set before the call so that Navigation works with the current number of figures.
    Navigation.SetFigureCount(FigureCount);
    // The picture was loaded without painting; the box shows it at its next paint.
    if (Navigation.GotoFigure(figure, addHistory, showTable, steps))
        pbBild->Invalidate();
}

bool T_Main::StepBack()
{
    const int32_t target = Navigation.StepBackTarget();
    if (target < 0)
        return false;
    // SendMessage returns only after WMViewerCommand has run, so the change of figure is over
    // before the caller hears true. vcfNoHistory keeps the step back from being recorded as a new
    // visit.
    win::SendMessage(Handle(), WM_VIEWERCOMMAND, vcShowFigure | vcfNoHistory, target);
    return true;
}

void T_Main::ubAbbNextClick(vcl::TObject*)
{
    // In a quiz the search gets the QuizFigure test and passes over figures with too few labels. A
    // negative result means there is nowhere to go.
    const int32_t target =
        QuizActive ? NextFigure(CurrentFigure(), FigureCount, QuizFigure) : NextFigure(CurrentFigure(), FigureCount);
    if (target < 0)
        return;
    GotoFigure(target, true, false);
    pbBild->Invalidate();
}

void T_Main::ubAbbPrevClick(vcl::TObject*)
{
    const int32_t target = QuizActive ? PreviousFigureOf(CurrentFigure(), FigureCount, QuizFigure)
                                      : PreviousFigureOf(CurrentFigure(), FigureCount);
    if (target < 0)
        return;
    GotoFigure(target, true, false);
    pbBild->Invalidate();
}

void T_Main::pmChronikClick(vcl::TObject*)
{
    if (Navigation.History().Empty())
        return;
    RunChooser(kAuswahlHistory);
}

void T_Main::RunChooser(int mode)
{
    // Created before the chooser, so the cursor is restored even if building T_Auswahl throws; the
    // destructor then finds no chooser to free.
    TChooserRun run;
    if (!_Auswahl)
        _Auswahl = new T_Auswahl(nullptr);
    // The chooser gets a pointer to the window's own history, not a copy. History and current
    // figure must be set before Execute.
    _Auswahl->History = &Navigation.History();
    _Auswahl->CurrentFigure = CurrentFigure();
    _Auswahl->Execute(mode);
}

void T_Main::ubBackMouseUp(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    // A release the button took after the pointer left it is no press of it.
    if (x < 0 || y < 0 || x >= ubBack->Width() || y >= ubBack->Height())
        return;
    // Only a left click without modifiers opens the history; a right click or Ctrl+left click goes
    // back one figure instead.
    const bool plainLeft = button == vcl::mbLeft && !shift.Contains(vcl::ssShift) && !shift.Contains(vcl::ssCtrl) &&
                           !shift.Contains(vcl::ssAlt) && !shift.Contains(vcl::ssRight) &&
                           !shift.Contains(vcl::ssMiddle);
    if (plainLeft)
        pmChronikClick(ubBack);
    else
        StepBack();
}

void T_Main::WMViewerCommand(vcl::TMessage& msg)
{
    msg.Result = 0;
    // Decoding is given FigureCount and yields nothing for a message it does not accept, which
    // then ends here with Result 0.
    const std::optional<TViewerCommand> command = DecodeViewerCommand(msg.WParam, msg.LParam, FigureCount);
    if (!command)
        return;
    switch (command->Command) {
    case vcShowFigure:
        // Asking for the figure already shown does not load it again or add to the history; at
        // most the page changes.
        if (command->Figure != CurrentFigure()) {
            GotoFigure(command->Figure, command->AddHistory, command->ShowTable);
            if (PageIndex() == kIllustrationPage)
                pbBild->Invalidate();
            else
                ShowPage(kIllustrationPage);
        } else if (PageIndex() != kIllustrationPage) {
            ShowPage(kIllustrationPage);
        }
        // Comes after the change of figure because ubNotizClick edits the note of whatever
        // CurrentFigure returns.
        if (command->OpenNote && !QuizActive)
            ubNotizClick(this);
        break;
    case vcAddToCollection: {
        int32_t figure = -1;
        switch (PageIndex()) {
        case kContentsPage:
            // The grid's Tag is the figure in its first column: Tag 40 and column 3 give figure
            // 43.
            figure = dgIconInh->Tag() + dgIconInh->Col();
            break;
        case kIllustrationPage:
            figure = CurrentFigure();
            break;
        case kIndexPage:
            figure = SelectedIndexFigure();
            break;
        case kTablesPage:
            figure = TableThumbFigure();
            break;
        default:
            break;
        }
        // No hit, no table row or no figure shown: nothing to add.
        if (FigureInAtlas(figure, FigureCount) && _Sammlung)
            _Sammlung->AddFigure(figure);
        break;
    }
    case vcPopupMenu:
        pmMenu->Popup(command->X, command->Y);
        break;
    case vcFocusMain:
        win::SetFocus(Handle());
        break;
    default:
        break;
    }
}

} // namespace zafirel
