/*
 * Serves and paints the small figure pictures through a cache of bitmap files shared by all
 * callers. DrawFigureThumb narrows the figure number and calls DrawThumbnail, which gets its
 * bitmap from GetThumbnail; that one finds a slot and fills it from ThumbFile when the figure is
 * not cached. Each path checks the figure against the index first, because the slot code relies on
 * it. What is cached is the file data, so every call builds a new bitmap that the caller owns.
 */
#include "data/Thumbnails.h"

#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/ByteView.h"
#include "data/IndexFile.h"
#include "data/PictureBounds.h"

#include "platform/gdi/DeviceCaps.h"

#include <cstdlib>
#include <initializer_list>

namespace zafirel {

std::array<TThumbSlot, 20> ThumbCache;

namespace {

bool IsThumbInIndex(int32_t figure)
{
    return ThumbIndex && figure >= 0 && figure < FigureCount && figure < ThumbIndexCount();
}

// The cached slot of the figure, else the first empty one, else the one
// whose figure is farthest away (the first of equals).
TThumbSlot& SlotFor(int16_t figure, bool& cached)
{
    cached = false;
    TThumbSlot* empty = nullptr;
    TThumbSlot* farthest = &ThumbCache[0];
    // The pass goes on after an empty slot, since the figure may be cached further down. With no
    // slot empty and keys 10, 50 and 90, figure 60 replaces 10, at distance 50.
    for (TThumbSlot& slot : ThumbCache) {
        if (slot.Key == figure) {
            cached = true;
            return slot;
        }
        if (slot.Key == -1 && !empty)
            empty = &slot;
        if (std::abs(slot.Key - figure) > std::abs(farthest->Key - figure))
            farthest = &slot;
    }
    return empty ? *empty : *farthest;
}

void FillThumbSlot(TThumbSlot& slot, int16_t figure)
{
    // The slot counts as empty until the new data is in place, so an exception while reading
    // cannot leave the old figure's key on it.
    slot.Key = -1;
    slot.Stream.reset();
    const ByteView record = ViewOf(*ThumbIndex).From(int64_t{figure} * kThumbRecordSize);
    const int64_t offset = *record.I32(0);
    const int64_t size1 = *record.I32(4);
    const int64_t size2 = *record.I32(8);
    // The depth is asked only when a slot is filled; a cached thumbnail keeps its variant until it
    // is replaced or the cache is reset.
    const bool lowColor = gdi::DisplayDepth() <= 8;
    // The two variants lie one after the other, each with 2 leading bytes that are skipped. With
    // offset 1000 and sizes 500 and 900, the low-colour one is 498 bytes at 1002, the other 898
    // bytes at 1502.
    const int64_t position = lowColor ? offset + 2 : offset + size1 + 2;
    const int64_t size = (lowColor ? size1 : size2) - 2;
    if (size1 > 2 && (lowColor || size2 > 2))
        slot.Stream = ReadFileBlock(ThumbFile.get(), position, size);
    if (slot.Stream && !HasSensiblePictureSize(ViewOf(slot.Stream.get())))
        slot.Stream.reset();
    // An empty stream under the figure's key remembers the failure, so the file is not read again
    // at every paint.
    if (!slot.Stream)
        slot.Stream = std::make_unique<vcl::TMemoryStream>();
    slot.Key = figure;
}

// LineTo leaves out its end point, so the last point of each list lies one pixel beyond the last
// one painted.
void DrawLines(vcl::TCanvas& canvas, std::initializer_list<win::POINT> points)
{
    bool first = true;
    for (const win::POINT& p : points) {
        if (first)
            canvas.MoveTo(p.x, p.y);
        else
            canvas.LineTo(p.x, p.y);
        first = false;
    }
}

void DrawMark(vcl::TCanvas& canvas, const win::RECT& rect, int16_t mark)
{
    const int r = rect.right, b = rect.bottom;
    if (mark >= 1) {
        // With the corner at 100, 100 the box covers pixels 93 to 97 both ways: white at top and
        // left, black at right and bottom, a silver 3 by 3 inside. A mark of 0 draws nothing.
        const win::RECT box{r - 7, b - 7, r - 2, b - 2};
        canvas.Pen()->SetColor(vcl::clWhite);
        DrawLines(canvas, {{box.left, box.bottom - 1}, {box.left, box.top}, {box.right, box.top}});
        canvas.Pen()->SetColor(vcl::clBlack);
        DrawLines(canvas, {{box.right - 1, box.top + 1}, {box.right - 1, box.bottom - 1}, {box.left - 1, box.bottom - 1}});
        canvas.Brush()->SetColor(vcl::clSilver);
        canvas.FillRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1});
        canvas.Brush()->SetColor(vcl::clWhite);
    } else if (mark == kMarkInLegend) {
        canvas.Pen()->SetColor(vcl::clTeal);
        // Language 1 gets an L shape, any other a C shape.
        if (Language == 1)
            DrawLines(canvas, {{r - 6, b - 7}, {r - 6, b - 3}, {r - 3, b - 3}});
        else
            DrawLines(canvas, {{r - 4, b - 7}, {r - 5, b - 7}, {r - 6, b - 6}, {r - 6, b - 4}, {r - 5, b - 3}, {r - 3, b - 3}});
    } else if (mark == kMarkInTable) {
        canvas.Pen()->SetColor(vcl::clPurple);
        DrawLines(canvas, {{r - 7, b - 7}, {r - 2, b - 7}});
        DrawLines(canvas, {{r - 5, b - 7}, {r - 5, b - 2}});
    }
}

} // namespace

void ResetThumbCache()
{
    for (TThumbSlot& slot : ThumbCache) {
        slot.Stream = std::make_unique<vcl::TMemoryStream>();
        slot.Key = -1;
    }
}

void FreeThumbCache()
{
    for (TThumbSlot& slot : ThumbCache) {
        slot.Stream.reset();
        slot.Key = -1;
    }
}

std::unique_ptr<vcl::TBitmap> GetThumbnail(int16_t figure)
{
    if (!IsThumbInIndex(figure))
        return nullptr;
    bool cached = false;
    TThumbSlot& slot = SlotFor(figure, cached);
    if (!cached)
        FillThumbSlot(slot, figure);
    if (!slot.Stream || slot.Stream->Size() == 0)
        return nullptr;
    try {
        auto bitmap = std::make_unique<vcl::TBitmap>();
        // An earlier call has left the cached stream at its end, so it is rewound before each
        // load.
        slot.Stream->SetPosition(0);
        bitmap->LoadFromStream(*slot.Stream);
        return bitmap;
    } catch (...) {
        return nullptr;
    }
}

void DrawThumbnail(vcl::TCanvas& canvas, const win::RECT& rect, bool selected, int16_t figure, int16_t mark)
{
    if (!IsThumbInIndex(figure))
        return;
    canvas.FillRect(rect);
    if (selected) {
        // FrameRect paints with the brush, so the caller's colour is kept and put back.
        const vcl::TColor brush = canvas.Brush()->Color();
        canvas.Brush()->SetColor(vcl::clBlue);
        canvas.FrameRect(rect);
        canvas.Brush()->SetColor(brush);
    }
    try {
        if (std::unique_ptr<vcl::TBitmap> thumb = GetThumbnail(figure))
            canvas.Draw((rect.left + rect.right - thumb->Width()) / 2, (rect.top + rect.bottom - thumb->Height()) / 2,
                        thumb.get());
    } catch (...) {
        // A thumbnail that cannot be drawn leaves the cell empty.
    }
    // The mark comes last, so that the thumbnail cannot cover it.
    DrawMark(canvas, rect, mark);
}

void DrawFigureThumb(vcl::TCanvas& canvas, int32_t figure, const win::RECT& rect, bool selected, int16_t mark)
{
    // 65,541 is drawn as figure 5; 40,000 turns negative in 16 bits and draws nothing.
    DrawThumbnail(canvas, rect, selected, static_cast<int16_t>(figure & 0xFFFF), mark);
}

} // namespace zafirel
