#include "platform/vcl/PopupMenu.h"

#include "platform/vcl/Control.h"
#include "platform/vcl/MenuTracker.h"
#include "platform/vcl/PopupMenuLink.h"
#include "platform/vcl/UtilityWindow.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"

namespace vcl {

namespace {

// The chosen item's Click comes through the queue as WM_COMMAND with the
// item's Command, so that it runs after Popup has returned; an item freed
// in between is simply not found.
void InstallCommandHandler()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetUtilityHandler(win::WM_COMMAND, [](win::UINT, win::WPARAM wParam, win::LPARAM) -> win::LRESULT {
        if (TMenuItem* item = TMenuItem::FindCommand(win::LOWORD(wParam)))
            item->Click();
        return 0;
    });
}

void InstallControlLink()
{
    TPopupMenuLink& link = PopupMenuLink();
    if (link.PopupFor)
        return;
    link.PopupFor = [](TPopupMenu* menu, TControl* control, win::POINT screen) {
        if (!menu || !menu->AutoPopup())
            return false;
        menu->SetPopupComponent(control);
        menu->Popup(screen.x, screen.y);
        return true;
    };
    link.FromComponent = [](TComponent* component) { return dynamic_cast<TPopupMenu*>(component); };
    link.ToComponent = [](TPopupMenu* menu) -> TComponent* { return menu; };
}

} // namespace

TPopupMenu::TPopupMenu(TComponent* owner)
    : TMenu(owner)
{
    InstallControlLink();
    InstallCommandHandler();
}

TPopupMenu::~TPopupMenu() = default;

TComponent* TPopupMenu::PopupComponent() const
{
    return popupComponentAlive_.expired() ? nullptr : popupComponent_;
}

void TPopupMenu::SetPopupComponent(TComponent* component)
{
    popupComponent_ = component;
    // Controls say when they are gone; other components only to their owner.
    if (auto* control = dynamic_cast<TControl*>(component))
        popupComponentAlive_ = control->Lifetime();
    else
        popupComponentAlive_ = component ? Items()->Lifetime() : std::weak_ptr<void>();
}

void TPopupMenu::Popup(int x, int y)
{
    std::weak_ptr<void> alive = Items()->Lifetime();
    DoPopup();
    if (alive.expired())
        return; // OnPopup freed the menu
    TMenuItem* chosen = TrackPopupMenu(*Items(), {x, y}, alignment_, Name());
    if (chosen)
        win::PostMessage(UtilityWindow(), win::WM_COMMAND, chosen->Command(), 0);
}

void TPopupMenu::DoPopup()
{
    if (TNotifyEvent handler = OnPopup)
        handler(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation)
{
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == popupComponent_)
        popupComponent_ = nullptr;
}

} // namespace vcl
