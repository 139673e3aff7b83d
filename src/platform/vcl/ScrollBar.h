#pragma once
// TScrollBar: a scroll bar as a control of its own. Position is always held
// to Min .. Max (a Max below Min counts as Min), and OnChange fires exactly
// when Position changes, whether code or the user moved it. The mouse
// scrolls by lines (arrows), pages (track, LargeChange) and the thumb;
// with the focus the arrow keys, PageUp/PageDown and Home/End do the same.
// OnScroll sees every step first and may change where it goes.

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/ScrollBarTracker.h"
#include "platform/vcl/ScrollBarTypes.h"

namespace vcl {

class TScrollBar : public TCustomControl {
public:
    explicit TScrollBar(TComponent* owner);
    ~TScrollBar() override;

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    int Position() const { return position_; }
    void SetPosition(int position) { SetParams(position, min_, max_); }
    int Min() const { return min_; }
    void SetMin(int min) { SetParams(position_, min, max_); }
    int Max() const { return max_; }
    void SetMax(int max) { SetParams(position_, min_, max); }
    // At least 1.
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int change);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int change);
    // All three at once; the position is held to the new range.
    void SetParams(int position, int min, int max);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    void Paint() override;
    virtual void Change();
    virtual void Scroll(TScrollCode code, int& position);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;
    void KeyUp(win::WORD& key, TShiftState shift) override;
    void EnabledChanged() override;

private:
    TScrollBarRange Range();
    TScrollBarLayout Layout();
    void DoScroll(TScrollCode code, int trackPosition);
    void WMLButtonUp(TMessage& msg);
    void WMTimer(TMessage& msg);
    void WMCaptureChanged(TMessage& msg);
    void WMFocusChanged(TMessage& msg);
    void WMGetDlgCode(TMessage& msg);

    TScrollBarKind kind_ = sbHorizontal;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    TScrollBarTracker tracker_;
};

// Makes TScrollBar known to form layouts (RegisterStandardLayoutClasses calls it).
void RegisterScrollBarLayoutClass();

} // namespace vcl
