#pragma once
// How controls reach popup menus without depending on the menu classes: the
// menu unit installs these when its first menu is made. Without them a
// control keeps its PopupMenu but nothing pops up.

#include "platform/kernel/WinTypes.h"

#include <functional>

namespace vcl {

class TComponent;
class TControl;
class TPopupMenu;

struct TPopupMenuLink {
    // Pops the menu up at a screen point for a right click on control;
    // answers whether it did (a menu whose AutoPopup is off does not).
    std::function<bool(TPopupMenu* menu, TControl* control, win::POINT screen)> PopupFor;
    // The menu a component is, or nullptr.
    std::function<TPopupMenu*(TComponent* component)> FromComponent;
    std::function<TComponent*(TPopupMenu* menu)> ToComponent;
};

TPopupMenuLink& PopupMenuLink();

} // namespace vcl
