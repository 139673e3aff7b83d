/*
 * Keeps an ordered list of figure indices in record_ and shows it in a one-column grid, where the
 * grid row is the index into record_.Figures. Changes to the list go to record_ first, then to the
 * grid, and end in Save, which compares the serialized bytes with onDisk_ and skips a write that
 * would change nothing. Requests that concern the main window, such as showing a figure or opening
 * the menu, are sent to MainHandle as viewer commands. A drag lives in dragRow_ and dragStartY_
 * between mouse down and mouse up.
 */
#include "windows/Sammlung.h"

#include "windows/FormResource.h"
#include "windows/Frage.h"
#include "windows/StartupState.h"
#include "windows/ViewerCommand.h"

#include "controls/CaptionBar.h"
#include "controls/CaptionBarItems.h"
#include "controls/SystemButtons.h"
#include "data/AtlasStore.h"
#include "data/Texts.h"
#include "data/Thumbnails.h"
#include "viewer/ProgramCursors.h"

#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Messaging.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/SpeedButton.h"

#include <algorithm>

namespace zafirel {

T_Sammlung* _Sammlung = nullptr;

namespace {

constexpr int kShowText = 111;
constexpr int kAddText = 112;
constexpr int kDeleteText = 113;
constexpr int kDeleteAllText = 114;
constexpr int kCloseText = 109;
constexpr int kTitleText = 608;
constexpr int kDamagedText = 720;
constexpr int kDamagedNotKeptText = 721;
constexpr int kFullText = 722;
constexpr int kSaveFailedText = 723;

constexpr int kVisibleRows = 4;
// The grid is two pixels narrower than the window, which is the scroll bar plus 78, so 76 is what
// remains beside the bar. With a 17-pixel bar the window is 95 wide, the grid 93 and the column
// 76.
constexpr int kNarrowColumn = 76;
constexpr int kDragThreshold = 3;

std::string Filled(int text, std::string_view first)
{
    std::string s = LoadText(text);
    ReplacePlaceholder(s, 1, first);
    return s;
}

// Cuts after the last separator of either kind; a path without one is returned whole.
std::string FileNameOf(const std::string& path)
{
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

// Only registers handlers and loads the layout. The control pointers stay null until FormCreate
// fills them, so nothing that uses the grid or buttons may run before it.
T_Sammlung::T_Sammlung(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormCreate", this, &T_Sammlung::FormCreate);
    handlers.Add("FormDestroy", this, &T_Sammlung::FormDestroy);
    handlers.Add("FormKeyDown", this, &T_Sammlung::FormKeyDown);
    handlers.Add("FormActivate", this, &T_Sammlung::FormActivate);
    handlers.Add("FormDeactivate", this, &T_Sammlung::FormDeactivate);
    handlers.Add("dgSammlungDrawCell", this, &T_Sammlung::dgSammlungDrawCell);
    handlers.Add("dgSammlungDblClick", this, &T_Sammlung::dgSammlungDblClick);
    handlers.Add("dgSammlungMouseDown", this, &T_Sammlung::dgSammlungMouseDown);
    handlers.Add("dgSammlungMouseMove", this, &T_Sammlung::dgSammlungMouseMove);
    handlers.Add("dgSammlungMouseUp", this, &T_Sammlung::dgSammlungMouseUp);
    handlers.Add("sbZeigenClick", this, &T_Sammlung::sbZeigenClick);
    handlers.Add("sbHinzuClick", this, &T_Sammlung::sbHinzuClick);
    handlers.Add("sbLoeschenClick", this, &T_Sammlung::sbLoeschenClick);
    handlers.Add("sbDeleteAllClick", this, &T_Sammlung::sbDeleteAllClick);
    handlers.Add("sbCloseClick", this, &T_Sammlung::sbCloseClick);
    handlers.Add("pmRechtsPopup", this, &T_Sammlung::pmRechtsPopup);
    SetMessageHandler<&T_Sammlung::WMGetMinMaxInfo>(win::WM_GETMINMAXINFO, this);
    LoadFormResource(*this, "Sammlung.txt", handlers);
}

// record_, path_ and onDisk_ are still alive in this body; once the base class destructor runs
// they are gone and could no longer be saved.
T_Sammlung::~T_Sammlung()
{
    // The collection is written while the window is still whole, however
    // it is freed.
    BeforeDestruction();
    if (_Sammlung == this)
        _Sammlung = nullptr;
}

void T_Sammlung::FormCreate(vcl::TObject*)
{
    dgSammlung = LayoutComponent<vcl::TDrawGrid>(*this, "dgSammlung");
    sbZeigen = LayoutComponent<vcl::TSpeedButton>(*this, "sbZeigen");
    sbHinzu = LayoutComponent<vcl::TSpeedButton>(*this, "sbHinzu");
    sbLoeschen = LayoutComponent<vcl::TSpeedButton>(*this, "sbLoeschen");
    sbDeleteAll = LayoutComponent<vcl::TSpeedButton>(*this, "sbDeleteAll");
    sbClose = LayoutComponent<vcl::TSpeedButton>(*this, "sbClose");
    pmRechts = LayoutComponent<vcl::TPopupMenu>(*this, "pmRechts");
    cbSammlung = LayoutComponent<TQVCaptionBar>(*this, "cbSammlung");
    bgSammlung = LayoutComponent<TQVCaptionBarGlyph>(*this, "bgSammlung");
    rbSammlung = LayoutComponent<TQVCaptionBarRollupButton>(*this, "rbSammlung");
    sbSammlung = LayoutComponent<TQVCaptionBarSystemButton>(*this, "sbSammlung");

    // No separator is added here, so WinDir has to end with one.
    path_ = WinDir + "Zafi21.sam";
    std::string keptAs;
    // The outcome decides what Save may do later. After Damaged the old file has been kept under
    // another name, so writing stays allowed; after DamagedNotKept it is blocked for the life of
    // the window.
    switch (LoadCollectionFile(path_, FigureCount, record_, &keptAs)) {
    case TCollectionLoadResult::Damaged:
        QuestionBox(Filled(kDamagedText, FileNameOf(keptAs)));
        break;
    case TCollectionLoadResult::DamagedNotKept:
        mayWrite_ = false;
        QuestionBox(Filled(kDamagedNotKeptText, FileNameOf(path_)));
        break;
    case TCollectionLoadResult::Read:
        // Serialized from the record so that it can be compared with what Save produces. In the
        // other cases onDisk_ stays empty.
        onDisk_ = CollectionBytes(record_);
        break;
    default:
        break;
    }

    // The window ends with its last button, whatever frame its caption bar gives it.
    SetClientHeight(sbClose->Top() + sbClose->Height());
    SetWidth(win::GetSystemMetrics(win::SM_CXVSCROLL) + 78);
    // The added 1 pushes the window one pixel past the right and bottom screen edges. Width and
    // height must be final before this point, since both positions are worked out from them.
    SetLeft(win::GetSystemMetrics(win::SM_CXSCREEN) - Width() + 1);
    SetTop(win::GetSystemMetrics(win::SM_CYSCREEN) - Height() + 1);
    dgSammlung->SetWidth(Width() - 2);
    for (vcl::TSpeedButton* button : {sbZeigen, sbHinzu, sbLoeschen, sbDeleteAll, sbClose})
        button->SetWidth(Width());
    sbSammlung->SetBevelWidth(1);
    // Sets the row count from the loaded record, so it comes before a row is selected.
    CountChanged();
    dgSammlung->SetRow(0);
    SetCaptions();
}

void T_Sammlung::FormDestroy(vcl::TObject*)
{
    Save();
}

void T_Sammlung::SetCaptions()
{
    SetCaption(LoadText(kTitleText));
    bgSammlung->SetCaption(LoadText(kTitleText));
    sbZeigen->SetCaption(LoadText(kShowText));
    sbHinzu->SetCaption(LoadText(kAddText));
    sbLoeschen->SetCaption(LoadText(kDeleteText));
    sbDeleteAll->SetCaption(LoadText(kDeleteAllText));
    sbClose->SetCaption(LoadText(kCloseText));
}

// May be called at any time, changed or not, because an unchanged collection returns before the
// file is touched.
void T_Sammlung::Save()
{
    if (!mayWrite_)
        return;
    std::string bytes = CollectionBytes(record_);
    if (bytes == onDisk_)
        return;
    if (SaveCollectionFile(path_, record_)) {
        onDisk_ = std::move(bytes);
        return;
    }
    // After a failure the file's content is no longer taken as known, so the next Save tries again
    // even if the collection is back to its earlier state.
    onDisk_.clear();
    if (saveFailureTold_)
        return;
    saveFailureTold_ = true;
    QuestionBox(LoadText(kSaveFailedText));
}

// Up to four rows fit without a scroll bar and the column takes the full grid width; from the
// fifth on it leaves room for the bar.
void T_Sammlung::ApplyColumnWidth()
{
    dgSammlung->SetColWidths(0, dgSammlung->RowCount() <= kVisibleRows ? dgSammlung->Width() : kNarrowColumn);
}

// Must follow each change of record_.Count. The grid keeps at least one row, so an empty
// collection still has a row 0, and code that takes a row from the grid has to check it against
// the count.
void T_Sammlung::CountChanged()
{
    const bool any = record_.Count > 0;
    sbZeigen->SetEnabled(any);
    sbLoeschen->SetEnabled(any);
    sbDeleteAll->SetEnabled(any);
    dgSammlung->SetRowCount(std::max<int>(record_.Count, 1));
    ApplyColumnWidth();
    dgSammlung->Invalidate();
}

bool T_Sammlung::SelectFigure(int32_t figure)
{
    for (int k = 0; k < record_.Count; ++k) {
        if (record_.Figures[static_cast<size_t>(k)] == figure) {
            dgSammlung->SetRow(k);
            return true;
        }
    }
    return false;
}

void T_Sammlung::AddFigure(int32_t figure)
{
    // The range test protects the narrowing to int16_t below. The duplicate test comes before the
    // capacity test, so a full collection still selects a figure it already holds.
    if (figure < 0 || figure >= FigureCount || SelectFigure(figure))
        return;
    if (record_.Count >= kCollectionCapacity) {
        QuestionBox(LoadText(kFullText));
        return;
    }
    record_.Figures[static_cast<size_t>(record_.Count)] = static_cast<int16_t>(figure);
    ++record_.Count;
    CountChanged();
    // The new row exists only after CountChanged has raised the row count.
    dgSammlung->SetRow(record_.Count - 1);
    Save();
}

void T_Sammlung::dgSammlungDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState state)
{
    vcl::TCanvas& canvas = *dgSammlung->Canvas();
    // The row that remains in an empty collection has no figure behind it and is just filled with
    // the background.
    if (row >= 0 && row < record_.Count) {
        DrawFigureThumb(canvas, record_.Figures[static_cast<size_t>(row)], rect, state.Contains(vcl::gdSelected), 0);
        return;
    }
    canvas.FillRect(rect);
}

void T_Sammlung::ShowSelected()
{
    // Besides leaving nothing to show, a count of 0 would give std::clamp an upper bound of -1
    // below its lower bound, which is undefined.
    if (record_.Count <= 0)
        return;
    const int row = std::clamp<int>(dgSammlung->Row(), 0, record_.Count - 1);
    win::SendMessage(MainHandle, WM_VIEWERCOMMAND, vcShowFigure, record_.Figures[static_cast<size_t>(row)]);
}

void T_Sammlung::dgSammlungDblClick(vcl::TObject*)
{
    ShowSelected();
}

void T_Sammlung::sbZeigenClick(vcl::TObject*)
{
    ShowSelected();
}

// Adds nothing itself; the main window is asked, and record_ grows only through AddFigure.
void T_Sammlung::sbHinzuClick(vcl::TObject*)
{
    win::SendMessage(MainHandle, WM_VIEWERCOMMAND, vcAddToCollection, 0);
}

void T_Sammlung::sbLoeschenClick(vcl::TObject*)
{
    const int r = dgSammlung->Row();
    if (r < 0 || r >= record_.Count)
        return;
    // The entries behind move up; the place the last one leaves keeps its
    // value, as the file keeps what lies behind the count.
    auto first = record_.Figures.begin();
    // Copying forward is valid here because the target starts before the source. Deleting row 1 of
    // 5, 8, 9 leaves 5, 9, 9 with a count of 2.
    std::copy(first + r + 1, first + record_.Count, first + r);
    --record_.Count;
    CountChanged();
    Save();
}

void T_Sammlung::sbDeleteAllClick(vcl::TObject*)
{
    // Only the count is reset. The old figures remain in the array, and the window's loops and row
    // checks stop at the count.
    record_.Count = 0;
    CountChanged();
    Save();
}

void T_Sammlung::sbCloseClick(vcl::TObject*)
{
    // The window is hidden, not freed, so the collection and the selected row are still there when
    // it is shown again.
    Hide();
}

void T_Sammlung::pmRechtsPopup(vcl::TObject*)
{
    // The menu takes the release of the press that opened it: no drag is
    // left under way.
    dragStartY_ = kNoCollectionDrag;
    dragRow_ = -1;
    win::POINT p{};
    win::GetCursorPos(&p);
    // Each coordinate travels as 16 bits, so a negative one, as on a monitor left of the main one,
    // arrives as its two's complement: -10 becomes 0xFFF6.
    win::SendMessage(MainHandle, WM_VIEWERCOMMAND, vcPopupMenu, win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y)));
}

void T_Sammlung::FormActivate(vcl::TObject*)
{
    bgSammlung->GetFont()->SetColor(vcl::clCaptionText);
}

void T_Sammlung::FormDeactivate(vcl::TObject*)
{
    bgSammlung->GetFont()->SetColor(vcl::clInactiveCaptionText);
}

void T_Sammlung::FormKeyDown(vcl::TObject*, win::WORD& key, vcl::TShiftState)
{
    switch (key) {
    case win::VK_RETURN:
        ShowSelected();
        break;
    case win::VK_ESCAPE:
        Hide();
        break;
    // The arrow keys are left alone here, so they do not hand the focus to the main window as
    // other keys do.
    case win::VK_UP:
    case win::VK_DOWN:
        break;
    default:
        win::SendMessage(MainHandle, WM_VIEWERCOMMAND, vcFocusMain, 0);
        break;
    }
}

int T_Sammlung::RowAt(int x, int y)
{
    int col = -1;
    int row = -1;
    dgSammlung->MouseToCell(x, y, col, row);
    return row;
}

// Any button on any spot starts a drag, even below the last entry or in an empty collection; the
// row is checked only on release.
void T_Sammlung::dgSammlungMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y)
{
    dragRow_ = RowAt(x, y);
    dragStartY_ = static_cast<int16_t>(y);
}

void T_Sammlung::dgSammlungMouseMove(vcl::TObject*, vcl::TShiftState, int, int y)
{
    if (dragStartY_ == kNoCollectionDrag)
        return;
    // With a press at y 100 the cursor changes from 104 or from 96 on. The threshold governs the
    // cursor only; the drop is decided by rows.
    if (y > dragStartY_ + kDragThreshold || y < dragStartY_ - kDragThreshold)
        vcl::Screen()->SetCursor(cuGreif);
}

void T_Sammlung::dgSammlungMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y)
{
    const int drop = RowAt(x, y);
    // The drag state is copied and then cleared before the checks below, so each release ends the
    // drag, including one that moves nothing.
    const bool dragging = dragStartY_ != kNoCollectionDrag;
    vcl::Screen()->SetCursor(vcl::crDefault);
    dragStartY_ = kNoCollectionDrag;
    const int from = dragRow_;
    dragRow_ = -1;
    if (!dragging || from < 0 || from >= record_.Count || drop < 0 || drop >= record_.Count || from == drop)
        return;
    auto first = record_.Figures.begin();
    // Rotating moves one entry and shifts those between by one place. In A B C D, dragging row 0
    // to 2 gives B C A D, and dragging row 3 to 1 gives A D B C.
    if (from < drop)
        std::rotate(first + from, first + from + 1, first + drop + 1);
    else
        std::rotate(first + drop, first + from, first + from + 1);
    dgSammlung->SetRow(drop);
    dgSammlung->Invalidate();
    Save();
}

void T_Sammlung::WMGetMinMaxInfo(vcl::TMessage& msg)
{
    // The inherited handling runs first so that it cannot overwrite the minimum set here. That
    // minimum is the width FormCreate gives the window, and the two sums have to stay equal.
    Inherited(msg);
    auto* info = reinterpret_cast<win::MINMAXINFO*>(msg.LParam);
    if (info)
        info->ptMinTrackSize.x = win::GetSystemMetrics(win::SM_CXVSCROLL) + 78;
}

} // namespace zafirel
