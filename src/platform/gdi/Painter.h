#pragma once
// Painting sets of device pixels on a DC's target through its clip: the
// common ground of shapes, lines and fills.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterOps.h"

namespace gdi {

// Calls f(row, x1, x2, y) for every run of target pixels [x1, x2) on target
// row y that lie both in deviceRegion (device coordinates) and in the clip.
template <class F>
void ForEachClippedSpan(DeviceContext& dc, const Region& deviceRegion, F&& f)
{
    Bitmap* target = dc.Target();
    if (!target || deviceRegion.IsEmpty())
        return;
    Region shifted = deviceRegion;
    shifted.Offset(dc.DeviceOrigin().x, dc.DeviceOrigin().y);
    const Region visible = Region::Combine(shifted, dc.EffectiveClip(), RegionOp::And);
    for (const Region::Band& band : visible.Bands())
        for (int y = band.y1; y < band.y2; ++y) {
            Pixel* row = target->Row(y);
            for (const Region::Span& s : band.spans)
                f(row, s.x1, s.x2, y);
        }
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
// Every pixel of the region with the brush, combined by rop2.
void PaintWithBrush(DeviceContext& dc, const Region& deviceRegion, const BrushObject& brush, int rop2);

} // namespace gdi
