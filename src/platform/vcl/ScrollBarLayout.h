#pragma once
// Where the parts of a scroll bar lie: the two arrow buttons, the track
// between them, the thumb on it and the two page areas either side of the
// thumb, for a bar of any size, direction and range. Both the scroll-bar
// control and the bars built into a control's frame use it.

#include "platform/vcl/ScrollBarTypes.h"

#include "platform/kernel/WinTypes.h"

namespace vcl {

// What a bar shows. A range with Max below Min is taken as empty (Min..Min).
struct TScrollBarRange {
    int Min = 0;
    int Max = 0;
    int Position = 0;
    // Positions a page shows; 0 gives a thumb of fixed size.
    int Page = 0;
    bool Enabled = true;

    // The highest position the thumb reaches.
    int MaxPosition() const;
    // Whether the bar can move at all: enabled, with more than one position.
    bool Scrollable() const { return Enabled && MaxPosition() > Min; }
    // value held to Min .. MaxPosition.
    int Clamp(int value) const;
    friend bool operator==(const TScrollBarRange&, const TScrollBarRange&) = default;
};

enum class TScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

class TScrollBarLayout {
public:
    TScrollBarLayout() = default;
    // thumbPosition: where the thumb is drawn (the range's position unless
    // the thumb is being dragged).
    TScrollBarLayout(const win::RECT& bounds, TScrollBarKind kind, const TScrollBarRange& range);
    TScrollBarLayout(const win::RECT& bounds, TScrollBarKind kind, const TScrollBarRange& range, int thumbPosition);

    TScrollBarKind Kind() const { return kind_; }
    const TScrollBarRange& Range() const { return range_; }
    bool Scrollable() const { return range_.Scrollable(); }

    const win::RECT& Bounds() const { return bounds_; }
    const win::RECT& LineUp() const { return lineUp_; }
    const win::RECT& LineDown() const { return lineDown_; }
    const win::RECT& Track() const { return track_; }
    // Empty when the bar cannot scroll or the track is too short for it.
    const win::RECT& Thumb() const { return thumb_; }
    bool HasThumb() const;
    // The track before and after the thumb (the whole track when there is
    // no thumb: PageUp, and PageDown empty).
    win::RECT PageUp() const;
    win::RECT PageDown() const;

    TScrollBarPart HitTest(win::POINT p) const;
    win::RECT PartRect(TScrollBarPart part) const;
    // The coordinate of p along the bar (y of a vertical bar, x of a horizontal one).
    int Along(win::POINT p) const;
    // The leading edge of the thumb along the bar.
    int ThumbStart() const;
    // The position that puts the thumb's leading edge at that coordinate.
    int PositionForThumbAt(int start) const;

private:
    win::RECT Span(int from, int to) const;

    win::RECT bounds_{};
    TScrollBarKind kind_ = sbVertical;
    TScrollBarRange range_;
    win::RECT lineUp_{};
    win::RECT lineDown_{};
    win::RECT track_{};
    win::RECT thumb_{};
    int trackStart_ = 0;
    int trackLength_ = 0;
    int thumbLength_ = 0;
};

} // namespace vcl
