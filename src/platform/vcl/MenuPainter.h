#pragma once
// Draws an open menu in the Windows-95 look: a raised frame in the menu
// colour, etched separators, check marks and radio bullets, sub-menu
// arrows, the selected entry in the highlight colours and disabled entries
// embossed in grey.

#include "platform/vcl/MenuGeometry.h"

namespace vcl {

// selected: the index into g.items of the highlighted entry, -1 for none.
void PaintMenu(win::HDC dc, const TMenuGeometry& g, int selected);

} // namespace vcl
