#pragma once
// TPopupMenu: a menu that pops up at a screen point.
//
// Popup runs OnPopup first (also for a menu without items, which then
// shows nothing), then shows the visible items and tracks the mouse and the
// keys until the menu closes; it returns once the menu is gone. The chosen
// item's Click comes after that, from the message queue, as a menu command
// does. A right click on a control pops up its PopupMenu (or its nearest
// parent's) when AutoPopup is set, with PopupComponent the control.

#include "platform/vcl/Menu.h"

namespace vcl {

// Where the menu lies against the point: its left edge, right edge or centre.
enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment alignment) { alignment_ = alignment; }
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
    // The control the menu last popped up for (set by the right click).
    TComponent* PopupComponent() const;
    void SetPopupComponent(TComponent* component);

    virtual void Popup(int x, int y);

    TNotifyEvent OnPopup;

protected:
    virtual void DoPopup();
    void Notification(TComponent* component, TOperation operation) override;

private:
    TPopupAlignment alignment_ = paLeft;
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
    std::weak_ptr<void> popupComponentAlive_;
};

} // namespace vcl
