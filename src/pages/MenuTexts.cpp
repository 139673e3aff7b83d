/*
 * Gives the items of two popup menus their captions from the loaded texts and collects the
 * shortcut codes in ShortcutTable. LocalizeMenus empties the table, fills the slots below
 * kFirstEditSlot from the first menu and then goes on with the edit menu. A slot number picks both
 * the text and the table entry, so the order of the menu items must match the order of the texts.
 */
#include "pages/MenuTexts.h"

#include "data/Texts.h"

#include "platform/vcl/PopupMenu.h"

namespace zafirel {

// Zero means that the slot has no shortcut.
std::array<vcl::TShortCut, kShortcutSlots> ShortcutTable{};

namespace {

constexpr size_t kCaptionMax = 48;
constexpr std::string_view kShortcutGap = "      ";

// The caption of slot s's text with the gap after its TAB; its shortcut code.
vcl::TShortCut LocalizeItem(vcl::TMenuItem& item, int text, int16_t language, bool withShortcut)
{
    std::string caption = LoadText(text).substr(0, kCaptionMax);
    const size_t tab = caption.find('\t');
    if (tab != std::string::npos && !withShortcut)
        caption.resize(tab);
    else if (tab != std::string::npos)
        caption = caption.insert(tab + 1, kShortcutGap).substr(0, kCaptionMax);
    item.SetCaption(caption);
    if (tab == std::string::npos || !withShortcut)
        return 0;
    // In "Copy", TAB, "Ctrl+C" the TAB is at 4, so after the gap of six the key text starts at 11.
    // The cut to 48 characters can fall before that point; std::min then gives an empty text where
    // substr would throw.
    std::string shortcut = caption.substr(std::min(caption.size(), tab + 1 + kShortcutGap.size()));
    MapKeyNames(shortcut, kCaptionMax, language);
    return vcl::TextToShortCut(shortcut);
}

} // namespace

bool ReplaceFirst(std::string& text, size_t maxLength, std::string_view find, std::string_view replacement)
{
    const size_t p = text.find(find);
    // An empty search text would be found at 0, so it is refused.
    if (find.empty() || p == std::string::npos)
        return false;
    text.replace(p, find.size(), replacement);
    if (text.size() > maxLength)
        text.resize(maxLength);
    return true;
}

// Languages 0 and 1 keep the names as they are. Otherwise "Shift+Del" becomes "Umsch+Entf".
void MapKeyNames(std::string& text, size_t maxLength, int16_t language)
{
    if (language <= 1)
        return;
    ReplaceFirst(text, maxLength, "Shift", "Umsch");
    ReplaceFirst(text, maxLength, "Ctrl", "Strg");
    ReplaceFirst(text, maxLength, "Left", "Links");
    ReplaceFirst(text, maxLength, "Right", "Rechts");
    ReplaceFirst(text, maxLength, "Del", "Entf");
}

void LocalizeMenus(vcl::TPopupMenu& menu, vcl::TPopupMenu& editMenu, int16_t language)
{
    ShortcutTable.fill(0);
    WalkMenuSlots(*menu.Items(), 0, [&](vcl::TMenuItem& item, int slot) {
        if (slot < kFirstEditSlot)
            ShortcutTable[slot] = LocalizeItem(item, kMenuCaptionsText + slot, language, true);
    });
    vcl::TMenuItem& edits = *editMenu.Items();
    for (int i = 0, slot = kFirstEditSlot; i < edits.Count() && slot < kShortcutSlots; ++i) {
        vcl::TMenuItem& item = *edits.Items(i);
        if (item.IsLine())
            continue;
        // The delete item shows its caption; its key is the edit's own.
        if (slot <= kLastShortcutEditSlot)
            ShortcutTable[slot] = LocalizeItem(item, kMenuCaptionsText + slot, language, true);
        else
            LocalizeItem(item, kEditDeleteText, language, false);
        // Reached only for real items: a separator line uses up no slot.
        ++slot;
    }
}

} // namespace zafirel
