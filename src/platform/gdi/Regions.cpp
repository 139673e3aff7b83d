/*
 * Implements the region object calls and the DC clip calls on top of gdi::Region. Region calls
 * find the object behind a handle and read or replace its shape. Clip calls change the optional
 * clip in the DC state, where no value means unclipped and an empty region means nothing may be
 * drawn, and then call InvalidateClip. The stored clip is relative to the DC's device origin,
 * while EffectiveClip, which the visibility queries read, includes that origin.
 */
#include "platform/gdi/Regions.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RegionObject.h"

#include <optional>

namespace win {

using namespace gdi;

namespace {

// Everything a clip can reach, for "no clip" in clip arithmetic.
constexpr int kFar = 1 << 28;

// Emptiness is asked first; after that, one band with one span is simple and anything else is
// complex.
int Complexity(const Region& r) { return r.IsEmpty() ? NULLREGION : (r.IsRect() ? SIMPLEREGION : COMPLEXREGION); }

// The shape moves into a new object, and the handle returned is the one AddObject gives for it.
HRGN MakeRegion(Region r) { return static_cast<HRGN>(AddObject(std::make_shared<RegionObject>(std::move(r)))); }

// An unknown mode gives no operation, which the callers turn into ERROR.
std::optional<RegionOp> OpOf(int mode)
{
    switch (mode) {
    case RGN_AND: return RegionOp::And;
    case RGN_OR: return RegionOp::Or;
    case RGN_XOR: return RegionOp::Xor;
    case RGN_DIFF: return RegionOp::Diff;
    case RGN_COPY: return RegionOp::Copy;
    default: return std::nullopt;
    }
}

// Stands in for a missing clip so that an operation has something to work on: excluding a
// rectangle from no clip leaves this huge square with a hole.
Region ClipOrEverything(const DeviceContext& dc)
{
    return dc.State().clip ? *dc.State().clip : Region::FromRect({-kFar, -kFar, kFar, kFar});
}

int CombineClip(HDC hdc, const Region& with, RegionOp op)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // The result is stored even when it is empty, since an empty clip must stay different from
    // having none.
    dc->State().clip = Region::Combine(ClipOrEverything(*dc), with, op);
    dc->InvalidateClip();
    return Complexity(*dc->State().clip);
}

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Corners may come in any order: (10, 10, 0, 0) makes the same region as (0, 0, 10, 10), where
    // FromRect alone would make an empty one.
    return MakeRegion(Region::FromRect({std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode)
{
    if (!points || !counts || polygons < 1 || (fillMode != ALTERNATE && fillMode != WINDING))
        return nullptr;
    size_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        // Checked before the sum, because a negative count cast to size_t would become huge. The
        // caller's points must hold as many entries as all counts together.
        if (counts[i] < 0)
            return nullptr;
        total += static_cast<size_t>(counts[i]);
    }
    // The default row limits apply, so only rows from -65536 up to 65535 enter the region.
    return MakeRegion(Region::FromPolyPolygon(std::span(points, total), std::span(counts, static_cast<size_t>(polygons)),
                                              fillMode == WINDING ? FillRule::Winding : FillRule::Alternate));
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    RegionObject* r = FindAs<RegionObject>(region);
    if (!r)
        return FALSE;
    // Only the shape is replaced; the object and its handle stay the same.
    r->Shape() = Region::FromRect({std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    return TRUE;
}

int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode)
{
    RegionObject* d = FindAs<RegionObject>(destination);
    const RegionObject* ra = FindAs<RegionObject>(a);
    const RegionObject* rb = FindAs<RegionObject>(b);
    const auto op = OpOf(mode);
    // The second source may be missing only for RGN_COPY, which does not read it.
    if (!d || !ra || !op || (mode != RGN_COPY && !rb))
        return ERROR;
    // Combine finishes a new region before the assignment, so the destination may also be one of
    // the sources.
    d->Shape() = Region::Combine(ra->Shape(), rb ? rb->Shape() : Region(), *op);
    return Complexity(d->Shape());
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    const RegionObject* ra = FindAs<RegionObject>(a);
    const RegionObject* rb = FindAs<RegionObject>(b);
    // Comparing band lists is enough because equal pixel sets are stored alike; two empty regions
    // are equal too.
    return ra && rb && ra->Shape() == rb->Shape();
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    const RegionObject* r = FindAs<RegionObject>(region);
    return r && r->Shape().Contains(x, y);
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    const RegionObject* r = FindAs<RegionObject>(region);
    return r && rect && r->Shape().IntersectsRect(*rect);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    RegionObject* r = FindAs<RegionObject>(region);
    if (!r)
        return ERROR;
    r->Shape().Offset(dx, dy);
    return Complexity(r->Shape());
}

int GetRgnBox(HRGN region, RECT* box)
{
    const RegionObject* r = FindAs<RegionObject>(region);
    if (!r || !box)
        return ERROR;
    *box = r->Shape().Bounds();
    // For an empty region the box is all zeros and the result is NULLREGION, not ERROR.
    return Complexity(r->Shape());
}

int SelectClipRgn(HDC hdc, HRGN region) { return ExtSelectClipRgn(hdc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC hdc, HRGN region, int mode)
{
    DeviceContext* dc = FindDC(hdc);
    const auto op = OpOf(mode);
    if (!dc || !op)
        return ERROR;
    // Without a region only RGN_COPY has a meaning. The result then describes the effective clip,
    // as the DC has no clip region of its own left.
    if (!region) {
        if (mode != RGN_COPY)
            return ERROR;
        dc->State().clip.reset();
        dc->InvalidateClip();
        return Complexity(dc->EffectiveClip());
    }
    const RegionObject* r = FindAs<RegionObject>(region);
    if (!r)
        return ERROR;
    if (mode == RGN_COPY) {
        // The clip holds its own shape, so later changes to the region object do not reach it.
        dc->State().clip = r->Shape();
        dc->InvalidateClip();
        return Complexity(r->Shape());
    }
    return CombineClip(hdc, r->Shape(), *op);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // The logical rectangle is converted once, here; the clip it becomes or cuts does not follow
    // later changes to the mapping.
    Region rect = Region::FromRect(dc->ToDevice(RECT{left, top, right, bottom}));
    if (dc->State().clip)
        return CombineClip(hdc, rect, RegionOp::And);
    // Nothing clipped yet: the rectangle is the clip.
    dc->State().clip = std::move(rect);
    dc->InvalidateClip();
    return Complexity(*dc->State().clip);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // Unlike an intersection, a cut needs something to cut from, so this goes through CombineClip
    // even when there is no clip yet.
    return CombineClip(hdc, Region::FromRect(dc->ToDevice(RECT{left, top, right, bottom})), RegionOp::Diff);
}

int OffsetClipRgn(HDC hdc, int dx, int dy)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return ERROR;
    // dx and dy are applied as device units, without conversion. With no clip there is nothing to
    // move.
    if (dc->State().clip) {
        dc->State().clip->Offset(dx, dy);
        dc->InvalidateClip();
    }
    return Complexity(dc->EffectiveClip());
}

int GetClipBox(HDC hdc, RECT* box)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || !box)
        return ERROR;
    const Region& clip = dc->EffectiveClip();
    const RECT b = clip.Bounds();
    const POINT o = dc->DeviceOrigin();
    if (clip.IsEmpty()) {
        *box = {};
        return NULLREGION;
    }
    // The origin comes off before the conversion: a clip edge at 110 under an origin of 100 is
    // device position 10.
    const POINT tl = dc->ToLogical(POINT{b.left - o.x, b.top - o.y});
    const POINT br = dc->ToLogical(POINT{b.right - o.x, b.bottom - o.y});
    *box = {tl.x, tl.y, br.x, br.y};
    return Complexity(clip);
}

int GetClipRgn(HDC hdc, HRGN region)
{
    const DeviceContext* dc = FindDC(hdc);
    RegionObject* r = FindAs<RegionObject>(region);
    if (!dc || !r)
        return -1;
    // Without a clip region the caller's region keeps the shape it had.
    if (!dc->State().clip)
        return 0;
    r->Shape() = *dc->State().clip;
    return 1;
}

BOOL PtVisible(HDC hdc, int x, int y)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    // ToDevice leaves the device origin out, so it is added before asking the effective clip.
    const POINT d = dc->ToDevice(POINT{x, y});
    return dc->EffectiveClip().Contains(d.x + dc->DeviceOrigin().x, d.y + dc->DeviceOrigin().y);
}

BOOL RectVisible(HDC hdc, const RECT* rect)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect)
        return FALSE;
    RECT d = dc->ToDevice(*rect);
    OffsetRect(&d, dc->DeviceOrigin().x, dc->DeviceOrigin().y);
    return dc->EffectiveClip().IntersectsRect(d);
}

} // namespace win
