// The list box's items, selection, scrolling, integral height and painting.

#include "platform/vcl/ListBox.h"

#include "platform/user/Messages.h"

#include <algorithm>

namespace vcl {

TListBox::TListBox(TComponent* owner)
    : TCustomControl(owner), frame_(*this)
{
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetTabStop(true);
    items_.OnChange = [this](TObject*) { ItemsChanged(); };
    frame_.OnScroll = [this](TScrollBarKind, TScrollCode code, int position) { OnBarScroll(code, position); };
    UpdateBorder();
    Canvas()->SetFont(*Font());
    SetMessageHandler<&TListBox::WMTimer>(win::WM_TIMER, this);
    SetMessageHandler<&TListBox::WMFocusChanged>(win::WM_SETFOCUS, this);
    SetMessageHandler<&TListBox::WMFocusChanged>(win::WM_KILLFOCUS, this);
    SetMessageHandler<&TListBox::WMGetDlgCode>(win::WM_GETDLGCODE, this);
    SetMessageHandler<&TListBox::WMCancelMode>(win::WM_CANCELMODE, this);
    SetMessageHandler<&TListBox::WMMouseWheel>(win::WM_MOUSEWHEEL, this);
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox()
{
    selectTimer_.Stop();
    // Both callbacks hold this; they are cleared so that nothing the members do while being
    // destroyed calls into the list box.
    items_.OnChange = nullptr;
    frame_.OnScroll = nullptr;
}

void TListBox::WndProc(TMessage& msg)
{
    if (!frame_.HandleMessage(msg))
        TCustomControl::WndProc(msg);
}

win::RECT TListBox::ClientRect()
{
    if (HandleAllocated())
        return TCustomControl::ClientRect();
    // Without a window the client size is worked out from the frame and moved to the origin: an
    // inner rectangle of {2, 2, 119, 95} gives {0, 0, 117, 93}.
    win::RECT c = frame_.ClientRectFor(Width(), Height());
    return {0, 0, c.right - c.left, c.bottom - c.top};
}

int TListBox::IntegralHeightFor(int height) const
{
    if (itemHeight_ <= 0)
        return height;
    int border = 2 * frame_.BorderWidth();
    // Rounds down to whole rows between the borders. Height 97 with borders of 2 and rows of 13:
    // 93 / 13 = 7 rows, and 7 * 13 + 4 = 95. A height smaller than the borders gives the borders
    // alone.
    return std::max(0, height - border) / itemHeight_ * itemHeight_ + border;
}

void TListBox::SetBounds(int left, int top, int width, int height)
{
    if (integralHeight_)
        height = IntegralHeightFor(height);
    TCustomControl::SetBounds(left, top, width, height);
    if (!HandleAllocated())
        UpdateScrollBar();
}

void TListBox::Resize()
{
    UpdateScrollBar();
    TCustomControl::Resize();
}

void TListBox::SetIntegralHeight(bool on)
{
    if (on == integralHeight_)
        return;
    integralHeight_ = on;
    SetBounds(Left(), Top(), Width(), Height());
}

void TListBox::SetItemHeight(int height)
{
    // At least 1, because VisibleItemCount and ItemAtPos divide by it.
    height = std::max(1, height);
    if (height == itemHeight_)
        return;
    itemHeight_ = height;
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
    UpdateScrollBar();
}

void TListBox::SetStyle(TListBoxStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Invalidate();
}

void TListBox::SetBorderStyle(TBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    UpdateBorder();
}

void TListBox::UpdateBorder()
{
    TFrameBorder border = FrameBorderFor(borderStyle_, Ctl3D());
    if (border == frame_.Border())
        return;
    frame_.SetBorder(border);
    SetBounds(Left(), Top(), Width(), Height());
    UpdateScrollBar();
}

void TListBox::Ctl3DChanged()
{
    UpdateBorder();
    TCustomControl::Ctl3DChanged();
}

void TListBox::FontChanged()
{
    Canvas()->SetFont(*Font());
    TCustomControl::FontChanged();
}

void TListBox::EnabledChanged()
{
    if (!Enabled()) {
        frame_.CancelTracking();
        selectTimer_.Stop();
    }
    UpdateScrollBar();
    TCustomControl::EnabledChanged();
}

void TListBox::ItemsChanged()
{
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    Invalidate();
    UpdateScrollBar();
}

// Counts whole rows only and can be 0 in a very low box, which is why the code that pages or
// scrolls takes at least 1.
int TListBox::VisibleItemCount()
{
    return ClientHeight() / itemHeight_;
}

int TListBox::MaxTopIndex()
{
    // The last page stays full: 20 items with 7 visible give 13, and 5 items give 0.
    return std::max(0, items_.Count() - std::max(1, VisibleItemCount()));
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= items_.Count())
        index = -1;
    if (index == itemIndex_)
        return;
    // The old row is invalidated before the index changes and the new one after, so that both are
    // repainted. For -1 these calls do nothing.
    InvalidateItem(itemIndex_);
    itemIndex_ = index;
    InvalidateItem(itemIndex_);
    ScrollIntoView(itemIndex_);
}

void TListBox::SetTopIndex(int index)
{
    index = std::clamp(index, 0, MaxTopIndex());
    if (index == topIndex_)
        return;
    topIndex_ = index;
    Invalidate();
    UpdateScrollBar();
}

void TListBox::ScrollIntoView(int index)
{
    if (index < 0)
        return;
    // Scrolls no further than needed: with top 0 and 7 visible rows, item 9 makes item 3 the top,
    // and 9 is the last one shown in full.
    int visible = std::max(1, VisibleItemCount());
    if (index < topIndex_)
        SetTopIndex(index);
    else if (index >= topIndex_ + visible)
        SetTopIndex(index - visible + 1);
}

void TListBox::UpdateScrollBar()
{
    // Showing or hiding the bar can change the client area and lead back here through Resize; the
    // inner call returns at once and the outer one finishes the work.
    if (updatingBar_)
        return;
    updatingBar_ = true;
    // The bar takes width only, so whether it is needed does not change with it.
    int visible = VisibleItemCount();
    frame_.SetBarsVisible(false, items_.Count() > visible);
    updatingBar_ = false;
    int top = std::clamp(topIndex_, 0, MaxTopIndex());
    if (top != topIndex_) {
        // Set directly, as SetTopIndex would call this method again.
        topIndex_ = top;
        Invalidate();
    }
    frame_.SetRange(sbVertical, {0, items_.Count() - 1, topIndex_, std::max(1, visible), Enabled()});
}

void TListBox::OnBarScroll(TScrollCode code, int position)
{
    int page = std::max(1, VisibleItemCount());
    // Positions are not checked here: SetTopIndex clamps them, so a line up at the top does
    // nothing.
    switch (code) {
    case scLineUp: SetTopIndex(topIndex_ - 1); break;
    case scLineDown: SetTopIndex(topIndex_ + 1); break;
    case scPageUp: SetTopIndex(topIndex_ - page); break;
    case scPageDown: SetTopIndex(topIndex_ + page); break;
    case scTrack:
    case scPosition: SetTopIndex(position); break;
    case scTop: SetTopIndex(0); break;
    case scBottom: SetTopIndex(MaxTopIndex()); break;
    case scEndScroll: break;
    }
}

int TListBox::ItemAtPos(win::POINT p, bool existing)
{
    win::RECT client = ClientRect();
    if (p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= client.bottom)
        return -1;
    // With top 3 and rows of 13, y = 30 gives 3 + 30 / 13 = 5. Below the last item, existing
    // chooses between -1 and Count(), the place after the last item.
    int index = topIndex_ + p.y / itemHeight_;
    if (index < items_.Count())
        return index;
    return existing ? -1 : items_.Count();
}

win::RECT TListBox::ItemRect(int index)
{
    if (index < 0 || index >= items_.Count())
        return {};
    int top = (index - topIndex_) * itemHeight_;
    return {0, top, ClientWidth(), top + itemHeight_};
}

void TListBox::InvalidateItem(int index)
{
    win::RECT r = ItemRect(index);
    // The empty rectangle of an index out of range has bottom 0 and so fails this test too.
    if (HandleAllocated() && r.bottom > 0 && r.top < ClientHeight())
        InvalidateArea(r, false);
}

void TListBox::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->SetFont(*Font());
    canvas->Brush()->SetStyle(bsSolid);
    win::RECT clip = canvas->ClipRect();
    int width = ClientWidth();
    int height = ClientHeight();
    bool focused = Focused();
    // A draw handler may destroy the list box, so after DrawItem no member may be touched until
    // this has been checked.
    std::weak_ptr<void> alive = Lifetime();
    int bottom = 0;
    for (int i = topIndex_; i < items_.Count() && bottom < height; ++i) {
        win::RECT r{0, bottom, width, bottom + itemHeight_};
        // Moved on before the clip test, so that skipped rows still count towards the fill below
        // the last row.
        bottom = r.bottom;
        if (r.bottom <= clip.top || r.top >= clip.bottom)
            continue;
        TOwnerDrawState state;
        bool selected = i == itemIndex_;
        if (selected)
            state.Include(odSelected);
        if (selected && focused)
            state.Include(odFocused);
        if (!Enabled())
            state.Include(odDisabled);
        canvas->Brush()->SetColor(selected ? clHighlight : Color());
        canvas->Font()->SetColor(selected ? clHighlightText : Enabled() ? Font()->Color() : clGrayText);
        DrawItem(i, r, state);
        if (alive.expired())
            return;
        // Drawn after the row, which would otherwise paint over it.
        if (state.Contains(odFocused))
            canvas->DrawFocusRect(r);
    }
    canvas->Brush()->SetColor(Color());
    if (bottom < height)
        canvas->FillRect({0, bottom, width, height});
}

void TListBox::DrawItem(int index, const win::RECT& rect, TOwnerDrawState state)
{
    if (style_ == lbOwnerDrawFixed && OnDrawItem) {
        // Called through a copy, so that the function stays alive if the handler replaces
        // OnDrawItem or destroys the list box.
        TDrawItemEvent handler = OnDrawItem;
        handler(this, index, rect, state);
        return;
    }
    Canvas()->TextRect(rect, rect.left + 2, rect.top, items_.Strings(index));
}

void TListBox::WMFocusChanged(TMessage& msg)
{
    // Inherited can run code that destroys the control. Focus changes the look of the selected row
    // only, so no other row is repainted.
    std::weak_ptr<void> alive = Lifetime();
    Inherited(msg);
    if (!alive.expired())
        InvalidateItem(itemIndex_);
}

void TListBox::WMGetDlgCode(TMessage& msg)
{
    // Asks the dialog's keyboard handling for arrow keys and characters but not for Tab, which can
    // still move the focus on.
    msg.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
}

} // namespace vcl
