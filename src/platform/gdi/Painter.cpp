/*
 * Turns a solid colour or a brush into pixel writes on a DC's target. ForEachClippedSpan supplies
 * clipped runs in target coordinates, while BrushSampler works in device coordinates, so
 * PaintWithBrush subtracts the DC's origin before asking it for a colour. The sampler reads
 * colours, background mode and brush origin once when built, so later changes to the DC state do
 * not reach it, and it keeps references to the DC and brush, which must outlive it.
 */
#include "platform/gdi/Painter.h"

namespace gdi {

namespace {

// C++ remainders take the sign of v, so a second step is needed: -1 with m = 8 gives -1, then 7. m
// must not be zero.
int Mod(int v, int m) { return ((v % m) + m) % m; }

} // namespace

BrushSampler::BrushSampler(const DeviceContext& dc, const BrushObject& brush) : brush_(brush), dc_(dc)
{
    const DcState& s = dc.State();
    null_ = brush.IsNull();
    color_ = dc.ColorToPixel(brush.Logical().lbColor);
    background_ = dc.ColorToPixel(s.bkColor);
    text_ = dc.ColorToPixel(s.textColor);
    opaque_ = s.bkMode != win::TRANSPARENT;
    origin_ = s.brushOrg;
    // Treating a missing or empty pattern as null keeps At from dereferencing it or dividing by a
    // zero width; callers of At must therefore test IsNull first.
    if (brush.Style() == win::BS_PATTERN && (!brush.Pattern() || brush.Pattern()->IsEmpty()))
        null_ = true;
}

bool BrushSampler::At(int x, int y, Pixel& out) const
{
    switch (brush_.Style()) {
    case win::BS_SOLID:
        out = color_;
        return true;
    case win::BS_HATCHED:
        if (HatchBit(brush_.Hatch(), x - origin_.x, y - origin_.y)) {
            out = color_;
            return true;
        }
        // out is written even in TRANSPARENT mode, where the result is false, so callers must go
        // by the result and not by out.
        out = background_;
        return opaque_;
    case win::BS_PATTERN: {
        const Bitmap& p = *brush_.Pattern();
        const Pixel v = p.At(Mod(x - origin_.x, p.Width()), Mod(y - origin_.y, p.Height()));
        if (p.IsMonochrome())
            out = v ? background_ : text_;
        else
            out = dc_.Target() && dc_.Target()->IsMonochrome() ? MonochromeFromPixel(v) : v;
        return true;
    }
    default:
        return false;
    }
}

namespace {

template <class Area>
void PaintSolidIn(DeviceContext& dc, const Area& area, Pixel color, int rop2)
{
    ForEachClippedSpan(dc, area, [&](Pixel* row, int x1, int x2, int) {
        // A plain copy ignores what the target holds, so the run is filled whole; other operations
        // need each old pixel.
        if (rop2 == win::R2_COPYPEN) {
            FillPixels(row + x1, static_cast<size_t>(x2 - x1), color);
            return;
        }
        for (int x = x1; x < x2; ++x)
            row[x] = ApplyRop2(rop2, color, row[x]);
    });
}

} // namespace

void BrushSampler::HatchRow(int y, std::array<Pixel, 8>& pixels, std::array<bool, 8>& set) const
{
    // Slot k belongs to the column k pixels right of the brush origin, the index PaintWithBrush
    // computes for its lookups.
    for (int k = 0; k < 8; ++k)
        set[static_cast<size_t>(k)] = At(origin_.x + k, y, pixels[static_cast<size_t>(k)]);
}

void PaintSolid(DeviceContext& dc, const Region& deviceRegion, Pixel color, int rop2)
{
    PaintSolidIn(dc, deviceRegion, color, rop2);
}

void PaintSolid(DeviceContext& dc, const win::RECT& deviceRect, Pixel color, int rop2)
{
    PaintSolidIn(dc, deviceRect, color, rop2);
}

void PaintWithBrush(DeviceContext& dc, const Region& deviceRegion, const BrushObject& brush, int rop2)
{
    const BrushSampler sampler(dc, brush);
    if (sampler.IsNull())
        return;
    if (brush.Style() == win::BS_SOLID) {
        PaintSolid(dc, deviceRegion, dc.ColorToPixel(brush.Logical().lbColor), rop2);
        return;
    }
    const win::POINT o = dc.DeviceOrigin();
    if (brush.Style() == win::BS_HATCHED) {
        // Eight pixels of the row's pattern, then each pixel looks its up.
        std::array<Pixel, 8> pixels;
        std::array<bool, 8> set;
        ForEachClippedSpan(dc, deviceRegion, [&](Pixel* row, int x1, int x2, int y) {
            sampler.HatchRow(y - o.y, pixels, set);
            if (rop2 == win::R2_COPYPEN) {
                for (int x = x1; x < x2; ++x) {
                    // The mask also brings columns left of the origin into 0..7: x = 101, o.x =
                    // 100 and a hatch start of 3 give -2, which becomes slot 6.
                    const auto k = static_cast<size_t>((x - o.x - sampler.HatchStart()) & 7);
                    if (set[k])
                        row[x] = pixels[k] & kPixelMask;
                }
                return;
            }
            for (int x = x1; x < x2; ++x) {
                const auto k = static_cast<size_t>((x - o.x - sampler.HatchStart()) & 7);
                if (set[k])
                    row[x] = ApplyRop2(rop2, pixels[k], row[x]);
            }
        });
        return;
    }
    // Patterns may have any width, so the eight-slot table does not fit them and each pixel is
    // sampled by itself.
    ForEachClippedSpan(dc, deviceRegion, [&](Pixel* row, int x1, int x2, int y) {
        for (int x = x1; x < x2; ++x) {
            Pixel p;
            if (sampler.At(x - o.x, y - o.y, p))
                row[x] = ApplyRop2(rop2, p, row[x]);
        }
    });
}

} // namespace gdi
