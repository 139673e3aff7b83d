#include "controls/CaptionBarItems.h"

#include "controls/CaptionBar.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/PopupMenu.h"

#include "platform/user/Activation.h"
#include "platform/user/WindowPos.h"

#include <algorithm>

namespace zafirel {

using namespace vcl;

// The item base.

TQVCaptionBarComponent::TQVCaptionBarComponent(TComponent* owner)
    : TComponent(owner)
{
    form_ = dynamic_cast<TForm*>(owner);
    if (!form_)
        throw EInvalidOwner("This component must be owned by a form !!!");
    TQVCaptionBar* bar = nullptr;
    if (CountCaptionBars(form_, bar) == 0 && !ComponentState().Contains(csLoading))
        bar = new TQVCaptionBar(form_);
    bar_ = bar;
    bar_->SetAddingItem(true);
    bar_->BeginUpdate();
    bar_->AddItem(this);
}

void TQVCaptionBarComponent::Construct()
{
    if (constructed_)
        return;
    constructed_ = true;
    InitDefaults();
    InitSize();
    UpdateSize();
    bar_->SetAddingItem(false);
    if (bar_->MayAutosize())
        bar_->AutosizeBar();
    bar_->EndUpdate();
    bar_->UpdateFrame();
}

TQVCaptionBarComponent::~TQVCaptionBarComponent()
{
    if (bar_) {
        if (!constructed_) { // a constructor failed after adding the item
            bar_->SetAddingItem(false);
            bar_->EndUpdate();
        }
        bar_->RemoveItem(this);
    }
}

void TQVCaptionBarComponent::InitDefaults()
{
    autosize_ = true;
    state_ = gsUp;
    canvas_ = nullptr;
    buttonType_ = cctPushButton;
    visible_ = true;
    align_ = taLeftJustify;
    horzGap_ = 2;
    vertGap_ = 2;
    allowDragging_ = true;
    center_ = true;
    paintFlag_ = true;
}

void TQVCaptionBarComponent::InitSize()
{
    height_ = static_cast<int16_t>(std::max(0, bar_->GetHeight() - bar_->VertMargins()));
    width_ = static_cast<int16_t>(height_ + 1);
}

bool TQVCaptionBarComponent::FormLoading() const
{
    // The item's own loading, which ItemLoaded ends once its form is read
    // (a layout ends the form's own loading only after its components').
    return ComponentState().Contains(csLoading);
}

void TQVCaptionBarComponent::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove && popupMenu_ && static_cast<TComponent*>(popupMenu_) == component)
        popupMenu_ = nullptr;
}

void TQVCaptionBarComponent::SetAlign(TAlignment align)
{
    if (align == align_)
        return;
    align_ = align;
    bar_->PaintBar(false);
}

int TQVCaptionBarComponent::Index() const
{
    return bar_->IndexOf(this);
}

void TQVCaptionBarComponent::SetIndex(int index)
{
    int current = Index();
    if (index == current || index < 0 || index >= bar_->ItemCount())
        return;
    bar_->Exchange(current, index);
    bar_->UpdateFrame();
}

void TQVCaptionBarComponent::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    bar_->PaintBar(false);
}

void TQVCaptionBarComponent::SetWidth(int16_t width)
{
    if (width == width_)
        return;
    width_ = width;
    UpdateSize();
    bar_->UpdateFrame();
}

void TQVCaptionBarComponent::SetHeight(int16_t height)
{
    if (height == height_)
        return;
    height_ = height;
    UpdateSize();
    bar_->UpdateFrame();
}

void TQVCaptionBarComponent::SetSizeDirectly(int width, int height)
{
    width_ = static_cast<int16_t>(width);
    height_ = static_cast<int16_t>(height);
}

void TQVCaptionBarComponent::SetHorzGap(int16_t gap)
{
    if (gap == horzGap_)
        return;
    horzGap_ = gap;
    bar_->UpdateFrame();
}

void TQVCaptionBarComponent::SetVertGap(int16_t gap)
{
    if (gap == vertGap_)
        return;
    vertGap_ = gap;
    bar_->UpdateFrame();
}

void TQVCaptionBarComponent::SetCenter(bool center)
{
    if (center == center_)
        return;
    center_ = center;
    bar_->UpdateFrame();
}

void TQVCaptionBarComponent::SetAutosize(bool autosize)
{
    if (autosize == autosize_)
        return;
    autosize_ = autosize;
    Changed();
}

void TQVCaptionBarComponent::SetButtonType(TQVCaptionBarComponentButtonType type)
{
    if (type == buttonType_)
        return;
    buttonType_ = type;
    allowDragging_ = type == cctStaticButton;
    if (state_ != gsUp) {
        SetState(gsUp);
        RepaintBar();
    }
}

void TQVCaptionBarComponent::SetPopupMenu(TPopupMenu* menu)
{
    if (menu == popupMenu_)
        return;
    popupMenu_ = menu;
    if (menu)
        allowDragging_ = false;
}

void TQVCaptionBarComponent::SetEnabled(bool enabled)
{
    SetState(enabled ? gsUp : gsDisabled);
    Changed();
}

void TQVCaptionBarComponent::SetDown(bool down)
{
    TQVGlyphState wanted = down ? gsDown : gsUp;
    if (state_ == wanted)
        return;
    SetState(wanted);
    RepaintBar();
}

void TQVCaptionBarComponent::SetState(TQVGlyphState state)
{
    if (buttonType_ != cctStaticButton && state != state_)
        state_ = state;
}

int TQVCaptionBarComponent::ItemTop() const
{
    return bar_->BarRect().top + vertGap_;
}

win::RECT TQVCaptionBarComponent::ScreenRect() const
{
    win::RECT w{};
    if (form_->HandleAllocated())
        win::GetWindowRect(form_->Handle(), &w);
    int left = w.left + left_;
    int top = w.top + ItemTop();
    return {left, top, left + width_, top + height_};
}

void TQVCaptionBarComponent::UpdateSize()
{
    if (bar_->IsLoading())
        return;
    bar_->BeginUpdate();
    if (NeedsAutosize())
        AdjustSize();
    if (bar_->MayAutosize())
        bar_->AutosizeBar();
    bar_->EndUpdate();
}

bool TQVCaptionBarComponent::AdjustSize()
{
    int w = 0, h = 0;
    GetPreferredSize(w, h);
    bool changed = w != width_ || h != height_;
    SetSizeDirectly(w, h);
    return changed;
}

bool TQVCaptionBarComponent::FindSibling(TQVCaptionBarComponent*& item, bool (*isOfClass)(TQVCaptionBarComponent*)) const
{
    for (int i = 0; i < bar_->ItemCount(); ++i) {
        TQVCaptionBarComponent* other = bar_->Items(i);
        if (other != this && other != item && isOfClass(other)) {
            item = other;
            return true;
        }
    }
    return false;
}

bool TQVCaptionBarComponent::IsActiveNow() const
{
    if (bar_->ComponentState().Contains(csDesigning))
        return bar_->Options().Contains(cboDesignTimeActive);
    return true;
}

void TQVCaptionBarComponent::RepaintBar()
{
    bar_->RepaintItem(this);
}

bool TQVCaptionBarComponent::HasPopup()
{
    return popupMenu_ && popupMenu_->AutoPopup() && !bar_->ComponentState().Contains(csDesigning);
}

void TQVCaptionBarComponent::ShowPopup()
{
    if (!popupMenu_)
        return;
    int x = form_->Left() + left_;
    if (popupMenu_->Alignment() == paRight)
        x += width_;
    int y = form_->Top() + bar_->BarRect().top + bar_->GetHeight();
    popupMenu_->Popup(x, y);
}

// Mouse and clicks.

void TQVCaptionBarComponent::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    std::weak_ptr<void> life = LifeToken();
    SetState(gsDown);
    win::SetActiveWindow(form_->Handle());
    if (life.expired())
        return;
    if (!bar_->FormActive()) {
        bar_->SetFormActive(true);
        bar_->PaintBar(false);
    } else {
        Invalidate();
    }
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
    if (life.expired())
        return;
    if (HasPopup()) {
        ShowPopup();
        if (life.expired())
            return;
        SetState(gsUp);
        Invalidate();
    }
}

void TQVCaptionBarComponent::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TQVCaptionBarComponent::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (buttonType_ == cctPushButton) {
        SetState(gsUp);
        Invalidate();
    }
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TQVCaptionBarComponent::MouseReenter(int, int)
{
    if (buttonType_ == cctPushButton) {
        SetState(gsDown);
        Invalidate();
    }
}

void TQVCaptionBarComponent::MouseLeave(int, int)
{
    if (buttonType_ == cctPushButton) {
        SetState(gsUp);
        Invalidate();
    }
}

bool TQVCaptionBarComponent::WantsDblClick()
{
    return static_cast<bool>(OnDblClick) || bar_->ComponentState().Contains(csDesigning);
}

void TQVCaptionBarComponent::Click()
{
    if (HasPopup())
        return;
    if (OnClick)
        OnClick(this);
}

void TQVCaptionBarComponent::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TQVCaptionBarComponent::FinishClick(bool inside)
{
    TQVGlyphState before = bar_->PressedItemState();
    TQVGlyphState final = state_;
    switch (buttonType_) {
    case cctPushButton: final = gsUp; break;
    case cctToggleButton:
        final = inside ? (before == gsDown ? gsUp : gsDown) : before;
        break;
    case cctStaticButton: break;
    }
    state_ = final;
    StateWritten();
    Invalidate();
}

// Glyph items.

TQVCaptionBarGlyphBase::TQVCaptionBarGlyphBase(TComponent* owner)
    : TQVCaptionBarComponent(owner)
{
}

TQVCaptionBarGlyphBase::~TQVCaptionBarGlyphBase()
{
    destroying_ = true;
    delete engine_;
    engine_ = nullptr;
}

void TQVCaptionBarGlyphBase::InitDefaults()
{
    TQVCaptionBarComponent::InitDefaults();
    engine_ = new TQVGlyphEngine(this);
    // Also for an item read from a layout, which cannot store a font of its
    // own: what it does store is set over these.
    TFont* font = engine_->Font();
    font->SetName("MS Sans Serif");
    font->SetSize(8);
    font->SetStyle(TFontStyles{fsBold});
    font->SetColor(clWhite);
    engine_->SetTransparentColor(clAqua);
    engine_->Picture()->OnChange = [this](TObject*) { GlyphChanged(); };
    engine_->Font()->OnChange = [this](TObject*) { Changed(); };
    SetAllowDragging(false);
}

void TQVCaptionBarGlyphBase::StateWritten()
{
    if (engine_)
        engine_->SetState(State());
}

int16_t TQVCaptionBarGlyphBase::BevelWidth() const
{
    return engine_->BevelWidth();
}

void TQVCaptionBarGlyphBase::SetBevelWidth(int16_t width)
{
    if (width == engine_->BevelWidth())
        return;
    engine_->SetBevelWidth(width);
    Changed();
}

const std::string& TQVCaptionBarGlyphBase::Caption() const
{
    return engine_->Caption();
}

void TQVCaptionBarGlyphBase::SetCaption(const std::string& caption)
{
    if (caption == engine_->Caption())
        return;
    engine_->SetCaption(caption);
    Changed();
}

TFont* TQVCaptionBarGlyphBase::GetFont()
{
    return engine_->Font();
}

void TQVCaptionBarGlyphBase::SetFont(const TFont& font)
{
    engine_->SetFont(font);
    Changed();
}

TBitmap* TQVCaptionBarGlyphBase::Glyph()
{
    return engine_->Picture();
}

void TQVCaptionBarGlyphBase::SetGlyph(const TBitmap& glyph)
{
    engine_->SetPicture(glyph); // its change notice runs GlyphChanged
    Changed();
}

TButtonLayout TQVCaptionBarGlyphBase::Layout() const
{
    return engine_->Layout();
}

void TQVCaptionBarGlyphBase::SetLayout(TButtonLayout layout)
{
    if (layout == engine_->Layout())
        return;
    engine_->SetLayout(layout);
    Changed();
}

int16_t TQVCaptionBarGlyphBase::Margin() const
{
    return engine_->Margin();
}

void TQVCaptionBarGlyphBase::SetMargin(int16_t margin)
{
    if (margin == engine_->Margin())
        return;
    engine_->SetMargin(margin);
    Changed();
}

int16_t TQVCaptionBarGlyphBase::Spacing() const
{
    return engine_->Spacing();
}

void TQVCaptionBarGlyphBase::SetSpacing(int16_t spacing)
{
    if (spacing == engine_->Spacing())
        return;
    engine_->SetSpacing(spacing);
    Changed();
}

bool TQVCaptionBarGlyphBase::Transparent() const
{
    return engine_->Transparent();
}

void TQVCaptionBarGlyphBase::SetTransparent(bool transparent)
{
    if (transparent == engine_->Transparent())
        return;
    engine_->SetTransparent(transparent);
    Changed();
}

int16_t TQVCaptionBarGlyphBase::NumGlyphs() const
{
    return engine_->NumGlyphs();
}

void TQVCaptionBarGlyphBase::SetNumGlyphs(int16_t n)
{
    engine_->SetNumGlyphs(n);
    Changed();
}

TColor TQVCaptionBarGlyphBase::TransparentColor() const
{
    return engine_->TransparentColor();
}

void TQVCaptionBarGlyphBase::SetTransparentColor(TColor color)
{
    if (color == engine_->TransparentColor())
        return;
    engine_->SetTransparentColor(color);
    Changed();
}

void TQVCaptionBarGlyphBase::SetEngineButton(bool button)
{
    if (button == engine_->Button())
        return;
    engine_->SetButton(button);
    Changed();
}

void TQVCaptionBarGlyphBase::GlyphChanged()
{
    TQVCaptionBar* bar = Bar();
    bar->BeginUpdate();
    engine_->DetectNumGlyphs();
    if (!engine_->Picture()->Empty())
        SetTransparentColor(engine_->Picture()->Canvas()->Pixels(0, 0));
    if (!FormLoading())
        engine_->RefreshDrawings();
    UpdateSize();
    bar->EndUpdate();
    bar->UpdateFrame();
}

void TQVCaptionBarGlyphBase::Changed()
{
    if (FormLoading() || !engine_)
        return;
    TQVCaptionBar* bar = Bar();
    bar->BeginUpdate();
    engine_->RefreshDrawings();
    UpdateSize();
    bar->EndUpdate();
    bar->UpdateFrame();
}

void TQVCaptionBarGlyphBase::Invalidate()
{
    if (engine_->Transparent() && !engine_->Button())
        Bar()->UpdateFrame(); // the background behind the item is drawn again
    else
        RepaintBar();
}

bool TQVCaptionBarGlyphBase::IsTransparent()
{
    return engine_->Transparent();
}

void TQVCaptionBarGlyphBase::SetState(TQVGlyphState state)
{
    if (state == State())
        return;
    TQVCaptionBarComponent::SetState(state);
    engine_->SetState(state);
    Bar()->UpdateFrame();
}

void TQVCaptionBarGlyphBase::Paint(const win::RECT& r)
{
    if (destroying_ || !Canvas())
        return;
    engine_->Paint(*Canvas(), State(), r);
}

void TQVCaptionBarGlyphBase::GetPreferredSize(int& w, int& h)
{
    w = 1;
    h = 1;
    if (GetAutosize()) {
        win::POINT size = engine_->GetButtonSize();
        w = size.x;
        h = size.y;
    }
}

void TQVCaptionBarGlyphBase::ItemLoaded()
{
    EndReading();
    Loaded();
    Changed();
}

// Button items.

bool TQVCaptionBarButtonBase::GetAutosize()
{
    return Bar()->Options().Contains(cboButtonsAutosize);
}

bool TQVCaptionBarButtonBase::NeedsAutosize()
{
    return GetAutosize() || Bar()->ButtonsSameSize();
}

bool TQVCaptionBarButtonBase::AdjustSize()
{
    TQVCaptionBar* bar = Bar();
    bool changed = false;
    if (GetAutosize())
        changed = TQVCaptionBarComponent::AdjustSize();
    if (!bar->ButtonsSameSize())
        return changed;
    win::POINT largest{};
    bar->MaxPreferredSize<TQVCaptionBarButtonBase>(largest);
    bool sameWidth = bar->Options().Contains(cboButtonsSameWidth);
    bool sameHeight = bar->Options().Contains(cboButtonsSameHeight);
    SetSizeDirectly(sameWidth ? std::max<int>(Width(), largest.x) : Width(),
                    sameHeight ? std::max<int>(Height(), largest.y) : Height());
    bool siblings = bar->ApplySizeToSiblings<TQVCaptionBarButtonBase>(this, sameWidth, sameHeight);
    return changed || siblings;
}

// The title item.

TQVCaptionBarGlyph::TQVCaptionBarGlyph(TComponent* owner)
    : TQVCaptionBarGlyphBase(owner)
{
    Construct();
}

void TQVCaptionBarGlyph::InitDefaults()
{
    TQVCaptionBarGlyphBase::InitDefaults();
    SetState(gsUp);
    Engine()->SetTransparent(true);
    Engine()->SetButton(false);
    SetButtonType(cctStaticButton);
    Engine()->SetBevelWidth(0);
}

} // namespace zafirel
