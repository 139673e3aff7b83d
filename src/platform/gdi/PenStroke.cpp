#include "platform/gdi/PenStroke.h"

#include "platform/gdi/GdiConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace gdi {

namespace {

std::span<const int> DashPattern(int style)
{
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case win::PS_DASH: return kDash;
    case win::PS_DOT: return kDot;
    case win::PS_DASHDOT: return kDashDot;
    case win::PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
    }
}

bool PatternOn(std::span<const int> pattern, int step)
{
    int period = 0;
    for (const int n : pattern)
        period += n;
    int at = step % period;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

struct Interval {
    double lo = 1;
    double hi = 0;
    bool Empty() const { return lo > hi; }
    void Join(const Interval& o)
    {
        if (o.Empty())
            return;
        if (Empty()) {
            *this = o;
            return;
        }
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
    }
};

Interval Disk(double cx, double cy, double r, double y)
{
    const double dy = y - cy;
    if (std::abs(dy) > r)
        return {};
    const double h = std::sqrt(r * r - dy * dy);
    return {cx - h, cx + h};
}

// x in which a*x + b lies within [lo, hi].
Interval Linear(double a, double b, double lo, double hi)
{
    if (a == 0)
        return (b >= lo && b <= hi) ? Interval{-1e300, 1e300} : Interval{};
    double x1 = (lo - b) / a, x2 = (hi - b) / a;
    if (x1 > x2)
        std::swap(x1, x2);
    return {x1, x2};
}

// Row spans of a wide pen's capsule around segment a-b.
void WideSegment(win::POINT a, win::POINT b, int width, std::map<int, std::vector<Region::Span>>& rows)
{
    const double r = width / 2.0;
    const double off = (width % 2 == 0) ? 0.5 : 0.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r + off)) - 1;
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r + off)) + 1;
    constexpr double kEps = 1e-9;
    for (int y = y0; y <= y1; ++y) {
        const double sy = y - off;
        Interval in = Disk(a.x, a.y, r, sy);
        in.Join(Disk(b.x, b.y, r, sy));
        if (len2 > 0) {
            // Projection onto the segment within [0, len²], distance from its line within r.
            const Interval along = Linear(dx, (sy - a.y) * dy - a.x * dx, 0, len2);
            const Interval across = Linear(dy / len, (-(sy - a.y) * dx - a.x * dy) / len, -r, r);
            Interval body{std::max(along.lo, across.lo), std::min(along.hi, across.hi)};
            in.Join(body);
        }
        if (in.Empty())
            continue;
        const int x1 = static_cast<int>(std::ceil(in.lo + off - kEps));
        const int x2 = static_cast<int>(std::floor(in.hi + off + kEps)) + 1;
        if (x1 < x2)
            rows[y].push_back({x1, x2});
    }
}

Region RegionFromRowMap(std::map<int, std::vector<Region::Span>>& rows)
{
    if (rows.empty())
        return {};
    const int top = rows.begin()->first;
    std::vector<std::vector<Region::Span>> dense(static_cast<size_t>(rows.rbegin()->first - top + 1));
    for (auto& [y, spans] : rows) {
        std::sort(spans.begin(), spans.end(), [](const Region::Span& p, const Region::Span& q) { return p.x1 < q.x1; });
        dense[static_cast<size_t>(y - top)] = std::move(spans);
    }
    return Region::FromRows(top, dense);
}

} // namespace

void LinePixels(win::POINT a, win::POINT b, std::vector<win::POINT>& out)
{
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const int steps = std::max(dx, dy);
    // The minor coordinate is the major step scaled and rounded, halves
    // toward the start, so a line and its reverse differ only at the end.
    for (int i = 0; i < steps; ++i) {
        if (dx >= dy) {
            const int minor = (2 * i * dy + dx - 1) / (2 * dx);
            out.push_back({a.x + sx * i, a.y + sy * minor});
        } else {
            const int minor = (2 * i * dx + dy - 1) / (2 * dy);
            out.push_back({a.x + sx * minor, a.y + sy * i});
        }
    }
}

Region RegionFromPixels(std::vector<win::POINT> pixels)
{
    std::map<int, std::vector<Region::Span>> rows;
    for (const win::POINT p : pixels)
        rows[p.y].push_back({p.x, p.x + 1});
    return RegionFromRowMap(rows);
}

Stroke StrokePolyline(std::span<const win::POINT> points, const PenObject& pen, bool closed, int& styleStep)
{
    Stroke stroke;
    if (pen.IsNull() || points.empty())
        return stroke;
    const size_t segments = closed ? points.size() : points.size() - 1;
    if (pen.Width() > 1) {
        std::map<int, std::vector<Region::Span>> rows;
        for (size_t i = 0; i < segments; ++i)
            WideSegment(points[i], points[(i + 1) % points.size()], pen.Width(), rows);
        stroke.on = RegionFromRowMap(rows);
        return stroke;
    }
    const std::span<const int> pattern = DashPattern(pen.Style());
    std::vector<win::POINT> line, on, gaps;
    for (size_t i = 0; i < segments; ++i) {
        line.clear();
        LinePixels(points[i], points[(i + 1) % points.size()], line);
        for (const win::POINT p : line) {
            if (pattern.empty() || PatternOn(pattern, styleStep))
                on.push_back(p);
            else
                gaps.push_back(p);
            ++styleStep;
        }
    }
    stroke.on = RegionFromPixels(std::move(on));
    stroke.gaps = RegionFromPixels(std::move(gaps));
    return stroke;
}

} // namespace gdi
