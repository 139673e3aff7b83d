#pragma once
// The main window's menus in the chosen language: each caption from the
// program's texts, its shortcut (the text after the TAB) shown six blanks
// further right and kept as a shortcut code in one table the window matches
// key presses against. A slot is an item's place among the items that are
// not separators, the main menu's items walked with their sub-items first,
// then the edit menu's.

#include "platform/vcl/ShortCut.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {
class TMenuItem;
class TPopupMenu;
} // namespace vcl

namespace zafirel {

inline constexpr int kShortcutSlots = 32;
// The main menu's slots are 0 .. 27, the edit menu's 28 .. 31; the last
// (its delete item) has no shortcut.
inline constexpr int kFirstEditSlot = 28;
inline constexpr int kLastShortcutEditSlot = 30;
inline constexpr int kMenuCaptionsText = 200;
inline constexpr int kEditDeleteText = 231;

// 0 in a slot: no shortcut.
extern std::array<vcl::TShortCut, kShortcutSlots> ShortcutTable;

// Replaces the first occurrence of find in text by replacement (the result
// held to maxLength); true when there was one.
bool ReplaceFirst(std::string& text, size_t maxLength, std::string_view find, std::string_view replacement);

// For the English texts (language above 1): the English key names of a
// shortcut text replaced by the German ones, the first of each.
void MapKeyNames(std::string& text, size_t maxLength, int16_t language);

// Captions from texts 200 .. 230 and ShortcutTable from their shortcuts.
// The edit menu's fourth item takes text 231 without its shortcut.
void LocalizeMenus(vcl::TPopupMenu& menu, vcl::TPopupMenu& editMenu, int16_t language);

// Calls visit(item, slot) for each item under root that is not a
// separator, in the walk's order (each item followed by its sub-items), the
// slots counted from first on; gives the slot after the last.
template <class Visit>
int WalkMenuSlots(vcl::TMenuItem& root, int first, Visit&& visit);

} // namespace zafirel

#include "platform/vcl/MenuItem.h"

namespace zafirel {

template <class Visit>
int WalkMenuSlots(vcl::TMenuItem& root, int first, Visit&& visit)
{
    int slot = first;
    for (int i = 0; i < root.Count(); ++i) {
        vcl::TMenuItem& item = *root.Items(i);
        if (item.IsLine())
            continue;
        visit(item, slot++);
        slot = WalkMenuSlots(item, slot, visit);
    }
    return slot;
}

} // namespace zafirel
