/*
 * Turns a press, pointer moves, timer ticks and a release into scroll codes. Press stores the part
 * hit in part_, and a value other than None means that a press is under way. Arrows and track
 * halves scroll through Step, once at the press and then on ticks while the pointer is on the
 * part; the thumb scrolls from Move. A callback may end the press or destroy the tracker, so a
 * weak copy of alive_ is checked before members are used again.
 */
#include "platform/vcl/ScrollBarTracker.h"

namespace vcl {

namespace {

TScrollCode CodeFor(TScrollBarPart part)
{
    switch (part) {
    case TScrollBarPart::LineUp: return scLineUp;
    case TScrollBarPart::LineDown: return scLineDown;
    case TScrollBarPart::PageUp: return scPageUp;
    case TScrollBarPart::PageDown: return scPageDown;
    default: return scEndScroll;
    }
}

} // namespace

bool TScrollBarTracker::Press(win::POINT p, win::HWND timerWindow)
{
    if (Tracking() || !CurrentLayout)
        return false;
    TScrollBarLayout layout = CurrentLayout();
    if (!layout.Scrollable())
        return false;
    TScrollBarPart part = layout.HitTest(p);
    if (part == TScrollBarPart::None)
        return false;
    part_ = part;
    pointer_ = p;
    wasOnPart_ = true;
    if (part == TScrollBarPart::Thumb) {
        // The distance from the thumb's start to the pointer is kept so that the thumb does not
        // jump. A thumb at 40 pressed at 46 gives 6; with the pointer at 56 its start is asked for
        // at 50.
        grabOffset_ = layout.Along(p) - layout.ThumbStart();
        dragPosition_ = layout.Range().Clamp(layout.Range().Position);
        LookChanged();
        return true;
    }
    std::weak_ptr<int> alive = alive_;
    LookChanged();
    if (alive.expired() || !Tracking())
        return true;
    Step();
    // The handler run by Step may already have ended the press; a timer started then would have
    // nothing to repeat.
    if (!alive.expired() && Tracking())
        timer_.Start(timerWindow);
    return true;
}

void TScrollBarTracker::Step()
{
    std::weak_ptr<int> alive = alive_;
    if (OnScroll)
        OnScroll(CodeFor(part_), 0);
    if (alive.expired() || !Tracking())
        return;
    // The thumb may have come under the pointer.
    bool on = PointerOnPart();
    if (on != wasOnPart_) {
        wasOnPart_ = on;
        LookChanged();
    }
}

bool TScrollBarTracker::PointerOnPart() const
{
    return CurrentLayout && CurrentLayout().HitTest(pointer_) == part_;
}

void TScrollBarTracker::Move(win::POINT p)
{
    if (!Tracking())
        return;
    pointer_ = p;
    if (part_ != TScrollBarPart::Thumb) {
        bool on = PointerOnPart();
        if (on != wasOnPart_) {
            wasOnPart_ = on;
            LookChanged();
        }
        return;
    }
    TScrollBarLayout layout = CurrentLayout();
    int position = layout.PositionForThumbAt(layout.Along(p) - grabOffset_);
    // Several pixels can map to one position, and only a change is reported.
    if (position == dragPosition_)
        return;
    dragPosition_ = position;
    std::weak_ptr<int> alive = alive_;
    LookChanged();
    if (!alive.expired() && Tracking() && OnScroll)
        OnScroll(scTrack, position);
}

bool TScrollBarTracker::Timer(win::UINT_PTR id)
{
    if (!timer_.Tick(id))
        return false;
    if (!Tracking() || part_ == TScrollBarPart::Thumb) {
        timer_.Stop();
        return true;
    }
    // With the pointer off the part the timer keeps running without scrolling, so coming back
    // resumes the repeat at the next tick.
    if (wasOnPart_)
        Step();
    return true;
}

void TScrollBarTracker::Release()
{
    if (!Tracking())
        return;
    TScrollBarPart part = part_;
    timer_.Stop();
    // The part is cleared before the callbacks, so they already find Tracking() false and may
    // start a new press. A thumb reports its final position before scEndScroll.
    part_ = TScrollBarPart::None;
    std::weak_ptr<int> alive = alive_;
    if (part == TScrollBarPart::Thumb && OnScroll) {
        OnScroll(scPosition, dragPosition_);
        if (alive.expired())
            return;
    }
    if (OnScroll)
        OnScroll(scEndScroll, 0);
    if (!alive.expired())
        LookChanged();
}

void TScrollBarTracker::Cancel()
{
    if (!Tracking())
        return;
    timer_.Stop();
    part_ = TScrollBarPart::None;
    std::weak_ptr<int> alive = alive_;
    if (OnScroll)
        OnScroll(scEndScroll, 0);
    if (!alive.expired())
        LookChanged();
}

void TScrollBarTracker::LookChanged()
{
    if (OnLookChanged)
        OnLookChanged();
}

TScrollBarLook TScrollBarTracker::Look() const
{
    TScrollBarLook look;
    // A dragged thumb looks held wherever the pointer is, the other parts only under it.
    if (part_ == TScrollBarPart::Thumb || (Tracking() && wasOnPart_))
        look.Pressed = part_;
    return look;
}

std::optional<int> TScrollBarTracker::DragPosition() const
{
    if (part_ != TScrollBarPart::Thumb)
        return std::nullopt;
    return dragPosition_;
}

TScrollBarLayout TScrollBarTracker::DrawnLayout() const
{
    TScrollBarLayout layout = CurrentLayout ? CurrentLayout() : TScrollBarLayout();
    if (part_ != TScrollBarPart::Thumb)
        return layout;
    return TScrollBarLayout(layout.Bounds(), layout.Kind(), layout.Range(), dragPosition_);
}

} // namespace vcl
