/*
 * Turns a polyline and a pen into regions of drawn pixels and dash gaps. StrokePolyline takes one
 * of three routes: wide pens collect row spans of each segment's capsule, thin solid horizontal
 * and vertical lines become rectangles, and other thin lines are walked pixel by pixel. Thin
 * segments leave out their end point, so the next segment starts there without drawing it twice.
 * The caller's styleStep carries the dash phase across segments and calls, and advances by full
 * lengths even where bounds cut pixels away.
 */
#include "platform/gdi/PenStroke.h"

#include "platform/gdi/GdiConstants.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace gdi {

namespace {

// Run lengths alternate drawn and skipped, starting with drawn. An empty span means solid, which
// callers test for before using PatternOn. The arrays are static, so the returned span stays
// valid.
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

// Every dash pattern's length divides this, so the step can wrap at it.
constexpr int kStylePeriod = 24;

// Walks the runs until the step falls inside one; even runs are drawn. In {18, 6}, step 20 passes
// the first run with 2 left and lands in the second, a gap. The pattern must not be empty, as its
// length is the divisor, and step must not be negative.
bool PatternOn(std::span<const int> pattern, int64_t step)
{
    int period = 0;
    for (const int n : pattern)
        period += n;
    int at = static_cast<int>(step % period);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

// A closed range of x, empty as built because lo exceeds hi. Join gives the smallest range holding
// both, filling any space between them; that suits a capsule, whose cut by a row is one unbroken
// run.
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

// The part of row y inside a circle: with r = 5 and a row 3 away from the centre, h is 4. A row
// that just touches the circle gives a single point, which is not empty.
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
    // Without an x term the condition holds everywhere or nowhere. The huge limits stand for
    // unbounded and are cut down when intersected with the other condition.
    if (a == 0)
        return (b >= lo && b <= hi) ? Interval{-1e300, 1e300} : Interval{};
    // Dividing by a negative a reverses the order of the ends, hence the swap.
    double x1 = (lo - b) / a, x2 = (hi - b) / a;
    if (x1 > x2)
        std::swap(x1, x2);
    return {x1, x2};
}

// Row spans of a wide pen's capsule around segment a-b.
void WideSegment(win::POINT a, win::POINT b, int width, const win::RECT& bounds,
                 std::map<int, std::vector<Region::Span>>& rows)
{
    const double r = width / 2.0;
    // Even widths are shifted half a pixel so that they cover the right number of rows. A
    // horizontal line of width 2 at y = 0 then covers rows 0 and 1; unshifted, its radius of 1
    // would also touch row -1 and make three.
    const double off = (width % 2 == 0) ? 0.5 : 0.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    // The spare row on each side allows for rounding; a row the pen misses gives an empty interval
    // and is skipped.
    const int y0 = std::max(static_cast<int>(std::floor(std::min(a.y, b.y) - r + off)) - 1, bounds.top);
    const int y1 = std::min(static_cast<int>(std::ceil(std::max(a.y, b.y) + r + off)) + 1, bounds.bottom);
    constexpr double kEps = 1e-9;
    for (int y = y0; y <= y1; ++y) {
        // The row is moved into the pen's unshifted frame here, and the shift is added back to x
        // below.
        const double sy = y - off;
        Interval in = Disk(a.x, a.y, r, sy);
        in.Join(Disk(b.x, b.y, r, sy));
        // A segment of no length is just its disk, and the division by len would be by zero.
        if (len2 > 0) {
            // Projection onto the segment within [0, len²], distance from its line within r.
            const Interval along = Linear(dx, (sy - a.y) * dy - a.x * dx, 0, len2);
            const Interval across = Linear(dy / len, (-(sy - a.y) * dx - a.x * dy) / len, -r, r);
            // The intersection may come out with lo above hi, which Join ignores. An empty operand
            // keeps it empty, since lo is then at least 1 and hi at most 0.
            Interval body{std::max(along.lo, across.lo), std::min(along.hi, across.hi)};
            in.Join(body);
        }
        if (in.Empty())
            continue;
        // kEps keeps a pixel lying exactly on the outline from being lost to rounding in the
        // square root or division.
        const double left = std::max(in.lo + off - kEps, static_cast<double>(bounds.left));
        const double right = std::min(in.hi + off + kEps, static_cast<double>(bounds.right));
        const int x1 = static_cast<int>(std::ceil(left));
        // Turns the closed range into a half-open span: 2.3 to 5.7 gives [3, 6), while 2.3 to 2.7
        // holds no whole column and gives nothing.
        const int x2 = static_cast<int>(std::floor(right)) + 1;
        if (x1 < x2)
            rows[y].push_back({x1, x2});
    }
}

bool AllStraight(std::span<const win::POINT> points, size_t segments)
{
    for (size_t i = 0; i < segments; ++i) {
        const win::POINT a = points[i], b = points[(i + 1) % points.size()];
        if (a.x != b.x && a.y != b.y)
            return false;
    }
    return true;
}

Region RegionFromRowMap(std::map<int, std::vector<Region::Span>>& rows)
{
    if (rows.empty())
        return {};
    const int top = rows.begin()->first;
    // One entry for each row from first to last, since FromRows takes rows by position: rows 5 and
    // 8 make four entries, the middle two empty. The spans are moved out, so the map is spent
    // afterwards.
    std::vector<std::vector<Region::Span>> dense(static_cast<size_t>(rows.rbegin()->first - top + 1));
    for (auto& [y, spans] : rows) {
        std::sort(spans.begin(), spans.end(), [](const Region::Span& p, const Region::Span& q) { return p.x1 < q.x1; });
        dense[static_cast<size_t>(y - top)] = std::move(spans);
    }
    return Region::FromRows(top, dense);
}

} // namespace

// Appends the pixels within bounds, without the end point, and returns the length of the whole
// line, not the number appended. Each pixel keeps its step from a, so dashes do not shift when the
// start is cut off.
int LinePixels(win::POINT a, win::POINT b, const win::RECT& bounds, std::vector<LinePixel>& out)
{
    const int64_t dx = std::abs(int64_t{b.x} - a.x), dy = std::abs(int64_t{b.y} - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const int64_t steps = std::max(dx, dy);
    // Only the steps whose major coordinate lies within the bounds are walked.
    const bool xMajor = dx >= dy;
    const int64_t start = xMajor ? a.x : a.y, dir = xMajor ? sx : sy;
    const int64_t lo = xMajor ? bounds.left : bounds.top, hi = (xMajor ? bounds.right : bounds.bottom) - 1;
    // Going left from x = 10 to 0 with columns 0..4 in bounds, first is 10 - 4 = 6 and last is 10,
    // then limited to 9: columns 4 down to 1, with the end point 0 left out.
    int64_t first = dir > 0 ? lo - start : start - hi;
    int64_t last = dir > 0 ? hi - start : start - lo;
    first = std::max<int64_t>(first, 0);
    // A line of no length gets last = -1, so the loop does not run and the divisions by dx or dy
    // never meet zero.
    last = std::min<int64_t>(last, steps - 1);
    // The minor coordinate is the major step scaled and rounded, halves
    // toward the start, so a line and its reverse differ only at the end.
    for (int64_t i = first; i <= last; ++i) {
        win::POINT p;
        // With dx = 4 and dy = 2, step 1 gives (4 + 3) / 8 = 0 for an exact half, and step 2 gives
        // (8 + 3) / 8 = 1.
        if (xMajor)
            p = {static_cast<int>(a.x + sx * i), static_cast<int>(a.y + sy * ((2 * i * dy + dx - 1) / (2 * dx)))};
        else
            p = {static_cast<int>(a.x + sx * ((2 * i * dx + dy - 1) / (2 * dy))), static_cast<int>(a.y + sy * i)};
        // The step range limits the major coordinate alone; the minor one can still leave the
        // bounds.
        if (p.y >= bounds.top && p.y < bounds.bottom && p.x >= bounds.left && p.x < bounds.right)
            out.push_back({p, static_cast<int>(i)});
    }
    return static_cast<int>(std::min<int64_t>(steps, INT32_MAX));
}

bool IsSolidThinPen(const PenObject& pen)
{
    return !pen.IsNull() && pen.Width() <= 1 && DashPattern(pen.Style()).empty();
}

bool IsStraightSolidLine(const PenObject& pen, win::POINT a, win::POINT b)
{
    return IsSolidThinPen(pen) && (a.x == b.x || a.y == b.y);
}

win::RECT StraightLineRect(win::POINT a, win::POINT b, const win::RECT& bounds, int& styleStep)
{
    // The step advances before any early return, so lines wholly out of bounds still count towards
    // the dash phase, as with LinePixels.
    const int64_t length = std::max(std::abs(int64_t{b.x} - a.x), std::abs(int64_t{b.y} - a.y));
    styleStep = static_cast<int>((int64_t{styleStep} + std::min<int64_t>(length, INT32_MAX)) % kStylePeriod);
    // Starts as the single pixel a and is stretched towards b, which stays out: from 3 to 7 covers
    // 3..6, from 7 to 3 covers 4..7. Equal points and slanted lines give an empty rectangle, so
    // callers check for straightness first.
    int64_t x1 = a.x, x2 = int64_t{a.x} + 1, y1 = a.y, y2 = int64_t{a.y} + 1;
    if (a.y == b.y && a.x < b.x)
        x2 = b.x;
    else if (a.y == b.y && a.x > b.x)
        x1 = int64_t{b.x} + 1;
    else if (a.x == b.x && a.y < b.y)
        y2 = b.y;
    else if (a.x == b.x && a.y > b.y)
        y1 = int64_t{b.y} + 1;
    else
        return {};
    x1 = std::max<int64_t>(x1, bounds.left);
    x2 = std::min<int64_t>(x2, bounds.right);
    y1 = std::max<int64_t>(y1, bounds.top);
    y2 = std::min<int64_t>(y2, bounds.bottom);
    if (x1 >= x2 || y1 >= y2)
        return {};
    return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)};
}

Region RegionFromPixels(std::vector<win::POINT> pixels)
{
    if (pixels.empty())
        return {};
    const auto [low, high] = std::minmax_element(pixels.begin(), pixels.end(),
                                                 [](const win::POINT& p, const win::POINT& q) { return p.y < q.y; });
    const int top = low->y;
    const size_t rowCount = static_cast<size_t>(int64_t{high->y} - top + 1);
    // The columns grouped by row (a counting sort: a stroke's pixels cover
    // few rows), then each row's sorted: a line walks its row one way or
    // the other, so most rows are in order or reversed already.
    std::vector<int> xs(pixels.size());
    std::vector<size_t> rowStart;
    // Counting needs a slot for each row, so it is used while rows stay in proportion to pixels:
    // 100 pixels allow up to 264 rows.
    if (rowCount <= 2 * pixels.size() + 64) {
        rowStart.assign(rowCount + 1, 0);
        for (const win::POINT p : pixels)
            ++rowStart[static_cast<size_t>(p.y - top) + 1];
        // Counts were stored one slot up, so running sums become row starts: rows of 2, 0 and 3
        // pixels turn {0, 2, 0, 3} into {0, 2, 2, 5}, and row r is the range from entry r to entry
        // r + 1.
        for (size_t r = 0; r < rowCount; ++r)
            rowStart[r + 1] += rowStart[r];
        // A separate copy serves as write positions, because rowStart is needed unchanged to cut
        // xs into rows below.
        std::vector<size_t> next(rowStart.begin(), rowStart.end() - 1);
        for (const win::POINT p : pixels)
            xs[next[static_cast<size_t>(p.y - top)]++] = p.x;
    } else {
        // Far-apart rows: sort the pixels themselves.
        std::sort(pixels.begin(), pixels.end(),
                  [](const win::POINT& p, const win::POINT& q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
        for (size_t i = 0; i < pixels.size(); ++i)
            xs[i] = pixels[i].x;
    }
    Region region;
    std::vector<Region::Span> spans;
    const auto addRow = [&](int y, std::vector<int>::iterator first, std::vector<int>::iterator last) {
        if (std::is_sorted(first, last, std::greater<>()))
            std::reverse(first, last);
        else if (!std::is_sorted(first, last))
            std::sort(first, last);
        spans.clear();
        for (auto it = first; it != last; ++it) {
            // Touching columns and duplicates extend the last span: 3, 4, 4, 6 become [3, 5) and
            // [6, 7). This relies on the ascending order made above.
            if (!spans.empty() && spans.back().x2 >= *it)
                spans.back().x2 = std::max(spans.back().x2, *it + 1);
            else
                spans.push_back({*it, *it + 1});
        }
        region.AppendRow(y, spans);
    };
    // rowStart is left empty when the pixels were sorted instead, so it tells the two routes
    // apart. Both append rows from top to bottom.
    if (!rowStart.empty()) {
        for (size_t r = 0; r < rowCount; ++r)
            addRow(top + static_cast<int>(r), xs.begin() + static_cast<ptrdiff_t>(rowStart[r]),
                   xs.begin() + static_cast<ptrdiff_t>(rowStart[r + 1]));
    } else {
        for (size_t i = 0; i < pixels.size();) {
            size_t j = i;
            while (j < pixels.size() && pixels[j].y == pixels[i].y)
                ++j;
            addRow(pixels[i].y, xs.begin() + static_cast<ptrdiff_t>(i), xs.begin() + static_cast<ptrdiff_t>(j));
            i = j;
        }
    }
    return region;
}

Stroke StrokePolyline(std::span<const win::POINT> points, const PenObject& pen, bool closed, int& styleStep,
                      const win::RECT& bounds)
{
    Stroke stroke;
    if (pen.IsNull() || points.empty())
        return stroke;
    // Empty input has returned already, so the unsigned subtraction cannot wrap. A single open
    // point has no segments; a closed one has a segment to itself, which draws a disk with a wide
    // pen and nothing with a thin one.
    const size_t segments = closed ? points.size() : points.size() - 1;
    // Wide pens are drawn solid whatever their style, so gaps stays empty and styleStep is left as
    // it was.
    if (pen.Width() > 1) {
        std::map<int, std::vector<Region::Span>> rows;
        for (size_t i = 0; i < segments; ++i)
            WideSegment(points[i], points[(i + 1) % points.size()], pen.Width(), bounds, rows);
        stroke.on = RegionFromRowMap(rows);
        return stroke;
    }
    const std::span<const int> pattern = DashPattern(pen.Style());
    if (pattern.empty() && AllStraight(points, segments)) {
        // Rules, frames and underlines: each segment is a rectangle of pixels.
        for (size_t i = 0; i < segments; ++i) {
            const Region piece =
                Region::FromRect(StraightLineRect(points[i], points[(i + 1) % points.size()], bounds, styleStep));
            stroke.on = stroke.on.IsEmpty() ? piece : Region::Combine(stroke.on, piece, RegionOp::Or);
        }
        return stroke;
    }
    std::vector<LinePixel> line;
    std::vector<win::POINT> on, gaps;
    for (size_t i = 0; i < segments; ++i) {
        line.clear();
        const int length = LinePixels(points[i], points[(i + 1) % points.size()], bounds, line);
        for (const LinePixel& p : line) {
            // The phase continues from the previous segment: with PS_DASH, a styleStep of 20 and
            // pixel step 4 make 24, where the pattern starts again with a drawn run.
            if (pattern.empty() || PatternOn(pattern, int64_t{styleStep} + p.step))
                on.push_back(p.point);
            else
                gaps.push_back(p.point);
        }
        // Wrapping keeps the phase, as the period is a whole number of repeats of each pattern,
        // and keeps the sum small over long polylines.
        styleStep = static_cast<int>((int64_t{styleStep} + length) % kStylePeriod);
    }
    // Pixels of all segments are gathered first and built into a region once, which also merges
    // those where segments cross.
    stroke.on = RegionFromPixels(std::move(on));
    stroke.gaps = RegionFromPixels(std::move(gaps));
    return stroke;
}

} // namespace gdi
