#pragma once
// TMenuItem: one entry of a menu, and the list of its sub-items.
//
// A caption of "-" is a separator. The text after a TAB in the caption is
// the shortcut column; an item without a TAB shows its ShortCut there.
// "&" marks the letter that chooses the item while its menu is open.
//
// An item is owned like any component (usually by the form) and belongs
// to at most one parent item. Freeing an item takes it out of its parent
// and frees its sub-items. Delete and Remove only take an item out of the
// list; its owner (or the caller, when it has none) still frees it.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/ShortCut.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TMenu;

class EMenuError : public Exception {
public:
    using Exception::Exception;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool IsLine() const { return caption_ == "-"; }
    // Checking a RadioItem unchecks the radio items of its GroupIndex among
    // its siblings.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem) { radioItem_ = radioItem; }
    uint8_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(uint8_t groupIndex) { groupIndex_ = groupIndex; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Drawn in bold: what a double click would choose.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }

    // The sub-items.
    int Count() const { return static_cast<int>(items_.size()); }
    // EMenuError outside 0..Count-1.
    TMenuItem* Items(int index) const;
    void Add(TMenuItem* item);
    // EMenuError for an index outside 0..Count or an item that already has
    // a parent (or is this item or one of its parents).
    void Insert(int index, TMenuItem* item);
    void Delete(int index);
    void Remove(TMenuItem* item);
    // -1 when it is not a sub-item of this one.
    int IndexOf(const TMenuItem* item) const;
    // Frees every sub-item.
    void Clear();

    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
    void SetMenuIndex(int index);
    // The menu whose item tree holds this item, or nullptr.
    TMenu* GetParentMenu() const;

    // The caption before and after its TAB (the shortcut column: ShortCut's
    // text when the caption has no TAB).
    std::string LabelText() const;
    std::string ShortCutText() const;
    // The letter after the first single "&", upper-cased; 0 when none.
    char Mnemonic() const;

    // Identifies the item in the message that chooses it; unique while it lives.
    uint16_t Command() const { return command_; }
    static TMenuItem* FindCommand(uint16_t command);

    // Runs OnClick when the item is enabled.
    virtual void Click();
    // Expires when the item is freed.
    std::weak_ptr<void> Lifetime() const { return lifetime_; }

    TNotifyEvent OnClick;

private:
    friend class TMenu;
    void SetMenu(TMenu* menu) { menu_ = menu; }

    std::string caption_;
    bool checked_ = false;
    bool radioItem_ = false;
    uint8_t groupIndex_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool default_ = false;
    TShortCut shortCut_ = 0;
    std::string hint_;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr; // set on a menu's root item
    uint16_t command_ = 0;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace vcl
