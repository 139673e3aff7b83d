// The contents page of the main window: the contents picture with the main
// chapters' hot regions, the chapter menu, the sub-chapter list, the row of
// the selected sub-chapter's thumbnails with its arrow buttons, and the
// page's keys.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "pages/ContentsPage.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "pages/WrappedText.h"
#include "viewer/ProgramCursors.h"
#include "windows/StartupState.h"

#include "data/AtlasFiles.h"
#include "data/AtlasStore.h"
#include "data/Thumbnails.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/Timer.h"

#include <algorithm>
#include <array>

namespace zafirel {

namespace {

// Takes a chapter choice from the picture, the menu or the page keys as a number in
// RequestedChapter and runs it down one path. pbInhClick checks the number, ShowChapter fills and
// measures the sub-chapter list, SelectSubChapter sets up the thumbnail row, and dgIconInhClick
// shows the chosen figure's legend. The steps must run in that order, since each reads grid state
// the one before has set. The selection is remembered as a one-based row per chapter and a column
// per sub-chapter. The thumbnail grid's Tag holds the sub-chapter's first figure, so Tag plus
// column is a figure index.
constexpr int kRowTextLeft = 22;
constexpr int kRowMeasureHeight = 16;
constexpr int kRowPadding = 6;
// Milliseconds the pointer must rest before a hint appears.
constexpr int kHintPause = 800;
// Milliseconds before the first repeat of a held arrow button, and below it between the later
// ones. A press shorter than 300 gives just the step of the click itself.
constexpr win::UINT kFirstRepeat = 300;
constexpr win::UINT kNextRepeat = 100;

using TMark = std::array<win::POINT, 4>;

// The numbers are x, y pairs; y counts from the row's top, x from the grid's left edge. With top
// 40, a first pair of 7, 12 becomes the point (7, 52).
TMark Mark(int top, std::array<int, 8> xy)
{
    TMark m;
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = {xy[2 * i], top + xy[2 * i + 1]};
    return m;
}

// Polygon joins the last point to the first, so four points are enough. Pen and brush keep these
// colours afterwards; a caller that fills next must set its own brush.
void DrawMark(vcl::TCanvas& canvas, vcl::TColor pen, vcl::TColor fill, const TMark& mark)
{
    canvas.Pen()->SetColor(pen);
    canvas.Brush()->SetColor(fill);
    canvas.Polygon(mark);
}

// Sets each row's height to its title's at the width; the sum.
int MeasureChapterRows(vcl::TDrawGrid& grid, int width)
{
    int sum = 0;
    // A chapter without sub-chapters measures 0 and changes no row height.
    for (int row = 0; row < SubChapterCount(CurrentChapter); ++row) {
        const std::string title = SubChapterName(CurrentChapter, row);
        // The left edge must be the one dgKapitelDrawCell draws with, or titles would wrap
        // differently from what was measured. A title 32 pixels high gives a row of 38.
        const int height =
            WrappedTextHeight(*grid.Canvas(), title, {kRowTextLeft, 0, width, kRowMeasureHeight}) + kRowPadding;
        grid.SetRowHeights(row, height);
        sum += height;
    }
    return sum;
}

// The figures of the sub-chapter the thumbnail row shows that the atlas
// holds.
int ShownThumbs(const TSubChapter* sub)
{
    if (!sub)
        return 0;
    // With 100 figures in the atlas, a sub-chapter of 8 that starts at index 95 shows 5; one that
    // starts at 120 shows 0 instead of -20.
    return std::clamp<int>(FigureCount - sub->Info.FirstFigure, 0, sub->Info.FigureCount);
}

} // namespace

// The compiler does not check the names against the methods, so a renamed method must not silently
// change its string.
void T_Main::AddContentsHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pbInhPaint", this, &T_Main::pbInhPaint);
    handlers.Add("pbInhMouseMove", this, &T_Main::pbInhMouseMove);
    handlers.Add("pbInhClick", this, &T_Main::pbInhClick);
    handlers.Add("ubHauptKapitelClick", this, &T_Main::ubHauptKapitelClick);
    handlers.Add("pmKapitelClick", this, &T_Main::pmKapitelClick);
    handlers.Add("pmHKClick", this, &T_Main::pmHKClick);
    handlers.Add("dgKapitelDrawCell", this, &T_Main::dgKapitelDrawCell);
    handlers.Add("dgKapitelClick", this, &T_Main::dgKapitelClick);
    handlers.Add("dgIconInhDblClick", this, &T_Main::dgIconInhDblClick);
    handlers.Add("dgIconInhDrawCell", this, &T_Main::dgIconInhDrawCell);
    handlers.Add("dgIconInhClick", this, &T_Main::dgIconInhClick);
    handlers.Add("ubIconMouseDown", this, &T_Main::ubIconMouseDown);
    handlers.Add("ubIconMouseUp", this, &T_Main::ubIconMouseUp);
    handlers.Add("ubIconClick", this, &T_Main::ubIconClick);
    // The method itself stands with the go-to dialog; its name is registered here with the page's
    // own handlers.
    handlers.Add("pmGeheZuClick", this, &T_Main::pmGeheZuClick);
}

void T_Main::LoadContentsFiles(const std::function<void(const std::exception&)>& report)
{
    // Set before the files are read, so a valid chapter is current even if both loads fail. A
    // request of 0 means no chapter.
    CurrentChapter = 1;
    RequestedChapter = 0;
    const std::string langExe = ExeDir + LangDir;
    const std::string langCd = CdDir + LangDir;
    // The two files have separate try blocks, so a failure in the picture file is reported and the
    // chapter index is still read. The picture file is looked for in the base directories, the
    // index in the language directories.
    try {
        LoadContentsPage(FindDataFile(std::string(BaseName) + ".kdh", ExeDir, CdDir), *pbInh);
    } catch (const std::exception& e) {
        report(e);
    }
    try {
        LoadChapterIndex(FindDataFile(std::string(BaseName) + ".kdi", langExe, langCd), *pmHauptkapitel);
    } catch (const std::exception& e) {
        report(e);
    }
}

void T_Main::ShowFirstChapter()
{
    // pbInhClick acts on the request alone, which is 0 after loading, so the current chapter is
    // requested first.
    RequestedChapter = CurrentChapter;
    pbInhClick(this);
}

void T_Main::pbInhPaint(vcl::TObject*)
{
    // Decoding moves the stream's position, so it has to be rewound before the next paint can read
    // the bitmap again.
    if (!ContentsBmp)
        return;
    // Decoded at each paint: the page keeps only the file's bytes.
    ContentsBmp->Seek(0, vcl::soFromBeginning);
    vcl::TBitmap bitmap;
    // A picture that cannot be decoded leaves the box undrawn. Letting the exception out would
    // raise it again at every paint.
    try {
        bitmap.LoadFromStream(*ContentsBmp);
    } catch (const std::exception&) {
        return;
    }
    pbInh->Canvas()->Draw(0, 0, &bitmap);
}

void T_Main::pbInhMouseMove(vcl::TObject*, vcl::TShiftState, int x, int y)
{
    // Entering region 3 hides the hint and stores 3; the next move there sets the title and may
    // show it. Going straight from region 3 to 4 hides it again, so the title of 3 is not left
    // standing over 4.
    const int16_t found = ChapterAt(x, y);
    if (found > 0) {
        // The hint waits for the second move inside a region.
        if (RequestedChapter != found) {
            pbInh->SetShowHint(false);
        } else {
            pbInh->SetHint(MainChapterTitle(found));
            pbInh->SetShowHint(Options.ShowQuickHelp);
        }
        // Also the click's target: pbInhClick gets no position and relies on the last move having
        // stored the region.
        RequestedChapter = found;
        pbInh->SetCursor(cuHand);
        return;
    }
    pbInh->SetHint("");
    pbInh->SetShowHint(false);
    vcl::Application()->SetHintPause(kHintPause);
    // Outside the regions a click must do nothing, which 0 ensures in pbInhClick.
    RequestedChapter = 0;
    pbInh->SetCursor(cuDefault);
}

// Shared end of the mouse, menu, key and start-up paths; the sender is not used.
void T_Main::pbInhClick(vcl::TObject*)
{
    if (RequestedChapter < 1 || RequestedChapter > kMainChapterCount)
        return;
    // Must come first: dgKapitelClick reads the current chapter and the grid row that ShowChapter
    // sets.
    ShowChapter();
    dgKapitelClick(this);
}

void T_Main::ShowChapter()
{
    const int16_t c = RequestedChapter;
    if (c <= 0 || c > kMainChapterCount)
        return;
    CurrentChapter = c;
    laHauptKap->SetCaption(MainChapterTitle(c));
    // An empty chapter still gets one row, so the clamp at the end has row 0 as a valid result.
    dgKapitel->SetRowCount(std::max(SubChapterCount(c), 1));
    int width = dgKapitel->Width();
    // Measured first at full width. If the rows fill the list, the titles get less room and may
    // wrap onto more lines, so the heights are measured again: a list 300 wide with a 17 pixel
    // scroll bar leaves 281.
    if (MeasureChapterRows(*dgKapitel, width) >= dgKapitel->ClientHeight()) {
        // The rows need the scroll bar, which takes from the titles.
        width = dgKapitel->Width() - win::GetSystemMetrics(win::SM_CXVSCROLL) - 2;
        MeasureChapterRows(*dgKapitel, width);
    }
    dgKapitel->SetDefaultColWidth(std::max(width, 0));
    // Remembered rows are one-based, and 0 marks a chapter not yet opened.
    if (GetLastRow(c) == 0)
        SetLastRow(c, 1);
    // A remembered row 7 in a list of 5 gives clamp(6, 0, 4), the last row.
    dgKapitel->SetRow(std::clamp(GetLastRow(c) - 1, 0, dgKapitel->RowCount() - 1));
}

void T_Main::dgKapitelDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState)
{
    // The filler row of an empty chapter has no title and is left undrawn.
    const std::string text = SubChapterName(CurrentChapter, row);
    if (text.empty())
        return;
    vcl::TCanvas& canvas = *dgKapitel->Canvas();
    // The remembered row is the selected one, whatever the grid's own state.
    const bool selected = row + 1 == GetLastRow(CurrentChapter);
    canvas.Font()->SetColor(selected ? vcl::clNavy : vcl::clBlack);
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.FillRect(rect);
    const int top = rect.top;
    if (selected) {
        // FrameRect draws with the brush, not the pen, so the frame's colour is set here.
        canvas.Brush()->SetColor(vcl::clBlue);
        canvas.FrameRect(rect);
        // The grey mark is the red one moved 2 pixels right and down. It is drawn first so that
        // the red one covers it like an object over its shadow.
        DrawMark(canvas, vcl::clGray, vcl::clWhite, Mark(top, {7, 12, 10, 16, 13, 7, 10, 14}));
        DrawMark(canvas, vcl::clRed, vcl::clWhite, Mark(top, {5, 10, 8, 14, 11, 5, 8, 12}));
    } else {
        DrawMark(canvas, vcl::clSilver, vcl::clWhite, Mark(top, {9, 10, 14, 12, 9, 14, 11, 12}));
        DrawMark(canvas, vcl::clRed, vcl::clSilver, Mark(top, {7, 8, 12, 10, 7, 12, 9, 10}));
    }
    // The strip beside the list's bottom edge shows what a cut row leaves.
    if (top + kRowMeasureHeight > dgKapitel->ClientHeight())
        paClearKapitel->Repaint();
    // The 3 pixels above the text are half of kRowPadding; the other half stays free below it.
    DrawWrappedText(canvas, text, {kRowTextLeft, top + 3, rect.right, rect.bottom});
}

void T_Main::dgKapitelClick(vcl::TObject*)
{
    // Sets ContentsThumbs and the thumbnail grid's Tag and column, all of which dgIconInhClick
    // then reads.
    SelectSubChapter();
    dgIconInhClick(this);
}

void T_Main::SelectSubChapter()
{
    // Stored one-based, so row 0 becomes 1 and cannot be taken for a chapter never opened.
    SetLastRow(CurrentChapter, static_cast<int16_t>(dgKapitel->Row() + 1));
    // The old row is drawn unselected and the new one selected.
    dgKapitel->Invalidate();
    const TSubChapter* sub = SubChapterAt(CurrentChapter, dgKapitel->Row());
    // Without a sub-chapter the count is 0 and the Tag keeps its old figure. The thumbnail
    // handlers therefore test the count before they use the Tag.
    ContentsThumbs = ShownThumbs(sub);
    if (sub)
        dgIconInh->SetTag(sub->Info.FirstFigure);
    dgIconInh->SetColCount(std::max(ContentsThumbs, 1));
    // The remembered column may lie past the figures the atlas holds: column 6 with 4 thumbnails
    // becomes 3. With no thumbnails it is 0, the filler column.
    const int column = sub ? std::min<int>(sub->Info.LastColumn, std::max(ContentsThumbs - 1, 0)) : 0;
    dgIconInh->SetCol(column);
    // The grid keeps its first column across sub-chapters: the selected one in view.
    const int visible = std::max(dgIconInh->VisibleColCount(), 1);
    // Scrolls just when the column is out of view. With 4 visible columns from 0, column 9 sets
    // the first one to 6, so 6 to 9 show.
    if (column < dgIconInh->LeftCol() || column >= dgIconInh->LeftCol() + visible)
        dgIconInh->SetLeftCol(std::max(0, column - visible + 1));
    dgIconInh->Invalidate();
}

void T_Main::dgIconInhClick(vcl::TObject*)
{
    // Remembers the column for SelectSubChapter to restore. Without thumbnails nothing is stored,
    // so the filler column does not replace an earlier choice.
    if (TSubChapter* sub = SubChapterAt(CurrentChapter, dgKapitel->Row()); sub && ContentsThumbs > 0)
        sub->Info.LastColumn = static_cast<uint8_t>(dgIconInh->Col());
    // The selected sub-chapter row in view, once.
    const int visible = std::max(dgKapitel->VisibleRowCount(), 1);
    // With 5 visible rows from 0 and row 7 selected, the top row becomes 3, which puts row 7 at
    // the bottom.
    if (dgKapitel->TopRow() + visible <= dgKapitel->Row())
        dgKapitel->SetTopRow(dgKapitel->Row() - visible + 1);
    // The legend number is one-based, with 0 for no figure: first figure 40 and column 2 give 43.
    const int32_t k = ContentsThumbs > 0 ? dgIconInh->Tag() + dgIconInh->Col() + 1 : 0;
    ShowLegend(ContentsLegend, static_cast<uint16_t>(std::clamp<int32_t>(k, 0, UINT16_MAX)), kLegendModeList);
}

void T_Main::dgIconInhDrawCell(vcl::TObject*, int col, int, const win::RECT& rect, vcl::TGridDrawState state)
{
    vcl::TCanvas& canvas = *dgIconInh->Canvas();
    // The filler column of an empty sub-chapter is painted white, as there is no figure to draw.
    if (col >= ContentsThumbs) {
        canvas.Brush()->SetColor(vcl::clWhite);
        canvas.FillRect(rect);
        return;
    }
    DrawFigureThumb(canvas, dgIconInh->Tag() + col, rect, state.Contains(vcl::gdSelected), 0);
    // The arrow buttons are brought up to date as part of drawing the selected cell, so they
    // follow a change of column without a call of their own.
    if (col != dgIconInh->Col())
        return;
    const int selected = dgIconInh->Col();
    const int count = dgIconInh->ColCount();
    const int visible = dgIconInh->VisibleColCount();
    const int left = dgIconInh->LeftCol();
    // An arrow needs a column to step to and columns hidden on its side. With 10 columns, 4
    // visible from 6 and column 9 selected, the left one is enabled and the right one is not.
    ubIconInhLeft->SetEnabled(selected > 0 && visible < count && left > 0);
    ubIconInhRight->SetEnabled(selected < count - 1 && visible < count && left < count - visible);
    for (TKSButton* arrow : {ubIconInhLeft, ubIconInhRight})
        arrow->SetMargin(arrow->Enabled() ? 0 : -1);
}

void T_Main::dgIconInhDblClick(vcl::TObject*)
{
    // Guards the filler column. Return on the keyboard comes through here too.
    if (dgIconInh->Col() >= ContentsThumbs)
        return;
    // Zero-based here, unlike the legend number. The figure is set before the page is shown, so
    // the page opens on it.
    GotoFigure(dgIconInh->Tag() + dgIconInh->Col(), true, false);
    ShowPage(kIllustrationPage);
}

void T_Main::ubHauptKapitelClick(vcl::TObject*)
{
    vcl::TMenuItem* items = pmHauptkapitel->Items();
    // Chapters count from 1 and menu items from 0. The marks are set at each opening, so a chapter
    // change need not touch the menu.
    for (int i = 1; i <= items->Count(); ++i) {
        vcl::TMenuItem& item = *items->Items(i - 1);
        // A chapter the index does not name cannot be chosen.
        item.SetEnabled(i != CurrentChapter && i <= ChapterLists.HeadingCount);
        item.SetChecked(i == CurrentChapter);
    }
    // Popup expects screen coordinates, while the button's position is relative to the notebook.
    const win::POINT at = nbZafirel->ClientToScreen({ubHauptKapitel->Left(), ubHauptKapitel->Top()});
    pmHauptkapitel->Popup(at.x - 2, at.y);
}

void T_Main::pmKapitelClick(vcl::TObject* sender)
{
    ubHauptKapitelClick(sender);
}

void T_Main::pmHKClick(vcl::TObject* sender)
{
    auto* item = dynamic_cast<vcl::TMenuItem*>(sender);
    if (!item)
        return;
    // The item's Tag is its chapter number; one out of range is dropped by pbInhClick.
    RequestedChapter = static_cast<int16_t>(item->Tag());
    pbInhClick(sender);
}

void T_Main::ubIconMouseDown(vcl::TObject* sender, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    auto* button = dynamic_cast<vcl::TControl*>(sender);
    if (!button)
        return;
    // Made at the first press and reused afterwards; the form owns it and frees it.
    if (!IconTimer) {
        IconTimer = new vcl::TTimer(this);
        IconTimer->OnTimer = [this](vcl::TObject*) { IconRepeatTimer(); };
    }
    // The button's Tag is the signed column step. Pressing moves nothing yet: the steps come from
    // the timer and from the click.
    IconStep = static_cast<int16_t>(button->Tag());
    // An earlier repeat leaves the short interval set, so the long first wait has to be restored.
    IconTimer->SetInterval(kFirstRepeat);
    IconTimer->SetEnabled(true);
}

void T_Main::IconRepeatTimer()
{
    IconTimer->SetInterval(kNextRepeat);
    // A step that no longer moves ends the repeat.
    if (!IconStepMoves()) {
        IconTimer->SetEnabled(false);
        return;
    }
    // A failing step stops the timer; otherwise the same error would return ten times a second.
    try {
        // With the timer as sender, ubIconClick keeps the step stored at the press.
        ubIconClick(IconTimer);
    } catch (const std::exception&) {
        IconTimer->SetEnabled(false);
    }
}

void T_Main::ubIconMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    if (IconTimer)
        IconTimer->SetEnabled(false);
}

vcl::TDrawGrid& T_Main::IconRow()
{
    // The arrow handlers serve two rows: the contents page's, and dgIconReg on any other page.
    return PageIndex() == kContentsPage ? *dgIconInh : *dgIconReg;
}

bool T_Main::IconStepMoves()
{
    // At column 9 of 10 a step of 1 gives 10, which is refused; the row does not wrap round.
    const int n = IconRow().Col() + IconStep;
    return n >= 0 && n < IconRow().ColCount();
}

void T_Main::ubIconClick(vcl::TObject* sender)
{
    // A real click takes its step from the button, so it does not depend on an earlier press.
    if (auto* button = dynamic_cast<vcl::TControl*>(sender); button && sender != IconTimer)
        IconStep = static_cast<int16_t>(button->Tag());
    if (IconStepMoves())
        IconRow().SetCol(IconRow().Col() + IconStep);
}

// True means the key was used up. The key is then also set to 0, so no later handler acts on it.
bool T_Main::ContentsKeyDown(win::WORD& key, vcl::TShiftState shift)
{
    if (PageIndex() != kContentsPage)
        return false;
    // Compares the whole set: Ctrl with Shift does not count as Ctrl.
    const bool ctrl = shift == vcl::TShiftState{vcl::ssCtrl};
    vcl::TDrawGrid& row = *dgIconInh;
    switch (key) {
    case win::VK_RETURN:
        key = 0;
        dgIconInhDblClick(this);
        return true;
    // At the first column the key still counts as used, though nothing moves.
    case win::VK_LEFT:
        if (row.Col() > 0)
            row.SetCol(row.Col() - 1);
        break;
    case win::VK_RIGHT:
        if (row.Col() + 1 < row.ColCount())
            row.SetCol(row.Col() + 1);
        break;
    // The chapters wrap round: Page Up from chapter 1 goes to the last, and Page Down from the
    // last goes to 1.
    case win::VK_PRIOR:
        RequestedChapter = static_cast<int16_t>(CurrentChapter <= 1 ? kMainChapterCount : CurrentChapter - 1);
        pbInhClick(this);
        break;
    case win::VK_NEXT:
        RequestedChapter = static_cast<int16_t>(CurrentChapter >= kMainChapterCount ? 1 : CurrentChapter + 1);
        pbInhClick(this);
        break;
    case win::VK_HOME:
        // Home and End without Ctrl are handed back unused.
        if (!ctrl)
            return false;
        if (row.Col() > 0)
            row.SetCol(0);
        // Paints the row now instead of waiting for the next paint message.
        row.Update();
        break;
    case win::VK_END:
        if (!ctrl)
            return false;
        if (row.Col() < row.ColCount() - 1)
            row.SetCol(row.ColCount() - 1);
        row.Update();
        break;
    default:
        return false;
    }
    key = 0;
    return true;
}

} // namespace zafirel
