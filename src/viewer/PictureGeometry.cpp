/*
 * Works out, without drawing, where the picture lies in its box. PlacePicture comes first: it sets
 * the offsets, resets the scroll and gives the limits that panning, scrolling and KeepPointUnder
 * then stay within. On a zoom change the point from PicturePointAt has to be taken before the new
 * placement, scaled to the new zoom, and handed to KeepPointUnder after it.
 */
#include "viewer/PictureGeometry.h"

#include "data/ArrowHead.h"

#include <algorithm>

namespace zafirel {

namespace {

struct TAxis {
    int16_t Offset = 0;
    int16_t ScrollMax = 0;
    bool Larger = false;
};

TAxis PlaceAxis(int32_t picture, int box)
{
    TAxis axis;
    if (picture >= box) {
        // Scroll values are 16 bits wide, so the range stops at 32767.
        axis.ScrollMax = static_cast<int16_t>(std::min<int32_t>(picture - box, INT16_MAX));
        axis.Larger = picture > box;
    } else {
        // Each half is rounded down by itself: box 300 and picture 101 give 150 - 50 = 100,
        // leaving 99 on the far side.
        axis.Offset = static_cast<int16_t>(box / 2 - picture / 2);
    }
    return axis;
}

// How far the picture may follow a pointer that moved by delta: not past
// either end of the scroll range.
int16_t PanDelta(int delta, int16_t scroll, int16_t scrollMax)
{
    if (scrollMax <= 0)
        return 0;
    // The scroll runs against the pointer. With scroll 90 and limit 100, a move of -30 would reach
    // 120, so only -10 is applied.
    if (delta < 0 && scroll - delta > scrollMax)
        return static_cast<int16_t>(scroll - scrollMax);
    if (delta > 0 && scroll - delta < 0)
        return scroll;
    return static_cast<int16_t>(delta);
}

int16_t ClampScroll(int value, int16_t scrollMax)
{
    // std::clamp needs an upper bound not below the lower one, hence the 0 for a negative limit.
    return static_cast<int16_t>(std::clamp<int>(value, 0, std::max<int16_t>(scrollMax, 0)));
}

} // namespace

void PlacePicture(TPictureView& view, int32_t picWidth, int32_t picHeight, int boxWidth, int boxHeight)
{
    view.PicWidth = picWidth;
    view.PicHeight = picHeight;
    view.ScrollX = view.ScrollY = 0;
    const TAxis x = PlaceAxis(picWidth, boxWidth);
    const TAxis y = PlaceAxis(picHeight, boxHeight);
    view.OffsetX = x.Offset;
    view.OffsetY = y.Offset;
    view.ScrollMaxX = x.ScrollMax;
    view.ScrollMaxY = y.ScrollMax;
    view.PicLarger = x.Larger || y.Larger;
}

bool StartPan(TPictureView& view, bool leftButtonOnly, int x, int y)
{
    if (!view.PicLarger || !leftButtonOnly)
        return false;
    // DragX also tells whether a pan is on: kNoPan in it means none.
    view.DragX = static_cast<int16_t>(x);
    view.DragY = static_cast<int16_t>(y);
    return true;
}

bool PanPicture(TPictureView& view, int x, int y)
{
    if (!view.PicLarger || view.DragX == kNoPan)
        return false;
    const int16_t dx = PanDelta(x - view.DragX, view.ScrollX, view.ScrollMaxX);
    const int16_t dy = PanDelta(y - view.DragY, view.ScrollY, view.ScrollMaxY);
    view.ScrollX = static_cast<int16_t>(view.ScrollX - dx);
    view.DragX = static_cast<int16_t>(view.DragX + dx);
    view.ScrollY = static_cast<int16_t>(view.ScrollY - dy);
    view.DragY = static_cast<int16_t>(view.DragY + dy);
    return dx != 0 || dy != 0;
}

void EndPan(TPictureView& view)
{
    view.DragX = kNoPan;
}

bool ScrollPicture(TPictureView& view, int dx, int dy)
{
    if (!view.PicLarger)
        return false;
    const int16_t x = ClampScroll(view.ScrollX + dx, view.ScrollMaxX);
    const int16_t y = ClampScroll(view.ScrollY + dy, view.ScrollMaxY);
    const bool moved = x != view.ScrollX || y != view.ScrollY;
    view.ScrollX = x;
    view.ScrollY = y;
    return moved;
}

win::POINT PicturePointAt(const TPictureView& view, win::POINT p)
{
    // Box column 10 at ScrollX 40 is picture column 50; with a margin of 100, box column 130 is
    // picture column 30.
    return {p.x - view.OffsetX + view.ScrollX, p.y - view.OffsetY + view.ScrollY};
}

win::POINT ScalePicturePoint(win::POINT point, int32_t oldZoom, int32_t newZoom)
{
    if (oldZoom <= 0)
        return point;
    // From zoom 100 to 150, a coordinate of 80 becomes 120.
    return {RoundHalfEven(point.x * static_cast<double>(newZoom) / oldZoom),
            RoundHalfEven(point.y * static_cast<double>(newZoom) / oldZoom)};
}

void KeepPointUnder(TPictureView& view, win::POINT picturePoint, win::POINT p, int boxWidth, int boxHeight)
{
    // A smaller picture stays centred with scroll 0. Otherwise, picture column 300 under box
    // column 120 needs scroll 180, as far as the range allows.
    if (view.PicWidth >= boxWidth)
        view.ScrollX = ClampScroll(picturePoint.x - p.x, view.ScrollMaxX);
    if (view.PicHeight >= boxHeight)
        view.ScrollY = ClampScroll(picturePoint.y - p.y, view.ScrollMaxY);
}

} // namespace zafirel
