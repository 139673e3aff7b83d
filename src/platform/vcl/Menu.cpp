/*
 * Links the root item back to its menu, where GetParentMenu ends its climb.
 */
#include "platform/vcl/Menu.h"

namespace vcl {

TMenu::TMenu(TComponent* owner)
    : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr))
{
    items_->SetMenu(this);
}

TMenu::~TMenu()
{
    Destroying();
    items_.reset();
}

} // namespace vcl
