#pragma once
// The stock pens, brushes and palette, made on first use and never deleted,
// and the 1x1 monochrome bitmap a new memory DC starts with.

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BrushObject.h"
#include "platform/gdi/PaletteObject.h"
#include "platform/gdi/PenObject.h"

#include <memory>

namespace gdi {

// The handle of a stock pen, brush or palette (fonts come from GetStockFont);
// null for another id.
win::HGDIOBJ StockHandle(int id);
std::shared_ptr<PenObject> StockPen(int id);
std::shared_ptr<BrushObject> StockBrush(int id);
std::shared_ptr<PaletteObject> DefaultPalette();
std::shared_ptr<BitmapObject> DefaultBitmap();

} // namespace gdi
