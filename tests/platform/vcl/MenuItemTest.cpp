// Menu items: the item tree and who frees what, radio groups, the parts of
// a caption, and Click.

#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PopupMenu.h"

#include "platform/user/VirtualKeys.h"

#include <gtest/gtest.h>

#include <memory>

namespace zf::test {
namespace {

using namespace vcl;

TEST(MenuItemTest, ItemsAreAddedInsertedTakenOutAndFoundByIndex)
{
    TPopupMenu menu(nullptr);
    TMenuItem* root = menu.Items();
    // Giving an item an owner does not put it in the menu; Add and Insert do that.
    auto* a = new TMenuItem(&menu);
    auto* b = new TMenuItem(&menu);
    auto* c = new TMenuItem(&menu);
    root->Add(a);
    root->Add(c);
    root->Insert(1, b);
    ASSERT_EQ(root->Count(), 3);
    EXPECT_EQ(root->Items(1), b);
    EXPECT_EQ(root->IndexOf(c), 2);
    EXPECT_EQ(b->Parent(), root);
    EXPECT_EQ(b->MenuIndex(), 1);
    EXPECT_EQ(b->GetParentMenu(), &menu);

    // Moves an item that is already in the menu: the order becomes c, a, b.
    c->SetMenuIndex(0);
    EXPECT_EQ(root->Items(0), c);

    // Taking an item out does not free it; its owner still does.
    std::weak_ptr<void> bAlive = b->Lifetime();
    root->Delete(root->IndexOf(b));
    EXPECT_EQ(root->Count(), 2);
    // An item outside the tree has neither parent nor menu, although the menu still owns it.
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(b->GetParentMenu(), nullptr);
    EXPECT_FALSE(bAlive.expired());
    EXPECT_EQ(root->IndexOf(b), -1);

    EXPECT_THROW(root->Items(2), EMenuError);
    EXPECT_THROW(root->Items(-1), EMenuError);
    // The refused Insert leaves b free, which is why it can still be added to a below.
    EXPECT_THROW(root->Insert(5, b), EMenuError);
    EXPECT_THROW(root->Add(a), EMenuError); // already in the menu
    EXPECT_THROW(root->Remove(b), EMenuError);
    a->Add(b);
    EXPECT_THROW(b->Add(a), EMenuError); // an item cannot hold its own parent
}

TEST(MenuItemTest, FreeingAnItemTakesItOutAndFreesItsSubItems)
{
    auto menu = std::make_unique<TPopupMenu>(nullptr);
    // These items have no owner, so the item that holds them is what frees them: deleting the
    // parent takes the child along.
    auto* parent = new TMenuItem(nullptr);
    auto* child = new TMenuItem(nullptr);
    menu->Items()->Add(parent);
    parent->Add(child);
    // The weak pointer tells whether the child still lives without keeping it alive or touching
    // freed memory.
    std::weak_ptr<void> childAlive = child->Lifetime();
    delete parent;
    EXPECT_TRUE(childAlive.expired());
    EXPECT_EQ(menu->Items()->Count(), 0);

    // Items of an owner: the menu frees those still in it, the owner the rest,
    // in either order.
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* inMenu = new TMenuItem(owner.get());
    auto* takenOut = new TMenuItem(owner.get());
    menu->Items()->Add(inMenu);
    menu->Items()->Add(takenOut);
    menu->Items()->Remove(takenOut);
    std::weak_ptr<void> inMenuAlive = inMenu->Lifetime();
    menu.reset();
    EXPECT_TRUE(inMenuAlive.expired());
    // The item freed by the menu has also left its owner's list; otherwise the owner would free it
    // a second time.
    EXPECT_EQ(owner->ComponentCount(), 1);
    owner.reset(); // frees takenOut
}

TEST(MenuItemTest, CheckingARadioItemUnchecksItsGroup)
{
    TMenuItem parent(nullptr);
    TMenuItem* items[4];
    // Items 0 and 1 are radio items of group 0, item 2 is one of group 1, and item 3 is a plain
    // item of group 0. They are checked before Add, while they have no neighbours to uncheck.
    for (int i = 0; i < 4; ++i) {
        items[i] = new TMenuItem(nullptr);
        items[i]->SetRadioItem(i < 3);
        items[i]->SetGroupIndex(i == 2 ? 1 : 0);
        items[i]->SetChecked(true);
        parent.Add(items[i]);
    }
    items[1]->SetChecked(true);
    EXPECT_FALSE(items[0]->Checked()); // same group
    EXPECT_TRUE(items[1]->Checked());
    EXPECT_TRUE(items[2]->Checked());  // other group
    EXPECT_TRUE(items[3]->Checked());  // not a radio item
}

TEST(MenuItemTest, CaptionsSplitIntoLabelShortcutAndLetter)
{
    struct Case {
        const char* caption; // Windows-1252
        TShortCut shortCut;
        const char* label;
        const char* shortcutText;
        char mnemonic;
    };
    // The TAB divides the label from the shortcut text, with blanks kept. A doubled ampersand is a
    // plain character, so "&&A&b" has its letter at b. The letter is returned in upper case, for
    // Windows-1252 too: 0xE4 gives 0xC4. The literal is split after \xE4 because the "c" that
    // follows would be read as another hex digit.
    const Case cases[] = {
        {"&Inhalt\t      Strg+I", 0, "&Inhalt", "      Strg+I", 'I'},
        {"N&\xE4" "chste\tRechts", 0, "N&\xE4" "chste", "Rechts", '\xC4'},
        {"&Notiz", 0, "&Notiz", "", 'N'},
        {"A&&B", 0, "A&&B", "", 0},
        {"&&A&b", 0, "&&A&b", "", 'B'},
        {"&Close", scAlt | win::VK_F4, "&Close", "Alt+F4", 'C'},
        {"Zoom\tStrg+1", scCtrl | '2', "Zoom", "Strg+1", 0}, // the caption's TAB wins
        {"-", 0, "-", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TMenuItem item(nullptr);
        item.SetCaption(c.caption);
        // Without a TAB in the caption the text is made from the key, as in "Alt+F4".
        item.SetShortCut(c.shortCut);
        EXPECT_EQ(item.LabelText(), c.label);
        EXPECT_EQ(item.ShortCutText(), c.shortcutText);
        EXPECT_EQ(item.Mnemonic(), c.mnemonic);
    }
    TMenuItem line(nullptr);
    line.SetCaption("-");
    EXPECT_TRUE(line.IsLine());
}

TEST(MenuItemTest, ClickRunsOnClickOnlyWhenEnabledAndCommandsFindTheirItem)
{
    auto item = std::make_unique<TMenuItem>(nullptr);
    int clicks = 0;
    item->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, item.get());
        ++clicks;
    };
    item->Click();
    // Disabling stops Click itself, so the count stays at 1.
    item->SetEnabled(false);
    item->Click();
    EXPECT_EQ(clicks, 1);

    // Each item has a command number of its own, by which FindCommand gets back to it.
    uint16_t command = item->Command();
    EXPECT_NE(command, 0);
    EXPECT_EQ(TMenuItem::FindCommand(command), item.get());
    TMenuItem other(nullptr);
    EXPECT_NE(other.Command(), command);
    item.reset();
    // A freed item is no longer registered, so a late command finds null and not a dangling
    // pointer.
    EXPECT_EQ(TMenuItem::FindCommand(command), nullptr);
}

} // namespace
} // namespace zf::test
