/*
 * Keeps the contents page's data in shared tables: regions and picture from one file, chapter
 * lists from another. The loaders read and parse a whole file before they touch these tables, and
 * the lookups then index or search them. RegionTable owns its region handles, so they are deleted
 * through FreeRegions before the table is refilled or given up.
 */
#include "pages/ContentsPage.h"

#include "data/AtlasStore.h"
#include "data/ByteView.h"

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Regions.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"

#include <algorithm>
#include <span>

namespace zafirel {

namespace {

// The span points into the stream's memory, so the stream must outlive it; the parsers copy out
// what they keep.
std::span<const uint8_t> BytesOf(const vcl::TMemoryStream& stream)
{
    const ByteView view = ViewOf(stream);
    return {view.Data(), view.Size()};
}

std::unique_ptr<vcl::TMemoryStream> ReadFile(const std::string& path)
{
    std::unique_ptr<vcl::TMemoryStream> stream;
    LoadWholeFile(stream, path);
    return stream;
}

void FreeRegions(std::array<TContentsRegion, kMainChapterCount>& table)
{
    for (TContentsRegion& slot : table) {
        if (slot.Region)
            win::DeleteObject(slot.Region);
        // Clearing the slot drops the dead handle, so a second call does not delete it again.
        slot = TContentsRegion{};
    }
}

void CaptionChapterMenu(vcl::TPopupMenu& menu)
{
    vcl::TMenuItem* items = menu.Items();
    for (int i = 0; i < items->Count(); ++i)
        items->Items(i)->SetCaption(i < kMainChapterCount ? ChapterLists.Titles[static_cast<size_t>(i)] : "");
}

// The slot of the chapter's region: its Chapter field names the chapter.
TContentsRegion* SlotOfChapter(int16_t chapter)
{
    // The zero test keeps unfilled slots from matching a request for chapter 0.
    for (TContentsRegion& slot : RegionTable)
        if (slot.Chapter != 0 && slot.Chapter == chapter)
            return &slot;
    return nullptr;
}

} // namespace

void LoadContentsPage(const std::string& path, vcl::TPaintBox& box)
{
    const std::unique_ptr<vcl::TMemoryStream> file = ReadFile(path);
    TContentsFileData data = ParseContentsFile(BytesOf(*file));
    std::array<TContentsRegion, kMainChapterCount> table;
    for (size_t r = 0; r < table.size(); ++r) {
        const TContentsRegionRecord& record = data.Regions[r];
        if (record.Chapter == 0)
            continue;
        TContentsRegion& slot = table[r];
        slot.LastRow = 1;
        slot.Chapter = record.Chapter;
        slot.HintX = record.HintX;
        slot.HintY = record.HintY;
        slot.Reserved[0] = record.Reserved[0];
        slot.Reserved[1] = record.Reserved[1];
        slot.Region =
            win::CreatePolygonRgn(record.Points.data(), static_cast<int>(record.Points.size()), win::WINDING);
    }
    // The old handles go before the assignment overwrites them. TContentsRegion has no destructor,
    // so the new handles live on in RegionTable when the local table ends.
    FreeRegions(RegionTable);
    RegionTable = table;
    ContentsBmp.reset();
    // Without a picture the box keeps its size and ContentsBmp stays null.
    if (!data.Picture.empty()) {
        ContentsBmp = std::make_unique<vcl::TMemoryStream>();
        ContentsBmp->Write(data.Picture.data(), static_cast<int32_t>(data.Picture.size()));
        // Writing leaves the position at the end; a reader has to begin at the file's first byte.
        ContentsBmp->Seek(0, vcl::soFromBeginning);
        box.SetWidth(data.PictureWidth);
        box.SetHeight(data.PictureHeight);
    }
}

void LoadChapterIndex(const std::string& path, vcl::TPopupMenu& menu)
{
    ChapterLists = ReadChapterIndex(path);
    CaptionChapterMenu(menu);
}

void ReloadChapterIndex(const std::string& path, vcl::TPopupMenu& menu)
{
    // The file is read while the argument is evaluated, so a throw comes before any title changes.
    ApplyChapterTitles(ReadChapterIndex(path), menu);
}

TChapterIndexData ReadChapterIndex(const std::string& path)
{
    const std::unique_ptr<vcl::TMemoryStream> file = ReadFile(path);
    return ParseChapterIndex(BytesOf(*file));
}

void ApplyChapterTitles(const TChapterIndexData& other, vcl::TPopupMenu& menu)
{
    ReplaceChapterTitles(ChapterLists, other);
    CaptionChapterMenu(menu);
}

void FreeContentsPage()
{
    FreeRegions(RegionTable);
    ContentsBmp.reset();
}

void FreeChapterIndex()
{
    ChapterLists = TChapterIndexData{};
}

int16_t ChapterAt(int x, int y)
{
    // Where regions overlap, the lowest region number wins; the result is the slot's chapter,
    // which can differ from that number.
    for (const TContentsRegion& slot : RegionTable)
        if (slot.Region && win::PtInRegion(slot.Region, x, y))
            return slot.Chapter;
    return 0;
}

void ChapterHintPos(int16_t chapter, int& x, int& y)
{
    if (const TContentsRegion* slot = SlotOfChapter(chapter)) {
        x = slot->HintX;
        y = slot->HintY;
    }
}

std::string MainChapterTitle(int16_t chapter)
{
    if (chapter < 1 || chapter > kMainChapterCount)
        return {};
    return ChapterLists.Titles[static_cast<size_t>(chapter - 1)];
}

int SubChapterCount(int16_t chapter)
{
    if (chapter < 1 || chapter > kMainChapterCount)
        return 0;
    return static_cast<int>(ChapterLists.SubChapters[static_cast<size_t>(chapter - 1)].size());
}

// The pointer goes into the shared list and is good until LoadChapterIndex or FreeChapterIndex
// replaces that list; a change of titles leaves it valid.
TSubChapter* SubChapterAt(int16_t chapter, int row)
{
    // The count is 0 for a chapter outside 1 .. 11, so this one test guards both indexes below.
    if (row < 0 || row >= SubChapterCount(chapter))
        return nullptr;
    return &ChapterLists.SubChapters[static_cast<size_t>(chapter - 1)][static_cast<size_t>(row)];
}

std::string SubChapterName(int16_t chapter, int row)
{
    const TSubChapter* sub = SubChapterAt(chapter, row);
    return sub ? sub->Title : std::string();
}

int16_t GetLastRow(int16_t chapter)
{
    // The remembered row is kept by region number, which is the chapter's.
    if (chapter < 1 || chapter > kMainChapterCount)
        return 0;
    return RegionTable[static_cast<size_t>(chapter - 1)].LastRow;
}

void SetLastRow(int16_t chapter, int16_t row)
{
    if (chapter < 1 || chapter > kMainChapterCount)
        return;
    // The row lives in the region table, not in the chapter lists, so loading the contents page
    // anew resets it while a change of titles does not.
    RegionTable[static_cast<size_t>(chapter - 1)].LastRow = row;
}

} // namespace zafirel
