#pragma once
// One rendered character of a font instance.

#include "platform/gdi/GlyphMask.h"

namespace gdi {

struct Glyph {
    int advance = 0; // pixels along the baseline
    int left = 0;    // the mask's top-left corner relative to the pen on the
    int top = 0;     // baseline, in device axes (already turned)
    GlyphMask mask;
};

} // namespace gdi
