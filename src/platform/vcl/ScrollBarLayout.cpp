/*
 * Divides a scroll bar into arrows, track and thumb, and converts between positions and pixels.
 * The constructor does the dividing once; the other methods only read the result, so a new size,
 * range or thumb position needs a new object. Lengths are worked out along the bar, and Span,
 * Along and ThumbStart turn them into x or y for the kind. TScrollBarRange supplies the limits,
 * and PositionForThumbAt reverses the constructor's thumb placement for dragging.
 */
#include "platform/vcl/ScrollBarLayout.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

namespace {

// A proportional thumb never gets shorter than this.
constexpr int kMinThumbLength = 8;

bool Inside(const win::RECT& r, win::POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool IsEmpty(const win::RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

} // namespace

// The last page ends at Max: 0 to 99 with a Page of 10 stops at 90. A page larger than the range,
// or a Max below Min, gives Min, so the result is never below Min and Clamp can rely on that.
int TScrollBarRange::MaxPosition() const
{
    int64_t top = int64_t{Max} - std::max(Page - 1, 0);
    return static_cast<int>(std::max<int64_t>(Min, top));
}

int TScrollBarRange::Clamp(int value) const
{
    return std::clamp(value, Min, MaxPosition());
}

TScrollBarLayout::TScrollBarLayout(const win::RECT& bounds, TScrollBarKind kind, const TScrollBarRange& range)
    : TScrollBarLayout(bounds, kind, range, range.Position)
{
}

TScrollBarLayout::TScrollBarLayout(const win::RECT& bounds, TScrollBarKind kind, const TScrollBarRange& range,
                                   int thumbPosition)
    : bounds_(bounds), kind_(kind), range_(range)
{
    bool vertical = kind == sbVertical;
    int length = std::max(0, static_cast<int>(vertical ? bounds.Height() : bounds.Width()));
    int thickness = std::max(0, static_cast<int>(vertical ? bounds.Width() : bounds.Height()));
    int start = vertical ? bounds.top : bounds.left;
    // Square arrows, shortened when the bar is too short for two of them.
    int arrow = std::min(thickness, length / 2);
    lineUp_ = Span(start, start + arrow);
    lineDown_ = Span(start + length - arrow, start + length);
    trackStart_ = start + arrow;
    trackLength_ = length - 2 * arrow;
    track_ = Span(trackStart_, trackStart_ + trackLength_);

    // Arrows and track are already set, so a bar that can't scroll still has them; only the thumb
    // stays empty.
    if (!range_.Scrollable())
        return;
    int64_t span = int64_t{range_.Max} - range_.Min + 1;
    thumbLength_ = range_.Page > 0 ? static_cast<int>(std::clamp<int64_t>(int64_t{trackLength_} * range_.Page / span,
                                                                        kMinThumbLength, trackLength_))
                                   : thickness;
    // No thumb when it doesn't fit. With Page 0, a bar 17 thick and 40 long has two arrows of 17
    // and a track of 6, too short for a thumb of 17.
    if (thumbLength_ <= 0 || thumbLength_ > trackLength_) {
        thumbLength_ = 0;
        return;
    }
    int64_t steps = int64_t{range_.MaxPosition()} - range_.Min;
    int room = trackLength_ - thumbLength_;
    // Doubling, adding 1 and halving rounds to the nearest pixel. With 150 pixels of room and 90
    // steps, step 1 gives 300 / 90 = 3, then (3 + 1) / 2 = 2. steps is at least 1 here because the
    // range is scrollable.
    int offset = static_cast<int>(((int64_t{range_.Clamp(thumbPosition)} - range_.Min) * room * 2 / steps + 1) / 2);
    int thumbStart = trackStart_ + std::clamp(offset, 0, room);
    thumb_ = Span(thumbStart, thumbStart + thumbLength_);
}

win::RECT TScrollBarLayout::Span(int from, int to) const
{
    if (kind_ == sbVertical)
        return {bounds_.left, from, bounds_.right, to};
    return {from, bounds_.top, to, bounds_.bottom};
}

bool TScrollBarLayout::HasThumb() const
{
    return !IsEmpty(thumb_);
}

win::RECT TScrollBarLayout::PageUp() const
{
    if (!HasThumb())
        return track_;
    return Span(trackStart_, ThumbStart());
}

win::RECT TScrollBarLayout::PageDown() const
{
    // A rectangle of no length at the track's end, since PageUp already covers the whole track.
    if (!HasThumb())
        return Span(trackStart_ + trackLength_, trackStart_ + trackLength_);
    return Span(ThumbStart() + thumbLength_, trackStart_ + trackLength_);
}

int TScrollBarLayout::Along(win::POINT p) const
{
    return kind_ == sbVertical ? p.y : p.x;
}

int TScrollBarLayout::ThumbStart() const
{
    return kind_ == sbVertical ? thumb_.top : thumb_.left;
}

TScrollBarPart TScrollBarLayout::HitTest(win::POINT p) const
{
    if (!Inside(bounds_, p))
        return TScrollBarPart::None;
    if (Inside(lineUp_, p))
        return TScrollBarPart::LineUp;
    if (Inside(lineDown_, p))
        return TScrollBarPart::LineDown;
    if (HasThumb()) {
        if (Inside(thumb_, p))
            return TScrollBarPart::Thumb;
        // Arrows and thumb are ruled out by now, so the side of the thumb alone decides.
        return Along(p) < ThumbStart() ? TScrollBarPart::PageUp : TScrollBarPart::PageDown;
    }
    // Without a thumb the track pages by which half was hit.
    return Along(p) < trackStart_ + trackLength_ / 2 ? TScrollBarPart::PageUp : TScrollBarPart::PageDown;
}

win::RECT TScrollBarLayout::PartRect(TScrollBarPart part) const
{
    switch (part) {
    case TScrollBarPart::LineUp: return lineUp_;
    case TScrollBarPart::LineDown: return lineDown_;
    case TScrollBarPart::Thumb: return thumb_;
    case TScrollBarPart::PageUp: return PageUp();
    case TScrollBarPart::PageDown: return PageDown();
    case TScrollBarPart::None: break;
    }
    return {};
}

// Rounds the same way back: with 150 pixels of room and 90 steps, offset 2 gives (360 / 150 + 1) /
// 2 = 1. A start beyond either end of the track is held to it, and without a thumb or room to move
// the present position is returned, clamped.
int TScrollBarLayout::PositionForThumbAt(int start) const
{
    int room = trackLength_ - thumbLength_;
    if (!HasThumb() || room <= 0)
        return range_.Clamp(range_.Position);
    int offset = std::clamp(start - trackStart_, 0, room);
    int64_t steps = int64_t{range_.MaxPosition()} - range_.Min;
    int64_t value = range_.Min + (int64_t{offset} * steps * 2 / room + 1) / 2;
    return range_.Clamp(static_cast<int>(std::min<int64_t>(value, range_.MaxPosition())));
}

} // namespace vcl
