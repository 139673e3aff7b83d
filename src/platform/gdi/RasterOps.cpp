/*
 * Applies a ternary raster operation to a row of pixels, with direct loops for common indices and
 * the general truth table for the rest.
 */
#include "platform/gdi/RasterOps.h"

#include <cstring>

namespace gdi {

void ApplyRop3Row(uint8_t index, Pixel* dst, const Pixel* src, const Pixel* pat, int n)
{
    switch (index) {
    case 0xCC: // SRCCOPY
        // Source and destination may overlap when a bitmap is copied onto itself, which memcpy
        // does not allow.
        std::memmove(dst, src, static_cast<size_t>(n) * sizeof(Pixel));
        return;
    case 0xF0: // PATCOPY
        std::memcpy(dst, pat, static_cast<size_t>(n) * sizeof(Pixel));
        return;
    case 0x88: // SRCAND
        for (int i = 0; i < n; ++i)
            dst[i] &= src[i];
        return;
    case 0xEE: // SRCPAINT
        for (int i = 0; i < n; ++i)
            dst[i] |= src[i];
        return;
    case 0x66: // SRCINVERT
        for (int i = 0; i < n; ++i)
            dst[i] ^= src[i];
        return;
    case 0x00:
        std::memset(dst, 0, static_cast<size_t>(n) * sizeof(Pixel));
        return;
    case 0x55: // DSTINVERT
        for (int i = 0; i < n; ++i)
            dst[i] = ~dst[i] & kPixelMask;
        return;
    case 0xAA:
        return;
    default:
        // Zero can stand in for a null operand because the result does not depend on an operand
        // the operation ignores.
        for (int i = 0; i < n; ++i)
            dst[i] = ApplyRop3(index, pat ? pat[i] : 0, src ? src[i] : 0, dst[i]);
        return;
    }
}

} // namespace gdi
