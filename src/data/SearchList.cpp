/*
 * Loads the index and glossary lists from their files, searches them as the user types and draws
 * their rows. OpenSearchList reads the positions and the letter tree into memory and keeps the
 * file open, because DrawListCell reads an entry's text only when its row is painted.
 * InstallSearchList then ties the list to its edit box and grid. Typing goes through
 * IncrementalSearch and the tree to ScrollListToRow; painting the focused row writes its title
 * back into the edit box with searching paused. The entry painted last stays in EntryTitle,
 * EntryBody and EntryBodyCut, which ShowGlossaryText and ParseIndexEntry rely on.
 */
#include "data/SearchList.h"

#include "data/LetterTree.h"

#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zafirel {

namespace {

constexpr int64_t kHeaderSize = 10;
// Positions are 3 bytes: no entry lies beyond them, so no sound file holds
// more positions than this.
constexpr int64_t kMaxPositions = 0xFFFFFF / 3;
// Tree pointers are 3 bytes below the leaf flag: nothing of the tree beyond
// the last node they can reach is read.
constexpr int64_t kMaxTreeBytes = kLeafFlag + 4 + 3 * 27;
constexpr int kTabStop = 27;
constexpr int kTextIndent = 2;
constexpr const char* kListFont = "Arial";
constexpr const char* kSymbolFont = "Symbol";

uint32_t U32At(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The file's positions and tree, or false when its counts do not fit it.
bool ReadListFile(vcl::TFileStream& file, TSearchList& list)
{
    const int64_t size = file.Size();
    if (size < kHeaderSize)
        return false;
    uint8_t header[kHeaderSize];
    file.SetPosition(0);
    file.ReadBuffer(header, kHeaderSize);
    const int64_t n = U32At(header + 2);
    const int64_t tree = U32At(header + 6);
    // With n = 3 the positions fill bytes 10 to 18, so the tree can begin at 19 at the earliest.
    // It may also begin right at the file's end, which gives an empty tree.
    if (n < 1 || n > kMaxPositions || kHeaderSize + 3 * n > tree || tree > size)
        return false;
    list.Index.SetSizeUnfilled(3 * n); // read over whole, or the list is dropped
    // The file already stands at byte 10 after the header, where the positions begin.
    file.ReadBuffer(list.Index.Memory(), static_cast<int32_t>(3 * n));
    const int64_t treeBytes = std::min(size - tree, kMaxTreeBytes);
    list.Tree.SetSizeUnfilled(treeBytes);
    if (treeBytes > 0) {
        file.SetPosition(tree);
        file.ReadBuffer(list.Tree.Memory(), static_cast<int32_t>(treeBytes));
    }
    // There is one row fewer than there are positions, so a file with a single position is
    // accepted and gives no rows.
    list.Rows = static_cast<int32_t>(n - 1);
    return true;
}

// Turns the edit box's searching off while the list writes into it.
class TSearchPause {
public:
    explicit TSearchPause(TSearchList& list) : list_(list) { list_.SearchEnabled = false; }
    // Searching is on afterwards whatever it was before, so pauses of one list do not nest.
    ~TSearchPause() { list_.SearchEnabled = true; }
    TSearchPause(const TSearchPause&) = delete;
    TSearchPause& operator=(const TSearchPause&) = delete;

private:
    TSearchList& list_;
};

// The escapes that change only the next character.
struct TCharEscapes {
    bool Symbol = false;
    bool Raised = false;
    bool Lowered = false;
    bool Any() const { return Symbol || Raised || Lowered; }
};

// Draws a title from left to right, moving x_ on by the width of each part. Style and colour
// escapes change the canvas font itself and last until another escape, so the caller sets the
// starting font first. The canvas and the rectangle are held by reference and must outlive the
// painter.
class TTitlePainter {
public:
    TTitlePainter(vcl::TCanvas& canvas, const win::RECT& rect, bool selected)
        : canvas_(canvas), rect_(rect), selected_(selected), x_(rect.left + kTextIndent)
    {
    }

    void Piece(std::string_view text)
    {
        if (text.empty())
            return;
        canvas_.TextOut(x_, rect_.top, text);
        x_ += canvas_.TextWidth(text);
    }

    void Escape(char c)
    {
        vcl::TFont& font = *canvas_.Font();
        switch (c) {
        case '[': font.SetStyle(vcl::TFontStyles(vcl::fsItalic)); break;
        case ']': font.SetStyle(vcl::TFontStyles()); break;
        case 'b': SetColour(vcl::clBlue); break;
        case 'g': SetColour(vcl::clGreen); break;
        case 'o': SetColour(vcl::clOlive); break;
        case '1': SetColour(vcl::clWindowText); break;
        // These three wait in pending_ for the next plain character and add up, so \y\h gives one
        // raised symbol.
        case 'y': pending_.Symbol = true; break;
        case 'h': pending_.Raised = true; break;
        case 't': pending_.Lowered = true; break;
        case '\t': x_ = rect_.left + kTabStop; break;
        default: break;
        }
    }

    bool CharPending() const { return pending_.Any(); }

    // The one character the pending escapes apply to.
    void Char(char c)
    {
        vcl::TFont& font = *canvas_.Font();
        const vcl::TFontStyles style = font.Style();
        const int height = font.Height();
        if (pending_.Symbol) {
            font.SetStyle(vcl::TFontStyles());
            font.SetName(kSymbolFont);
        }
        int y = rect_.top;
        // Font heights may be negative: from -15, small becomes -12 and a lowered character moves
        // down by -12 + 15 = 3 pixels. A raised one only shrinks and keeps the line's top; with
        // both escapes pending the lowered position wins.
        if (pending_.Raised || pending_.Lowered) {
            const int small = static_cast<int>(std::nearbyint(height * 0.8));
            font.SetHeight(small);
            if (pending_.Lowered)
                y += small - height;
        }
        const std::string_view text(&c, 1);
        canvas_.TextOut(x_, y, text);
        x_ += canvas_.TextWidth(text);
        font.SetHeight(height);
        if (pending_.Symbol) {
            font.SetStyle(style);
            font.SetName(kListFont);
        }
        pending_ = {};
    }

private:
    void SetColour(vcl::TColor colour)
    {
        // The selected row keeps the highlight's text colour.
        if (!selected_)
            canvas_.Font()->SetColor(colour);
    }

    vcl::TCanvas& canvas_;
    const win::RECT& rect_;
    bool selected_;
    int x_;
    TCharEscapes pending_;
};

} // namespace

// The result is never null: an empty path, counts that do not fit or a std::exception while
// reading give a list without rows. No control is touched here.
std::unique_ptr<TSearchList> OpenSearchList(const std::string& path)
{
    auto list = std::make_unique<TSearchList>();
    if (path.empty())
        return list;
    try {
        auto file = std::make_unique<vcl::TFileStream>(path, vcl::fmOpenRead | vcl::fmShareDenyWrite);
        if (ReadListFile(*file, *list))
            list->File = std::move(file);
    } catch (const std::exception&) {
    }
    // File is set only once the whole read has succeeded, so without it Index and Tree may be half
    // filled and are emptied.
    if (!list->File) {
        list->Index.Clear();
        list->Tree.Clear();
        list->Rows = 0;
    }
    return list;
}

// loaded must not be null. The list keeps only the addresses of the edit box and the grid, so both
// must stay alive while it uses them.
void InstallSearchList(std::unique_ptr<TSearchList>& list, std::unique_ptr<TSearchList> loaded, vcl::TEdit& edit,
                       vcl::TDrawGrid& grid)
{
    IndexFromFigure = false;
    list = std::move(loaded);
    list->SearchEnabled = true;
    list->Edit = &edit;
    list->Grid = &grid;
    grid.SetTag(-1);
    grid.Canvas()->SetFont(*grid.Font());
    // Back to the first row, as an empty list has it.
    grid.SetRowCount(0);
    // A font height of -15 gives rows of 15 x 1.4 = 21 pixels.
    grid.SetDefaultRowHeight(static_cast<int>(std::nearbyint(std::abs(grid.Font()->Height()) * 1.4)));
    grid.SetRowCount(list->Rows);
}

void LoadSearchList(std::unique_ptr<TSearchList>& list, vcl::TEdit& edit, vcl::TDrawGrid& grid,
                    const std::string& path)
{
    // The old list goes before the new file is opened, so the two are never held together.
    FreeSearchList(list);
    InstallSearchList(list, OpenSearchList(path), edit, grid);
}

void LoadIndexList(const std::string& path, vcl::TEdit& edReg, vcl::TDrawGrid& dgReg)
{
    LoadSearchList(IndexList, edReg, dgReg, path);
}

void LoadGlossaryList(const std::string& path, vcl::TEdit& edGlos, vcl::TDrawGrid& dgGlos, vcl::TMemo& meGlos)
{
    LoadSearchList(GlossaryList, edGlos, dgGlos, path);
    // The memo may still show a body from the list just freed.
    meGlos.SetText("");
}

void FreeSearchList(std::unique_ptr<TSearchList>& list)
{
    list.reset();
}

void FreeIndexList()
{
    FreeSearchList(IndexList);
}

void FreeGlossaryList()
{
    FreeSearchList(GlossaryList);
}

void IncrementalSearch(TSearchList* list)
{
    if (!list || !list->SearchEnabled || !list->Edit || !list->Grid)
        return;
    const std::string key = MakeSearchKey(list->Edit->Text());
    if (key.empty()) {
        ScrollListToRow(*list, 0);
        return;
    }
    // A key the tree does not find leaves the grid where it is.
    if (const std::optional<int32_t> row = SearchLetterTree(ViewOf(list->Tree), key))
        ScrollListToRow(*list, *row);
}

void ScrollListToRow(TSearchList& list, int32_t row)
{
    vcl::TDrawGrid& grid = *list.Grid;
    if (grid.Row() == row)
        return;
    row = std::clamp(row, 0, grid.RowCount() - 1);
    // The row is shown with one row above it, except near the end, where the last page is shown.
    // Of 100 rows with 10 visible, row 50 gives top 49, while row 95 gives 100 - 10 = 90.
    int top = row > 0 ? row - 1 : 0;
    const int visible = grid.ClientHeight() / std::max(grid.DefaultRowHeight(), 1);
    if (grid.RowCount() - visible < row)
        top = std::max(grid.RowCount() - visible, 0);
    grid.SetTopRow(top);
    grid.SetRow(row);
}

void DrawListCell(TSearchList* list, int32_t row, const win::RECT& rect, vcl::TGridDrawState state)
{
    if (!list || !list->Grid || rect.top < 0)
        return;
    // Without a file, or for a row outside the list, the entry stays empty: the cell is still
    // painted and the shared entry is cleared.
    TListEntry entry;
    if (list->File && row < list->Rows)
        ReadListEntry(*list->File, ViewOf(list->Index), row, entry);
    EntryTitle = std::move(entry.Title);
    EntryBody = std::move(entry.Body);
    EntryBodyCut = entry.BodyCut;

    vcl::TDrawGrid& grid = *list->Grid;
    vcl::TCanvas& canvas = *grid.Canvas();
    const bool selected = row == grid.Row();
    canvas.Brush()->SetColor(selected ? vcl::clHighlight : vcl::clWhite);
    canvas.Font()->SetColor(selected ? vcl::clHighlightText : vcl::clWindowText);
    canvas.Font()->SetName(kListFont);
    canvas.Font()->SetStyle(vcl::TFontStyles());
    DrawMarkupText(canvas, rect, EntryTitle, selected);

    if (state.Contains(vcl::gdFocused)) {
        canvas.DrawFocusRect(rect);
        if (list->Edit) {
            // The edit box follows the row chosen in the list without
            // searching again.
            TSearchPause pause(*list);
            list->Edit->SetText(PlainListTitle(EntryTitle));
        }
    }
}

void DrawMarkupText(vcl::TCanvas& canvas, const win::RECT& rect, std::string_view title, bool selected)
{
    canvas.FillRect(rect);
    size_t i = title.find('\\');
    if (i == std::string_view::npos) {
        canvas.TextRect(rect, rect.left + kTextIndent, rect.top, title);
        return;
    }
    TTitlePainter painter(canvas, rect, selected);
    painter.Piece(title.substr(0, i));
    // In "H\t2O", with the letter t, Piece has drawn H before the loop, Escape marks the next
    // character as lowered, Char draws the 2 and Piece the O.
    while (i < title.size()) {
        if (title[i] == '\\') {
            // A backslash at the very end escapes nothing.
            if (i + 1 < title.size())
                painter.Escape(title[i + 1]);
            // After a backslash at the very end this goes one past the size, which ends the loop.
            i += 2;
        } else if (painter.CharPending()) {
            painter.Char(title[i]);
            ++i;
        } else {
            const size_t end = std::min(title.find('\\', i), title.size());
            painter.Piece(title.substr(i, end - i));
            i = end;
        }
    }
}

void ShowGlossaryText(vcl::TMemo& meGlos)
{
    meGlos.SetText(EntryBody);
}

void ParseIndexEntry(vcl::TDrawGrid& dgIconReg, vcl::TListBox& lbSiehe, int32_t currentFigure, int32_t figureCount)
{
    // The column goes back to 0 before the column count changes, so a shorter hit list does not
    // leave the old column beyond its end.
    dgIconReg.SetCol(0);
    lbSiehe.Items()->Clear();
    TIndexBody body = ParseIndexBody(EntryBody, EntryBodyCut, figureCount);
    for (const std::string& item : body.SeeAlso)
        lbSiehe.Items()->Add(item);
    // Column i of the grid stands for IndexHits[i]. currentFigure counts from 0 and Figure from 1,
    // and the last match wins: hits on figures 3, 7 and 7 with currentFigure 6 select column 2.
    // Without IndexFromFigure or a match it is column 0.
    int sel = 0;
    if (IndexFromFigure)
        for (size_t i = 0; i < body.Hits.size(); ++i)
            if (body.Hits[i].Figure == currentFigure + 1)
                sel = static_cast<int>(i);
    IndexHits = std::move(body.Hits);

    lbSiehe.SetEnabled(lbSiehe.Items()->Count() > 0);
    if (lbSiehe.Items()->Count() > 0)
        lbSiehe.SetItemIndex(0);
    const int hits = static_cast<int>(IndexHits.size());
    dgIconReg.SetColCount(hits);
    dgIconReg.SetCol(sel);
    dgIconReg.SetVisible(hits > 0);
    dgIconReg.Invalidate();
}

void ListEditKeyDown(TSearchList* list, win::WORD& key, vcl::TShiftState)
{
    if (key != win::VK_UP && key != win::VK_DOWN && key != win::VK_PRIOR && key != win::VK_NEXT)
        return;
    // The key press only hands the focus to the grid; no row is moved here.
    if (list && list->Grid && list->Grid->CanFocus())
        list->Grid->SetFocus();
    // A zero key tells the VCL that the press is used up, which holds even when the grid could not
    // take the focus.
    key = 0;
}

} // namespace zafirel
