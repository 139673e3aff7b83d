/*
 * Lets the user pick a figure from one row of thumbnails, fed either by the notes or by the visit
 * history. Execute stores the mode first, because ColumnCount, FigureOfColumn and ShowChoice
 * branch on it; it then fills the grid, preselects a column and runs the dialog. While the dialog
 * is open, each newly selected cell goes through ShowChoice, which decides whether OK is enabled.
 * After OK, SendChoice reads the grid's column once more and sends the matching command to
 * MainHandle.
 */
#include "windows/Auswahl.h"

#include "windows/AuswahlLayout.h"
#include "windows/FormResource.h"
#include "windows/StartupState.h"
#include "windows/ViewerCommand.h"

#include "data/Notes.h"
#include "data/Texts.h"
#include "data/Thumbnails.h"

#include "platform/user/Messaging.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Screen.h"

namespace zafirel {

T_Auswahl* _Auswahl = nullptr;

namespace {

constexpr int kOkText = 107;
constexpr int kCancelText = 108;
constexpr int kNotesCaptionText = 603;
constexpr int kHistoryCaptionText = 604;

struct TModeLayout {
    int CaptionText;
    int WindowHeight;
    int ButtonTop;
    bool ShowNote;
};

// Any mode other than kAuswahlNotes gets the history layout, which is lower and hides the note.
TModeLayout LayoutOf(int mode)
{
    if (mode == kAuswahlNotes)
        return {kNotesCaptionText, 254, 195, true};
    return {kHistoryCaptionText, 160, 101, false};
}

} // namespace

T_Auswahl::T_Auswahl(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_Auswahl::FormShow);
    handlers.Add("dgAuswahlDrawCell", this, &T_Auswahl::dgAuswahlDrawCell);
    handlers.Add("dgAuswahlSelectCell", this, &T_Auswahl::dgAuswahlSelectCell);
    handlers.Add("dgAuswahlDblClick", this, &T_Auswahl::dgAuswahlDblClick);
    // The handlers have to be complete before the layout is loaded with them, and the components
    // can be looked up only afterwards: LayoutComponent throws when a name or class does not
    // match.
    LoadFormResource(*this, "Auswahl.txt", handlers);
    dgAuswahl = LayoutComponent<vcl::TDrawGrid>(*this, "dgAuswahl");
    meNtz = LayoutComponent<vcl::TMemo>(*this, "meNtz");
    bbOK = LayoutComponent<vcl::TBitBtn>(*this, "bbOK");
    bbAbbruch = LayoutComponent<vcl::TBitBtn>(*this, "bbAbbruch");
}

T_Auswahl::~T_Auswahl()
{
    // The global is cleared only when it points to this form, so destroying one chooser leaves a
    // pointer to another intact.
    if (_Auswahl == this)
        _Auswahl = nullptr;
}

int T_Auswahl::ColumnCount() const
{
    if (mode_ == kAuswahlNotes)
        return NoteCount;
    return History ? History->Count() : 0;
}

int32_t T_Auswahl::FigureOfColumn(int col) const
{
    // The range check also covers a null History: ColumnCount is then 0 and the function returns
    // before the pointer is used.
    if (col < 0 || col >= ColumnCount())
        return -1;
    // Notes count figures from 1, the viewer from 0: noted figure 12 is internal figure 11.
    if (mode_ == kAuswahlNotes)
        return static_cast<int32_t>(NthNotedFigure(static_cast<uint16_t>(col))) - 1;
    return History->Entry(col).Figure;
}

// In history mode History must be set. Execute ensures this by calling here only after ColumnCount
// was above 0.
int T_Auswahl::PreselectedColumn() const
{
    if (mode_ == kAuswahlNotes) {
        // The current figure's note when it has one (the last match wins).
        int chosen = 0;
        for (int k = 0; k < ColumnCount(); ++k)
            if (FigureOfColumn(k) == CurrentFigure)
                chosen = k;
        return chosen;
    }
    // A history of the current figure alone has no other figure: its one
    // column, with OK disabled.
    const int col = History->PreselectedColumn(CurrentFigure);
    return col < 0 ? 0 : col;
}

void T_Auswahl::Execute(int mode)
{
    mode_ = mode == kAuswahlNotes ? kAuswahlNotes : kAuswahlHistory;
    bbOK->SetCaption(LoadText(kOkText));
    bbAbbruch->SetCaption(LoadText(kCancelText));
    const TModeLayout layout = LayoutOf(mode_);
    SetCaption(LoadText(layout.CaptionText));
    SetHeight(layout.WindowHeight);
    bbOK->SetTop(layout.ButtonTop);
    bbAbbruch->SetTop(layout.ButtonTop);
    meNtz->SetVisible(layout.ShowNote);

    const int count = ColumnCount();
    if (count <= 0)
        return;
    // Column 0 exists for any positive count, so the selection stays valid while the column count
    // changes from an earlier use.
    dgAuswahl->SetCol(0);
    dgAuswahl->SetColCount(count);
    const int selected = PreselectedColumn();
    dgAuswahl->SetCol(selected);
    PlaceGrid(selected);
    // Called directly so that the note and OK are right even when SetCol did not change the
    // column.
    ShowChoice(selected);

    if (ShowModal() == vcl::mrOk)
        SendChoice();
}

void T_Auswahl::PlaceGrid(int selected)
{
    const TAuswahlGridPlace place =
        PlaceAuswahlGrid(dgAuswahl->ColCount(), dgAuswahl->VisibleColCount(), selected,
                         dgAuswahl->DefaultRowHeight(), win::GetSystemMetrics(win::SM_CYHSCROLL));
    // For a selection in columns 0 to 2 the grid's left column is not touched; from column 3 on it
    // is set from the computed place.
    if (selected > 2)
        dgAuswahl->SetLeftCol(place.LeftColumn);
    dgAuswahl->SetBounds(dgAuswahl->Left(), place.Top, dgAuswahl->Width(), place.Height);
}

void T_Auswahl::ShowChoice(int col)
{
    if (mode_ == kAuswahlNotes) {
        const int32_t figure = FigureOfColumn(col);
        // Adds back the 1 that FigureOfColumn took off. A note that cannot be loaded shows as
        // empty text, and OK still depends on the figure alone.
        meNtz->SetText(figure >= 0 ? LoadNote(static_cast<uint32_t>(figure + 1), false).value_or("") : "");
        bbOK->SetEnabled(figure >= 0);
        return;
    }
    bbOK->SetEnabled(History && History->CanChoose(col, CurrentFigure));
}

void T_Auswahl::SendChoice()
{
    const int col = dgAuswahl->Col();
    const int32_t figure = FigureOfColumn(col);
    if (figure < 0)
        return;
    if (mode_ == kAuswahlNotes) {
        win::SendMessage(MainHandle, WM_VIEWERCOMMAND, vcShowFigure | vcfOpenNote, figure);
        return;
    }
    const THistoryChoice choice = ChoiceCommand(History->Entry(col));
    win::SendMessage(MainHandle, WM_VIEWERCOMMAND, choice.WParam, choice.Figure);
}

void T_Auswahl::FormShow(vcl::TObject*)
{
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Auswahl::dgAuswahlDrawCell(vcl::TObject*, int col, int, const win::RECT& rect, vcl::TGridDrawState state)
{
    DrawFigureThumb(*dgAuswahl->Canvas(), FigureOfColumn(col), rect, state.Contains(vcl::gdSelected), 0);
}

// Leaves canSelect as it came, so the current figure's column can be selected in the history too;
// only OK goes grey there.
void T_Auswahl::dgAuswahlSelectCell(vcl::TObject*, int col, int, bool&)
{
    ShowChoice(col);
}

void T_Auswahl::dgAuswahlDblClick(vcl::TObject*)
{
    // As OK, and only while OK may be chosen.
    if (bbOK->Enabled())
        SetModalResult(vcl::mrOk);
}

} // namespace zafirel
