/*
 * Works on marker positions from MarkerPos, whose x and y either place a point in the box or, by
 * their sum, name sequence frames. MarkerPoint sorts out the references for ScrollLabelIntoView,
 * while LabelFramePlays collects just those that play. Scrolling changes the view passed in, and
 * the caller learns from the result whether it moved.
 */
#include "viewer/LabelHover.h"

#include "data/ArrowHead.h"
#include "data/LabelRecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace zafirel {

namespace {

constexpr int kHintAbove = 20;
constexpr int kViewMargin = 20;

// The marker's point in the box, unless it is a frame reference.
std::optional<win::POINT> MarkerPoint(int16_t marker)
{
    int16_t x = 0, y = 0, angle = 0;
    if (!MarkerPos(marker, x, y, angle) || static_cast<int32_t>(x) + y >= kFrameReference)
        return std::nullopt;
    return win::POINT{x, y};
}

// Scroll so that [lo, hi] (box coordinates) lies inside the box along one
// axis, as far as the scroll range allows: first the far end, then the near.
void ScrollAxis(int16_t& scroll, int16_t scrollMax, int boxSize, int lo, int hi)
{
    // Adding the current scroll turns box coordinates into picture coordinates. With box 400,
    // scroll 0 and the range 450 to 490, the scroll becomes 110 if scrollMax allows it, which puts
    // the range at 340 to 380.
    lo += scroll;
    hi += scroll;
    if (hi > boxSize)
        scroll = static_cast<int16_t>(std::min<int>(hi - boxSize + kViewMargin, scrollMax));
    // Done last, so the near end wins when the range is longer than the box.
    if (lo < scroll)
        scroll = static_cast<int16_t>(std::max(lo - kViewMargin, 0));
}

void ScrollToRect(TPictureView& view, const win::RECT& r, int boxWidth, int boxHeight)
{
    if (view.OffsetX == 0)
        ScrollAxis(view.ScrollX, view.ScrollMaxX, boxWidth, r.left, r.right);
    if (view.OffsetY == 0)
        ScrollAxis(view.ScrollY, view.ScrollMaxY, boxHeight, r.top, r.bottom);
}

} // namespace

win::POINT MarkerHintPoint(int16_t x, int16_t y, int16_t angle)
{
    // The point marker's angle -32767 takes part as it stands: it is far
    // below 165 and moves the hint by Round(10 × sin(-32407°)).
    int32_t a = angle;
    // Angle 0 becomes 360 and -10 becomes 350, which the test for 345 and above then catches.
    // Angle 90 puts the hint at y - 30, -10 at y - 18, and 200 at y - 20.
    if (a <= 0)
        a += 360;
    int32_t hy = y;
    if (a <= 165 || a >= 345)
        hy -= RoundHalfEven(10.0 * std::sin(a * std::numbers::pi / 180.0));
    return {x, hy - kHintAbove};
}

TFramePlay LabelFramePlay(int32_t v, uint16_t frameCount)
{
    TFramePlay play;
    if (v <= kFrameReference || frameCount == 0)
        return play;
    play.Plays = true;
    const int32_t last = frameCount;
    if (v >= kStartFrameReference) {
        // With 40 frames, v = 31005 plays 35 to 40; v = 31050 would start at -10 and is held to 1.
        play.From = static_cast<int16_t>(std::clamp<int32_t>(last - (v - kStartFrameReference), 1, last));
        play.To = static_cast<int16_t>(last);
        play.Step = 1;
    } else {
        // v = 30990 starts at frame 11 and runs down to 1.
        play.From = static_cast<int16_t>(std::clamp<int32_t>(kStartFrameReference + 1 - v, 1, last));
        play.To = 1;
        play.Step = -1;
    }
    return play;
}

std::vector<TFramePlay> LabelFramePlays(int16_t label, uint16_t frameCount)
{
    std::vector<TFramePlay> plays;
    const int16_t count = LabelMarkerCount(label);
    for (int16_t k = 1; k <= count && frameCount > 0; ++k) {
        int16_t x = 0, y = 0, angle = 0;
        if (!MarkerPos(LabelMarker(label, k), x, y, angle))
            continue;
        const TFramePlay play = LabelFramePlay(int32_t{x} + y, frameCount);
        if (play.Plays)
            plays.push_back(play);
    }
    return plays;
}

bool ScrollLabelIntoView(TPictureView& view, int16_t label, int boxWidth, int boxHeight)
{
    const int16_t count = LabelMarkerCount(label);
    std::optional<win::RECT> span;
    for (int16_t k = 1; k <= count; ++k) {
        const std::optional<win::POINT> p = MarkerPoint(LabelMarker(label, k));
        if (!p)
            continue;
        // ScrollAxis adds its own margin to this one: a marker at 450 in a box of 400 spans 430 to
        // 470, scrolls by 90 and ends 40 pixels from the edge.
        const win::RECT around{p->x - kViewMargin, p->y - kViewMargin, p->x + kViewMargin, p->y + kViewMargin};
        if (!span)
            span = around;
        else
            span = win::RECT{std::min(span->left, around.left), std::min(span->top, around.top),
                             std::max(span->right, around.right), std::max(span->bottom, around.bottom)};
    }
    if (!span)
        return false;
    if (span->left >= 0 && span->right <= boxWidth && span->top >= 0 && span->bottom <= boxHeight)
        return false;
    const TPictureView before = view;
    ScrollToRect(view, *span, boxWidth, boxHeight);

    // With the new scroll position: does any marker show? If not, the topmost.
    std::optional<win::POINT> topmost;
    bool anyInside = false;
    for (int16_t k = 1; k <= count; ++k) {
        // The points are asked for again because box coordinates shift with the scroll.
        const std::optional<win::POINT> p = MarkerPoint(LabelMarker(label, k));
        if (!p)
            continue;
        if (!topmost || p->y < topmost->y)
            topmost = p;
        if (p->x >= view.OffsetX && p->x < view.OffsetX + boxWidth && p->y >= view.OffsetY &&
            p->y < view.OffsetY + boxHeight)
            anyInside = true;
    }
    if (!anyInside && topmost)
        ScrollToRect(view, {topmost->x, topmost->y, topmost->x, topmost->y}, boxWidth, boxHeight);
    // Compared by value, since the scroll limits can leave the position as it was.
    return view.ScrollX != before.ScrollX || view.ScrollY != before.ScrollY;
}

} // namespace zafirel
