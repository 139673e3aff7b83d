#pragma once
// TMenu: a component holding a tree of menu items under an unnamed root
// item, Items. Freeing the menu frees the items still in the tree.

#include "platform/vcl/MenuItem.h"

#include <memory>

namespace vcl {

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    TMenuItem* Items() const { return items_.get(); }

private:
    std::unique_ptr<TMenuItem> items_;
};

} // namespace vcl
