#include "platform/vcl/PageInk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace vcl {

namespace {

// Rows between two calls of goOn.
constexpr int kBandRows = 512;
// White stretches of a row are passed over this many pixels at a time.
constexpr int kSkipRun = 16;

// Blocks begin and end on a grid of this many pixels, so that at a
// resolution of 300 dpi over 2, 3, 4, 6 or 12 (150, 100, 75 dpi ...) their
// pixels fall on a renderer's pixels as the page's own would.
constexpr int kGrid = 12;
static_assert(kGrid < kInkBlockGap / 2, "blocks stay apart");

int GridBelow(int v)
{
    return v - (v % kGrid + kGrid) % kGrid;
}

int GridAbove(int v)
{
    return GridBelow(v + kGrid - 1);
}

struct TArea {
    int left;
    int top;
    int right;
    int bottom;
};

// Whether any of count pixels is not white. Compared with white pixels as
// bytes, as a pixel's top byte is clear (one that is not only makes a white
// pixel look inked here; the blocks still come out right).
bool HasInk(const gdi::Pixel* pixels, int count)
{
    constexpr int kRun = 256;
    static const std::array<gdi::Pixel, kRun> white = [] {
        std::array<gdi::Pixel, kRun> run;
        run.fill(gdi::kWhitePixel);
        return run;
    }();
    for (int i = 0; i < count; i += kRun)
        if (std::memcmp(pixels + i, white.data(), static_cast<size_t>(std::min(kRun, count - i)) * sizeof(gdi::Pixel)))
            return true;
    return false;
}

// Gathers which of count pixels are not white into ink.
void GatherInk(gdi::Pixel* __restrict ink, const gdi::Pixel* __restrict pixels, size_t count)
{
    constexpr size_t kRun = 8;
    size_t i = 0;
    for (; i + kRun <= count; i += kRun)
        for (size_t k = 0; k < kRun; ++k)
            ink[i + k] |= pixels[i + k] ^ gdi::kWhitePixel;
    for (; i < count; ++i)
        ink[i] |= pixels[i] ^ gdi::kWhitePixel;
}

using TRuns = std::vector<std::pair<int, int>>;

// Adds line i to the runs [first, second) of inked lines, joining it to the
// last run when fewer than kInkBlockGap blank lines lie between them.
void AddInked(TRuns& runs, int i)
{
    if (!runs.empty() && i - runs.back().second < kInkBlockGap)
        runs.back().second = i + 1;
    else
        runs.emplace_back(i, i + 1);
}

TRuns InkedRows(const gdi::Bitmap& page, const TArea& a)
{
    TRuns rows;
    for (int y = a.top; y < a.bottom; ++y)
        if (HasInk(page.Row(y) + a.left, a.right - a.left))
            AddInked(rows, y);
    return rows;
}

TRuns InkedColumns(const gdi::Bitmap& page, const TArea& a, std::vector<gdi::Pixel>& ink)
{
    ink.assign(static_cast<size_t>(a.right - a.left), 0);
    for (int y = a.top; y < a.bottom; ++y)
        GatherInk(ink.data(), page.Row(y) + a.left, ink.size());
    TRuns columns;
    for (size_t x = 0; x < ink.size(); ++x)
        if (ink[x] & gdi::kPixelMask)
            AddInked(columns, a.left + static_cast<int>(x));
    return columns;
}

// The colours of the ink in a, the most used first, when it can be drawn
// through masks: no more than kMaxMaskColors.
std::vector<gdi::Pixel> MaskColors(const gdi::Bitmap& page, const TArea& a)
{
    std::vector<std::pair<gdi::Pixel, int64_t>> counts;
    for (int y = a.top; y < a.bottom; ++y) {
        const gdi::Pixel* row = page.Row(y);
        for (int run = a.left; run < a.right; run += kSkipRun) {
            const int end = std::min(a.right, run + kSkipRun);
            if (!HasInk(row + run, end - run))
                continue;
            for (int x = run; x < end; ++x) {
                const gdi::Pixel p = row[x] & gdi::kPixelMask;
                if (p == gdi::kWhitePixel)
                    continue;
                auto known = std::find_if(counts.begin(), counts.end(), [p](const auto& c) { return c.first == p; });
                if (known != counts.end()) {
                    ++known->second;
                    continue;
                }
                if (counts.size() == kMaxMaskColors)
                    return {};
                counts.emplace_back(p, 1);
            }
        }
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<gdi::Pixel> colors;
    for (const auto& c : counts)
        colors.push_back(c.first);
    return colors;
}

} // namespace

bool FindInkBlocks(const gdi::Bitmap& page, const std::function<bool()>& goOn, std::vector<TInkBlock>& blocks)
{
    blocks.clear();
    // The page cut along wide blank stretches of rows, then each piece along
    // wide blank stretches of columns, and so on until no piece has one
    // across it. Every piece has a white pixel around it, or the page's edge.
    TRuns rows;
    for (int top = 0; top < page.Height(); top += kBandRows) {
        const int bottom = std::min(page.Height(), top + kBandRows);
        for (int y = top; y < bottom; ++y)
            if (HasInk(page.Row(y), page.Width()))
                AddInked(rows, y);
        if (goOn && !goOn())
            return false;
    }
    std::vector<TArea> work;
    for (auto [top, bottom] : rows)
        work.push_back({0, top, page.Width(), bottom});
    std::vector<TArea> pieces;
    std::vector<gdi::Pixel> columnInk;
    while (!work.empty()) {
        TArea a = work.back();
        work.pop_back();
        TRuns inRows = InkedRows(page, a);
        if (inRows.size() != 1) {
            for (auto [top, bottom] : inRows)
                work.push_back({a.left, top, a.right, bottom});
            continue;
        }
        a.top = inRows[0].first;
        a.bottom = inRows[0].second;
        TRuns inColumns = InkedColumns(page, a, columnInk);
        if (inColumns.size() != 1) {
            for (auto [left, right] : inColumns)
                work.push_back({left, a.top, right, a.bottom});
            continue;
        }
        a.left = inColumns[0].first;
        a.right = inColumns[0].second;
        pieces.push_back(a);
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const TArea& a, const TArea& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    for (const TArea& a : pieces) {
        TInkBlock block;
        block.left = std::max(0, GridBelow(a.left - 1));
        block.top = std::max(0, GridBelow(a.top - 1));
        block.right = std::min(page.Width(), GridAbove(a.right + 1));
        block.bottom = std::min(page.Height(), GridAbove(a.bottom + 1));
        block.colors = MaskColors(page, a);
        blocks.push_back(std::move(block));
    }
    return true;
}

void InkMasks(const gdi::Bitmap& page, const TInkBlock& block, uint32_t* const* masks, int stride)
{
    const size_t words = static_cast<size_t>(stride) / sizeof(uint32_t);
    const int width = block.right - block.left;
    // The colour's place in the order of drawing; -1 for the paper.
    auto drawnAs = [&](gdi::Pixel p) {
        p &= gdi::kPixelMask;
        const auto color = std::find(block.colors.begin(), block.colors.end(), p);
        return p == gdi::kWhitePixel || color == block.colors.end() ? -1
                                                                     : static_cast<int>(color - block.colors.begin());
    };
    for (int y = block.top; y < block.bottom; ++y) {
        const gdi::Pixel* row = page.Row(y) + block.left;
        const size_t rowStart = static_cast<size_t>(y - block.top) * words;
        for (int run = 0; run < width; run += kSkipRun) {
            const int end = std::min(width, run + kSkipRun);
            if (!HasInk(row + run, end - run))
                continue;
            for (int x = run; x < end; ++x) {
                const int color = drawnAs(row[x]);
                if (color < 0)
                    continue;
                const size_t word = rowStart + static_cast<size_t>(x >> 5);
                const uint32_t bit = 1u << (x & 31);
                masks[color][word] |= bit;
                // The colours drawn before it that it touches reach under it.
                for (int dy = -1; dy <= 1 && color > 0; ++dy) {
                    if (y + dy < block.top || y + dy >= block.bottom)
                        continue;
                    const gdi::Pixel* near = page.Row(y + dy) + block.left;
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (x + dx < 0 || x + dx >= width || (dx == 0 && dy == 0))
                            continue;
                        const int under = drawnAs(near[x + dx]);
                        if (under >= 0 && under < color)
                            masks[under][word] |= bit;
                    }
                }
            }
        }
    }
}

} // namespace vcl
