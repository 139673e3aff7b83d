#pragma once
// TListBox: a list of texts, one of which may be selected (ItemIndex, -1
// for none). Every item is ItemHeight pixels high; with IntegralHeight the
// box keeps a whole number of items. A vertical bar shows while not all
// items fit. Owner-drawn boxes (lbOwnerDrawFixed) have their items painted
// by OnDrawItem on a canvas already set to the item's colours.
//
// The user selects with the mouse (a press, and a drag, selects the item
// under the pointer; the release is OnClick), with the arrows, PageUp/
// PageDown and Home/End, and with a letter (the next item starting with
// it); each such selection runs OnClick. Setting ItemIndex in code does
// not. The selection is brought into view either way. The wheel scrolls
// the items without selecting.

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/MouseWheel.h"
#include "platform/vcl/ScrollBarFrame.h"
#include "platform/vcl/ScrollBarRepeatTimer.h"
#include "platform/vcl/Set.h"
#include "platform/vcl/StringList.h"

#include <functional>

namespace vcl {

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };

enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = Set<TOwnerDrawStateFlag>;

using TDrawItemEvent =
    std::function<void(TWinControl* control, int index, const win::RECT& rect, TOwnerDrawState state)>;

class TListBox : public TCustomControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    TStringList* Items() { return &items_; }
    int ItemIndex() const { return itemIndex_; }
    // An index outside the items selects none.
    void SetItemIndex(int index);
    int TopIndex() const { return topIndex_; }
    // Held so that the last page stays full.
    void SetTopIndex(int index);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool on);
    // Kept for layouts; a box selects one item at a time.
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool on) { extendedSelect_ = on; }
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // The item at a client point, -1 for none.
    int ItemAtPos(win::POINT p, bool existing = true);
    win::RECT ItemRect(int index);
    // Items that show whole.
    int VisibleItemCount();

    void SetBounds(int left, int top, int width, int height) override;
    win::RECT ClientRect() override;
    void WndProc(TMessage& msg) override;

    TDrawItemEvent OnDrawItem;

protected:
    void Paint() override;
    virtual void DrawItem(int index, const win::RECT& rect, TOwnerDrawState state);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void Resize() override;
    void FontChanged() override;
    void Ctl3DChanged() override;
    void EnabledChanged() override;

private:
    void ItemsChanged();
    // The selection the user made: scrolled into view, then OnClick.
    void SelectByUser(int index);
    void MoveSelection(int index);
    void ScrollIntoView(int index);
    int MaxTopIndex();
    int IntegralHeightFor(int height) const;
    void UpdateBorder();
    void UpdateScrollBar();
    void InvalidateItem(int index);
    void OnBarScroll(TScrollCode code, int position);
    void WMTimer(TMessage& msg);
    void WMFocusChanged(TMessage& msg);
    void WMGetDlgCode(TMessage& msg);
    void WMCancelMode(TMessage& msg);
    void WMMouseWheel(TMessage& msg);

    TStringList items_;
    int itemIndex_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 16;
    bool integralHeight_ = false;
    bool extendedSelect_ = true;
    TListBoxStyle style_ = lbStandard;
    TBorderStyle borderStyle_ = bsSingle;
    TScrollBarFrame frame_;
    bool updatingBar_ = false;
    // Runs while a press selects: held beyond the box, the selection walks on.
    TRepeatTimer selectTimer_{0x6C01, 60, 60};
    int selectY_ = 0;
    TWheelScroll wheel_;
};

// Makes TListBox known to form layouts (RegisterStandardLayoutClasses calls it).
void RegisterListBoxLayoutClass();

} // namespace vcl
