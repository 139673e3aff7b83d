#pragma once
// The contents page's data: the contents picture with the hot regions of
// the 11 main chapters, and the chapter index with the main chapters'
// titles and their sub-chapters, which also tells which sub-chapter holds a
// figure. Loaded with the main window, the chapter titles again after a
// change of language.

#include "pages/ContentsFiles.h"

#include "platform/gdi/GdiStructs.h"
#include "platform/vcl/MemoryStream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vcl {
class TPaintBox;
class TPopupMenu;
class TMenuItem;
} // namespace vcl

namespace zafirel {

struct TContentsRegion {
    int16_t LastRow = 0; // the chapter's remembered sub-chapter row, from 1; 0 counts as 1
    int16_t Chapter = 0; // 0: no record for this slot
    int16_t HintX = 0;
    int16_t HintY = 0;
    int16_t Reserved[2] = {0, 0};
    win::HRGN Region = nullptr;
};

// Slot r - 1 for region number r.
inline std::array<TContentsRegion, kMainChapterCount> RegionTable;
// The contents picture's bitmap file; none when it could not be read.
inline std::unique_ptr<vcl::TMemoryStream> ContentsBmp;
// The main chapters' titles and sub-chapters.
inline TChapterIndexData ChapterLists;

// The main chapter shown in the sub-chapter list (1 .. 11), and the one
// under the pointer on the contents picture or chosen otherwise, waiting to
// be shown (0 none).
inline int16_t CurrentChapter = 1;
inline int16_t RequestedChapter = 0;

// Reads the contents file and sizes the picture box to its picture. The
// file is read whole first: one that cannot be read throws and leaves what
// was loaded before.
void LoadContentsPage(const std::string& path, vcl::TPaintBox& box);
// Reads the chapter index and captions the chapter menu's items with the
// titles; throws, keeping what was loaded, when the file cannot be read.
void LoadChapterIndex(const std::string& path, vcl::TPopupMenu& menu);
// The other language's titles in place by position; rows, remembered
// columns and figure ranges stay. Throws, changing nothing, when the file
// cannot be read.
void ReloadChapterIndex(const std::string& path, vcl::TPopupMenu& menu);
// The same in two steps, for a change that reads every file first: the
// file read (throws when it cannot be), then its titles put in place.
TChapterIndexData ReadChapterIndex(const std::string& path);
void ApplyChapterTitles(const TChapterIndexData& other, vcl::TPopupMenu& menu);
void FreeContentsPage();
void FreeChapterIndex();

// The main chapter whose region holds the picture point; 0 for none.
int16_t ChapterAt(int x, int y);
// The hint anchor of the chapter's region; x and y stay when none matches.
void ChapterHintPos(int16_t chapter, int& x, int& y);
// The main chapter's title; empty outside 1 .. 11.
std::string MainChapterTitle(int16_t chapter);
// The number of sub-chapters of a main chapter (0 outside 1 .. 11).
int SubChapterCount(int16_t chapter);
// The title of the 0-based row; empty past the end of the list.
std::string SubChapterName(int16_t chapter, int row);
// The sub-chapter of the 0-based row; null past the end of the list.
TSubChapter* SubChapterAt(int16_t chapter, int row);
// The remembered row (from 1) of the chapter's region; 0 without one.
int16_t GetLastRow(int16_t chapter);
void SetLastRow(int16_t chapter, int16_t row);

} // namespace zafirel
