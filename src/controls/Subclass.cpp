#include "controls/Subclass.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/WinControl.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowTree.h"

#include <set>

namespace zafirel {

using namespace vcl;

win::UINT SubclassRelinkMessage = win::WM_USER + 100;
win::UINT SubclassCountMessage = win::WM_USER + 101;
win::UINT SubclassTopMessage = win::WM_USER + 102;

void InitSubclassMessages()
{
    // The names pair with the roles crosswise; they are kept as they are,
    // since they are what the messages are registered under.
    struct Entry {
        win::UINT* number;
        const char* name;
    };
    for (const Entry& e : {Entry{&SubclassRelinkMessage, "Counts subclass components"},
                           Entry{&SubclassCountMessage, "Updates subclass components WndProcs"},
                           Entry{&SubclassTopMessage, "Gets the top subclass component in the list"}}) {
        if (win::UINT n = win::RegisterWindowMessage(e.name))
            *e.number = n;
    }
}

namespace {

// The notice that a newer member has taken over a leaving one's link; it
// travels back to the leaving member through every member between them.
class ESubclassRelinked : public EAbort {
public:
    ESubclassRelinked() : EAbort("") {}
};

std::set<const TQVSubclass*>& LiveSubclasses()
{
    static std::set<const TQVSubclass*> live;
    return live;
}

win::WNDPROC ProcOf(win::LONG_PTR value)
{
    return reinterpret_cast<win::WNDPROC>(value);
}

win::LONG_PTR ValueOf(win::WNDPROC proc)
{
    return reinterpret_cast<win::LONG_PTR>(proc);
}

} // namespace

TQVSubclass::TQVSubclass(TComponent* owner)
    : TComponent(owner)
{
    LiveSubclasses().insert(this);
}

TQVSubclass::~TQVSubclass()
{
    LeaveChain();
    StopRehookTimer();
    LiveSubclasses().erase(this);
}

TQVSubclass* TQVSubclass::FromMessageValue(win::LRESULT value)
{
    auto* candidate = reinterpret_cast<const TQVSubclass*>(value);
    return LiveSubclasses().count(candidate) ? const_cast<TQVSubclass*>(candidate) : nullptr;
}

void TQVSubclass::LeaveChain()
{
    if (leaving_)
        return;
    leaving_ = true;
    if (active_)
        Unhook();
    FreeInstance();
}

void TQVSubclass::SetActive(bool active)
{
    // A repeated call changes nothing (a second unhook would put a stale
    // procedure back).
    if (active == active_ && active == (objectInstance_ != nullptr))
        return;
    active_ = active;
    if (ComponentState().Contains(csLoading) && !target_)
        return;
    if (active)
        Hook();
    else
        Unhook();
}

void TQVSubclass::SetTarget(TWinControl* target)
{
    target_ = target;
    targetHandle_ = target ? target->Handle() : nullptr;
}

win::HWND TQVSubclass::CurrentWindow() const
{
    if (current_)
        return current_;
    if (target_ && target_->HandleAllocated())
        return target_->Handle();
    return targetHandle_;
}

void TQVSubclass::Hook()
{
    if ((ComponentState().Contains(csLoading) && !target_) || objectInstance_ || leaving_)
        return;
    try {
        if (!target_)
            throw EInvalidOperation("A subclass needs a target");
        std::weak_ptr<int> life = life_;
        objectInstance_ = win::MakeWindowProc([this, life](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
            if (life.expired())
                return win::DefWindowProc(h, m, w, l);
            return ObjectProc(h, m, w, l);
        });
        win::HWND h = target_->Handle();
        targetHandle_ = h;
        prevWndProc_ = ProcOf(win::SetWindowLong(h, win::GWL_WNDPROC, ValueOf(objectInstance_)));
    } catch (const std::exception&) {
        // Not hooked after all: nothing is reported.
        Unhook();
        active_ = false;
    }
}

void TQVSubclass::Unhook()
{
    StopRehookTimer();
    oldestSubclass_ = nullptr;
    if (!objectInstance_) {
        prevWndProc_ = nullptr;
        return;
    }
    win::HWND h = target_ && target_->HandleAllocated() ? target_->Handle() : targetHandle_;
    // With its window gone there is no chain left to mend: the procedure is
    // only released.
    if (h && win::IsWindow(h)) {
        bool takenOver = false;
        try {
            win::SendMessage(h, SubclassRelinkMessage, 0, reinterpret_cast<win::LPARAM>(this));
        } catch (const ESubclassRelinked&) {
            takenOver = true;
        } catch (const std::exception&) {
        }
        // The newest member gives the window the procedure it replaced, but
        // only when nothing else has been installed over it since.
        if (!takenOver && prevWndProc_ && ProcOf(win::GetWindowLong(h, win::GWL_WNDPROC)) == objectInstance_)
            win::SetWindowLong(h, win::GWL_WNDPROC, ValueOf(prevWndProc_));
    }
    FreeInstance();
    prevWndProc_ = nullptr;
}

void TQVSubclass::FreeInstance()
{
    if (!objectInstance_)
        return;
    win::FreeWindowProc(objectInstance_);
    objectInstance_ = nullptr;
}

void TQVSubclass::StopRehookTimer()
{
    delete rehookTimer_; // also from inside its own tick
    rehookTimer_ = nullptr;
}

win::LRESULT TQVSubclass::ObjectProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    std::weak_ptr<void> life = LifeToken();
    win::HWND saved = current_;
    current_ = hwnd;
    struct Restore {
        std::weak_ptr<void>& life;
        TQVSubclass* self;
        win::HWND saved;
        ~Restore()
        {
            if (!life.expired())
                self->current_ = saved;
        }
    } restore{life, this, saved};
    WndProc(m);
    return m.Result;
}

void TQVSubclass::WndProc(TMessage& msg)
{
    auto pass = [this](TMessage& m) {
        if (leaving_)
            DefaultHandler(m); // the derived parts may be gone
        else
            Dispatch(m);
    };
    if (msg.Msg == SubclassCountMessage) {
        msg.Result += 1;
        if (TQVSubclass* top = FromMessageValue(win::SendMessage(CurrentWindow(), SubclassTopMessage, 0, 0)))
            top->oldestSubclass_ = this;
        pass(msg);
        return;
    }
    if (msg.Msg == SubclassRelinkMessage) {
        TQVSubclass* leaving = FromMessageValue(msg.LParam);
        if (leaving && leaving != this && prevWndProc_ && prevWndProc_ == leaving->objectInstance_) {
            prevWndProc_ = leaving->prevWndProc_;
            throw ESubclassRelinked();
        }
    } else if (msg.Msg == win::WM_DESTROY) {
        HandleDestroy();
    }
    try {
        pass(msg);
    } catch (const ESubclassRelinked&) {
        throw;
    } catch (const std::exception&) {
        // The handling of this message ends here; its result stays as it was.
    }
}

bool TQVSubclass::TargetGoing(win::HWND hwnd) const
{
    // A window destroyed for good, not for re-creation: its control is being
    // freed (and no longer owns the window) or is marked as going.
    return !target_ || target_->ComponentState().Contains(csDestroying) || TWinControl::FindControl(hwnd) != target_;
}

void TQVSubclass::HandleDestroy()
{
    if (ComponentState().Contains(csDestroying) || leaving_)
        return;
    win::HWND h = CurrentWindow();
    if (TargetGoing(h)) {
        // Nothing to re-attach to; the procedure is released with the object.
        target_ = nullptr;
        targetHandle_ = nullptr;
        return;
    }
    if (FromMessageValue(win::SendMessage(h, SubclassTopMessage, 0, 0)) != this)
        return;
    oldestSubclass_ = nullptr;
    win::SendMessage(h, SubclassCountMessage, 0, 0);
    targetHandle_ = h;
    StopRehookTimer();
    rehookTimer_ = new TTimer(Application());
    rehookTimer_->SetInterval(1);
    rehookTimer_->OnTimer = [this](TObject* sender) { Rehook(sender); };
    rehookTimer_->SetEnabled(true);
}

void TQVSubclass::Rehook(TObject*)
{
    if (!target_ || !objectInstance_) {
        StopRehookTimer();
        return;
    }
    win::HWND h = nullptr;
    try {
        h = target_->Handle();
    } catch (const std::exception&) {
        return; // tried again at the next tick
    }
    // Handles are never reused, so a different one is the new window.
    if (h == targetHandle_)
        return;
    targetHandle_ = h;
    StopRehookTimer();
    win::WNDPROC own = ProcOf(win::SetWindowLong(h, win::GWL_WNDPROC, ValueOf(objectInstance_)));
    // The links between the members run through their procedures, which
    // stay valid: only the oldest learns the new window's own procedure.
    TQVSubclass* oldest = LiveSubclasses().count(oldestSubclass_) ? oldestSubclass_ : this;
    oldest->prevWndProc_ = own;
    oldestSubclass_ = nullptr;
}

void TQVSubclass::DefaultHandler(TMessage& msg)
{
    win::LRESULT answer = win::CallWindowProc(prevWndProc_, CurrentWindow(), msg.Msg, msg.WParam, msg.LParam);
    if (msg.Msg == SubclassCountMessage)
        msg.Result += answer;
    else
        msg.Result = answer;
    if (msg.Msg == SubclassTopMessage)
        msg.Result = reinterpret_cast<win::LRESULT>(this);
}

win::LRESULT TQVSubclass::Perform(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    WndProc(m);
    return m.Result;
}

win::LRESULT TQVSubclass::Perform(TQVSubclass* subclass, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    return subclass ? subclass->Perform(msg, wParam, lParam) : 0;
}

TQVFormSubclass::TQVFormSubclass(TComponent* owner)
    : TQVSubclass(owner)
{
    auto* form = dynamic_cast<TForm*>(owner);
    if (!form)
        throw EInvalidOwner("This component must be owned by a form !!!");
    SetTarget(form);
    form_ = form;
}

TQVFormSubclass::~TQVFormSubclass()
{
    // No capture is left behind for a form that nothing handles for.
    if (mouseCaptured_ && form_ && form_->HandleAllocated() && win::GetCapture() == form_->Handle())
        win::ReleaseCapture();
}

void TQVFormSubclass::SetMouseCapture(bool capture)
{
    mouseCaptured_ = capture;
    if (capture)
        win::SetCapture(form_->Handle());
    else
        win::ReleaseCapture();
}

} // namespace zafirel
