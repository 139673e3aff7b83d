/*
 * Keeps the visited figures in a fixed array whose first count_ slots are in use, oldest first.
 * Add refuses a repeat of the newest figure, so neighbouring entries always differ, and
 * PreselectedColumn relies on that.
 */
#include "windows/History.h"

#include "windows/ViewerCommand.h"

#include <algorithm>

namespace zafirel {

void THistory::Add(int16_t figure, int16_t tabState)
{
    // Naming the newest entry as the one being left makes the other overload store the table state
    // there.
    Add(figure, tabState, count_ > 0 ? entries_[count_ - 1].Figure : -1);
}

void THistory::Add(int16_t figure, int16_t tabState, int32_t leaving)
{
    if (count_ > 0 && entries_[count_ - 1].Figure == figure)
        return;
    if (count_ > 0 && entries_[count_ - 1].Figure == leaving)
        entries_[count_ - 1].TabState = tabState;
    // When full, everything moves down one slot and count_ stays at 100, so the last slot is
    // overwritten below.
    if (count_ == kCapacity)
        std::shift_left(entries_.begin(), entries_.end(), 1);
    else
        ++count_;
    entries_[count_ - 1] = THistoryEntry{figure, 0};
}

THistoryEntry THistory::Entry(int index) const
{
    if (index < 0 || index >= count_)
        return {};
    return entries_[index];
}

int THistory::PreselectedColumn(int32_t currentFigure) const
{
    if (count_ == 0)
        return -1;
    if (entries_[count_ - 1].Figure == currentFigure)
        return count_ - 2;
    return count_ - 1;
}

bool THistory::CanChoose(int column, int32_t currentFigure) const
{
    if (column < 0 || column >= count_)
        return false;
    return currentFigure < 0 || entries_[column].Figure != currentFigure;
}

THistoryChoice ChoiceCommand(const THistoryEntry& entry)
{
    win::WPARAM w = vcShowFigure | vcfNoHistory;
    if (entry.TabState == kTabStateOpen)
        w |= vcfShowTable;
    return {static_cast<uint32_t>(w), entry.Figure};
}

} // namespace zafirel
