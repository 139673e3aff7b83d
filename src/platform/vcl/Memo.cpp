#include "platform/vcl/Memo.h"

#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowStyles.h"

#include <algorithm>

namespace vcl {

TCustomMemo::TCustomMemo(TComponent* owner)
    : TCustomEdit(owner), lines_(*this), frame_(*this)
{
    SetBounds(Left(), Top(), 185, 89);
    SetAutoSelect(false);
    frame_.OnScroll = [this](TScrollBarKind kind, TScrollCode code, int position) { Scrolled(kind, code, position); };
    SetMessageHandler<&TCustomMemo::WMGetDlgCode>(win::WM_GETDLGCODE, this);
    SetMessageHandler<&TCustomMemo::WMMouseWheel>(win::WM_MOUSEWHEEL, this);
    BorderChanged();
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::WndProc(TMessage& msg)
{
    if (!frame_.HandleMessage(msg))
        TCustomEdit::WndProc(msg);
}

void TCustomMemo::CreateParams(TCreateParams& params)
{
    // The base class goes first, because the border bits it may set are cleared below.
    TCustomEdit::CreateParams(params);
    // The frame draws the border itself.
    params.Style &= ~win::WS_BORDER;
    params.ExStyle &= ~win::WS_EX_CLIENTEDGE;
}

void TCustomMemo::BorderChanged()
{
    TFrameBorder border = TFrameBorder::None;
    if (BorderStyle() == bsSingle)
        border = Ctl3D() ? TFrameBorder::Sunken : TFrameBorder::Flat;
    frame_.SetBorder(border);
}

void TCustomMemo::SetWordWrap(bool wordWrap)
{
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    // Wrapped lines are made to fit the width, so an old sideways offset would only push their
    // start out of view.
    SetScrollX(0);
    Relayout();
}

void TCustomMemo::SetScrollBars(TScrollStyle bars)
{
    if (bars == scrollBars_)
        return;
    scrollBars_ = bars;
    // The bars take room from the text, so they change before Relayout measures the width to wrap
    // at.
    frame_.SetBarsVisible(HasHorizontalBar(bars), HasVerticalBar(bars));
    Relayout();
}

void TCustomMemo::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Relayout();
}

int TCustomMemo::WrapWidth()
{
    // Zero stands for no wrapping; a real width is therefore kept at 1 or more. A text area 100
    // wide wraps at 99.
    if (!wordWrap_)
        return 0;
    win::RECT area = TextArea();
    // Room for the caret after a full line.
    return std::max(1, static_cast<int>(area.right - area.left) - 1);
}

void TCustomMemo::ViewChanged()
{
    const TEditLayout& layout = Layout();
    TScrollBarRange vertical;
    // The maximum is the index of the last line. With 10 lines and 4 showing, the bar's last
    // position is 9 - 4 + 1 = 6.
    vertical.Max = std::max(0, layout.LineCount() - 1);
    vertical.Page = VisibleLineCount();
    vertical.Position = TopLine();
    frame_.SetRange(sbVertical, vertical);
    win::RECT area = TextArea();
    TScrollBarRange horizontal;
    // Wrapped text has nothing to scroll sideways, so its range is empty.
    horizontal.Max = wordWrap_ ? 0 : layout.MaxWidth();
    horizontal.Page = std::max(1, static_cast<int>(area.right - area.left));
    horizontal.Position = ScrollX();
    frame_.SetRange(sbHorizontal, horizontal);
}

void TCustomMemo::Scrolled(TScrollBarKind kind, TScrollCode code, int position)
{
    bool vertical = kind == sbVertical;
    int current = vertical ? TopLine() : ScrollX();
    int line = vertical ? 1 : std::max(1, Measure("x").advance['x']);
    win::RECT area = TextArea();
    int page = vertical ? VisibleLineCount() : std::max(1, static_cast<int>(area.right - area.left));
    int target = current;
    switch (code) {
    case scLineUp: target = current - line; break;
    case scLineDown: target = current + line; break;
    case scPageUp: target = current - page; break;
    case scPageDown: target = current + page; break;
    case scTrack:
    case scPosition: target = position; break;
    case scTop: target = 0; break;
    case scBottom: target = frame_.Range(kind).Max; break;
    case scEndScroll: return;
    }
    if (vertical)
        SetTopLine(target);
    else
        SetScrollX(target);
}

void TCustomMemo::KeyDown(win::WORD& key, TShiftState shift)
{
    std::weak_ptr<void> alive = Lifetime();
    TCustomEdit::KeyDown(key, shift);
    // A handler run by the base class may have destroyed the memo or changed the key, so both are
    // looked at afterwards. TAB with Ctrl or Alt is left alone, and with WantTabs it stays with
    // the edit.
    if (alive.expired() || key != win::VK_TAB || wantTabs_ || shift.Contains(ssCtrl) || shift.Contains(ssAlt))
        return;
    // The memo wants every key for Return and Escape, which would keep the
    // TAB too: it moves the focus on as the form would.
    if (TWinControl* top = TopParent(); top != this)
        top->SelectNext(this, !shift.Contains(ssShift), true);
    // The key is cleared even when the memo is its own top parent and there is nowhere to move, so
    // the TAB counts as used.
    key = 0;
}

void TCustomMemo::WMGetDlgCode(TMessage& msg)
{
    // The inherited handler fills in the result first, and the flags are added to it so that what
    // the edit asks for is kept.
    Inherited(msg);
    if (wantReturns_)
        msg.Result |= DLGC_WANTALLKEYS;
    if (wantTabs_)
        msg.Result |= DLGC_WANTTAB;
}

void TCustomMemo::WMMouseWheel(TMessage& msg)
{
    // Positive lines move towards the start of the text, hence the subtraction. A message the
    // wheel helper does not take goes on to the inherited handler.
    if (!wheel_.Handle(msg, VisibleLineCount(), [this](int lines) { SetTopLine(TopLine() - lines); }))
        Inherited(msg);
}

} // namespace vcl
