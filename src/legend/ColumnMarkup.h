#pragma once
// The parameters of the column escapes: the column widths of "\D" and the
// absolute positions and hanging indents of "\" TAB.

#include "legend/LegendTypes.h"

#include <optional>
#include <string_view>

namespace legend {

// A decimal integer with an optional sign and nothing else; nothing for
// other text, an empty text or a value beyond 32 bits.
std::optional<int32_t> ParseDecimal(std::string_view text);

// "\D" list ";" with index at the "D": sets Tabs and FrozenColumns and
// returns the index of the ";" (or the end of the text).
int ApplyColumnList(TLegend& view, int index);

enum class PositionKind { Absolute, HangingOnly, Relative, Ignored };

struct TPositionEscape {
    PositionKind Kind = PositionKind::Ignored;
    int Columns = 0;                       // N, in character widths
    int End = 0;                           // index of the ";" (or the end of the text)
};

// "\" TAB N ";" with index at the TAB.
TPositionEscape ReadPositionEscape(const TLegend& view, int index);

// Where an absolute position of N character widths lies.
int PositionX(const TLegend& view, int columns);

} // namespace legend
