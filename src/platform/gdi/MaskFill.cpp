// Filling glyph masks and rectangles for the text calls.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Painter.h"

#include <algorithm>
#include <bit>

namespace gdi {

namespace {

// The rectangle inside clipRect (when given); empty when they don't meet.
win::RECT ClipTo(const win::RECT& rect, const win::RECT* clipRect)
{
    win::RECT r = rect;
    if (clipRect && !win::IntersectRect(&r, &rect, clipRect))
        return {};
    return r;
}

} // namespace

void FillMaskInColor(DeviceContext& dc, int x, int y, const uint8_t* bits, int pitch, int width, int height,
                     win::COLORREF color, const win::RECT* clipRect)
{
    if (!bits || width <= 0 || height <= 0)
        return;
    const Pixel pixel = dc.ColorToPixel(color);
    const win::POINT o = dc.DeviceOrigin();
    ForEachClippedSpan(dc, ClipTo({x, y, x + width, y + height}, clipRect), [&](Pixel* row, int x1, int x2, int ty) {
        const uint8_t* maskRow = bits + static_cast<ptrdiff_t>(ty - o.y - y) * pitch;
        // A mask byte at a time: most of a text mask is blank.
        int mx = x1 - o.x - x;
        for (int tx = x1; tx < x2;) {
            const int n = std::min(8 - (mx & 7), x2 - tx);
            // The byte's bits from mx on, n of them, leftmost first.
            auto b = static_cast<uint8_t>((maskRow[mx >> 3] << (mx & 7)) & (0xFF00u >> n));
            while (b != 0) {
                const int i = std::countl_zero(b);
                row[tx + i] = pixel;
                b = static_cast<uint8_t>(b & ~(0x80u >> i));
            }
            tx += n;
            mx += n;
        }
    });
}

void FillDeviceRect(DeviceContext& dc, const win::RECT& rect, win::COLORREF color, const win::RECT* clipRect)
{
    PaintSolid(dc, ClipTo(rect, clipRect), dc.ColorToPixel(color), win::R2_COPYPEN);
}

} // namespace gdi
