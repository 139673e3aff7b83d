#pragma once
// A set of pixels kept as horizontal bands of disjoint spans: the data behind
// region objects and every clip. Pixel (x, y) is in the region when a band
// with y1 <= y < y2 has a span with x1 <= x < x2. No handles here.

#include "platform/kernel/WinTypes.h"

#include <span>
#include <vector>

namespace gdi {

enum class FillRule : uint8_t {
    Alternate, // even-odd
    Winding,   // non-zero
};

enum class RegionOp : uint8_t { And, Or, Xor, Diff, Copy };

class Region {
public:
    struct Span {
        int x1 = 0;
        int x2 = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        int y1 = 0;
        int y2 = 0;
        std::vector<Span> spans; // sorted, disjoint, not touching
        friend bool operator==(const Band&, const Band&) = default;
    };

    Region() = default;
    // The rectangle's pixels, right and bottom excluded; empty when reversed.
    static Region FromRect(const win::RECT& r);
    // The pixels whose integer point lies inside the polygon by the rule: on
    // each row y, a pixel is inside from the first crossing (rounded up) up to,
    // not including, the next; an edge covers the rows from its upper end to
    // just above its lower end. Left and top edges belong to the polygon,
    // right and bottom edges do not.
    // Only rows minY <= y < maxY are made, so far-off coordinates cost nothing.
    static constexpr int kRowLimit = 1 << 16;
    static Region FromPolygon(std::span<const win::POINT> points, FillRule rule);
    static Region FromPolyPolygon(std::span<const win::POINT> points, std::span<const int> counts, FillRule rule,
                                  int minY = -kRowLimit, int maxY = kRowLimit);
    // Rows of spans, one row per y from top (spans sorted, disjoint).
    static Region FromRows(int top, const std::vector<std::vector<Span>>& rows);

    static Region Combine(const Region& a, const Region& b, RegionOp op);

    // Adds row y below every row held so far; spans sorted, disjoint and not
    // touching.
    void AppendRow(int y, std::span<const Span> spans);

    bool IsEmpty() const { return bands_.empty(); }
    bool IsRect() const { return bands_.size() == 1 && bands_[0].spans.size() == 1; }
    bool Contains(int x, int y) const;
    // Whether any pixel of the rectangle (right and bottom excluded) is in it.
    bool IntersectsRect(const win::RECT& r) const;
    win::RECT Bounds() const;
    void Offset(int dx, int dy);
    std::vector<win::RECT> Rects() const;
    const std::vector<Band>& Bands() const { return bands_; }
    // The spans on row y (empty when none).
    std::span<const Span> SpansAt(int y) const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    void AppendBand(int y1, int y2, std::vector<Span>&& spans);
    void AppendBandCopy(int y1, int y2, std::span<const Span> spans);

    std::vector<Band> bands_; // sorted by y, disjoint
};

} // namespace gdi
