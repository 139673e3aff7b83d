#pragma once
// Raster operations on pixels: the 16 binary ones (pen or brush against the
// destination) and the 256 ternary ones (pattern, source, destination).

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace gdi {

// R2_BLACK (1) .. R2_WHITE (16): code - 1 is the truth table, bit 2p + d
// giving the result for pen bit p and destination bit d.
constexpr Pixel ApplyRop2(int code, Pixel pen, Pixel dst)
{
    const unsigned table = static_cast<unsigned>(code - 1) & 0xF;
    Pixel out = 0;
    if (table & 8)
        out |= pen & dst;
    if (table & 4)
        out |= pen & ~dst;
    if (table & 2)
        out |= ~pen & dst;
    if (table & 1)
        out |= ~pen & ~dst;
    return out & kPixelMask;
}

// Whether applying the binary raster operation twice gives what applying it
// once does (copying, masking, merging), so overlapping strokes may repeat pixels.
constexpr bool SameTwiceAsOnce(int code)
{
    for (const Pixel pen : {Pixel{0}, kPixelMask})
        for (const Pixel dst : {Pixel{0}, kPixelMask})
            if (ApplyRop2(code, pen, ApplyRop2(code, pen, dst)) != ApplyRop2(code, pen, dst))
                return false;
    return true;
}

// The operation index of a ternary raster code (bits 16..23), a truth table
// whose bit 4p + 2s + d gives the result for pattern p, source s, destination d.
constexpr uint8_t Rop3Index(uint32_t rop) { return static_cast<uint8_t>(rop >> 16); }

constexpr Pixel ApplyRop3(uint8_t index, Pixel pat, Pixel src, Pixel dst)
{
    Pixel out = 0;
    for (unsigned term = 0; term < 8; ++term) {
        if (!((index >> term) & 1))
            continue;
        out |= ((term & 4) ? pat : ~pat) & ((term & 2) ? src : ~src) & ((term & 1) ? dst : ~dst);
    }
    return out & kPixelMask;
}

// Whether the operation reads the source, the pattern, the destination.
constexpr bool Rop3UsesSource(uint8_t index) { return ((index >> 2) & 0x33) != (index & 0x33); }
constexpr bool Rop3UsesPattern(uint8_t index) { return ((index >> 4) & 0x0F) != (index & 0x0F); }
constexpr bool Rop3UsesDest(uint8_t index) { return ((index >> 1) & 0x55) != (index & 0x55); }

// Applies the operation to a row of n pixels; src or pat may be null when the
// operation does not read them. Common operations take a fast path.
void ApplyRop3Row(uint8_t index, Pixel* dst, const Pixel* src, const Pixel* pat, int n);

} // namespace gdi
