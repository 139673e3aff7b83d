/*
 * Draws lines, polygons, boxes, ellipses, frames and single pixels into a DC. Logical points are
 * mapped to device points and turned into regions, which the painter calls clip and write to the
 * target. Closed shapes are split into an outline and an interior without the outline's pixels, so
 * that raster operations which combine with the target do not hit a pixel twice. Solid one-pixel
 * pens have shorter paths that paint rectangles directly. MoveToEx and LineTo share the current
 * position and the dash position kept in the DC.
 */
#include "platform/gdi/Shapes.h"

#include "platform/gdi/Colors.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/PenStroke.h"
#include "platform/gdi/RegionObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace win {

using namespace gdi;

namespace {

// Any mode other than WINDING counts as alternate.
FillRule FillRuleOf(const DeviceContext& dc)
{
    return dc.State().polyFillMode == WINDING ? FillRule::Winding : FillRule::Alternate;
}

// Order and number are kept, so the caller's polygon counts still divide the result.
std::vector<POINT> ToDevice(const DeviceContext& dc, const POINT* points, size_t count)
{
    std::vector<POINT> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = dc.ToDevice(points[i]);
    return out;
}

// The pixels PaintStroke will set. Gaps in a dashed line belong to it only in OPAQUE mode;
// otherwise the brush has to show through them.
Region StrokeCoverage(const DeviceContext& dc, const Stroke& stroke)
{
    if (dc.State().bkMode == OPAQUE && !stroke.gaps.IsEmpty())
        return Region::Combine(stroke.on, stroke.gaps, RegionOp::Or);
    return stroke.on;
}

void PaintStroke(DeviceContext& dc, const Stroke& stroke)
{
    const DcState& s = dc.State();
    // Dashes and gaps both go through the DC's binary raster operation, each with its own colour.
    PaintSolid(dc, stroke.on, dc.ColorToPixel(s.pen->Logical().lopnColor), s.rop2);
    if (s.bkMode == OPAQUE)
        PaintSolid(dc, stroke.gaps, dc.ColorToPixel(s.bkColor), s.rop2);
}

// Fills the interior (what the outline leaves) with the brush, then draws the outline.
void FillAndOutline(DeviceContext& dc, const Region& interior, const Stroke& outline)
{
    // Filling under the outline would show with operations such as R2_XORPEN, where the pen would
    // mix with the brush instead of the old target. Without a brush the interior stays as it was.
    const DcState& s = dc.State();
    if (s.brush)
        PaintWithBrush(dc, Region::Combine(interior, StrokeCoverage(dc, outline), RegionOp::Diff), *s.brush, s.rop2);
    PaintStroke(dc, outline);
}

// The dash pattern starts afresh for each outline, and the DC's own dash position is neither read
// nor changed, unlike in LineTo.
Stroke Outline(DeviceContext& dc, const std::vector<POINT>& devicePoints, bool closed)
{
    int step = 0;
    return StrokePolyline(devicePoints, *dc.State().pen, closed, step, dc.DeviceBounds());
}

RECT Normalised(int l, int t, int r, int b) { return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}; }

// The integer points inside the ellipse of centre (cx, cy) and half-axes
// (ax, ay), within bounds widened by a pixel (so erosion sees the edge right).
Region EllipseRegion(double cx, double cy, double ax, double ay, const RECT& bounds)
{
    // Reached when a wide pen leaves no room inside an ellipse: the interior is then empty and the
    // outline covers it all.
    if (ax <= 0 || ay <= 0)
        return {};
    // The small tolerance keeps points that lie exactly on the edge: a top worked out as
    // 3.0000000001 would otherwise round up to 4 and lose row 3.
    const int top = static_cast<int>(std::max(std::ceil(cy - ay - 1e-9), bounds.top - 1.0));
    const int bottom = static_cast<int>(std::min(std::floor(cy + ay + 1e-9), static_cast<double>(bounds.bottom)));
    std::vector<std::vector<Region::Span>> rows;
    for (int y = top; y <= bottom; ++y) {
        const double v = (y - cy) / ay;
        // Half the ellipse's width on this row. The tolerance above can let v pass 1 by a hair,
        // and the maximum keeps the square root from a negative number.
        const double half = ax * std::sqrt(std::max(0.0, 1.0 - v * v));
        const int x1 = static_cast<int>(std::max(std::ceil(cx - half - 1e-9), bounds.left - 1.0));
        // The last point inside belongs to the row, so 1 is added for the exclusive end: centre
        // 4.5 and half-width 3.2 reach from 1.3 to 7.7, giving pixels 2 to 7 and x2 = 8.
        const int x2 = static_cast<int>(std::min(std::floor(cx + half + 1e-9), static_cast<double>(bounds.right))) + 1;
        // A row without pixels is still added, because FromRows derives y from the position in the
        // list.
        rows.push_back(x1 < x2 ? std::vector<Region::Span>{{x1, x2}} : std::vector<Region::Span>{});
    }
    return Region::FromRows(top, rows);
}

// The pixels of r whose four neighbours are all in r.
Region Erode(const Region& r)
{
    // A pixel stays in the copy shifted by (1, 0) only if its left neighbour is in r; the other
    // three shifts test the other neighbours in the same way.
    Region out = r;
    for (const POINT d : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}}) {
        Region shifted = r;
        shifted.Offset(d.x, d.y);
        out = Region::Combine(out, shifted, RegionOp::And);
    }
    return out;
}

// Moves a copy of the shape to where the logical origin lies, without scaling it. An unknown
// handle gives an empty region, so callers that must report failure check the handle themselves.
Region RegionInDevice(const DeviceContext& dc, HRGN region)
{
    const RegionObject* object = FindAs<RegionObject>(region);
    if (!object)
        return {};
    Region r = object->Shape();
    const POINT o = dc.ToDevice(POINT{0, 0});
    r.Offset(o.x, o.y);
    return r;
}

// Small handle values are not objects but system colour indexes plus one, as in COLOR_WINDOW + 1:
// the value 6 selects system colour 5. Zero is left out of that range, so it is looked up as an
// ordinary handle.
const BrushObject* BrushFor(HBRUSH brush)
{
    const auto value = reinterpret_cast<uintptr_t>(brush);
    if (value >= 1 && value <= static_cast<uintptr_t>(kSysColorCount))
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    return FindAs<BrushObject>(brush);
}

// The target pixel under a logical point, when the clip lets it be drawn.
std::optional<POINT> VisibleTargetPixel(DeviceContext& dc, int x, int y)
{
    if (!dc.Target())
        return std::nullopt;
    const POINT d = dc.ToDevice(POINT{x, y});
    // The clip and the target bitmap include the device origin, which ToDevice does not.
    const POINT t{d.x + dc.DeviceOrigin().x, d.y + dc.DeviceOrigin().y};
    if (!dc.EffectiveClip().Contains(t.x, t.y))
        return std::nullopt;
    return t;
}

// The mask keeps bits outside the colour clear. Inverting the same pixels again brings their
// colours back.
void Invert(DeviceContext& dc, const Region& deviceRegion)
{
    ForEachClippedSpan(dc, deviceRegion, [](Pixel* row, int x1, int x2, int) {
        for (int x = x1; x < x2; ++x)
            row[x] = ~row[x] & kPixelMask;
    });
}

} // namespace

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    // Read before it is overwritten below; callers may pass null when they do not need it.
    if (previous)
        *previous = dc->State().currentPosition;
    dc->State().currentPosition = {x, y};
    // A new start point also starts the dash pattern anew, whereas successive LineTo calls carry
    // it on.
    dc->PenStyleStep() = 0;
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const std::array<POINT, 2> points = {dc->ToDevice(dc->State().currentPosition), dc->ToDevice(POINT{x, y})};
    const DcState& s = dc->State();
    if (IsStraightSolidLine(*s.pen, points[0], points[1])) {
        // Rules and underlines, a pixel at a time too: straight onto the
        // target, with nothing built.
        PaintSolid(*dc, StraightLineRect(points[0], points[1], dc->DeviceBounds(), dc->PenStyleStep()),
                   dc->ColorToPixel(s.pen->Logical().lopnColor), s.rop2);
    } else {
        // The dash position is passed by reference, so the next LineTo continues the pattern where
        // this one stopped. The end point is left out and becomes the first pixel of that next
        // line.
        PaintStroke(*dc, StrokePolyline(points, *s.pen, false, dc->PenStyleStep(), dc->DeviceBounds()));
    }
    // Kept in logical units, and moved even when the clip hid the whole line.
    dc->State().currentPosition = {x, y};
    return TRUE;
}

// The current position plays no part here and stays as it was.
BOOL Polyline(HDC hdc, const POINT* points, int count)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !points || count < 2)
        return FALSE;
    const std::vector<POINT> device = ToDevice(*dc, points, static_cast<size_t>(count));
    const DcState& s = dc->State();
    // Looks for two neighbouring points that differ in both x and y. Polylines made only of level
    // and upright segments take the general path below.
    const bool slanted = std::adjacent_find(device.begin(), device.end(),
                                            [](POINT a, POINT b) { return a.x != b.x && a.y != b.y; }) != device.end();
    if (slanted && IsSolidThinPen(*s.pen) && SameTwiceAsOnce(s.rop2)) {
        // Slanted strokes (arrow heads, braces): where segments meet, a
        // pixel set twice comes out as once, so each segment's pixels go
        // straight onto the target, a row's neighbours together.
        const Pixel pen = dc->ColorToPixel(s.pen->Logical().lopnColor);
        const RECT bounds = dc->DeviceBounds();
        std::vector<LinePixel> line;
        for (size_t i = 0; i + 1 < device.size(); ++i) {
            line.clear();
            LinePixels(device[i], device[i + 1], bounds, line);
            // Collects one row's neighbours into a single rectangle, growing right or left as the
            // line runs. Pixels (5, 2), (4, 2), (3, 2), (2, 3) give x from 3 to 6 on row 2, and
            // the next round starts at (2, 3).
            for (size_t k = 0; k < line.size();) {
                const POINT p = line[k].point;
                int x1 = p.x, x2 = p.x + 1;
                for (++k; k < line.size() && line[k].point.y == p.y; ++k) {
                    if (line[k].point.x == x2)
                        ++x2;
                    else if (line[k].point.x == x1 - 1)
                        --x1;
                    else
                        break;
                }
                PaintSolid(*dc, RECT{x1, p.y, x2, p.y + 1}, pen, s.rop2);
            }
        }
        return TRUE;
    }
    PaintStroke(*dc, Outline(*dc, device, false));
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    return PolyPolygon(hdc, points, &count, 1);
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !points || !counts || polygons < 1)
        return FALSE;
    size_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        // One bad count refuses the whole call before anything is drawn; checking first also keeps
        // negative counts out of the sum.
        if (counts[i] < 2)
            return FALSE;
        total += static_cast<size_t>(counts[i]);
    }
    const std::vector<POINT> device = ToDevice(*dc, points, total);
    const RECT bounds = dc->DeviceBounds();
    // All rings form one interior, so where they overlap the fill mode decides, and a ring inside
    // another can make a hole. Rows outside the device bounds are not built.
    const Region interior = Region::FromPolyPolygon(device, std::span(counts, static_cast<size_t>(polygons)), FillRuleOf(*dc),
                                                    bounds.top, bounds.bottom);
    Stroke outline;
    size_t start = 0;
    // Each ring is closed and dashed on its own. Joining them before painting means pixels shared
    // by two rings are set once.
    for (int i = 0; i < polygons; ++i) {
        const std::vector<POINT> ring(device.begin() + static_cast<ptrdiff_t>(start),
                                      device.begin() + static_cast<ptrdiff_t>(start + static_cast<size_t>(counts[i])));
        const Stroke part = Outline(*dc, ring, true);
        outline.on = Region::Combine(outline.on, part.on, RegionOp::Or);
        outline.gaps = Region::Combine(outline.gaps, part.gaps, RegionOp::Or);
        start += static_cast<size_t>(counts[i]);
    }
    FillAndOutline(*dc, interior, outline);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const RECT box = dc->ToDevice(Normalised(left, top, right, bottom));
    // An empty box is not an error: the call succeeds without drawing.
    if (box.right - box.left < 1 || box.bottom - box.top < 1)
        return TRUE;
    if (dc->State().pen->IsNull()) {
        // Without a pen the filled area is one pixel narrower and shorter.
        FillAndOutline(*dc, Region::FromRect({box.left, box.top, box.right - 1, box.bottom - 1}), {});
        return TRUE;
    }
    const DcState& s = dc->State();
    if (IsSolidThinPen(*s.pen)) {
        // The fill inside, then the outline's rows and columns, each pixel
        // once: what the general path below sets (its outline pixels outside
        // the clip's bounds are outside the clip too).
        if (s.brush)
            PaintWithBrush(*dc, Region::FromRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}), *s.brush,
                           s.rop2);
        const Pixel pen = dc->ColorToPixel(s.pen->Logical().lopnColor);
        // A box 4 wide and 3 high gets rows 0 and 2 in full, then columns 0 and 3 on row 1 only.
        // The size checks keep a single row or column from being painted twice, which an operation
        // such as R2_XORPEN would undo.
        const int w = box.right - box.left, h = box.bottom - box.top;
        PaintSolid(*dc, RECT{box.left, box.top, box.right, box.top + 1}, pen, s.rop2);
        if (h >= 2)
            PaintSolid(*dc, RECT{box.left, box.bottom - 1, box.right, box.bottom}, pen, s.rop2);
        if (h > 2) {
            PaintSolid(*dc, RECT{box.left, box.top + 1, box.left + 1, box.bottom - 1}, pen, s.rop2);
            if (w >= 2)
                PaintSolid(*dc, RECT{box.right - 1, box.top + 1, box.right, box.bottom - 1}, pen, s.rop2);
        }
        return TRUE;
    }
    // The path runs through the outline's own pixels, so the exclusive right and bottom move in by
    // one: a box 10 wide and 5 high at (0, 0) has its far corner at (9, 4).
    const std::vector<POINT> path = {{box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
    Stroke outline = Outline(*dc, path, true);
    // A one-pixel box: its path is a single point. (An outline clipped away
    // entirely is empty too, and then only the fill shows.)
    const bool singlePixel = box.right - box.left == 1 && box.bottom - box.top == 1;
    if (singlePixel && outline.on.IsEmpty() && outline.gaps.IsEmpty())
        outline.on = Region::FromRect(box);
    // The whole box serves as the interior; FillAndOutline takes the outline's pixels out of it.
    FillAndOutline(*dc, Region::FromRect(box), outline);
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    RECT box = dc->ToDevice(Normalised(left, top, right, bottom));
    const PenObject& pen = *dc->State().pen;
    // As in Rectangle, the area without a pen is one pixel narrower and shorter. This comes before
    // the size check, so a one-pixel box then draws nothing.
    if (pen.IsNull())
        box.right -= 1, box.bottom -= 1;
    if (box.right - box.left < 1 || box.bottom - box.top < 1)
        return TRUE;
    // The centre lies midway between the first and last pixel: a box from 0 to 10 holds pixels 0
    // to 9, so the centre is 4.5 and the half-axis 5.
    const double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    const double ax = (box.right - box.left) / 2.0, ay = (box.bottom - box.top) / 2.0;
    const RECT bounds = dc->DeviceBounds();
    const Region whole = EllipseRegion(cx, cy, ax, ay, bounds);
    if (pen.IsNull()) {
        FillAndOutline(*dc, whole, {});
        return TRUE;
    }
    Stroke outline;
    Region inside;
    // The thin outline is every pixel of the ellipse that has a neighbour outside it, which leaves
    // no gaps between outline and fill.
    if (pen.Width() == 1) {
        inside = Erode(whole);
        outline.on = Region::Combine(whole, inside, RegionOp::Diff);
    } else {
        // Centred on the one-pixel outline, half the width each side.
        const double half = pen.Width() / 2.0;
        // With a half-axis of 5 and a pen 3 wide, the outline's middle is at 4.5, its inner edge
        // at 3 and its outer edge at 6. The ring is the outer ellipse less the inner one.
        inside = EllipseRegion(cx, cy, ax - 0.5 - half, ay - 0.5 - half, bounds);
        outline.on = Region::Combine(EllipseRegion(cx, cy, ax - 0.5 + half, ay - 0.5 + half, bounds), inside, RegionOp::Diff);
    }
    FillAndOutline(*dc, inside, outline);
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* dc = FindDC(hdc);
    const BrushObject* b = BrushFor(brush);
    if (!dc || !rect || !b)
        return 0;
    // Always copies the brush, whatever raster operation the DC has selected.
    PaintWithBrush(*dc, Region::FromRect(dc->ToDevice(*rect)), *b, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* dc = FindDC(hdc);
    const BrushObject* b = BrushFor(brush);
    if (!dc || !rect || !b)
        return 0;
    const RECT r = dc->ToDevice(*rect);
    const Region outer = Region::FromRect(r);
    // The frame is one device pixel thick at any mapping. When the box is two pixels or less in
    // either direction, the inner rectangle is empty and the whole box is painted.
    const Region inner = Region::FromRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
    PaintWithBrush(*dc, Region::Combine(outer, inner, RegionOp::Diff), *b, R2_COPYPEN);
    return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect)
        return FALSE;
    Invert(*dc, Region::FromRect(dc->ToDevice(*rect)));
    return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect)
        return FALSE;
    const RECT r = dc->ToDevice(*rect);
    const Region frame = Region::Combine(Region::FromRect(r), Region::FromRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}),
                                         RegionOp::Diff);
    const POINT o = dc->DeviceOrigin();
    // Every second pixel of the frame is inverted, like a chessboard. Counting from the device
    // origin keeps the pattern fixed to the DC: with the origin at (100, 50), pixel (102, 50) is
    // inverted and (103, 50) is not. Drawing the same rectangle again removes it.
    ForEachClippedSpan(*dc, frame, [&](Pixel* row, int x1, int x2, int y) {
        for (int x = x1; x < x2; ++x)
            if (((x - o.x) + (y - o.y)) % 2 == 0)
                row[x] = ~row[x] & kPixelMask;
    });
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush)
{
    DeviceContext* dc = FindDC(hdc);
    const BrushObject* b = BrushFor(brush);
    // Tested here because RegionInDevice gives an empty region for an unknown handle, which would
    // pass for success.
    if (!dc || !b || !FindAs<RegionObject>(region))
        return FALSE;
    PaintWithBrush(*dc, RegionInDevice(*dc, region), *b, R2_COPYPEN);
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN region)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !FindAs<RegionObject>(region))
        return FALSE;
    // Uses the DC's own brush and raster operation, where FillRgn takes a brush and copies it.
    // Having no brush still counts as success.
    if (dc->State().brush)
        PaintWithBrush(*dc, RegionInDevice(*dc, region), *dc->State().brush, dc->State().rop2);
    return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN region)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !FindAs<RegionObject>(region))
        return FALSE;
    Invert(*dc, RegionInDevice(*dc, region));
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    DeviceContext* dc = FindDC(hdc);
    const auto at = dc ? VisibleTargetPixel(*dc, x, y) : std::nullopt;
    // An unknown DC, a DC without a target and a clipped pixel all give the same result.
    if (!at)
        return CLR_INVALID;
    const Pixel p = dc->ColorToPixel(color);
    dc->Target()->Set(at->x, at->y, p);
    // Returns the colour as stored, which may differ from the one asked for after conversion to a
    // pixel.
    return ColorRefFromPixel(p);
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    DeviceContext* dc = FindDC(hdc);
    const auto at = dc ? VisibleTargetPixel(*dc, x, y) : std::nullopt;
    // Reading obeys the clip as well: a pixel outside it gives CLR_INVALID even though the target
    // holds it.
    return at ? ColorRefFromPixel(dc->Target()->At(at->x, at->y)) : CLR_INVALID;
}

} // namespace win

namespace gdi {

// Draws width nested rings and leaves in rect the space inside them, ready for the caller to fill.
void Frame3D(win::HDC hdc, win::RECT& rect, win::COLORREF topLeft, win::COLORREF bottomRight, int width)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return;
    for (int i = 0; i < width; ++i) {
        const win::RECT r = dc->ToDevice(rect);
        // Stops as soon as nothing is left inside, so rect shrinks by fewer steps than width in a
        // small box.
        if (r.right - r.left < 1 || r.bottom - r.top < 1)
            break;
        // The top and left strips stop one pixel short, giving the top right and bottom left
        // corners to the other colour. In a box of 10 by 10 the top strip covers columns 0 to 8,
        // and the right strip holds column 9 from row 0.
        const Region top = Region::FromRect({r.left, r.top, r.right - 1, r.top + 1});
        const Region left = Region::FromRect({r.left, r.top, r.left + 1, r.bottom - 1});
        const Region bottom = Region::FromRect({r.left, r.bottom - 1, r.right, r.bottom});
        const Region right = Region::FromRect({r.right - 1, r.top, r.right, r.bottom - 1});
        PaintSolid(*dc, Region::Combine(top, left, RegionOp::Or), dc->ColorToPixel(topLeft), win::R2_COPYPEN);
        PaintSolid(*dc, Region::Combine(bottom, right, RegionOp::Or), dc->ColorToPixel(bottomRight), win::R2_COPYPEN);
        // Shrinks the logical rectangle, which is converted again on the next round.
        win::InflateRect(&rect, -1, -1);
    }
}

} // namespace gdi
