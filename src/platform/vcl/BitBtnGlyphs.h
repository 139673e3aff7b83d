#pragma once
// The standard glyphs of the bitmap button kinds, drawn for this library:
// a green check mark (OK) and a red cross (Cancel), each two 16 x 16 cells,
// up and disabled, on a fuchsia background at the bottom-left pixel.

namespace vcl {

class TBitmap;

enum TBitBtnKind { bkCustom, bkOK, bkCancel };

// The kind's glyph into the bitmap; bkCustom empties it.
void PaintKindGlyph(TBitBtnKind kind, TBitmap& bitmap);

} // namespace vcl
