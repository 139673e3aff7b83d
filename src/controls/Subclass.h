#pragma once
// TQVSubclass: a non-visual component that takes over the window procedure
// of a windowed control, so that it sees every message of that window
// before the window does. Several may subclass one window: they form a
// chain, newest first, each passing on what it does not keep to the one
// installed before it, the oldest to the window's own procedure. The chain
// lives in the windows themselves (three registered messages), survives
// the window being made anew (the newest re-attaches it on a 1 ms timer),
// and any member may leave it, also from its middle.
//
// TQVFormSubclass subclasses the form that owns it and can hold the mouse
// capture for it.
//
// A subclass's procedure is never run on a freed object: freeing one takes
// it out of the chain (or, when its window is gone, only releases the
// procedure, after which the window manager gives default handling), and a
// message handler that frees its own subclass ends the handling there.

#include "platform/vcl/Component.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Message.h"

#include "platform/user/WindowProc.h"

#include <memory>

namespace vcl {
class TForm;
class TTimer;
class TWinControl;
} // namespace vcl

namespace zafirel {

// The chain's messages; each has its default until InitSubclassMessages
// registers its name.
extern win::UINT SubclassRelinkMessage; // a leaving member, in lParam
extern win::UINT SubclassCountMessage;  // answers the number of members
extern win::UINT SubclassTopMessage;    // answers the newest member

// Run once at start-up, before any window is made.
void InitSubclassMessages();

class TQVSubclass : public vcl::TComponent {
public:
    explicit TQVSubclass(vcl::TComponent* owner);
    ~TQVSubclass() override;

    bool Active() const { return active_; }
    virtual void SetActive(bool active);
    vcl::TWinControl* Target() const { return target_; }
    // Reading the control's handle makes its window when it has none.
    virtual void SetTarget(vcl::TWinControl* target);
    win::HWND TargetHandle() const { return targetHandle_; }
    win::WNDPROC PrevWndProc() const { return prevWndProc_; }
    win::WNDPROC ObjectInstance() const { return objectInstance_; }
    // Between the window's destruction and the re-attach.
    bool Rehooking() const { return rehookTimer_ != nullptr; }

    virtual void Hook();
    virtual void Unhook();
    // The subclass's window procedure; descendants call the inherited one.
    virtual void WndProc(vcl::TMessage& msg);
    // The re-attach timer's tick.
    virtual void Rehook(vcl::TObject* sender);
    // The message through this subclass and the rest of the chain.
    win::LRESULT Perform(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
    static win::LRESULT Perform(TQVSubclass* subclass, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

    template <class T>
    static bool OwnerHasComponentOfClass(const vcl::TComponent* owner)
    {
        if (!owner)
            return false;
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (dynamic_cast<const T*>(owner->Components(i)))
                return true;
        return false;
    }

    // The live subclass an answer or a parameter of the chain names, or nullptr.
    static TQVSubclass* FromMessageValue(win::LRESULT value);

protected:
    void DefaultHandler(vcl::TMessage& msg) override;
    // For destructors of descendants: leaves the chain while the whole
    // object still stands, so no message reaches a half-destroyed one.
    void LeaveChain();
    // Expires when this object is freed: a handler that may free it tests
    // the token before touching the object again.
    std::weak_ptr<void> LifeToken() const { return life_; }
    // The window whose message is being handled (the target's otherwise).
    win::HWND CurrentWindow() const;

private:
    win::LRESULT ObjectProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
    void HandleDestroy();
    void FreeInstance();
    void StopRehookTimer();
    bool TargetGoing(win::HWND hwnd) const;

    win::WNDPROC prevWndProc_ = nullptr;
    vcl::TTimer* rehookTimer_ = nullptr;
    vcl::TWinControl* target_ = nullptr;
    win::HWND targetHandle_ = nullptr;
    win::WNDPROC objectInstance_ = nullptr;
    bool active_ = false;
    TQVSubclass* oldestSubclass_ = nullptr;

    win::HWND current_ = nullptr;
    bool leaving_ = false; // no more dispatching to the derived handlers
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TQVFormSubclass : public TQVSubclass {
public:
    // The owner must be a form (EInvalidOwner otherwise); its window is
    // made here when it has none.
    explicit TQVFormSubclass(vcl::TComponent* owner);
    ~TQVFormSubclass() override;

    vcl::TForm* Form() const { return form_; }
    bool MouseCaptured() const { return mouseCaptured_; }
    void SetMouseCapture(bool capture);

private:
    vcl::TForm* form_ = nullptr;
    bool mouseCaptured_ = false;
};

} // namespace zafirel
