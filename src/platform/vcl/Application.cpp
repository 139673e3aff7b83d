#include "platform/vcl/Application.h"

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/HelpEngine.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UtilityWindow.h"
#include "platform/vcl/WindowExceptions.h"

#include "platform/user/Backend.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/WindowPos.h"

namespace vcl {

TApplication* Application()
{
    // Never freed: its windows must not outlive the window manager at exit.
    static TApplication* application = new TApplication;
    return application;
}

TApplication::TApplication()
    : TComponent(nullptr)
{
    // Both hooks capture this, so the destructor has to clear them.
    WindowExceptionHandler() = [this](const std::exception& e) { HandleException(e); };
    TControl::InputObserver() = [this](TControl* control, const TMessage& msg) { HintInputMessage(control, msg); };
}

TApplication::~TApplication()
{
    WindowExceptionHandler() = nullptr;
    TControl::InputObserver() = nullptr;
}

win::HWND TApplication::Handle()
{
    // Until the main form has a window, the utility window stands in for it.
    if (mainForm_ && mainForm_->HandleAllocated())
        return mainForm_->Handle();
    return UtilityWindow();
}

void TApplication::AddForm(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    form->AfterConstruction();
}

void TApplication::FormDestroyed(TForm* form)
{
    if (mainForm_ != form)
        return;
    mainForm_ = nullptr;
    // The main form hangs its handlers on the application; they go with it,
    // so that a form made afterwards never calls into the freed window.
    OnIdle = nullptr;
    OnActivate = nullptr;
    OnDeactivate = nullptr;
    OnException = nullptr;
    OnShowHint = nullptr;
}

void TApplication::Run()
{
    running_ = true;
    terminated_ = false;
    if (mainForm_) {
        mainForm_->Show();
        // Showing the form can run handlers that destroy it, and FormDestroyed then clears
        // mainForm_, hence the second test.
        if (mainForm_ && mainForm_->HandleAllocated())
            zf::user::SetMainWindow(mainForm_->Handle());
    }
    while (!terminated_) {
        try {
            HandleMessage();
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }
    running_ = false;
    // The hint state points at a control, so it is dropped while the forms still exist.
    CancelHint();
    help_.reset();
    FreeForms();
    // A later run (in tests, the next one) starts afresh.
    terminated_ = false;
}

void TApplication::FreeForms()
{
    // Newest first: the main form, made first, goes last.
    while (ComponentCount() > 0) {
        // The last component is looked up afresh on each pass, since freeing one may take others
        // with it. The loop ends only because a destroyed component leaves its owner's list.
        TComponent* c = Components(ComponentCount() - 1);
        if (auto* form = dynamic_cast<TForm*>(c))
            form->Free();
        else
            delete c;
    }
}

void TApplication::Terminate()
{
    // Repeated calls post a single WM_QUIT.
    if (terminated_)
        return;
    terminated_ = true;
    win::PostQuitMessage(0);
}

bool TApplication::ProcessMessage()
{
    win::MSG msg;
    if (!win::PeekMessage(&msg, nullptr, 0, 0, win::PM_REMOVE))
        return false;
    if (msg.message == win::WM_QUIT) {
        terminated_ = true;
        // WM_QUIT counts as a handled message, which keeps HandleMessage from going idle and
        // waiting after it.
        return true;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessage(&msg);
    return true;
}

void TApplication::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage()
{
    if (!ProcessMessage())
        Idle();
}

void TApplication::Idle()
{
    bool done = true;
    try {
        // The handler runs from a copy, so it may replace or clear OnIdle while it is running.
        if (TIdleEvent handler = OnIdle)
            handler(this, done);
    } catch (const std::exception& e) {
        // Caught here and not in Run, so that the canvas handles are still freed after a failing
        // handler.
        HandleException(e);
    }
    TControlCanvas::FreeAllHandles();
    // A handler that sets done to false skips the wait and is called again on the next pass if the
    // queue is still empty. The flag is tested because the handler may have called Terminate.
    if (done && !terminated_)
        win::WaitMessage();
}

void TApplication::ActivationChanged(bool active)
{
    // Repeated reports of the same state fire no event.
    if (active == active_)
        return;
    active_ = active;
    if (!active)
        CancelHint();
    TNotifyEvent handler = active ? OnActivate : OnDeactivate;
    if (handler)
        handler(this);
}

void TApplication::Minimize()
{
    if (mainForm_ && mainForm_->HandleAllocated())
        win::ShowWindow(mainForm_->Handle(), win::SW_MINIMIZE);
}

void TApplication::Restore()
{
    if (mainForm_ && mainForm_->HandleAllocated())
        win::ShowWindow(mainForm_->Handle(), win::SW_RESTORE);
}

void TApplication::HandleException(const std::exception& e)
{
    // EAbort is dropped before OnException could see it.
    if (dynamic_cast<const EAbort*>(&e))
        return;
    if (TExceptionEvent handler = OnException)
        handler(this, e);
    else
        ShowException(e);
}

void TApplication::ShowException(const std::exception& e)
{
    std::string message = e.what();
    // The box says a sentence.
    if (!message.empty() && message.back() != '.' && message.back() != '!' && message.back() != '?')
        message += '.';
    win::MessageBox(nullptr, message.c_str(), title_.empty() ? nullptr : title_.c_str(),
                    win::MB_OK | win::MB_ICONSTOP);
}

bool TApplication::HelpContext(int context)
{
    return HelpCommand(HELP_CONTEXT, context);
}

bool TApplication::HelpCommand(win::UINT command, intptr_t data)
{
    // The engine is made on the first request and again after Run has dropped it. The file name
    // goes with each command, so a changed HelpFile counts from the next one.
    if (!help_)
        help_ = std::make_unique<THelpEngine>();
    return help_->Command(helpFile_, command, data);
}

} // namespace vcl
