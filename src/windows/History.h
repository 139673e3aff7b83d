#pragma once
// The figures visited during the run, newest last, with the table state each
// was left in. Nothing stores it between runs.

#include <array>
#include <cstdint>

namespace zafirel {

// The table text was open when the reader left the figure.
inline constexpr int16_t kTabStateOpen = 2;

struct THistoryEntry {
    int16_t Figure = -1;
    int16_t TabState = 0;
};

class THistory {
public:
    static constexpr int kCapacity = 100;

    // A figure other than the newest one becomes the newest entry; the entry
    // it follows keeps the table state it is left in. When full, the oldest
    // entry is dropped. The newest figure again changes nothing.
    void Add(int16_t figure, int16_t tabState);
    // The same, but the table state goes on the newest entry only when that
    // is the figure being left: after a step without an entry (back, the
    // chooser) the newest entry is another figure.
    void Add(int16_t figure, int16_t tabState, int32_t leaving);

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Entries from 0 (oldest) to Count() - 1; outside that range an empty entry.
    THistoryEntry Entry(int index) const;

    // The column a chooser starts on: the newest figure other than the
    // current one; -1 when there is none.
    int PreselectedColumn(int32_t currentFigure) const;
    // Choosing a column may show it unless it is the current figure.
    bool CanChoose(int column, int32_t currentFigure) const;


private:
    std::array<THistoryEntry, kCapacity> entries_{};
    int count_ = 0;
};

// What choosing a history entry asks of the main window: show its figure
// without a new entry, with the table text when the figure was left so.
struct THistoryChoice {
    uint32_t WParam = 0;
    int16_t Figure = -1;
};
THistoryChoice ChoiceCommand(const THistoryEntry& entry);

} // namespace zafirel
