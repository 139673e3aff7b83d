#pragma once
// TCheckBoxBase: a check box or radio button: a 13-pixel mark, vertically
// centred, with the caption four pixels beside it (right of the mark with
// taRightJustify, the default). The caption may mark an accelerator with
// "&"; the focused control frames it with the dotted focus rectangle.

#include "platform/vcl/ButtonControl.h"

#include <functional>

namespace vcl {

class TCheckBoxBase : public TButtonControl {
public:
    explicit TCheckBoxBase(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // Where mark and caption are drawn (client coordinates).
    win::RECT MarkRect();
    win::RECT CaptionRect();

    // Its accelerator focuses it and clicks it.
    bool DialogChar(char key) override;

protected:
    // Draws the mark in r for the current state.
    virtual void PaintMark(TCanvas& canvas, const win::RECT& r, bool pressed) = 0;
    void Paint() override;

private:
    TAlignment alignment_ = taRightJustify;
};

// Pixel art of marks: one row a string, each character a colour by key
// ('.' and blanks leave the pixel alone).
struct TMarkArt {
    const char* const* rows;
    int count;
};
void DrawMarkArt(TCanvas& canvas, int x, int y, const TMarkArt& art,
                 const std::function<TColor(char key, int x, int y)>& colorOf);

} // namespace vcl
