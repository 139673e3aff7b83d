/*
 * Builds and combines 1-bit glyph masks. Clear fixes the size and row pitch that the other
 * functions index by; Overlay merges into an existing mask, while turning and emboldening write to
 * a new one and leave their input alone.
 */
#include "platform/gdi/GlyphMask.h"

namespace gdi {

GlyphMask GlyphMask::Blank(int width, int height)
{
    GlyphMask m;
    m.Clear(width, height);
    return m;
}

void GlyphMask::Clear(int newWidth, int newHeight)
{
    // Any size without pixels becomes the same 0x0 mask, so pitch and bits agree with Empty.
    if (newWidth <= 0 || newHeight <= 0) {
        width = height = pitch = 0;
        bits.clear();
        return;
    }
    width = newWidth;
    height = newHeight;
    // Rounds up to whole bytes: a width of 9 takes 2.
    pitch = (width + 7) / 8;
    bits.assign(static_cast<size_t>(pitch) * height, 0);
}

int GlyphMask::CountSet() const
{
    int n = 0;
    for (int y = 0; y < height; ++y) {
        // Goes by pixel, not by byte, so padding bits past the width are not counted.
        for (int x = 0; x < width; ++x)
            n += Test(x, y) ? 1 : 0;
    }
    return n;
}

void Overlay(GlyphMask& dst, const GlyphMask& src, int x, int y)
{
    // Past this test src lies wholly inside dst, so the byte loop below needs no clipping.
    if (x < 0 || y < 0 || x + src.width > dst.width || y + src.height > dst.height) {
        // The rare case a glyph overhangs: bit by bit, clipped.
        for (int sy = 0; sy < src.height; ++sy)
            for (int sx = 0; sx < src.width; ++sx)
                if (src.Test(sx, sy) && x + sx >= 0 && x + sx < dst.width && y + sy >= 0 && y + sy < dst.height)
                    dst.Set(x + sx, y + sy);
        return;
    }
    // A source byte generally straddles two destination bytes. At x = 10 the shift is 2 and
    // writing starts in byte 1: 0xFF puts 0x3F there and spills 0xC0 into byte 2.
    const int shift = x & 7;
    // Bits past the width in a row's last byte are not the glyph's.
    const auto lastByte = static_cast<uint8_t>(0xFFu << (src.pitch * 8 - src.width));
    for (int sy = 0; sy < src.height; ++sy) {
        const uint8_t* from = &src.bits[static_cast<size_t>(sy) * src.pitch];
        uint8_t* to = &dst.bits[static_cast<size_t>(y + sy) * dst.pitch + (x >> 3)];
        for (int i = 0; i < src.pitch; ++i) {
            // For a width of 10 the pitch is 2 and lastByte is 0xC0, keeping the two real pixels
            // of the second byte.
            const uint8_t b = i + 1 == src.pitch ? from[i] & lastByte : from[i];
            if (b == 0)
                continue;
            to[i] |= static_cast<uint8_t>(b >> shift);
            const auto spill = static_cast<uint8_t>(b << (8 - shift));
            // A zero spill must not be written: at the right edge to[i + 1] may be the next row or
            // past the end of bits.
            if (shift != 0 && spill != 0)
                to[i + 1] |= spill; // within the row: the bit lies left of x + src.width
        }
    }
}

GlyphMask RotateQuarterTurns(const GlyphMask& mask, int quarters)
{
    // Counts outside 0..3 wrap, so -1 turns clockwise once.
    quarters &= 3;
    if (quarters == 0 || mask.Empty())
        return mask;
    const int w = mask.width;
    const int h = mask.height;
    // Odd turns swap width and height.
    GlyphMask out = quarters == 2 ? GlyphMask::Blank(w, h) : GlyphMask::Blank(h, w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask.Test(x, y))
                continue;
            switch (quarters) {
            // In a mask 3 wide, the top-right pixel (2, 0) lands at (0, 0), the top left.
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
    // A separate mask, because setting x + 1 in the one being read would smear the first pixel
    // along the row. The row 100 becomes 1100; the extra column holds the last pixel's copy.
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
