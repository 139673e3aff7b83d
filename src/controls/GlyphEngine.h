#pragma once
// TQVGlyphEngine: renders the face of one caption-bar item - a glyph cut
// from a strip, a caption, both placed by a layout with margin and spacing,
// optionally inside a bevelled button face - with a pressed look and an
// embossed disabled look, drawn transparently over what lies beneath. It
// keeps one finished drawing per state, made the first time it is needed
// and rendered again in place by RefreshDrawings; painting only copies.
//
// Writing a property does not re-render: the owning item calls
// RefreshDrawings after its changes.

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/SpeedButtonGlyph.h"

#include "platform/kernel/WinTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vcl {
class TCanvas;
}

namespace zafirel {

enum TQVGlyphState { gsUp, gsDisabled, gsDown };

class TQVGlyphEngine : public vcl::TComponent {
public:
    explicit TQVGlyphEngine(vcl::TComponent* owner);
    ~TQVGlyphEngine() override;

    int16_t BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int16_t width) { bevelWidth_ = width; }
    bool Button() const { return button_; }
    void SetButton(bool button) { button_ = button; }
    vcl::TButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(vcl::TButtonStyle style) { buttonStyle_ = style; }
    const std::string& Caption() const { return caption_; }
    // At most 255 characters are kept.
    void SetCaption(const std::string& caption);
    vcl::TFont* Font() { return &font_; }
    void SetFont(const vcl::TFont& font) { font_.Assign(font); }
    vcl::TButtonLayout Layout() const { return layout_; }
    void SetLayout(vcl::TButtonLayout layout) { layout_ = layout; }
    int16_t Margin() const { return margin_; }
    void SetMargin(int16_t margin) { margin_ = margin; }
    int16_t NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int16_t n) { numGlyphs_ = n; }
    vcl::TBitmap* Picture() { return &picture_; }
    void SetPicture(const vcl::TBitmap& picture) { picture_.Assign(picture); }
    int16_t Spacing() const { return spacing_; }
    void SetSpacing(int16_t spacing) { spacing_ = spacing; }
    TQVGlyphState State() const { return state_; }
    void SetState(TQVGlyphState state) { state_ = state; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    vcl::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(vcl::TColor color) { transparentColor_ = color; }

    vcl::TNotifyEvent OnRefreshDrawings;

    // The face for a state in r of the canvas.
    void Paint(vcl::TCanvas& canvas, TQVGlyphState state, const win::RECT& r);
    // The current state's drawing plus the bevel on each side (made first
    // when there is none yet).
    win::POINT GetButtonSize();
    win::POINT GetDrawingSize();
    win::RECT GetDrawingRect();
    // Renders the drawings that exist again.
    void RefreshDrawings();
    // NumGlyphs from the shape of the picture: 1 to 4 square cells.
    void DetectNumGlyphs();
    bool HasDrawing(TQVGlyphState state) const { return drawings_[state] != nullptr; }
    bool HasGlyphCell(TQVGlyphState state) const { return static_cast<int>(state) + 1 <= numGlyphs_; }

private:
    vcl::TBitmap& Drawing(TQVGlyphState state);
    void CreateDrawing(TQVGlyphState state);
    void RenderDrawing(TQVGlyphState state, vcl::TBitmap& drawing);
    void DrawState(vcl::TCanvas& canvas, TQVGlyphState state, const win::RECT& dest);
    void UpdateCellSize();
    bool OwnerLoading() const;

    int16_t bevelWidth_ = 2;
    bool button_ = true;
    vcl::TButtonStyle buttonStyle_ = vcl::bsAutoDetect;
    std::string caption_;
    std::array<std::unique_ptr<vcl::TBitmap>, 3> drawings_;
    vcl::TFont font_;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
    vcl::TButtonLayout layout_ = vcl::blGlyphLeft;
    int16_t margin_ = 2;
    int16_t numGlyphs_ = 0;
    vcl::TBitmap picture_;
    int16_t spacing_ = 2;
    TQVGlyphState state_ = gsUp;
    bool transparent_ = true;
    vcl::TColor transparentColor_ = vcl::clWhite;
};

// Draws the bitmap at (x, y) with its pixels of `color` leaving the canvas
// as it was.
void DrawTransparentBitmap(vcl::TCanvas& canvas, vcl::TBitmap& bitmap, int x, int y, vcl::TColor color);
// The disabled look: the black pixels in the button-shadow colour with a
// white highlight one pixel right and down; everything else the face colour.
void EmbossBitmap(vcl::TBitmap& bitmap, vcl::TColor faceColor);
// Where inner goes centred in outer (only its top-left corner is meant).
win::RECT CenterRect(const win::RECT& outer, const win::RECT& inner);
// A plain message box with an OK button, for the controls' error texts.
void ShowControlMessage(const std::string& text);

} // namespace zafirel
