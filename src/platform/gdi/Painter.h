#pragma once
// Painting sets of device pixels on a DC's target through its clip: the
// common ground of shapes, lines and fills.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterOps.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace gdi {

namespace detail {

// Calls f(row, x1, x2, y) for the pixels of spans (moved dx to the right) on
// target rows y1 <= y < y2 that the clip holds, row by row, left to right.
template <class F>
void ClipBand(Bitmap& target, const std::vector<Region::Band>& clip, size_t& firstClip, int y1, int y2,
              std::span<const Region::Span> spans, int dx, F& f)
{
    while (firstClip < clip.size() && clip[firstClip].y2 <= y1)
        ++firstClip;
    if (spans.empty())
        return;
    const int left = spans.front().x1 + dx;
    const int right = spans.back().x2 + dx;
    for (size_t k = firstClip; k < clip.size() && clip[k].y1 < y2; ++k) {
        const Region::Band& c = clip[k];
        const int top = std::max(y1, c.y1);
        const int bottom = std::min(y2, c.y2);
        // Only the clip's spans between the first span's left and the last
        // span's right can meet them; a clip of many windows has many spans.
        const auto from = std::partition_point(c.spans.begin(), c.spans.end(),
                                               [left](const Region::Span& s) { return s.x2 <= left; });
        const auto to = std::partition_point(from, c.spans.end(), [right](const Region::Span& s) { return s.x1 < right; });
        if (from == to)
            continue;
        if (spans.size() == 1 && to - from == 1) {
            // One run for every row of the band.
            const int x1 = std::max(left, from->x1);
            const int x2 = std::min(right, from->x2);
            for (int y = top; y < bottom; ++y)
                f(target.Row(y), x1, x2, y);
            continue;
        }
        for (int y = top; y < bottom; ++y) {
            Pixel* row = target.Row(y);
            // Both span lists are sorted and disjoint: walk them side by side.
            size_t i = 0;
            auto j = from;
            while (i < spans.size() && j != to) {
                const int a1 = spans[i].x1 + dx, a2 = spans[i].x2 + dx;
                const int x1 = std::max(a1, j->x1);
                const int x2 = std::min(a2, j->x2);
                if (x1 < x2)
                    f(row, x1, x2, y);
                if (a2 < j->x2)
                    ++i;
                else
                    ++j;
            }
        }
    }
}

} // namespace detail

// Calls f(row, x1, x2, y) for every run of target pixels [x1, x2) on target
// row y that lie both in deviceRegion (device coordinates) and in the clip,
// rows top to bottom, runs left to right. Nothing is built or copied: this
// runs for every line, glyph run and fill.
template <class F>
void ForEachClippedSpan(DeviceContext& dc, const Region& deviceRegion, F&& f)
{
    Bitmap* target = dc.Target();
    if (!target || deviceRegion.IsEmpty())
        return;
    const win::POINT o = dc.DeviceOrigin();
    const std::vector<Region::Band>& clip = dc.EffectiveClip().Bands();
    size_t firstClip = 0;
    for (const Region::Band& band : deviceRegion.Bands())
        detail::ClipBand(*target, clip, firstClip, band.y1 + o.y, band.y2 + o.y, band.spans, o.x, f);
}

// The same for the pixels of a device rectangle (right and bottom excluded).
template <class F>
void ForEachClippedSpan(DeviceContext& dc, const win::RECT& deviceRect, F&& f)
{
    Bitmap* target = dc.Target();
    if (!target || deviceRect.left >= deviceRect.right || deviceRect.top >= deviceRect.bottom)
        return;
    const win::POINT o = dc.DeviceOrigin();
    const std::vector<Region::Band>& clip = dc.EffectiveClip().Bands();
    if (clip.size() == 1 && clip[0].spans.size() == 1) {
        // A rectangle in a rectangular clip, as most fills are: one run.
        const Region::Band& c = clip[0];
        const int x1 = std::max(deviceRect.left + o.x, c.spans[0].x1);
        const int x2 = std::min(deviceRect.right + o.x, c.spans[0].x2);
        const int y2 = std::min(deviceRect.bottom + o.y, c.y2);
        if (x1 < x2)
            for (int y = std::max(deviceRect.top + o.y, c.y1); y < y2; ++y)
                f(target->Row(y), x1, x2, y);
        return;
    }
    const Region::Span span{deviceRect.left, deviceRect.right};
    size_t firstClip = 0;
    detail::ClipBand(*target, clip, firstClip, deviceRect.top + o.y, deviceRect.bottom + o.y,
                     std::span<const Region::Span>(&span, 1), o.x, f);
}

// The selected brush's colour at each device pixel: solid, hatched (the
// background colour between the lines when the mode is OPAQUE, nothing when
// TRANSPARENT), or a pattern (monochrome patterns in the text and background
// colours), aligned to the brush origin in device coordinates.
class BrushSampler {
public:
    BrushSampler(const DeviceContext& dc, const BrushObject& brush);
    bool IsNull() const { return null_; }
    // False where the brush leaves the pixel alone.
    bool At(int deviceX, int deviceY, Pixel& out) const;
    // A hatched brush repeats every 8 pixels along a row: At for the pixels
    // of row deviceY whose deviceX - HatchStart() is 0..7 modulo 8.
    int HatchStart() const { return origin_.x; }
    void HatchRow(int deviceY, std::array<Pixel, 8>& pixels, std::array<bool, 8>& set) const;

private:
    const BrushObject& brush_;
    const DeviceContext& dc_;
    Pixel color_ = 0;
    Pixel background_ = 0;
    Pixel text_ = 0;
    bool opaque_ = true;
    bool null_ = false;
    win::POINT origin_{};
};

// Every pixel of the region in one colour, combined by the binary raster
// operation (R2_COPYPEN to copy).
void PaintSolid(DeviceContext& dc, const Region& deviceRegion, Pixel color, int rop2);
void PaintSolid(DeviceContext& dc, const win::RECT& deviceRect, Pixel color, int rop2);
// Every pixel of the region with the brush, combined by rop2.
void PaintWithBrush(DeviceContext& dc, const Region& deviceRegion, const BrushObject& brush, int rop2);

} // namespace gdi
