/*
 * Converts between cell indexes and client pixels along one direction by adding up cell sizes,
 * each followed by one line width. Positions run through the fixed cells first and then jump to
 * the first scrolled cell, which callers pass in because no scroll position is kept here. The
 * setters clamp their input so that at least one cell can always scroll.
 */
#include "platform/vcl/GridAxis.h"

#include <algorithm>

namespace vcl {

void TGridAxis::SetCount(int count)
{
    count_ = std::max(1, count);
    // Once filled, sizes_ must hold exactly count_ entries, because Size checks an index against
    // count_ alone.
    if (!sizes_.empty())
        sizes_.resize(static_cast<size_t>(count_), defaultSize_);
    fixed_ = std::min(fixed_, count_ - 1);
}

void TGridAxis::SetFixedCount(int fixed)
{
    fixed_ = std::clamp(fixed, 0, count_ - 1);
}

void TGridAxis::SetDefaultSize(int size)
{
    defaultSize_ = std::max(0, size);
    sizes_.clear();
}

void TGridAxis::SetLineWidth(int width)
{
    lineWidth_ = std::max(0, width);
}

int TGridAxis::Size(int index) const
{
    if (index < 0 || index >= count_)
        return 0;
    return sizes_.empty() ? defaultSize_ : sizes_[static_cast<size_t>(index)];
}

void TGridAxis::SetSize(int index, int size)
{
    if (index < 0 || index >= count_)
        return;
    if (sizes_.empty())
        sizes_.assign(static_cast<size_t>(count_), defaultSize_);
    sizes_[static_cast<size_t>(index)] = std::max(0, size);
}

int TGridAxis::FixedExtent() const
{
    int extent = 0;
    for (int i = 0; i < fixed_; ++i)
        extent += Size(i) + lineWidth_;
    return extent;
}

int TGridAxis::Start(int index, int first) const
{
    if (index < fixed_) {
        int pos = 0;
        for (int i = 0; i < index; ++i)
            pos += Size(i) + lineWidth_;
        return pos;
    }
    int pos = FixedExtent();
    if (index >= first) {
        for (int i = first; i < index; ++i)
            pos += Size(i) + lineWidth_;
    } else {
        for (int i = index; i < first; ++i)
            pos -= Size(i) + lineWidth_;
    }
    return pos;
}

int TGridAxis::CellAt(int pixel, int first, int length) const
{
    if (pixel < 0 || pixel >= length)
        return -1;
    // A cell's line belongs to the cell.
    int pos = 0;
    for (int i = 0; i < fixed_; ++i) {
        pos += Size(i) + lineWidth_;
        if (pixel < pos)
            return i;
    }
    for (int i = std::max(first, fixed_); i < count_ && pos < length; ++i) {
        pos += Size(i) + lineWidth_;
        if (pixel < pos)
            return i;
    }
    return -1;
}

int TGridAxis::LastVisible(int first, int length) const
{
    int last = first - 1;
    int pos = FixedExtent();
    for (int i = first; i < count_ && pos < length; ++i) {
        last = i;
        pos += Size(i) + lineWidth_;
    }
    return last;
}

int TGridAxis::LastFullyVisible(int first, int length) const
{
    int last = first - 1;
    int pos = FixedExtent();
    for (int i = first; i < count_; ++i) {
        // The line after the cell may be cut off, so a cell of 24 starting at 75 counts as whole
        // in 99 pixels.
        int end = pos + Size(i);
        if (end > length)
            break;
        last = i;
        pos = end + lineWidth_;
    }
    return last;
}

int TGridAxis::FirstShowingWhole(int last, int length) const
{
    int room = length - FixedExtent();
    int first = std::clamp(last, fixed_, count_ - 1);
    int extent = Size(first);
    while (first > fixed_) {
        int wider = extent + lineWidth_ + Size(first - 1);
        if (wider > room)
            break;
        extent = wider;
        --first;
    }
    return std::max(first, fixed_);
}

} // namespace vcl
