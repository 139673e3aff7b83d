#pragma once
// Where the entries of one open menu lie: the visible items of a parent item
// stacked top to bottom inside a raised frame, a column for check marks, the
// captions, the shortcut column (aligned over all entries) and room for the
// sub-menu arrow. Client coordinates of the menu's window.

#include "platform/kernel/WinTypes.h"

#include <vector>

namespace vcl {

class TMenuItem;

namespace menu_metrics {
constexpr int kFrame = 3;          // the raised edge and a pixel of menu colour
constexpr int kCheckColumn = 17;   // left of the captions
constexpr int kColumnGap = 12;     // between the captions and the shortcuts
constexpr int kArrowColumn = 14;   // right of everything
constexpr int kSeparatorHeight = 9;
constexpr int kMinItemHeight = 17;
constexpr int kMinWidth = 60;
} // namespace menu_metrics

// "MS Sans Serif" 8 point, bold for an item that is its menu's Default.
win::HFONT MenuFont(bool bold);

struct TMenuGeometry {
    std::vector<TMenuItem*> items; // the visible sub-items, in order
    std::vector<win::RECT> rects;  // one per item, the whole width inside the frame
    int labelX = 0;
    int shortcutX = 0;
    int width = 0;
    int height = 0;
};

TMenuGeometry LayoutMenu(const TMenuItem& parent);

} // namespace vcl
