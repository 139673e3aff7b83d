#pragma once
// The marks drawn with lines instead of characters: rules, column edges,
// cell boxes, brace pieces, the note icon and the small signs.

#include "legend/RowContext.h"

namespace legend {

// The mark whose letter is at index (its backslash at backslash), drawn on
// the row; index moves to the mark's last byte. Letters that are no mark
// draw nothing.
void DrawMark(TRowContext& row, int& index, int backslash);

// The height within a row of a rule with letter X ("Z", "M", "O", other).
int RuleOffset(const TLegend& view, uint8_t letter);

// The signs at the pen ("\." "\'" "\:" "\/" "\z", accents and arrows over
// the character before, "\+", "\=", "\m", "\w"); false for other letters.
bool DrawSign(TRowContext& row, uint8_t letter, int backslash);

} // namespace legend
