#pragma once
// Rules of the main window's layout that depend only on numbers.

#include <cstdint>

namespace zafirel {

// The window heights from which the illustration page's legend area grows.
inline constexpr int kMediumLegendWindowHeight = 497;
inline constexpr int kLargeLegendWindowHeight = 514;

// The height of the illustration page's legend area. With the table shown
// it fits the table text (lines x pitch + 2, never wrapping) up to half
// the notebook; otherwise it follows the window's outer height.
int LegendAreaHeight(bool tableShown, uint32_t lineCount, uint32_t pitch, int notebookHeight, int windowHeight);

// A grid height of whole rows for the room, plus 2 for its frame.
int WholeRowsHeight(int room, int rowHeight);

} // namespace zafirel
