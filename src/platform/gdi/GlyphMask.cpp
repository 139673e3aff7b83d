#include "platform/gdi/GlyphMask.h"

namespace gdi {

GlyphMask GlyphMask::Blank(int width, int height)
{
    GlyphMask m;
    if (width <= 0 || height <= 0)
        return m;
    m.width = width;
    m.height = height;
    m.pitch = (width + 7) / 8;
    m.bits.assign(static_cast<size_t>(m.pitch) * height, 0);
    return m;
}

int GlyphMask::CountSet() const
{
    int n = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            n += Test(x, y) ? 1 : 0;
    }
    return n;
}

GlyphMask RotateQuarterTurns(const GlyphMask& mask, int quarters)
{
    quarters &= 3;
    if (quarters == 0 || mask.Empty())
        return mask;
    const int w = mask.width;
    const int h = mask.height;
    GlyphMask out = quarters == 2 ? GlyphMask::Blank(w, h) : GlyphMask::Blank(h, w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask.Test(x, y))
                continue;
            switch (quarters) {
            case 1: out.Set(y, w - 1 - x); break;         // counter-clockwise
            case 2: out.Set(w - 1 - x, h - 1 - y); break; // upside down
            default: out.Set(h - 1 - y, x); break;        // clockwise
            }
        }
    }
    return out;
}

GlyphMask Overstrike(const GlyphMask& mask)
{
    if (mask.Empty())
        return mask;
    GlyphMask out = GlyphMask::Blank(mask.width + 1, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.Test(x, y)) {
                out.Set(x, y);
                out.Set(x + 1, y);
            }
        }
    }
    return out;
}

} // namespace gdi
