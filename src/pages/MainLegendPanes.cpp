// The four legend panes of the main window: painting, hover, drag-scrolling
// and links, their scroll bars, and the illustration pane's switch between
// legend and table text.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "legend/LegendLinks.h"
#include "pages/LegendPanes.h"
#include "pages/MainLayout.h"
#include "pages/MainLegends.h"
#include "viewer/LabelList.h"

#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Shape.h"

#include <algorithm>
#include <limits>

namespace zafirel {

namespace {

// The two rows ubTab switches between; the row it stands on is the record of what the legend area
// shows.
constexpr int16_t kLegendShownRow = 1;
constexpr int16_t kTableShownRow = 2;

// Mouse positions come as int but the pane routines take 16 bits. Clamping keeps the direction:
// 40000 becomes 32767, where a plain cast would turn it into -25536.
int16_t PanePoint(int v)
{
    return static_cast<int16_t>(std::clamp<int>(v, std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max()));
}

using TPaneMouseRoutine = void (*)(legend::PLegend&, vcl::TMouseButton, vcl::TShiftState, int16_t, int16_t,
                                   int32_t&);

// The link a press or release gives, and whether it is a label link.
TLegendPaneLink PaneLink(TPaneMouseRoutine routine, legend::PLegend& view, vcl::TMouseButton button,
                         vcl::TShiftState shift, int x, int y)
{
    // Press and release differ just in the routine passed in, which writes the link it finds
    // through its last parameter. The label test runs after it and is skipped when there is no
    // link.
    TLegendPaneLink link;
    routine(view, button, shift, PanePoint(x), PanePoint(y), link.Link);
    link.Label = link.Link != legend::NoLink && LabelLinkAt(view, PanePoint(x), PanePoint(y));
    return link;
}

TLegendPaneLink PressOn(legend::PLegend& view, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    return PaneLink(&LegendPaneMouseDown, view, button, shift, x, y);
}

TLegendPaneLink ReleaseOn(legend::PLegend& view, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    return PaneLink(&LegendPaneMouseUp, view, button, shift, x, y);
}

// A figure link from the contents, index or tables pane opens the figure
// on the illustration page.
void FollowToFigurePage(T_Main& main, TLegendPaneId pane, legend::PLegend& view, vcl::TMouseButton button,
                        vcl::TShiftState shift, int x, int y)
{
    // The release is passed to the pane routine in any case, as the argument of the decision; a
    // result other than a figure link then changes nothing. The figure is set before the page is
    // shown, so the page comes up with the new one.
    const TLegendPaneAction action = LegendPaneUpAction(pane, ReleaseOn(view, button, shift, x, y), FigureCount);
    if (action.Kind == TLegendPaneAction::GotoFigure) {
        main.GotoFigure(action.Figure, true, action.ShowTable);
        main.ShowPage(kIllustrationPage);
    }
}

// Painting is allowed again however the switch ends.
class TPaintingHeld {
public:
    // Keeps a reference, so the flag must outlive the object. The destructor sets true and not the
    // earlier value: with one of these inside another, painting would start again at the end of
    // the inner one.
    explicit TPaintingHeld(bool& enabled) : enabled_(enabled) { enabled_ = false; }
    ~TPaintingHeld() { enabled_ = true; }
    // A copy would switch painting back on when it is destroyed, while the first object still
    // holds it.
    TPaintingHeld(const TPaintingHeld&) = delete;
    TPaintingHeld& operator=(const TPaintingHeld&) = delete;

private:
    bool& enabled_;
};

} // namespace

// Ties handler names to methods. The compiler checks the methods but not the strings, so a renamed
// handler has to be changed in both places. The panes have the same six handlers each, and their
// name parts stand for one legend throughout: Inh for ContentsLegend, Abb for FigureLegend, Reg
// for IndexLegend and Tab for TablesLegend.
void T_Main::AddLegendPaneHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("scVLegInhChange", this, &T_Main::scVLegInhChange);
    handlers.Add("scHLegInhChange", this, &T_Main::scHLegInhChange);
    handlers.Add("pbLegInhPaint", this, &T_Main::pbLegInhPaint);
    handlers.Add("pbLegInhMouseMove", this, &T_Main::pbLegInhMouseMove);
    handlers.Add("pbLegInhMouseDown", this, &T_Main::pbLegInhMouseDown);
    handlers.Add("pbLegInhMouseUp", this, &T_Main::pbLegInhMouseUp);
    handlers.Add("scVLegAbbChange", this, &T_Main::scVLegAbbChange);
    handlers.Add("scHLegAbbChange", this, &T_Main::scHLegAbbChange);
    handlers.Add("pbLegAbbPaint", this, &T_Main::pbLegAbbPaint);
    handlers.Add("pbLegAbbMouseMove", this, &T_Main::pbLegAbbMouseMove);
    handlers.Add("pbLegAbbMouseDown", this, &T_Main::pbLegAbbMouseDown);
    handlers.Add("pbLegAbbMouseUp", this, &T_Main::pbLegAbbMouseUp);
    handlers.Add("scVLegRegChange", this, &T_Main::scVLegRegChange);
    handlers.Add("scHLegRegChange", this, &T_Main::scHLegRegChange);
    handlers.Add("pbLegRegPaint", this, &T_Main::pbLegRegPaint);
    handlers.Add("pbLegRegMouseMove", this, &T_Main::pbLegRegMouseMove);
    handlers.Add("pbLegRegMouseDown", this, &T_Main::pbLegRegMouseDown);
    handlers.Add("pbLegRegMouseUp", this, &T_Main::pbLegRegMouseUp);
    handlers.Add("scVLegTabChange", this, &T_Main::scVLegTabChange);
    handlers.Add("scHLegTabChange", this, &T_Main::scHLegTabChange);
    handlers.Add("pbLegTabPaint", this, &T_Main::pbLegTabPaint);
    handlers.Add("pbLegTabMouseMove", this, &T_Main::pbLegTabMouseMove);
    handlers.Add("pbLegTabMouseDown", this, &T_Main::pbLegTabMouseDown);
    handlers.Add("pbLegTabMouseUp", this, &T_Main::pbLegTabMouseUp);
    handlers.Add("ubTabClick", this, &T_Main::ubTabClick);
}

// ---- Scroll bars and painting ----

void T_Main::scVLegInhChange(vcl::TObject*)
{
    // The scroll handlers pass on the legend alone; the bar's position is not read here. The same
    // holds for the other panes and for the horizontal bars.
    LegendPaneScrollV(ContentsLegend);
}

void T_Main::scVLegAbbChange(vcl::TObject*)
{
    LegendPaneScrollV(FigureLegend);
}

void T_Main::scVLegRegChange(vcl::TObject*)
{
    LegendPaneScrollV(IndexLegend);
}

void T_Main::scVLegTabChange(vcl::TObject*)
{
    LegendPaneScrollV(TablesLegend);
}

void T_Main::scHLegInhChange(vcl::TObject*)
{
    LegendPaneScrollH(ContentsLegend);
}

void T_Main::scHLegAbbChange(vcl::TObject*)
{
    LegendPaneScrollH(FigureLegend);
}

void T_Main::scHLegRegChange(vcl::TObject*)
{
    LegendPaneScrollH(IndexLegend);
}

void T_Main::scHLegTabChange(vcl::TObject*)
{
    LegendPaneScrollH(TablesLegend);
}

void T_Main::pbLegInhPaint(vcl::TObject*)
{
    // Painting works from the legend as it was last loaded by ShowLegend; the paint handlers load
    // nothing themselves.
    PaintLegendPane(ContentsLegend);
}

void T_Main::pbLegAbbPaint(vcl::TObject*)
{
    PaintLegendPane(FigureLegend);
}

void T_Main::pbLegRegPaint(vcl::TObject*)
{
    PaintLegendPane(IndexLegend);
}

void T_Main::pbLegTabPaint(vcl::TObject*)
{
    PaintLegendPane(TablesLegend);
}

// ---- The mouse ----

void T_Main::pbLegInhMouseMove(vcl::TObject*, vcl::TShiftState shift, int x, int y)
{
    // The shift state goes along because it tells a move with a button held down, a drag, from
    // plain hovering.
    LegendPaneMouseMove(ContentsLegend, shift, PanePoint(x), PanePoint(y));
}

void T_Main::pbLegAbbMouseMove(vcl::TObject*, vcl::TShiftState shift, int x, int y)
{
    LegendPaneMouseMove(FigureLegend, shift, PanePoint(x), PanePoint(y));
}

void T_Main::pbLegRegMouseMove(vcl::TObject*, vcl::TShiftState shift, int x, int y)
{
    LegendPaneMouseMove(IndexLegend, shift, PanePoint(x), PanePoint(y));
}

void T_Main::pbLegTabMouseMove(vcl::TObject*, vcl::TShiftState shift, int x, int y)
{
    LegendPaneMouseMove(TablesLegend, shift, PanePoint(x), PanePoint(y));
}

void T_Main::pbLegInhMouseDown(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    // The link found is dropped: in this pane, as in the index and tables panes, links are
    // followed on release. The press still has to reach the pane routine.
    PressOn(ContentsLegend, button, shift, x, y);
}

// Unlike the other panes, this one acts on the press as well: a link to a label selects that
// label's row in the list beside the picture.
void T_Main::pbLegAbbMouseDown(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    // The row count goes into the decision; without a list it counts as 0.
    const TLegendPaneLink link = PressOn(FigureLegend, button, shift, x, y);
    const TLegendPaneAction action =
        LegendPaneDownAction(TLegendPaneId::Illustration, link, dgRundum ? dgRundum->RowCount() : 0);
    // The label list's selection of a label, started from the pane, follows
    // the row.
    if (action.Kind == TLegendPaneAction::SelectLabel) {
        dgRundum->SetRow(action.Row);
        // The list's own handler does the work, with the pane as sender in place of the list. The
        // row has to be set before it runs.
        dgRundumMouseDown(pbLegAbb, button, shift, x, y);
        // Remembered so that the release in pbLegAbbMouseUp is passed to the list's handler too,
        // pairing each such press with one release.
        labelPressedInPane_ = true;
    }
}

void T_Main::pbLegRegMouseDown(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    PressOn(IndexLegend, button, shift, x, y);
}

void T_Main::pbLegTabMouseDown(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    PressOn(TablesLegend, button, shift, x, y);
}

void T_Main::pbLegInhMouseUp(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    FollowToFigurePage(*this, TLegendPaneId::Contents, ContentsLegend, button, shift, x, y);
}

void T_Main::pbLegAbbMouseUp(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    // A label pressed in the pane is let go here, whether or not its hint showed.
    if (labelPressedInPane_) {
        // Cleared before the call, so the release is handed on once. This comes ahead of following
        // a link, as the label pressed belongs to the figure still shown.
        labelPressedInPane_ = false;
        dgRundumMouseUp(pbLegAbb, button, shift, x, y);
    }
    const TLegendPaneAction action =
        LegendPaneUpAction(TLegendPaneId::Illustration, ReleaseOn(FigureLegend, button, shift, x, y), FigureCount);
    if (action.Kind == TLegendPaneAction::GotoFigure) {
        // No page change as in FollowToFigurePage, since this pane is already on the illustration
        // page; the picture is marked for repainting instead.
        GotoFigure(action.Figure, true, action.ShowTable);
        pbBild->Invalidate();
    }
}

void T_Main::pbLegRegMouseUp(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    FollowToFigurePage(*this, TLegendPaneId::Index, IndexLegend, button, shift, x, y);
}

void T_Main::pbLegTabMouseUp(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    FollowToFigurePage(*this, TLegendPaneId::Tables, TablesLegend, button, shift, x, y);
}

// ---- The illustration page's legend area ----

void T_Main::SetLegendHeight(bool big)
{
    // Without a legend both counts are 0, which gives a table height of 2. They play no part when
    // big is false.
    const uint32_t lines = FigureLegend ? FigureLegend->LineCount : 0;
    const uint32_t pitch = FigureLegend ? FigureLegend->Pitch : 0;
    const int notebookHeight = nbZafirel->Height();
    // A table of 12 lines with pitch 14 gives 170 in a notebook 480 high, as that is below the
    // half of 240; the frame then starts at 311.
    const int h = LegendAreaHeight(big, lines, pitch, notebookHeight, Height());
    shLegAbb->SetHeight(h);
    shLegAbb->SetTop(notebookHeight - h + 1);
    // The frame's top has to be final here: the picture and the label list both end on it.
    pbBild->SetHeight(shLegAbb->Top());
    dgRundum->SetHeight(std::max(shLegAbb->Top() - dgRundum->Top(), 0));
    // The list's rows fit its new height; the selected one stays.
    if (CurrentFigure() >= 0)
        RefitFigureLabels(CurrentFigure(), *dgRundum);
}

// Turns the legend area from legend to table or back, depending on the row ubTab stands on when
// called. A caller that wants the present text loaded again can set the other row first and then
// call this, as the language switch does.
void T_Main::ubTabClick(vcl::TObject*)
{
    {
        // Lasts until the inner block closes, so the steps between, in which frame, text and
        // picture do not yet fit together, are not painted.
        const TPaintingHeld held(PaintEnabled);
        // Figures count from 0 and entries from 1, so figure 4 is entry 5. With no figure, -1, the
        // entry is 0.
        const auto entry = static_cast<uint16_t>(std::clamp<int32_t>(CurrentFigure() + 1, 0, UINT16_MAX));
        if (ubTab->GetAktRow() == kLegendShownRow) {
            ubTab->SetAktRow(kTableShownRow);
            // Laid out once to learn the table's line count, then in the new frame.
            ShowLegend(FigureLegend, entry, kLegendModeTable);
            // Reads the line count left in FigureLegend by the call before it; without that call
            // the height would come from the legend text.
            SetLegendHeight(true);
            ShowLegend(FigureLegend, entry, kLegendModeTable);
        } else {
            ubTab->SetAktRow(kLegendShownRow);
            // The legend's height follows from the window alone, not from its text, so one layout
            // after the resize is enough here.
            SetLegendHeight(false);
            ShowLegend(FigureLegend, entry, kLegendModeFigure);
        }
        // The menu item's check mark follows the row just set, so menu and button agree.
        pmTabelle->SetChecked(ubTab->GetAktRow() == kTableShownRow);
        // The picture box changed its height.
        LoadPicture(pbBild->Tag(), false);
    }
    // Stands after the block on purpose: Repaint draws at once, and by then the painting flag is
    // on again.
    pbBild->Repaint();
}

} // namespace zafirel
