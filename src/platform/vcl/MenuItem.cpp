/*
 * Keeps the tree of menu items and a table from command numbers to living items. The constructor
 * enters an item in the table and the destructor takes it out, so FindCommand gives nullptr for a
 * freed item. Parent pointers and item lists change together in Insert and Delete; Add, Remove and
 * SetMenuIndex go through these two.
 */
#include "platform/vcl/MenuItem.h"

#include "platform/vcl/MenuAccelerator.h"

#include <algorithm>
#include <unordered_map>

namespace vcl {

namespace {

std::unordered_map<uint16_t, TMenuItem*>& Commands()
{
    static std::unordered_map<uint16_t, TMenuItem*> commands;
    return commands;
}

uint16_t NewCommand(TMenuItem* item)
{
    static uint16_t next = 0;
    auto& commands = Commands();
    // The counter wraps from 65535 to 0; 0 and numbers still held by living items are passed over.
    do
        ++next;
    while (next == 0 || commands.count(next));
    commands[next] = item;
    return next;
}

} // namespace

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner)
{
    command_ = NewCommand(this);
}

TMenuItem::~TMenuItem()
{
    Destroying();
    Commands().erase(command_);
    if (parent_)
        parent_->Remove(this);
    // Each sub-item's destructor calls Remove on this item, which shortens items_ and ends the
    // loop.
    while (!items_.empty())
        delete items_.back(); // takes itself out of items_
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    // Unchecking stops here, so a radio group may have no item checked.
    if (!checked || !radioItem_ || !parent_)
        return;
    for (TMenuItem* sibling : parent_->items_)
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
            sibling->checked_ = false;
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EMenuError("Menu index out of range");
    return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item)
        throw EMenuError("No menu item to insert");
    if (item->parent_)
        throw EMenuError("Menu inserted twice");
    // Climbs from this item to the root; a loop in the tree would keep GetParentMenu from ending.
    // All checks come before the first change, so a refused item leaves the list as it was.
    for (const TMenuItem* p = this; p; p = p->parent_)
        if (p == item)
            throw EMenuError("A menu item cannot hold itself");
    if (index < 0 || index > Count())
        throw EMenuError("Menu index out of range");
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Delete(int index)
{
    TMenuItem* item = Items(index);
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
}

void TMenuItem::Remove(TMenuItem* item)
{
    int index = IndexOf(item);
    if (index < 0)
        throw EMenuError("Menu item not found");
    Delete(index);
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Clear()
{
    while (!items_.empty())
        delete items_.back();
}

void TMenuItem::SetMenuIndex(int index)
{
    if (!parent_)
        return;
    // Remove clears parent_, so the pointer is kept for the Insert.
    TMenuItem* parent = parent_;
    int count = parent->Count();
    // With 3 items, index 9 becomes 2; after Remove two are left, and inserting at 2 puts the item
    // last.
    index = std::clamp(index, 0, count - 1);
    parent->Remove(this);
    parent->Insert(index, this);
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->menu_;
}

std::string TMenuItem::LabelText() const
{
    // Without a TAB, find gives npos and substr returns the whole caption.
    return caption_.substr(0, caption_.find('\t'));
}

std::string TMenuItem::ShortCutText() const
{
    size_t tab = caption_.find('\t');
    if (tab != std::string::npos)
        return caption_.substr(tab + 1);
    return vcl::ShortCutToText(shortCut_);
}

char TMenuItem::Mnemonic() const
{
    // Only the part before the TAB counts, so an "&" in the shortcut column marks nothing.
    return AcceleratorOf(LabelText());
}

TMenuItem* TMenuItem::FindCommand(uint16_t command)
{
    auto it = Commands().find(command);
    return it == Commands().end() ? nullptr : it->second;
}

void TMenuItem::Click()
{
    if (!enabled_)
        return;
    // Calls a local copy, so the handler may change OnClick while it runs.
    if (TNotifyEvent handler = OnClick)
        handler(this);
}

} // namespace vcl
