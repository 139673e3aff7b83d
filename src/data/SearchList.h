#pragma once
// The list engine of the index and the glossary: a list file kept open with
// only its entry positions and letter tree in memory, shown in a draw grid
// whose rows are read from the file as they are painted, and searched
// letter by letter from the list's edit box.
//
// The file: UInt16 (not read), UInt32 N (entry positions), UInt32 T (the
// tree's offset), N 3-byte positions from offset 10, the letter tree from T
// to the end. The list shows N - 1 rows; the last position only marks the
// end.

#include "data/ListEntry.h"

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/FileStream.h"
#include "platform/vcl/GridTypes.h"
#include "platform/vcl/MemoryStream.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vcl {
class TCanvas;
class TDrawGrid;
class TEdit;
class TListBox;
class TMemo;
} // namespace vcl

namespace zafirel {

struct TSearchList {
    std::unique_ptr<vcl::TFileStream> File; // none when the file could not be read
    vcl::TMemoryStream Tree;
    vcl::TMemoryStream Index;               // the entry positions
    int32_t Rows = 0;                       // entries shown
    bool SearchEnabled = true;              // while false, the edit box's changes do not search
    vcl::TDrawGrid* Grid = nullptr;
    vcl::TEdit* Edit = nullptr;
};

inline std::unique_ptr<TSearchList> IndexList;
inline std::unique_ptr<TSearchList> GlossaryList;

// The title and body (at most kEntryBodyMax characters) of the entry whose
// row was painted last, in either list; EntryBodyCut when the body went on.
inline std::string EntryTitle;
inline std::string EntryBody;
inline bool EntryBodyCut = false;
// The hits of the index entry chosen last; its see-also items are in the
// see-also list box.
inline std::vector<TIndexHit> IndexHits;
// The index was opened from a figure's label: the hit on the current figure
// is chosen. Cleared by every load.
inline bool IndexFromFigure = false;

// A new list of the file's positions and tree; without a path, or with a
// file that cannot be read or whose counts and offsets do not fit it, a
// list without a file (nothing is reported). The file stays open.
std::unique_ptr<TSearchList> OpenSearchList(const std::string& path);

// The index and the glossary of one language, read and not yet in place.
struct TSearchListPair {
    std::unique_ptr<TSearchList> Index;
    std::unique_ptr<TSearchList> Glossary;
    // Both files could be read.
    bool Complete() const { return Index && Index->File && Glossary && Glossary->File; }
};

// Puts the list in the variable's place (the old one freed) and prepares
// its grid: the grid's Tag -1, its canvas in the grid's font, a row per
// entry as high as the font and 40 % more. Clears IndexFromFigure.
void InstallSearchList(std::unique_ptr<TSearchList>& list, std::unique_ptr<TSearchList> loaded, vcl::TEdit& edit,
                       vcl::TDrawGrid& grid);
// OpenSearchList and InstallSearchList in one.
void LoadSearchList(std::unique_ptr<TSearchList>& list, vcl::TEdit& edit, vcl::TDrawGrid& grid,
                    const std::string& path);
void LoadIndexList(const std::string& path, vcl::TEdit& edReg, vcl::TDrawGrid& dgReg);
// The glossary; its text pane is emptied.
void LoadGlossaryList(const std::string& path, vcl::TEdit& edGlos, vcl::TDrawGrid& dgGlos, vcl::TMemo& meGlos);
void FreeSearchList(std::unique_ptr<TSearchList>& list);
void FreeIndexList();
void FreeGlossaryList();

// Searches the tree for the key of the edit box's text and moves the grid
// to the row found (row 0 for a text without letters). Nothing while the
// list is absent or SearchEnabled is off.
void IncrementalSearch(TSearchList* list);
// Makes the row current, the row before it at the top, the last page of
// the list kept full.
void ScrollListToRow(TSearchList& list, int32_t row);

// Paints one row: reads its entry into EntryTitle and EntryBody and draws its title;
// the focused row also writes its plain title into the edit box (without
// searching again).
void DrawListCell(TSearchList* list, int32_t row, const win::RECT& rect, vcl::TGridDrawState state);
// Draws a title with its markup (italics, colours, Symbol, raised and
// lowered characters, the tab stop) from 2 pixels into the cell.
void DrawMarkupText(vcl::TCanvas& canvas, const win::RECT& rect, std::string_view title, bool selected);

// EntryBody into the memo.
void ShowGlossaryText(vcl::TMemo& meGlos);
// EntryBody as an index body: IndexHits and the hit grid (a
// column per hit, hidden without hits; the hit on currentFigure chosen when
// IndexFromFigure), and the see-also list (disabled when empty, else its
// first item chosen). Only hits on figures of the atlas are kept.
void ParseIndexEntry(vcl::TDrawGrid& dgIconReg, vcl::TListBox& lbSiehe, int32_t currentFigure, int32_t figureCount);

// Up, Down, Page Up and Page Down in a list's edit box give the grid the
// focus (when it shows) and are used up either way.
void ListEditKeyDown(TSearchList* list, win::WORD& key, vcl::TShiftState shift);

} // namespace zafirel
