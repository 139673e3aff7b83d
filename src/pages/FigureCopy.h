#pragma once
// Copying the shown figure: its legend (or table) text with the names of
// its labels as text, and the picture at the shown zoom, put on the
// clipboard together.

#include "legend/LegendTypes.h"

#include <cstdint>
#include <string>

namespace vcl {
class TBitmap;
} // namespace vcl

namespace zafirel {

// The view's plain text, a blank line, then one line per label of the
// figure (the names of the loaded record), without a line end after the
// last; cut to what the shared text buffer holds.
std::string FigureCopyText(legend::PLegend& view, int32_t figure);

// Text and picture on the clipboard in one go; the clipboard is closed
// again whatever fails.
void CopyFigure(legend::PLegend& view, int32_t figure, const vcl::TBitmap& picture);

} // namespace zafirel
