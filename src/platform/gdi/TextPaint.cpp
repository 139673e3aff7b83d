#include "platform/gdi/TextPaint.h"

#include <algorithm>
#include <cstdint>

namespace gdi {

const FontObject& SelectedFont(const DeviceContext& dc)
{
    // No count is taken: the DC holds its font, and the system font is stock.
    const std::shared_ptr<GdiObject>& font = dc.State().font;
    if (font && font->ObjectType() == FontObject::kObjectType)
        return static_cast<const FontObject&>(*font);
    return *FontOrDefault(nullptr);
}

namespace {

// Needs at least one glyph, or the box stays inside out. Glyphs at x 10 and 18, 6 and 5 pixels
// wide, give left 10 and right 23.
win::RECT GlyphBounds(const TextRunLayout& run)
{
    win::RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const PlacedGlyph& p : run.glyphs) {
        box.left = std::min(box.left, p.topLeft.x);
        box.top = std::min(box.top, p.topLeft.y);
        box.right = std::max(box.right, p.topLeft.x + p.glyph->mask.width);
        box.bottom = std::max(box.bottom, p.topLeft.y + p.glyph->mask.height);
    }
    return box;
}

} // namespace

void PaintRun(DeviceContext& dc, const TextRunLayout& run, bool opaqueCell, const win::RECT* clip)
{
    const DcState& s = dc.State();
    if (opaqueCell)
        FillDeviceRect(dc, run.cell, s.bkColor, clip);
    if (run.glyphs.size() == 1) {
        const PlacedGlyph& p = run.glyphs.front();
        const GlyphMask& m = p.glyph->mask;
        FillMaskInColor(dc, p.topLeft.x, p.topLeft.y, m.bits.data(), m.pitch, m.width, m.height, s.textColor, clip);
    } else if (!run.glyphs.empty()) {
        // One mask for the whole run: one clipped fill instead of one a glyph.
        win::RECT box = GlyphBounds(run);
        // Kept from run to run: a legend paints thousands of short runs.
        thread_local GlyphMask all;
        all.Clear(box.right - box.left, box.bottom - box.top);
        for (const PlacedGlyph& p : run.glyphs)
            Overlay(all, p.glyph->mask, p.topLeft.x - box.left, p.topLeft.y - box.top);
        FillMaskInColor(dc, box.left, box.top, all.bits.data(), all.pitch, all.width, all.height, s.textColor, clip);
    }
    for (const win::RECT& bar : run.bars)
        FillDeviceRect(dc, bar, s.textColor, clip);
}

} // namespace gdi
