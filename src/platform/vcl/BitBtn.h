#pragma once
// TBitBtn: a push button with a glyph beside its caption. A Kind other than
// bkCustom makes it the form's OK (Default, mrOk) or Cancel (Cancel,
// mrCancel) button with that caption and the kind's standard glyph, which
// it shows while it has no Glyph of its own. Glyph cells, Layout, Margin
// and Spacing work as on a speed button; the cells used are up, disabled
// and (while pressed) down.

#include "platform/vcl/BitBtnGlyphs.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/SpeedButtonGlyph.h"

namespace vcl {

class TBitBtn : public TButton, public TButtonGlyphProperties {
public:
    explicit TBitBtn(TComponent* owner);

    TBitBtnKind Kind() const { return kind_; }
    // While a layout loads, the caption it gave is kept.
    void SetKind(TBitBtnKind kind);


protected:
    void PaintContent(const win::RECT& r, bool pressed) override;

private:
    TButtonGlyph kindGlyph_;
    TBitBtnKind kind_ = bkCustom;
};

} // namespace vcl
