#pragma once
// The small pictures of the figures: read from the thumbnail file into a
// 20-slot cache, and drawn into the cells of every thumbnail grid.

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/MemoryStream.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zafirel {

struct TThumbSlot {
    std::unique_ptr<vcl::TMemoryStream> Stream; // the bitmap file of one thumbnail
    int16_t Key = -1;                           // its figure; -1 empty
};

extern std::array<TThumbSlot, 20> ThumbCache;

// Marks of a thumbnail cell: 1 and up, the figure is in the marked set;
// these two, the searched term is in its legend or its table text.
inline constexpr int16_t kMarkInLegend = -1;
inline constexpr int16_t kMarkInTable = -2;

void ResetThumbCache();
void FreeThumbCache();

// A new bitmap of the figure's thumbnail (the variant for displays of at
// most 8 bits per pixel, or the one for deeper displays), or none: no
// thumbnail index, a figure outside it, a block outside the file, data that
// is no bitmap.
std::unique_ptr<vcl::TBitmap> GetThumbnail(int16_t figure);

// Draws the figure's thumbnail centred in rect, with a blue frame when
// selected and the mark in the bottom right corner. Nothing is drawn for a
// figure outside the index; a thumbnail that cannot be had leaves the cell
// filled, framed and marked. The brush ends white after a mark of 1 and up.
void DrawThumbnail(vcl::TCanvas& canvas, const win::RECT& rect, bool selected, int16_t figure, int16_t mark);

// The draw-cell form of every thumbnail grid: only the low 16 bits of the
// figure count.
void DrawFigureThumb(vcl::TCanvas& canvas, int32_t figure, const win::RECT& rect, bool selected, int16_t mark);

} // namespace zafirel
