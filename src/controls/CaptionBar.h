#pragma once
// TQVCaptionBar: replaces the title bar of the form that owns it with a bar
// of its own. It takes the native caption off the window (keeping its thin
// frame), reserves a strip of Height pixels below the top frame in the
// non-client area and draws it itself: the active or inactive caption
// colour, optionally tiled with a picture, and on it its items (title,
// close, roll-up and other buttons), placed from the left and from the
// right end. It is a subclass of its form, so it sees every message of the
// form's window first; the input side (hit test, presses, clicks and
// double clicks, keys, system commands, size limits) is in
// CaptionBarInput.cpp.
//
// Property changes are grouped under an update lock: while it is held the
// bar neither paints nor updates the frame; whoever releases it updates
// the frame.

#include "controls/GlyphEngine.h"
#include "controls/Subclass.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Set.h"

#include <cstdint>
#include <vector>

namespace vcl {
class TTimer;
}

namespace zafirel {

class TQVCaptionBarComponent;
class TQVCaptionBarGlyph;
class TQVCaptionBarSystemButton;

enum TQVCaptionBarOption {
    cboButtonsSameHeight,
    cboButtonsSameWidth,
    cboButtonsAutosize,
    cboCaptionBarAutosize,
    cboDesignTimeActive,
    cboDesignTimeEnhancements,
    cboDesignTimeTips
};
using TQVCaptionBarOptions = vcl::Set<TQVCaptionBarOption>;

enum TQVSystemButtonKind { sbkSystemClose, sbkMaximize, sbkMinimize, sbkSystemMenu };
using TQVSystemButtonKinds = vcl::Set<TQVSystemButtonKind>;

class TQVCaptionBar : public TQVFormSubclass {
public:
    // A second bar on one form raises an Exception.
    explicit TQVCaptionBar(vcl::TComponent* owner);
    ~TQVCaptionBar() override;

    vcl::TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(vcl::TColor color);
    bool Designer() const { return designer_; }
    void SetDesigner(bool designer) { designer_ = designer; }
    int16_t Height() const { return height_; }
    void SetHeight(int16_t height);
    vcl::TColor InactiveColor() const { return inactiveColor_; }
    void SetInactiveColor(vcl::TColor color);
    TQVCaptionBarOptions Options() const { return options_; }
    void SetOptions(TQVCaptionBarOptions options);
    vcl::TBitmap* Picture() { return &picture_; }
    void SetPicture(const vcl::TBitmap& picture) { picture_.Assign(picture); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    vcl::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(vcl::TColor color);
    TQVCaptionBarGlyph* Title() const { return title_; }
    void SetTitle(TQVCaptionBarGlyph* title) { title_ = title; }
    int16_t VertMargin() const { return vertMargin_; }
    void SetVertMargin(int16_t margin);

    // Services of the items.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate()
    {
        if (updateCount_ > 0)
            --updateCount_;
    }
    void ResetUpdate() { updateCount_ = 0; }
    bool IsUpdating() const { return updateCount_ > 0; }
    void AddItem(TQVCaptionBarComponent* item);
    void RemoveItem(TQVCaptionBarComponent* item);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    TQVCaptionBarComponent* Items(int index) const;
    int IndexOf(const TQVCaptionBarComponent* item) const;
    // Swaps two items' places in the list.
    void Exchange(int a, int b);
    void PaintBar(bool itemsOnly);
    void RepaintItem(TQVCaptionBarComponent* item);
    virtual void UpdateFrame();
    void RelayoutItems();
    void AutosizeBar();
    bool MayAutosize() const;
    // Largest width and height over the items of class T, visible or not.
    template <class T>
    bool MaxItemSize(win::POINT& size) const;
    template <class T>
    bool MaxPreferredSize(win::POINT& size) const;
    // The largest of sizeOf over the items of class T.
    template <class T, class SizeOf>
    bool MaxSizeOver(win::POINT& size, SizeOf sizeOf) const;
    template <class T>
    bool ApplySizeToSiblings(TQVCaptionBarComponent* source, bool sameWidth, bool sameHeight);
    bool ButtonsSameSize() const
    {
        return options_.Contains(cboButtonsSameWidth) || options_.Contains(cboButtonsSameHeight);
    }
    // The bar in window coordinates.
    win::RECT BarRect() const;
    int VertMargins() const { return 2 * vertMargin_; }
    int GetHeight() const { return height_; }
    // The first visible item whose screen rectangle holds the screen point.
    bool ItemAt(int x, int y, TQVCaptionBarComponent*& item) const;
    TQVSystemButtonKinds SystemButtonKinds() const;
    bool FindSystemMenuButton(TQVCaptionBarSystemButton*& button) const;
    bool HasStyle(win::DWORD mask) const;
    bool IsLoading() const { return ComponentState().Contains(vcl::csLoading); }
    bool IsRunning() const { return ComponentState().Empty(); }
    bool IsDesigning() const
    {
        return ComponentState().Contains(vcl::csDesigning) && !ComponentState().Contains(vcl::csLoading);
    }
    bool BeingDestroyed() const { return destroying_ || ComponentState().Contains(vcl::csDestroying); }
    bool FormActive() const { return formActive_; }
    void SetFormActive(bool active) { formActive_ = active; }
    // Set by an item's constructor while it adds itself.
    void SetAddingItem(bool adding) { addingItem_ = adding; }
    TQVCaptionBarComponent* PressedItem() const { return pressedItem_; }
    TQVGlyphState PressedItemState() const { return pressedItemState_; }
    int LeftFrame() const { return leftFrame_; }
    int RightFrame() const { return rightFrame_; }
    int TopFrame() const { return topFrame_; }
    // The click-or-double-click wait is running.
    bool ClickWaiting() const;
    // The last composed bar (window coordinates).
    vcl::TBitmap& BarImage() { return barImage_; }

    void Loaded() override;
    void WndProc(vcl::TMessage& msg) override;
    void Rehook(vcl::TObject* sender) override;

    // Removes the native caption (remove) or gives it back, and has the
    // window work out its frame again.
    void SetCaptionStyle(bool remove, win::HWND hwnd);

protected:
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

private:
    friend class TQVCaptionBarInput;
    void PictureChanged(vcl::TObject* sender);
    void MeasureFrames();
    int ProbeFrame(int x, int y, int dx, int dy, std::initializer_list<win::LRESULT> codes);
    void PaintBackground(vcl::TCanvas& canvas, const win::RECT& r);
    // Places the items; draws them too unless placeOnly.
    void PaintItems(bool itemsOnly, bool placeOnly = false);
    void CopyToWindow(const win::RECT& r);

    // Non-client geometry and painting.
    void WMNcCalcSize(vcl::TMessage& msg);
    void WMActivate(vcl::TMessage& msg);
    void WMSize(vcl::TMessage& msg);
    // Input (CaptionBarInput.cpp).
    void RegisterInputHandlers();
    void WMCancelMode(vcl::TMessage& msg);
    void WMGetMinMaxInfo(vcl::TMessage& msg);
    void WMNcHitTest(vcl::TMessage& msg);
    void WMNcMouseMove(vcl::TMessage& msg);
    void WMNcLButtonDown(vcl::TMessage& msg);
    void WMNcLButtonDblClk(vcl::TMessage& msg);
    void WMKeyWithoutSystemMenu(vcl::TMessage& msg);
    void WMSysChar(vcl::TMessage& msg);
    void WMCommand(vcl::TMessage& msg);
    void WMSysCommand(vcl::TMessage& msg);
    void WMMouseMove(vcl::TMessage& msg);
    void WMLButtonUp(vcl::TMessage& msg);
    void StartClickWait();
    void ClickTimerTick(vcl::TObject* sender);
    bool OnPressedItem(win::POINT screenPt) const;
    win::RECT ScreenBarRect() const;

    win::RECT itemArea_{};
    bool designer_ = false;
    vcl::TColor activeColor_ = vcl::clActiveCaption;
    TQVCaptionBarGlyph* title_ = nullptr;
    vcl::TColor inactiveColor_ = vcl::clInactiveCaption;
    vcl::TColor transparentColor_ = vcl::clActiveCaption;
    bool probing_ = false;
    int16_t height_ = 18;
    vcl::TBitmap picture_;
    int16_t vertMargin_ = 2;
    bool transparent_ = true;
    bool formActive_ = true;
    vcl::TBitmap transparentPicture_;
    TQVCaptionBarComponent* pressedItem_ = nullptr;
    TQVGlyphState pressedItemState_ = gsUp;
    uint16_t updateCount_ = 0;
    // BarFlags
    bool relayouting_ = false;
    bool destroying_ = false;
    bool doubleClicked_ = false;
    bool addingItem_ = false;
    vcl::TTimer* clickTimer_ = nullptr;
    int leftFrame_ = 0;
    int rightFrame_ = 0;
    int topFrame_ = 0;
    TQVCaptionBarOptions options_{cboButtonsSameHeight, cboButtonsAutosize, cboCaptionBarAutosize,
                                  cboDesignTimeEnhancements, cboDesignTimeTips};
    vcl::TBitmap barImage_;
    std::vector<TQVCaptionBarComponent*> items_;
};

// How many of the form's components are caption bars; bar is the last one
// found (unchanged when none).
int CountCaptionBars(vcl::TComponent* form, TQVCaptionBar*& bar);

} // namespace zafirel

#include "controls/CaptionBarItems.h"

namespace zafirel {

template <class T, class SizeOf>
bool TQVCaptionBar::MaxSizeOver(win::POINT& size, SizeOf sizeOf) const
{
    size = {0, 0};
    bool found = false;
    for (TQVCaptionBarComponent* item : items_) {
        if (!dynamic_cast<T*>(item))
            continue;
        found = true;
        const win::POINT s = sizeOf(*item);
        size.x = std::max<int>(size.x, s.x);
        size.y = std::max<int>(size.y, s.y);
    }
    return found;
}

template <class T>
bool TQVCaptionBar::MaxItemSize(win::POINT& size) const
{
    return MaxSizeOver<T>(size, [](TQVCaptionBarComponent& item) {
        return win::POINT{item.Width(), item.Height()};
    });
}

template <class T>
bool TQVCaptionBar::MaxPreferredSize(win::POINT& size) const
{
    return MaxSizeOver<T>(size, [](TQVCaptionBarComponent& item) {
        int w = 0, h = 0;
        item.GetPreferredSize(w, h);
        return win::POINT{w, h};
    });
}

template <class T>
bool TQVCaptionBar::ApplySizeToSiblings(TQVCaptionBarComponent* source, bool sameWidth, bool sameHeight)
{
    bool found = false;
    BeginUpdate();
    for (TQVCaptionBarComponent* item : items_) {
        if (item == source || !dynamic_cast<T*>(item))
            continue;
        found = true;
        item->SetSizeDirectly(sameWidth ? source->Width() : item->Width(), sameHeight ? source->Height() : item->Height());
    }
    EndUpdate();
    return found;
}

} // namespace zafirel
