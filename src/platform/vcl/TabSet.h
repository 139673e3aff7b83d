#pragma once
// TTabSet: a row of tabs hanging from its top edge, as below a notebook.
// Tabs holds the captions; the tabs stand side by side from StartMargin,
// slanted at both ends, as far as EndMargin from the right edge allows.
// The selected tab (SelectedColor) joins the line along the top; the others
// (UnselectedColor) stand below it. The background is BackgroundColor,
// checkered with white when DitherBackground is on.
//
// Choosing a tab, by a press on it or by setting TabIndex in code, asks
// OnChange first (which may refuse), then runs OnClick.

#include "platform/vcl/ButtonPropertySetter.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/StringList.h"

#include <functional>

namespace vcl {

using TTabChangeEvent = std::function<void(TObject* sender, int newTab, bool& allowChange)>;

class TTabSet : public TCustomControl {
public:
    explicit TTabSet(TComponent* owner);
    ~TTabSet() override;

    TStringList* Tabs() { return &tabs_; }
    void SetTabs(const TStringList& tabs) { tabs_.Assign(tabs); }
    // -1 for none; outside -1 .. Tabs.Count - 1 it is ignored. An index a
    // layout gives is taken once it has loaded, without events.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);
    void Loaded() override;

    TColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(TColor color) { Change(backgroundColor_, color); }
    TColor SelectedColor() const { return selectedColor_; }
    void SetSelectedColor(TColor color) { Change(selectedColor_, color); }
    TColor UnselectedColor() const { return unselectedColor_; }
    void SetUnselectedColor(TColor color) { Change(unselectedColor_, color); }
    bool DitherBackground() const { return ditherBackground_; }
    void SetDitherBackground(bool dither) { Change(ditherBackground_, dither); }
    int StartMargin() const { return startMargin_; }
    void SetStartMargin(int margin) { Change(startMargin_, margin); }
    int EndMargin() const { return endMargin_; }
    void SetEndMargin(int margin) { Change(endMargin_, margin); }
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int height) { Change(tabHeight_, height); }

    // The tabs that fit, and the span of one (control coordinates, from its
    // top-left to its bottom-right corner, slants included).
    int VisibleTabs();
    win::RECT TabRect(int index);
    // The tab at a point, -1 for none.
    int TabAt(int x, int y);

    TTabChangeEvent OnChange;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (SetIfChanged(field, value))
            Invalidate();
    }
    void TabsChanged();
    // The left ends of the tabs that fit, then where one more would begin.
    std::vector<int> TabStarts();
    void PaintTab(TCanvas& canvas, int index, const win::RECT& r, bool selected);

    TStringList tabs_;
    int tabIndex_ = -1;
    int loadedTabIndex_ = -2; // none given
    TColor backgroundColor_ = clBtnFace;
    TColor selectedColor_ = clBtnFace;
    TColor unselectedColor_ = clWindow;
    bool ditherBackground_ = true;
    int startMargin_ = 5;
    int endMargin_ = 5;
    int tabHeight_ = 20;
};

} // namespace vcl
