#pragma once
// The items of a caption bar: non-visual components that the bar lays out
// side by side in its form's caption strip, paints into its off-screen
// image and feeds with the mouse. TQVCaptionBarComponent holds position,
// gaps, visibility, size rules, the visual state and the mouse and click
// handling; TQVCaptionBarGlyphBase draws its face with a glyph engine;
// TQVCaptionBarButtonBase sizes itself by the bar's options; the title
// item TQVCaptionBarGlyph shows the caption and drags the window.
//
// An item's owner must be its form (EInvalidOwner otherwise); the first
// item made in code on a form without a bar makes the bar. Concrete items
// finish their construction with Construct(), so that their own defaults
// are the ones set up.

#include "controls/GlyphEngine.h"

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vcl {
class TCanvas;
class TForm;
class TPopupMenu;
} // namespace vcl

namespace zafirel {

class TQVCaptionBar;

enum TQVCaptionBarComponentButtonType { cctPushButton, cctToggleButton, cctStaticButton };

class TQVCaptionBarComponent : public vcl::TComponent {
public:
    ~TQVCaptionBarComponent() override;

    vcl::TAlignment Align() const { return align_; }
    void SetAlign(vcl::TAlignment align);
    int Index() const;
    void SetIndex(int index);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int16_t Width() const { return width_; }
    void SetWidth(int16_t width);
    int16_t Height() const { return height_; }
    void SetHeight(int16_t height);
    int16_t HorzGap() const { return horzGap_; }
    void SetHorzGap(int16_t gap);
    int16_t VertGap() const { return vertGap_; }
    void SetVertGap(int16_t gap);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Autosize() const { return autosize_; }
    void SetAutosize(bool autosize);
    bool AllowDragging() const { return allowDragging_; }
    void SetAllowDragging(bool allow) { allowDragging_ = allow; }
    TQVCaptionBarComponentButtonType ButtonType() const { return buttonType_; }
    void SetButtonType(TQVCaptionBarComponentButtonType type);
    vcl::TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(vcl::TPopupMenu* menu);
    bool Enabled() const { return state_ != gsDisabled; }
    void SetEnabled(bool enabled);
    bool Down() const { return state_ == gsDown; }
    void SetDown(bool down);

    TQVGlyphState State() const { return state_; }
    vcl::TForm* Form() const { return form_; }
    TQVCaptionBar* Bar() const { return bar_; }
    // x of the left edge in window coordinates, from the bar's layout.
    int Left() const { return left_; }
    void SetLeft(int left) { left_ = left; }
    bool PaintFlag() const { return paintFlag_; }
    void SetPaintFlag(bool flag) { paintFlag_ = flag; }
    void SetCanvas(vcl::TCanvas* canvas) { canvas_ = canvas; }
    // Width and height written without the setters' updates.
    void SetSizeDirectly(int width, int height);
    void SetVertGapDirectly(int16_t gap) { vertGap_ = gap; }
    void SetHorzGapDirectly(int16_t gap) { horzGap_ = gap; }
    void SetVisibleDirectly(bool visible) { visible_ = visible; }
    void SetStateDirectly(TQVGlyphState state)
    {
        state_ = state;
        StateWritten();
    }
    // Expires when the item is freed (a handler may free it).
    std::weak_ptr<void> LifeToken() const { return life_; }

    // Top in window coordinates; the screen rectangle.
    int ItemTop() const;
    win::RECT ScreenRect() const;
    win::RECT ItemRect() const { return {0, 0, width_, height_}; }

    vcl::TMouseEvent OnMouseDown;
    vcl::TMouseMoveEvent OnMouseMove;
    vcl::TMouseEvent OnMouseUp;
    vcl::TNotifyEvent OnClick;
    vcl::TNotifyEvent OnDblClick;

    // Called by the bar.
    virtual void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    virtual void MouseMove(vcl::TShiftState shift, int x, int y);
    virtual void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    virtual void MouseReenter(int x, int y);
    virtual void MouseLeave(int x, int y);
    virtual bool WantsDblClick();
    virtual void Click();
    virtual void DblClick();
    virtual void Paint(const win::RECT& r) {}
    virtual void ItemLoaded() {}
    virtual bool AdjustSize();
    virtual bool IsTransparent() { return true; }
    virtual void SetState(TQVGlyphState state);
    virtual bool NeedsAutosize() { return GetAutosize(); }
    virtual bool GetAutosize() { return autosize_; }
    virtual bool HasPopup();
    virtual void ShowPopup();
    virtual void Invalidate() { RepaintBar(); }
    virtual void RepaintBar();
    virtual void Changed() { RepaintBar(); }
    virtual void GetPreferredSize(int& w, int& h)
    {
        w = 1;
        h = 1;
    }
    void FinishClick(bool inside);
    void UpdateSize();
    bool FindSibling(TQVCaptionBarComponent*& item, bool (*isOfClass)(TQVCaptionBarComponent*)) const;
    bool IsActiveNow() const;

    bool HasParent() const override { return true; }

protected:
    explicit TQVCaptionBarComponent(vcl::TComponent* owner);
    // The rest of the construction, run once by the most derived class.
    void Construct();
    virtual void InitDefaults();
    virtual void InitSize();
    // The state was written without SetState.
    virtual void StateWritten() {}
    vcl::TCanvas* Canvas() const { return canvas_; }
    bool FormLoading() const;
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

private:
    bool autosize_ = true;
    vcl::TAlignment align_ = vcl::taLeftJustify;
    bool allowDragging_ = true;
    TQVCaptionBarComponentButtonType buttonType_ = cctPushButton;
    vcl::TCanvas* canvas_ = nullptr;
    TQVCaptionBar* bar_ = nullptr;
    bool center_ = true;
    int16_t height_ = 0;
    int16_t horzGap_ = 2;
    vcl::TPopupMenu* popupMenu_ = nullptr;
    int16_t vertGap_ = 2;
    bool visible_ = true;
    int16_t width_ = 0;
    TQVGlyphState state_ = gsUp;
    vcl::TForm* form_ = nullptr;
    int left_ = 0;
    bool paintFlag_ = true;
    bool constructed_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TQVCaptionBarGlyphBase : public TQVCaptionBarComponent {
public:
    ~TQVCaptionBarGlyphBase() override;

    TQVGlyphEngine* Engine() const { return engine_; }
    int16_t BevelWidth() const;
    void SetBevelWidth(int16_t width);
    const std::string& Caption() const;
    void SetCaption(const std::string& caption);
    // The engine's font itself: changing it in place takes effect.
    vcl::TFont* GetFont();
    void SetFont(const vcl::TFont& font);
    vcl::TBitmap* Glyph();
    void SetGlyph(const vcl::TBitmap& glyph);
    vcl::TButtonLayout Layout() const;
    void SetLayout(vcl::TButtonLayout layout);
    int16_t Margin() const;
    void SetMargin(int16_t margin);
    int16_t Spacing() const;
    void SetSpacing(int16_t spacing);
    bool Transparent() const;
    void SetTransparent(bool transparent);
    int16_t NumGlyphs() const;
    void SetNumGlyphs(int16_t n);
    vcl::TColor TransparentColor() const;
    void SetTransparentColor(vcl::TColor color);
    void SetEngineButton(bool button);

    void Paint(const win::RECT& r) override;
    void ItemLoaded() override;
    bool IsTransparent() override;
    void SetState(TQVGlyphState state) override;
    void Invalidate() override;
    void Changed() override;
    void GetPreferredSize(int& w, int& h) override;

protected:
    explicit TQVCaptionBarGlyphBase(vcl::TComponent* owner);
    void InitDefaults() override;
    void StateWritten() override;
    void GlyphChanged();

private:
    TQVGlyphEngine* engine_ = nullptr;
    bool destroying_ = false;
};

class TQVCaptionBarButtonBase : public TQVCaptionBarGlyphBase {
public:
    bool GetAutosize() override;
    bool NeedsAutosize() override;
    bool AdjustSize() override;

protected:
    using TQVCaptionBarGlyphBase::TQVCaptionBarGlyphBase;
};

// The title item: a caption that drags the window; as a push or toggle item
// it reacts to clicks instead.
class TQVCaptionBarGlyph : public TQVCaptionBarGlyphBase {
public:
    explicit TQVCaptionBarGlyph(vcl::TComponent* owner);

protected:
    void InitDefaults() override;
};

} // namespace zafirel
