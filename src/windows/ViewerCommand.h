#pragma once
// The message by which the program's other windows ask the main window to
// show a figure, add one to the collection, pop up the menu or take the focus.

#include "platform/user/Messages.h"

#include <cstdint>
#include <optional>

namespace zafirel {

inline constexpr win::UINT WM_VIEWERCOMMAND = win::WM_USER + 1;

inline constexpr win::WPARAM vcShowFigure = 1;
inline constexpr win::WPARAM vcAddToCollection = 2;
inline constexpr win::WPARAM vcPopupMenu = 3;
inline constexpr win::WPARAM vcFocusMain = 4;

inline constexpr win::WPARAM vcfOpenNote = 0x100;
inline constexpr win::WPARAM vcfNoHistory = 0x200;
inline constexpr win::WPARAM vcfShowTable = 0x400;

struct TViewerCommand {
    win::WPARAM Command = 0;
    int16_t Figure = -1;   // vcShowFigure
    bool AddHistory = true;
    bool ShowTable = false;
    bool OpenNote = false;
    int X = 0, Y = 0;      // vcPopupMenu, screen point
};

// The command a message carries. Commands 2 to 4 count only without flags;
// a figure outside 0 .. figureCount - 1 is refused, as is anything unknown.
std::optional<TViewerCommand> DecodeViewerCommand(win::WPARAM wParam, win::LPARAM lParam, int32_t figureCount);

inline bool FigureInAtlas(int32_t figure, int32_t figureCount) { return figure >= 0 && figure < figureCount; }

// The figure after and before the current one (none: -1), wrapping at the
// ends. With acceptable set, figures it refuses are passed over; -1 when no
// figure is acceptable.
template <class Accept>
int32_t NextFigure(int32_t current, int32_t figureCount, Accept acceptable);
template <class Accept>
int32_t PreviousFigureOf(int32_t current, int32_t figureCount, Accept acceptable);

int32_t NextFigure(int32_t current, int32_t figureCount);
int32_t PreviousFigureOf(int32_t current, int32_t figureCount);

// The first figure `step` reaches from current that acceptable takes.
template <class Step, class Accept>
int32_t SearchFigure(int32_t current, int32_t figureCount, Step step, Accept acceptable)
{
    int32_t f = current;
    for (int32_t i = 0; i < figureCount; ++i) {
        f = step(f, figureCount);
        if (acceptable(f))
            return f;
    }
    return -1;
}

template <class Accept>
int32_t NextFigure(int32_t current, int32_t figureCount, Accept acceptable)
{
    return SearchFigure(current, figureCount, [](int32_t f, int32_t n) { return NextFigure(f, n); }, acceptable);
}

template <class Accept>
int32_t PreviousFigureOf(int32_t current, int32_t figureCount, Accept acceptable)
{
    return SearchFigure(current, figureCount, [](int32_t f, int32_t n) { return PreviousFigureOf(f, n); },
                        acceptable);
}

} // namespace zafirel
