#pragma once
// Painting laid-out text on a device context: the shared last step of
// TextOut, ExtTextOut and DrawText.

#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/TextRun.h"

namespace gdi {

// The font selected into the DC (the system font when none is).
const FontObject& SelectedFont(const DeviceContext& dc);

// The cell in the background colour when opaqueCell, then the glyphs and
// bars in the text colour; all within clip (device coordinates) when given.
// Glyph pixels are set or left alone: nothing is blended.
void PaintRun(DeviceContext& dc, const TextRunLayout& run, bool opaqueCell, const win::RECT* clip);

} // namespace gdi
