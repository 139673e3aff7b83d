/*
 * Adds a glyph to a button and lets its kind set caption, modal result and default or cancel role
 * together.
 */
#include "platform/vcl/BitBtn.h"

namespace vcl {

TBitBtn::TBitBtn(TComponent* owner)
    : TButton(owner)
{
    glyph_.OnChange = [this] { Invalidate(); };
    kindGlyph_.SetNumGlyphs(2);
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    PaintKindGlyph(kind, *kindGlyph_.Glyph());
    // Going back to bkCustom keeps the role, result and caption the earlier kind set.
    if (kind != bkCustom) {
        SetDefault(kind == bkOK);
        SetCancel(kind == bkCancel);
        SetModalResult(kind == bkOK ? mrOk : mrCancel);
        if (!ComponentState().Contains(csLoading) || Caption().empty())
            SetCaption(kind == bkOK ? "OK" : "Cancel");
    }
    Invalidate();
}

void TBitBtn::PaintContent(const win::RECT& r, bool pressed)
{
    TButtonState state = !Enabled() ? bsDisabled : pressed ? bsDown : bsUp;
    if (!glyph_.Glyph()->Empty()) {
        glyph_.Draw(*Canvas(), r, {0, 0}, Caption(), *Font(), state);
        return;
    }
    // The standard glyph takes its placement from glyph_ at each paint, so changes made there
    // apply to both.
    kindGlyph_.SetMargin(glyph_.Margin());
    kindGlyph_.SetSpacing(glyph_.Spacing());
    kindGlyph_.SetLayout(glyph_.Layout());
    kindGlyph_.Draw(*Canvas(), r, {0, 0}, Caption(), *Font(), state);
}

} // namespace vcl
