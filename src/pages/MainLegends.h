#pragma once
// The legend views of the main window's four legend panes, made with the
// main window and freed with it.

#include "legend/LegendTypes.h"

namespace vcl {
class TPaintBox;
class TScrollBar;
class TShape;
} // namespace vcl

namespace zafirel {

inline legend::PLegend ContentsLegend = nullptr;
inline legend::PLegend FigureLegend = nullptr;
inline legend::PLegend IndexLegend = nullptr;
inline legend::PLegend TablesLegend = nullptr;
// Made and freed by printing.
inline legend::PLegend PrintLegend = nullptr;

// The controls of one legend pane; the bars and the frame may be missing.
struct TLegendPane {
    vcl::TPaintBox* PaintBox = nullptr;
    vcl::TScrollBar* VertBar = nullptr;
    vcl::TScrollBar* HorzBar = nullptr;
    vcl::TShape* Frame = nullptr;
};

// The text a pane's view holds.
inline constexpr int16_t kPaneTextCapacity = 12287;

// A screen view on each pane (contents, illustration, index, tables), its
// paint box's canvas font at 96 pixels per inch.
void CreateMainLegends(const TLegendPane& contents, const TLegendPane& figure, const TLegendPane& index,
                       const TLegendPane& tables, win::HWND owner);
// Frees the four views, contents first.
void FreeMainLegends();

} // namespace zafirel
