/*
 * Builds, combines and queries pixel sets held as bands of spans. The polygon and row builders
 * work out one row at a time and hand it to AppendBand, while Combine cuts the plane at both
 * regions' band edges and lets CombineSpans work out each slab. Both append paths drop empty rows
 * and join equal ones that touch, so one set of pixels has one list of bands and the defaulted
 * equality can compare shapes. The queries rely on that order, searching by halves or stopping
 * early.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <climits>

namespace gdi {

namespace {

// floor(n / d) and ceil(n / d) for d > 0.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
// Ceiling by way of the floor of the negated value: 7 / 2 gives -FloorDiv(-7, 2) = 4, and -7 / 2
// gives -FloorDiv(7, 2) = -3.
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// The spans of a combined with those of b, into out; xs is room for the
// sweep. Both are cleared first, so that one pair serves every band.
void CombineSpans(std::span<const Region::Span> a, std::span<const Region::Span> b, RegionOp op, std::vector<int>& xs,
                  std::vector<Region::Span>& out)
{
    // Sweep the x breakpoints of both; inside-ness of each side flips at them.
    xs.clear();
    out.clear();
    for (const auto& s : a)
        xs.push_back(s.x1), xs.push_back(s.x2);
    for (const auto& s : b)
        xs.push_back(s.x1), xs.push_back(s.x2);
    std::sort(xs.begin(), xs.end());
    // Without repeats, each pair of neighbours bounds a non-empty stretch in which neither side
    // changes.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const int x = xs[i];
        // Spans ending at or before x are done with. As x only grows, the indices never go back
        // and the sweep stays linear.
        while (ia < a.size() && a[ia].x2 <= x)
            ++ia;
        while (ib < b.size() && b[ib].x2 <= x)
            ++ib;
        const bool inA = ia < a.size() && a[ia].x1 <= x;
        const bool inB = ib < b.size() && b[ib].x1 <= x;
        bool in = false;
        switch (op) {
        case RegionOp::And: in = inA && inB; break;
        case RegionOp::Or: in = inA || inB; break;
        case RegionOp::Xor: in = inA != inB; break;
        case RegionOp::Diff: in = inA && !inB; break;
        case RegionOp::Copy: in = inA; break;
        }
        if (!in)
            continue;
        // Stretches that touch are joined to keep spans from touching: [0, 5) or [5, 9) has
        // breakpoints 0, 5, 9 and comes out as [0, 9).
        if (!out.empty() && out.back().x2 == x)
            out.back().x2 = xs[i + 1];
        else
            out.push_back({x, xs[i + 1]});
    }
}

// Where a polygon edge meets a row; direction is 1 for an edge drawn downwards and -1 for one
// drawn upwards.
struct Crossing {
    int x;
    int direction;
};

} // namespace

// Bands must arrive from top to bottom, with spans sorted, disjoint and not touching; nothing is
// sorted here.
void Region::AppendBand(int y1, int y2, std::vector<Span>&& spans)
{
    if (spans.empty() || y1 >= y2)
        return;
    // A row equal to the band right above only lengthens it: rows 3 and 4 with the span [2, 8)
    // become one band from 3 to 5.
    if (!bands_.empty() && bands_.back().y2 == y1 && bands_.back().spans == spans) {
        bands_.back().y2 = y2;
        return;
    }
    bands_.push_back({y1, y2, std::move(spans)});
}

void Region::AppendRow(int y, std::span<const Span> spans) { AppendBandCopy(y, y + 1, spans); }

// The same rule as AppendBand for callers that keep their span buffer; comparing first means the
// spans are copied only when a new band starts.
void Region::AppendBandCopy(int y1, int y2, std::span<const Span> spans)
{
    if (spans.empty() || y1 >= y2)
        return;
    if (!bands_.empty() && bands_.back().y2 == y1 && std::ranges::equal(bands_.back().spans, spans)) {
        bands_.back().y2 = y2;
        return;
    }
    bands_.push_back({y1, y2, std::vector<Span>(spans.begin(), spans.end())});
}

Region Region::FromRect(const win::RECT& r)
{
    Region region;
    // An empty rectangle must leave no band at all, since IsEmpty looks only at the band count and
    // Bounds reads the first span of every band.
    if (r.left < r.right && r.top < r.bottom)
        region.bands_.push_back({r.top, r.bottom, {{r.left, r.right}}});
    return region;
}

Region Region::FromRows(int top, const std::vector<std::vector<Span>>& rows)
{
    Region region;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<Span> spans;
        for (const Span& s : rows[i]) {
            if (s.x1 >= s.x2)
                continue;
            // Touching or overlapping input spans are joined. The maximum matters when a span lies
            // wholly within the one before it.
            if (!spans.empty() && spans.back().x2 >= s.x1)
                spans.back().x2 = std::max(spans.back().x2, s.x2);
            else
                spans.push_back(s);
        }
        const int y = top + static_cast<int>(i);
        region.AppendBand(y, y + 1, std::move(spans));
    }
    return region;
}

Region Region::FromPolygon(std::span<const win::POINT> points, FillRule rule)
{
    const int count = static_cast<int>(points.size());
    return FromPolyPolygon(points, std::span<const int>(&count, 1), rule);
}

Region Region::FromPolyPolygon(std::span<const win::POINT> points, std::span<const int> counts, FillRule rule, int minY,
                               int maxY)
{
    struct Edge {
        int64_t x0, y0, x1, y1;
        int direction;
    };
    std::vector<Edge> edges;
    int top = INT_MAX, bottom = INT_MIN;
    size_t start = 0;
    for (const int n : counts) {
        // A count that is negative or runs past the points ends the reading; the polygons before
        // it still make their region.
        if (n < 0 || start + static_cast<size_t>(n) > points.size())
            break;
        for (int i = 0; i < n; ++i) {
            const win::POINT a = points[start + static_cast<size_t>(i)];
            const win::POINT b = points[start + static_cast<size_t>((i + 1) % n)];
            // A level edge crosses no row, and would make the divisor below zero.
            if (a.y == b.y)
                continue;
            // Edges are stored from upper to lower end, so the height is positive as CeilDiv
            // requires, and direction keeps which way they were drawn.
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1});
            top = std::min({top, static_cast<int>(a.y), static_cast<int>(b.y)});
            bottom = std::max({bottom, static_cast<int>(a.y), static_cast<int>(b.y)});
        }
        start += static_cast<size_t>(n);
    }
    Region region;
    if (edges.empty())
        return region;
    std::vector<Crossing> crossings;
    top = std::max(top, minY);
    bottom = std::min(bottom, maxY);
    for (int y = top; y < bottom; ++y) {
        crossings.clear();
        for (const Edge& e : edges) {
            // The lower end is left out, so a corner where two edges continue downwards is counted
            // once, not twice.
            if (y < e.y0 || y >= e.y1)
                continue;
            // x = x0 + (y - y0)(x1 - x0)/(y1 - y0), rounded up: the first pixel on or right of it.
            const int64_t num = e.x0 * (e.y1 - e.y0) + (y - e.y0) * (e.x1 - e.x0);
            // The edge from (0, 0) to (5, 2) gives num = 5 on row 1, and 5 / 2 rounds up to pixel
            // 3.
            crossings.push_back({static_cast<int>(CeilDiv(num, e.y1 - e.y0)), e.direction});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        std::vector<Span> spans;
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            // Crossings at 0, 4, 6, 10 with directions 1, 1, -1, -1 give windings 1, 2, 1, all
            // inside, and the spans join to [0, 10). Alternate counts 1, 2, 3 and leaves out [4,
            // 6).
            winding += rule == FillRule::Alternate ? 1 : crossings[i].direction;
            const bool inside = rule == FillRule::Alternate ? (winding & 1) != 0 : winding != 0;
            const int x1 = crossings[i].x, x2 = crossings[i + 1].x;
            if (!inside || x1 >= x2)
                continue;
            if (!spans.empty() && spans.back().x2 >= x1)
                spans.back().x2 = std::max(spans.back().x2, x2);
            else
                spans.push_back({x1, x2});
        }
        region.AppendBand(y, y + 1, std::move(spans));
    }
    return region;
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op)
{
    if (op == RegionOp::Copy)
        return a;
    // Clips are mostly rectangles cut by rectangles: their overlap needs no bands.
    if (op == RegionOp::And && a.IsRect() && b.IsRect()) {
        const Band& ra = a.bands_[0];
        const Band& rb = b.bands_[0];
        return FromRect({std::max(ra.spans[0].x1, rb.spans[0].x1), std::max(ra.y1, rb.y1),
                         std::min(ra.spans[0].x2, rb.spans[0].x2), std::min(ra.y2, rb.y2)});
    }
    std::vector<int> ys;
    ys.reserve((a.bands_.size() + b.bands_.size()) * 2);
    for (const auto* r : {&a, &b})
        for (const Band& band : r->bands_)
            ys.push_back(band.y1), ys.push_back(band.y2);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region out;
    out.bands_.reserve(ys.size());
    std::vector<int> xs;
    std::vector<Span> spans;
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const int y = ys[i];
        while (ia < a.bands_.size() && a.bands_[ia].y2 <= y)
            ++ia;
        while (ib < b.bands_.size() && b.bands_[ib].y2 <= y)
            ++ib;
        // A side with no band in this slab stays an empty span list, which CombineSpans treats as
        // outside everywhere.
        std::span<const Span> sa, sb;
        if (ia < a.bands_.size() && a.bands_[ia].y1 <= y)
            sa = a.bands_[ia].spans;
        if (ib < b.bands_.size() && b.bands_[ib].y1 <= y)
            sb = b.bands_[ib].spans;
        CombineSpans(sa, sb, op, xs, spans);
        out.AppendBandCopy(y, ys[i + 1], spans);
    }
    return out;
}

std::span<const Region::Span> Region::SpansAt(int y) const
{
    // The first band ending below y is the only one that can hold it; y may still fall in the gap
    // above that band.
    const auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](int v, const Band& b) { return v < b.y2; });
    if (it == bands_.end() || it->y1 > y)
        return {};
    return it->spans;
}

bool Region::Contains(int x, int y) const
{
    const auto spans = SpansAt(y);
    const auto it = std::upper_bound(spans.begin(), spans.end(), x, [](int v, const Span& s) { return v < s.x2; });
    return it != spans.end() && it->x1 <= x;
}

bool Region::IntersectsRect(const win::RECT& r) const
{
    // The overlap test below would accept an empty rectangle: left = right = 5 passes against the
    // span [0, 10).
    if (r.left >= r.right || r.top >= r.bottom)
        return false;
    for (const Band& band : bands_) {
        if (band.y1 >= r.bottom)
            break; // the bands below lie lower still
        if (band.y2 <= r.top)
            continue;
        for (const Span& s : band.spans)
            if (s.x1 < r.right && s.x2 > r.left)
                return true;
    }
    return false;
}

win::RECT Region::Bounds() const
{
    if (bands_.empty())
        return {};
    // Height comes from the first and last band, but the widest reach to either side may be in any
    // band.
    win::RECT r{INT_MAX, bands_.front().y1, INT_MIN, bands_.back().y2};
    for (const Band& band : bands_) {
        r.left = std::min(r.left, band.spans.front().x1);
        r.right = std::max(r.right, band.spans.back().x2);
    }
    return r;
}

void Region::Offset(int dx, int dy)
{
    for (Band& band : bands_) {
        band.y1 += dy;
        band.y2 += dy;
        for (Span& s : band.spans)
            s.x1 += dx, s.x2 += dx;
    }
}

std::vector<win::RECT> Region::Rects() const
{
    std::vector<win::RECT> out;
    for (const Band& band : bands_)
        for (const Span& s : band.spans)
            out.push_back({s.x1, band.y1, s.x2, band.y2});
    return out;
}

} // namespace gdi
