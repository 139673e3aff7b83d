// The index and glossary page: the search texts of the two edit boxes, the
// rows of both lists, the index entry's hit thumbnails and see-also list,
// opening a hit, the glossary text and the edit boxes' menu.

#include "pages/Main.h"

#include "pages/IndexSearchText.h"
#include "pages/MainLegends.h"

#include "controls/KSButton.h"
#include "data/AtlasFiles.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/LabelRecord.h"
#include "data/SearchList.h"
#include "data/Thumbnails.h"
#include "legend/LegendTypes.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"
#include "windows/StartupState.h"

#include <cmath>
#include <numbers>

namespace zafirel {

namespace {

// Where the pointer goes on the illustration page's legend pane when the hit
// names no label.
constexpr win::POINT kLegendPanePoint{20, 16};
// How far out from the marker the pointer is put, along its direction.
constexpr double kPointerDistance = 5.0;

// The candidate under ExeDir is passed ahead of the one under CdDir. No separator is added between
// either folder and langDir.
std::string ListFile(const char* extension, const std::string& langDir)
{
    return FindDataFile(std::string(BaseName) + extension, ExeDir + langDir, CdDir + langDir);
}

bool ControlHeld()
{
    // GetKeyState sets the top bit of its signed 16-bit result while the key is down, so a held
    // key reads as negative.
    return win::GetKeyState(win::VK_CONTROL) < 0;
}

// Half-open test: the right and bottom edges lie outside. A box from 0 to 10 holds 0 and 9 but not
// 10, so a point on the border of two adjoining boxes belongs to one of them.
bool Contains(const win::RECT& r, win::POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

void T_Main::AddIndexHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("edRegChange", this, &T_Main::edRegChange);
    handlers.Add("edGlosChange", this, &T_Main::edGlosChange);
    handlers.Add("edGlosKeyDown", this, &T_Main::edGlosKeyDown);
    handlers.Add("dgRegDrawCell", this, &T_Main::dgRegDrawCell);
    handlers.Add("dgGlosDrawCell", this, &T_Main::dgGlosDrawCell);
    handlers.Add("dgIconRegDrawCell", this, &T_Main::dgIconRegDrawCell);
    handlers.Add("dgIconRegDblClick", this, &T_Main::dgIconRegDblClick);
    handlers.Add("lbSieheDblClick", this, &T_Main::lbSieheDblClick);
    handlers.Add("pmEditPopup", this, &T_Main::pmEditPopup);
    handlers.Add("pAusschneidenClick", this, &T_Main::pAusschneidenClick);
    handlers.Add("pKopierenClick", this, &T_Main::pKopierenClick);
    handlers.Add("pEinfuegenClick", this, &T_Main::pEinfuegenClick);
    handlers.Add("pLoeschenClick", this, &T_Main::pLoeschenClick);
}

// Changes no member of the page; the lists in use are replaced only by InstallSearchLists.
TSearchListPair T_Main::OpenSearchLists(const std::string& langDir) const
{
    return {OpenSearchList(ListFile(".kdr", langDir)), OpenSearchList(ListFile(".kdg", langDir))};
}

void T_Main::InstallSearchLists(TSearchListPair lists)
{
    InstallSearchList(GlossaryList, std::move(lists.Glossary), *edGlos, *dgGlos);
    // The text on show came from the old glossary; dgGlosDrawCell fills the memo again.
    meGlos->SetText("");
    InstallSearchList(IndexList, std::move(lists.Index), *edReg, *dgReg);
    // Matches no figure that is ever shown (0 or a 1-based number), so the first entry of the new
    // list redraws the pane even if its figure number equals the old one.
    shownIndexLegend_ = -1;
}

// With IndexHits empty, the column checks of the hit grid fail: its cells are painted white and
// SelectedIndexFigure gives -1.
void T_Main::FreeSearchLists()
{
    FreeGlossaryList();
    FreeIndexList();
    IndexHits.clear();
}

void T_Main::edRegChange(vcl::TObject*)
{
    const std::string text = edReg->Text();
    const std::string clean = CleanIndexSearchText(text, Language);
    // Cleaning must be stable: a cleaned text cleaned again has to come back unchanged, or the
    // nested change events would never end.
    if (clean != text) {
        // Its change event finds the text clean and searches.
        edReg->SetText(clean);
        // Replacing the text of an edit box puts the caret at its start, and the next typed
        // character would land in front of the text.
        edReg->SetSelStart(static_cast<int>(clean.size()));
        return;
    }
    IncrementalSearch(IndexList.get());
}

void T_Main::edGlosChange(vcl::TObject*)
{
    IncrementalSearch(GlossaryList.get());
}

void T_Main::edGlosKeyDown(vcl::TObject*, win::WORD& key, vcl::TShiftState shift)
{
    ListEditKeyDown(GlossaryList.get(), key, shift);
}

// Painting doubles as the selection event. The grid's Tag holds the row last parsed: with Tag 4,
// painting selected row 5 parses the entry and sets Tag to 5, and later repaints of row 5 stop at
// the Tag test.
void T_Main::dgRegDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState state)
{
    if (!IndexList || rect.top < 0)
        return;
    DrawListCell(IndexList.get(), row, rect, state);
    if (!state.Contains(vcl::gdSelected) || row == dgReg->Tag())
        return;
    ParseIndexEntry(*dgIconReg, *lbSiehe, CurrentFigure(), FigureCount);
    // A hidden hit grid paints no cells, so dgIconRegDrawCell cannot update the arrows and the
    // legend; that is done here, with 0 standing for no figure.
    if (!dgIconReg->Visible()) {
        ubIconRegLeft->SetEnabled(false);
        ubIconRegRight->SetEnabled(false);
        ShowIndexLegend(0);
    }
    dgReg->SetTag(row);
}

// Follows the Tag scheme of dgRegDrawCell, so repainting the selected row does not reload the
// memo.
void T_Main::dgGlosDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState state)
{
    if (!GlossaryList || rect.top < 0)
        return;
    DrawListCell(GlossaryList.get(), row, rect, state);
    if (!state.Contains(vcl::gdSelected) || row == dgGlos->Tag())
        return;
    ShowGlossaryText(*meGlos);
    dgGlos->SetTag(row);
}

void T_Main::ShowIndexLegend(int32_t figure)
{
    // Shown again only for another figure, or after the pane was emptied
    // (a resize does): a repaint of the hits keeps the pane's scroll.
    if (figure == shownIndexLegend_ && IndexLegend && IndexLegend->TextLength > 0)
        return;
    shownIndexLegend_ = figure;
    ShowLegend(IndexLegend, static_cast<uint16_t>(figure), kLegendModeList);
}

void T_Main::dgIconRegDrawCell(vcl::TObject*, int col, int, const win::RECT& rect, vcl::TGridDrawState state)
{
    vcl::TCanvas& canvas = *dgIconReg->Canvas();
    // The grid can have a column with no hit behind it, for instance after the hits were cleared.
    if (col < 0 || col >= static_cast<int>(IndexHits.size())) {
        canvas.Brush()->SetColor(vcl::clWhite);
        canvas.FillRect(rect);
        return;
    }
    const TIndexHit& hit = IndexHits[static_cast<size_t>(col)];
    // Hits count figures from 1, the thumbnails from 0.
    DrawFigureThumb(canvas, hit.Figure - 1, rect, state.Contains(vcl::gdSelected), hit.Marker);
    // Arrows and legend follow the current column, so painting the other cells leaves them alone.
    // With 10 columns and 4 visible, the furthest left column is 6: at 3 with column 4 current
    // both arrows work, at 6 the right one is off.
    if (col == dgIconReg->Col()) {
        const int count = dgIconReg->ColCount();
        const int visible = dgIconReg->VisibleColCount();
        const int left = dgIconReg->LeftCol();
        ubIconRegLeft->SetEnabled(col > 0 && visible < count && left > 0);
        ubIconRegRight->SetEnabled(col < count - 1 && visible < count && left < count - visible);
        ShowIndexLegend(hit.Figure);
    }
    for (TKSButton* arrow : {ubIconRegLeft, ubIconRegRight})
        arrow->SetMargin(arrow->Enabled() ? 0 : -1);
}

void T_Main::dgIconRegDblClick(vcl::TObject* sender)
{
    const int col = dgIconReg->Col();
    // Without a usable hit the double click acts on the selected see-also item instead.
    if (!dgIconReg->Visible() || col < 0 || col >= static_cast<int>(IndexHits.size())) {
        lbSieheDblClick(sender);
        return;
    }
    // A copy, because the marker is still needed after the figure and page changes, whatever those
    // do to IndexHits.
    const TIndexHit hit = IndexHits[static_cast<size_t>(col)];
    GotoFigure(hit.Figure - 1, true, hit.Marker == kMarkInTable);
    ShowPage(kIllustrationPage);
    // Comes last: the marker is looked up in the figure just opened, and its position is converted
    // through the picture box.
    PointAtIndexHit(hit.Marker);
}

void T_Main::PointAtIndexHit(int16_t marker)
{
    if (marker > 0) {
        int16_t x = 0;
        int16_t y = 0;
        int16_t angle = kPointMarkerAngle;
        const win::RECT box{0, 0, pbBild->Width(), pbBild->Height()};
        // A label the figure lacks, or one without markers: the legend pane.
        if (BestMarkerOfLabel(marker, x, y, angle, box) != 0) {
            win::POINT p = pbBild->ClientToScreen({x, y});
            // kPointMarkerAngle means the marker has no direction; the pointer then goes exactly
            // onto it.
            if (angle != kPointMarkerAngle) {
                const double a = angle * std::numbers::pi / 180.0;
                p.x = static_cast<int>(std::nearbyint(p.x + kPointerDistance * std::cos(a)));
                // Screen y grows downwards, hence the minus: an angle of 90 degrees at (100, 100)
                // puts the pointer at (100, 95).
                p.y = static_cast<int>(std::nearbyint(p.y - kPointerDistance * std::sin(a)));
            }
            win::SetCursorPos(p.x, p.y);
            return;
        }
    }
    const win::POINT p = pbLegAbb->ClientToScreen(kLegendPanePoint);
    win::SetCursorPos(p.x, p.y);
}

void T_Main::lbSieheDblClick(vcl::TObject*)
{
    const int item = lbSiehe->ItemIndex();
    if (item < 0 || item >= lbSiehe->Items()->Count())
        return;
    // The change event of edReg runs the search, so none is started here.
    edReg->SetText(SeeAlsoSearchText(lbSiehe->Items()->Strings(item)));
    FocusIfShowing(*edReg);
}

// Gives the figure counted from 0, or -1 when no hit is selected.
int32_t T_Main::SelectedIndexFigure()
{
    const int col = dgIconReg->Col();
    if (!dgIconReg->Visible() || col < 0 || col >= static_cast<int>(IndexHits.size()))
        return -1;
    return IndexHits[static_cast<size_t>(col)].Figure - 1;
}

void T_Main::PreselectIndexHitOfFigure()
{
    if (!IndexFromFigure)
        return;
    const int count = std::min<int>(dgIconReg->ColCount(), static_cast<int>(IndexHits.size()));
    // The loop runs on after a match, so the last one wins: hits in figures 3, 7 and 7 with figure
    // 7 open select column 2.
    for (int i = 0; i < count; ++i)
        if (IndexHits[static_cast<size_t>(i)].Figure == CurrentFigure() + 1)
            dgIconReg->SetCol(i);
}

// Null when the focus is elsewhere, which each caller has to test. The cast holds because only the
// three edit controls reach it.
vcl::TCustomEdit* T_Main::EditMenuTarget()
{
    vcl::TWinControl* active = ActiveControl();
    if (active == edReg || active == edGlos || active == meGlos)
        return static_cast<vcl::TCustomEdit*>(active);
    return nullptr;
}

void T_Main::pmEditPopup(vcl::TObject*)
{
    win::POINT pointer{};
    win::GetCursorPos(&pointer);
    for (vcl::TCustomEdit* control : std::initializer_list<vcl::TCustomEdit*>{meGlos, edGlos, edReg}) {
        if (!control->Visible() || !control->Parent())
            continue;
        // BoundsRect is in the parent's coordinates, so the pointer is converted through the
        // parent, not the control.
        if (Contains(control->BoundsRect(), control->Parent()->ScreenToClient(pointer))) {
            // The menu commands act on the active control, so the box under the pointer is made
            // active first. Over none of the three, the focus stays as it is.
            SetActiveControl(control);
            break;
        }
    }
    vcl::TCustomEdit* target = EditMenuTarget();
    if (target && target == meGlos) {
        for (vcl::TMenuItem* item : {pAusschneiden, pEinfuegen, pLoeschen})
            item->SetVisible(false);
        pKopieren->SetVisible(true);
        pKopieren->SetEnabled(meGlos->GetTextLen() > 0);
        return;
    }
    // An earlier opening over the glossary text may have hidden three of these.
    for (vcl::TMenuItem* item : {pAusschneiden, pKopieren, pEinfuegen, pLoeschen})
        item->SetVisible(true);
    const bool selection = target && target->SelLength() > 0;
    pAusschneiden->SetEnabled(selection);
    pLoeschen->SetEnabled(selection);
    pEinfuegen->SetEnabled(target && !vcl::Clipboard()->AsText().empty());
    // Needs text but no selection, since pKopierenClick selects everything when nothing is
    // selected.
    pKopieren->SetEnabled(target && target->GetTextLen() > 0);
}

void T_Main::pAusschneidenClick(vcl::TObject*)
{
    // Reached by Ctrl+X, the box has cut already.
    vcl::TCustomEdit* target = EditMenuTarget();
    if (!target || ControlHeld())
        return;
    if (!target->ReadOnly())
        target->CutToClipboard();
    FocusIfShowing(*target);
}

void T_Main::pKopierenClick(vcl::TObject*)
{
    vcl::TCustomEdit* target = EditMenuTarget();
    if (!target)
        return;
    if (target->SelLength() == 0)
        target->SelectAll();
    target->CopyToClipboard();
    FocusIfShowing(*target);
}

void T_Main::pEinfuegenClick(vcl::TObject*)
{
    vcl::TCustomEdit* target = EditMenuTarget();
    // As with cutting, a held Ctrl means the box has handled the shortcut itself; going on would
    // insert the text twice.
    if (!target || ControlHeld())
        return;
    if (!target->ReadOnly())
        target->PasteFromClipboard();
    FocusIfShowing(*target);
}

void T_Main::pLoeschenClick(vcl::TObject*)
{
    vcl::TCustomEdit* target = EditMenuTarget();
    if (!target)
        return;
    if (target->SelLength() > 0 && !target->ReadOnly())
        target->ClearSelection();
    FocusIfShowing(*target);
}

} // namespace zafirel
