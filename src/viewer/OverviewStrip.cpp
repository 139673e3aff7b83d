#include "viewer/OverviewStrip.h"

#include "platform/gdi/Region.h"
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <array>
#include <span>

namespace zafirel {

namespace {

constexpr int64_t kFirstGroupSlot = 6;
constexpr int32_t kLineSize = 16;
constexpr vcl::TColor kOwnLine = 0x000000FF;   // red
constexpr vcl::TColor kOtherLine = 0x00FF0000; // blue

// Whether the square meets the band's polygon region. Only the square's
// rows of the region are made, which answers the same: a line of a damaged
// file across the whole coordinate range would otherwise make a region of
// 65,536 rows for every line at every paint and pointer move.
bool SquareMeets(const std::array<win::POINT, 4>& band, const win::RECT& square)
{
    const int count = static_cast<int>(band.size());
    return gdi::Region::FromPolyPolygon(band, std::span(&count, 1), gdi::FillRule::Alternate, square.top,
                                        square.bottom)
        .IntersectsRect(square);
}

} // namespace

bool NearSegment(win::POINT a, win::POINT b, int16_t x, int16_t y)
{
    const win::RECT square{x - 2, y - 2, x + 2, y + 2};
    if (SquareMeets({{{a.x - 1, a.y}, {a.x, a.y - 1}, {b.x + 1, b.y}, {b.x, b.y + 1}}}, square))
        return true;
    return SquareMeets({{{b.x - 1, b.y}, {b.x, b.y - 1}, {b.x + 1, a.y}, {b.x, a.y + 1}}}, square);
}

int16_t StripLines(ByteView strip, vcl::TCanvas* canvas, int16_t figure, int16_t x, int16_t y, int16_t offsetX,
                   int16_t offsetY, int32_t figureCount)
{
    int16_t result = -1;
    if (figure < 0)
        return result;
    const std::optional<uint16_t> group = strip.U16(kFirstGroupSlot + 2 * int64_t{figure});
    if (!group || *group < kFirstGroupSlot)
        return result;
    const std::optional<int16_t> count = strip.I16(*group);
    if (!count || *count < 1)
        return result;
    for (int32_t k = 0; k < *count; ++k) {
        const int64_t at = *group + 2 + int64_t{kLineSize} * k;
        // A line cut off by the file's end, and every line after it, is not there.
        if (!strip.Has(at, kLineSize))
            break;
        const int16_t target = *strip.I16(at);
        const int16_t points = std::min<int16_t>(*strip.I16(at + 2), 3);
        std::array<win::POINT, 3> p;
        for (int i = 0; i < 3; ++i)
            p[i] = {*strip.I16(at + 4 + 4 * i), *strip.I16(at + 6 + 4 * i)};
        if (canvas) {
            canvas->Pen()->SetColor(target == figure ? kOwnLine : kOtherLine);
            if (points > 0)
                canvas->MoveTo(p[0].x + offsetX, p[0].y + offsetY);
        }
        if (points <= 1)
            continue;
        const auto px = static_cast<int16_t>(x - offsetX);
        const auto py = static_cast<int16_t>(y - offsetY);
        const bool hit = NearSegment(p[0], p[1], px, py) || (points > 2 && NearSegment(p[1], p[2], px, py));
        if (hit && target != figure && target >= 0 && target < figureCount)
            result = target;
        if (canvas) {
            canvas->MoveTo(p[0].x + offsetX, p[0].y + offsetY);
            canvas->LineTo(p[1].x + offsetX, p[1].y + offsetY);
            if (points > 2)
                canvas->LineTo(p[2].x + offsetX, p[2].y + offsetY);
        }
    }
    return result;
}

} // namespace zafirel
