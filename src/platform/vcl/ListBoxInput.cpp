// The list box's mouse and keys.

#include "platform/vcl/ListBox.h"

#include "platform/vcl/StringUtils.h"

#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>

namespace vcl {

// Mouse selection goes through here and does not call Click, so dragging over several items does
// not report each one. The keys use SelectByUser, which does.
void TListBox::MoveSelection(int index)
{
    if (items_.Count() == 0)
        return;
    SetItemIndex(std::clamp(index, 0, items_.Count() - 1));
}

void TListBox::SelectByUser(int index)
{
    if (items_.Count() == 0)
        return;
    index = std::clamp(index, 0, items_.Count() - 1);
    // A key pressed at the end of the list clamps to the item already selected and so runs no
    // OnClick.
    if (index == itemIndex_)
        return;
    std::weak_ptr<void> alive = Lifetime();
    SetItemIndex(index);
    if (!alive.expired())
        Click();
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // SetFocus can run program code that destroys the box, so this is checked before the press is
    // handled.
    std::weak_ptr<void> alive = Lifetime();
    if (button == mbLeft) {
        if (!Focused() && CanFocus()) {
            SetFocus();
            if (alive.expired())
                return;
        }
        // Below the last item is the last item.
        int index = ItemAtPos({x, y}, false);
        if (index >= 0) {
            MoveSelection(index);
            selectY_ = y;
            // The running timer also marks the drag for MouseMove. It starts on an empty list too,
            // where MoveSelection does nothing.
            selectTimer_.Start(Handle());
        }
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TListBox::MouseMove(TShiftState shift, int x, int y)
{
    if (selectTimer_.Running()) {
        selectY_ = y;
        // Inside the box the pointer's height alone picks the item and x is ignored. Outside it
        // only selectY_ is kept, and WMTimer moves the selection one item a tick.
        if (y >= 0 && y < ClientHeight())
            MoveSelection(topIndex_ + y / itemHeight_);
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft)
        selectTimer_.Stop();
    TCustomControl::MouseUp(button, shift, x, y);
}

void TListBox::WMTimer(TMessage& msg)
{
    // Timer messages that are not for the selection timer go on to the inherited handler.
    if (!selectTimer_.Tick(msg.WParam)) {
        Inherited(msg);
        return;
    }
    if (!selectTimer_.Running())
        return;
    // Held above or below the box, the selection walks that way.
    if (selectY_ < 0)
        MoveSelection(itemIndex_ - 1);
    else if (selectY_ >= ClientHeight())
        MoveSelection(itemIndex_ + 1);
}

void TListBox::WMCancelMode(TMessage& msg)
{
    selectTimer_.Stop();
    Inherited(msg);
}

// The wheel scrolls the items; the selection stays.
void TListBox::WMMouseWheel(TMessage& msg)
{
    if (!wheel_.Handle(msg, VisibleItemCount(), [this](int lines) { SetTopIndex(topIndex_ - lines); }))
        Inherited(msg);
}

void TListBox::KeyDown(win::WORD& key, TShiftState shift)
{
    std::weak_ptr<void> alive = Lifetime();
    // The base class goes first, so that a handler can take the key by setting it to 0.
    TCustomControl::KeyDown(key, shift);
    if (alive.expired() || key == 0)
        return;
    // A page step keeps one item of overlap. With items 0 to 4 showing and item 1 selected,
    // PageDown goes to 4, then to 4 + 4 = 8, and item 4 becomes the top row.
    int page = std::max(1, VisibleItemCount() - 1);
    int bottom = topIndex_ + std::max(1, VisibleItemCount()) - 1;
    int index = itemIndex_;
    switch (key) {
    case win::VK_UP:
    // With nothing selected, up would give -2, so it starts at item 0; down gets there by itself
    // from -1 + 1.
    case win::VK_LEFT: index = itemIndex_ < 0 ? 0 : itemIndex_ - 1; break;
    case win::VK_DOWN:
    case win::VK_RIGHT: index = itemIndex_ + 1; break;
    // The first page step goes to the edge of what shows, the next ones a page on.
    case win::VK_PRIOR: index = itemIndex_ > topIndex_ ? topIndex_ : itemIndex_ - page; break;
    case win::VK_NEXT: index = itemIndex_ < bottom ? bottom : itemIndex_ + page; break;
    case win::VK_HOME: index = 0; break;
    case win::VK_END: index = items_.Count() - 1; break;
    default: return;
    }
    SelectByUser(index);
}

void TListBox::KeyPress(char& key)
{
    std::weak_ptr<void> alive = Lifetime();
    TCustomControl::KeyPress(key);
    if (alive.expired() || key == 0 || static_cast<unsigned char>(key) < 0x20)
        return;
    // The next item (from the selected one on, round the end) that starts with the letter.
    int count = items_.Count();
    char wanted = AnsiUpperChar(key);
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the dividend from going negative when nothing is selected. With item
        // 2 of 5 selected the order is 3, 4, 0, 1, 2, so the selected item is tried last. An empty
        // list does not enter the loop.
        int i = (itemIndex_ + step + count) % count;
        const std::string& text = items_.Strings(i);
        if (!text.empty() && AnsiUpperChar(text[0]) == wanted) {
            SelectByUser(i);
            return;
        }
    }
}

} // namespace vcl
