#pragma once
// TCustomMemo: an edit of many lines. Return breaks a line (WantReturns),
// TAB types a TAB when WantTabs; lines wrap at the box's width (WordWrap)
// or scroll sideways; the caret and the selection cross lines; Up, Down,
// Page Up and Page Down move by lines, Ctrl+Home and Ctrl+End to the ends;
// scroll bars in the frame (ScrollBars) and the mouse wheel scroll the view.
// Lines shows the text as a list of lines.

#include "platform/vcl/Edit.h"
#include "platform/vcl/MemoLines.h"
#include "platform/vcl/MouseWheel.h"
#include "platform/vcl/ScrollBarFrame.h"
#include "platform/vcl/ScrollBarTypes.h"

namespace vcl {

class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    TMemoLines* Lines() { return &lines_; }
    void SetLines(const TStringList& lines) { lines_.Assign(lines); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool want) { wantReturns_ = want; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool want) { wantTabs_ = want; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    void WndProc(TMessage& msg) override;

protected:
    bool MultiLine() const override { return true; }
    int WrapWidth() override;
    TAlignment LineAlignment() const override { return alignment_; }
    bool WantsReturns() const override { return wantReturns_; }
    bool WantsTabs() const override { return wantTabs_; }
    void ViewChanged() override;
    void BorderChanged() override;
    void CreateParams(TCreateParams& params) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;

private:
    void WMGetDlgCode(TMessage& msg);
    void WMMouseWheel(TMessage& msg);
    void Scrolled(TScrollBarKind kind, TScrollCode code, int position);

    TMemoLines lines_;
    TScrollBarFrame frame_;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    TAlignment alignment_ = taLeftJustify;
    TWheelScroll wheel_;
};

class TMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
};

} // namespace vcl
