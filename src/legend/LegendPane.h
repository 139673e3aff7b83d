#pragma once
// What a screen view needs of its pane: the paint box, the two scroll bars
// and the frames. Views without controls (print views) get neutral answers.

#include "legend/LegendTypes.h"

namespace legend {

vcl::TColor PaneColor(const TLegend& view);
vcl::TColor PaneFontColor(const TLegend& view);
int PaneLeft(const TLegend& view);
int PaneWidth(const TLegend& view);
int PaneHeight(const TLegend& view);
void SetPaneHeight(TLegend& view, int height);
// Outer frame, frame and paint box get r in turn; r shrinks by a pixel on
// every side for each frame.
void PlacePane(TLegend& view, win::RECT& r);
// The pane's client area on the screen.
win::RECT PaneScreenRect(const TLegend& view);

struct TBarSettings {
    int Position = 0;
    int Max = 0;
    int LargeChange = 1;
};

int VertPosition(const TLegend& view);
int HorzPosition(const TLegend& view);
int HorzTag(const TLegend& view);
void PlaceBar(vcl::TScrollBar* bar, const win::RECT& bounds);
void ShowHorzBar(TLegend& view, bool visible);
// Minimum 0; setting the position lets the bar report the change.
void SetBarRange(vcl::TScrollBar* bar, const TBarSettings& settings);
void EnableBar(vcl::TScrollBar* bar, bool enabled);
void RepaintBar(vcl::TScrollBar* bar);
bool BarVisible(const vcl::TScrollBar* bar);

} // namespace legend
