#pragma once
// What is inked on a printed page: blocks that together hold every pixel
// that is not white, each with white around its ink (at least a pixel, out
// to a grid of 12 pixels) where the page has room, and far apart from one
// another. A page goes into the PDF as these blocks on white paper, so the
// file carries the ink and not the paper.
//
// The blocks are large on purpose (a paragraph, a list, a picture): a
// renderer puts each block on whole pixels of its own, and at a coarse
// resolution small blocks (words, lines) would each be moved or stretched
// by a pixel, out of step with their neighbours.
//
// A block of few colours (text, lines) is drawn one colour at a time
// through masks of one bit a pixel; any other block (a picture) as an image.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vcl {

struct TInkBlock {
    int left = 0; // in page pixels; right and bottom are past the block
    int top = 0;
    int right = 0;
    int bottom = 0;
    // The colours to draw through masks, in the order they are drawn (the
    // most used first); empty when the block is an image.
    std::vector<gdi::Pixel> colors;
};

// The most colours a block drawn through masks has.
inline constexpr size_t kMaxMaskColors = 8;
// Ink less than this many blank rows or columns apart is one block.
inline constexpr int kInkBlockGap = 128;

// The page's inked blocks, top to bottom. goOn runs after each band of the
// page's rows; when it answers false the page is given up and false is
// returned.
bool FindInkBlocks(const gdi::Bitmap& page, const std::function<bool()>& goOn, std::vector<TInkBlock>& blocks);

// The block's masks, masks[i] for colors[i]: rows of stride bytes (a
// multiple of 4) of 32-bit words, the leftmost pixel in a word's lowest
// bit, the way cairo holds one; they come cleared. Mask i is set where the
// block has colour i, and also where a colour drawn after it touches it,
// so that no gap is left between two colours that touch: a renderer
// smoothing both edges of a gap would show the paper in it.
void InkMasks(const gdi::Bitmap& page, const TInkBlock& block, uint32_t* const* masks, int stride);

} // namespace vcl
