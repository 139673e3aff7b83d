#pragma once
// The glyph and caption of a speed button or bitmap button: the glyph
// bitmap is a strip of NumGlyphs cells for the states up, disabled, down
// and latched (exclusive), keyed on its bottom-left pixel, which is drawn
// transparent. A state without a cell of its own falls back to the down
// cell, then to the up cell; a disabled glyph without a cell is the up
// cell embossed. Glyph and caption are placed side by side (Layout) with
// Margin pixels before the glyph (-1: the pair centred) and Spacing pixels
// between them (-1: the rest shared out evenly).

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ButtonPropertySetter.h"

#include "platform/kernel/WinTypes.h"

#include <functional>
#include <string>

namespace vcl {

class TCanvas;
class TFont;

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

struct TButtonPlacement {
    win::POINT glyph{0, 0};
    win::RECT caption{0, 0, 0, 0};
};

// Where glyph and caption of these sizes go in client.
TButtonPlacement PlaceButtonContent(const win::RECT& client, win::SIZE glyph, win::SIZE caption, TButtonLayout layout,
                                    int margin, int spacing);

class TButtonGlyph {
public:
    TButtonGlyph();

    TBitmap* Glyph() { return &glyph_; }
    void SetGlyph(const TBitmap& glyph) { glyph_.Assign(glyph); }
    // 1 to 4; other values are held to that range.
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    // The size of one cell; 0 x 0 without a glyph.
    win::SIZE CellSize() const;
    int Margin() const { return margin_; }
    void SetMargin(int margin) { Change(margin_, margin); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing) { Change(spacing_, spacing); }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout) { Change(layout_, layout); }

    // Draws glyph and caption in client for the state, everything moved by
    // offset (a pressed face).
    void Draw(TCanvas& canvas, const win::RECT& client, win::POINT offset, const std::string& caption, TFont& font,
              TButtonState state);

    // After anything above changed.
    std::function<void()> OnChange;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (SetIfChanged(field, value) && OnChange)
            OnChange();
    }
    void DrawGlyph(TCanvas& canvas, win::POINT at, TButtonState state);

    TBitmap glyph_;
    int numGlyphs_ = 1;
    int margin_ = -1;
    int spacing_ = 4;
    TButtonLayout layout_ = blGlyphLeft;
};

// The glyph properties of a button that shows a TButtonGlyph.
class TButtonGlyphProperties {
public:
    TBitmap* Glyph() { return glyph_.Glyph(); }
    void SetGlyph(const TBitmap& glyph) { glyph_.SetGlyph(glyph); }
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int count) { glyph_.SetNumGlyphs(count); }
    int Margin() const { return glyph_.Margin(); }
    void SetMargin(int margin) { glyph_.SetMargin(margin); }
    int Spacing() const { return glyph_.Spacing(); }
    void SetSpacing(int spacing) { glyph_.SetSpacing(spacing); }
    TButtonLayout Layout() const { return glyph_.Layout(); }
    void SetLayout(TButtonLayout layout) { glyph_.SetLayout(layout); }

protected:
    TButtonGlyph glyph_;
};

} // namespace vcl
