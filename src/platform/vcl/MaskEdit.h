#pragma once
// TMaskEdit: an edit whose text follows an edit mask (MaskEditMask.h). The
// box always shows every place of the mask; typing overwrites the place at
// the caret when the place takes the character, and steps over literals;
// Backspace, Delete and cutting blank places out instead of closing them
// up. Text is what the places hold, literals left out when the mask says
// so. Without a mask it is a plain edit.

#include "platform/vcl/Edit.h"
#include "platform/vcl/MaskEditMask.h"

namespace vcl {

class TCustomMaskEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

    const std::string& EditMask() const { return maskText_; }
    // The text is put through the new mask; MaxLength becomes its length.
    void SetEditMask(const std::string& mask);
    // What the box shows: every place, blanks included.
    std::string EditText() const { return Buffer().Text(); }
    bool IsMasked() const { return !mask_.Empty(); }

protected:
    std::string GetText() override;
    void StoreText(const std::string& text) override;
    void TypeChar(char c) override;
    void InsertText(const std::string& text) override;
    bool DeleteChars(bool backward) override;
    bool EraseSelection() override;

private:
    // Puts c into the first input place from the caret on; false when none takes it.
    bool PutChar(char c);
    // Blanks the places from start to end (literals stay).
    void BlankPlaces(int start, int end);

    std::string maskText_;
    TEditMask mask_;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};

} // namespace vcl
