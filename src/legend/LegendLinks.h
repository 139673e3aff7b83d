#pragma once
// The link under a point of a screen view's pane.

#include "legend/LegendTypes.h"

namespace legend {

// No link under the point, or a target that cannot be read.
constexpr int32_t NoLink = -2147483647;

// x, y in the pane's client coordinates. A target of digits gives its
// number, digits and a letter number * 100 + the letter's place in the
// alphabet ("123b": 12302), "-" N gives -N.
int32_t LegendLinkAt(PLegend& view, int16_t x, int16_t y);

// The value of a link's target text (at most its first 10 bytes count).
int32_t LegendParseLink(const TLegend& view, const TLegendLink& link);

} // namespace legend
