#include "platform/vcl/Form.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UtilityWindow.h"

#include "platform/user/Activation.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <map>
#include <vector>

namespace vcl {

namespace {

win::UINT ReleaseMessage()
{
    static const win::UINT msg = win::RegisterWindowMessage("ZafirelFormRelease");
    return msg;
}

// Forms waiting to be freed. The message goes to the utility window, not
// to the form: nothing of the form runs once it is freed.
std::map<TForm*, std::weak_ptr<void>>& PendingRelease()
{
    // The token stored with each address tells whether the form that asked is still there, since a
    // freed address can be used again.
    static std::map<TForm*, std::weak_ptr<void>> pending;
    return pending;
}

void InstallReleaseHandler()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetUtilityHandler(ReleaseMessage(), [](win::UINT, win::WPARAM, win::LPARAM lParam) -> win::LRESULT {
        // The pointer is only a lookup key here; it is used as a form once the stored token shows
        // the form is alive.
        auto* form = reinterpret_cast<TForm*>(lParam);
        auto it = PendingRelease().find(form);
        if (it == PendingRelease().end())
            return 0;
        bool alive = !it->second.expired();
        // The entry goes before Free, because OnDestroy may release other forms and so change the
        // map.
        PendingRelease().erase(it);
        if (alive)
            form->Free();
        return 0;
    });
}

} // namespace

TForm::TForm(TComponent* owner)
    : TCustomControl(owner)
{
    SetControlStyle(ControlStyle() + csAcceptsControls);
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetMessageHandler<&TForm::WMClose>(win::WM_CLOSE, this);
    SetMessageHandler<&TForm::WMActivate>(win::WM_ACTIVATE, this);
    SetMessageHandler<&TForm::WMActivateApp>(win::WM_ACTIVATEAPP, this);
    SetMessageHandler<&TForm::WMSize>(win::WM_SIZE, this);
    Screen()->AddForm(this);
}

TForm::~TForm()
{
    // After Free this does nothing. For a form deleted directly it still runs OnDestroy, but the
    // derived part is gone by then.
    BeforeDestruction();
    Screen()->RemoveForm(this);
    Application()->FormDestroyed(this);
    // The controls go while the form is still a form.
    Destroying();
    DestroyComponents();
    DestroyHandle();
}

void TForm::AfterConstruction()
{
    if (created_)
        return;
    // Set before the event, so a handler that shows the form, and so comes back here, does not run
    // OnCreate twice.
    created_ = true;
    RunEvent(OnCreate);
}

void TForm::BeforeDestruction()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    // OnDestroy pairs with OnCreate: a form whose OnCreate never ran gets neither.
    if (created_)
        RunEvent(OnDestroy);
}

// The form must come from new, and the caller must not touch it afterwards.
void TForm::Free()
{
    BeforeDestruction();
    delete this;
}

void TForm::Release()
{
    if (releasePending_)
        return;
    releasePending_ = true;
    InstallReleaseHandler();
    // If the form is freed some other way before the message arrives, the token expires and the
    // handler just drops the entry.
    PendingRelease()[this] = Lifetime();
    win::PostMessage(UtilityWindow(), ReleaseMessage(), 0, reinterpret_cast<win::LPARAM>(this));
}

void TForm::RunEvent(const TNotifyEvent& event)
{
    // A form on its way out runs its OnDestroy and nothing after it: the
    // handlers would meet controls and members that are going or gone.
    if (destroyed_ && &event != &OnDestroy)
        return;
    if (TNotifyEvent handler = event)
        handler(this);
}

void TForm::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // Only these three bits of the base style are kept; the frame bits come from the border style
    // and icons below.
    params.Style = params.Style & (win::WS_VISIBLE | win::WS_DISABLED | win::WS_CLIPCHILDREN);
    // The window must stay unseen until VisibleChanged has placed it and run OnShow; ShowWindow
    // there brings it up.
    if (creatingToShow_)
        params.Style &= ~win::WS_VISIBLE;
    params.ExStyle = 0;
    bool frameIcons = true;
    switch (borderStyle_) {
    case bsNone:
        params.Style |= win::WS_POPUP;
        frameIcons = false;
        break;
    case bsSingle:
        params.Style |= win::WS_CAPTION;
        break;
    case bsSizeable:
        params.Style |= win::WS_CAPTION | win::WS_THICKFRAME;
        break;
    case bsDialog:
        params.Style |= win::WS_POPUP | win::WS_CAPTION;
        params.ExStyle |= win::WS_EX_DLGMODALFRAME;
        frameIcons = false;
        break;
    case bsToolWindow:
        params.Style |= win::WS_CAPTION;
        params.ExStyle |= win::WS_EX_TOOLWINDOW;
        frameIcons = false;
        break;
    case bsSizeToolWin:
        params.Style |= win::WS_CAPTION | win::WS_THICKFRAME;
        params.ExStyle |= win::WS_EX_TOOLWINDOW;
        frameIcons = false;
        break;
    }
    // The boxes depend on the system menu. With the default icons, bsSizeable gets the menu and
    // both boxes, bsDialog only the menu, and without biSystemMenu no style gets any of them.
    if (borderStyle_ != bsNone && borderIcons_.Contains(biSystemMenu)) {
        params.Style |= win::WS_SYSMENU;
        if (frameIcons && borderIcons_.Contains(biMinimize))
            params.Style |= win::WS_MINIMIZEBOX;
        if (frameIcons && borderIcons_.Contains(biMaximize))
            params.Style |= win::WS_MAXIMIZEBOX;
    }
    if (formStyle_ == fsStayOnTop)
        params.ExStyle |= win::WS_EX_TOPMOST;
    TForm* main = Application()->MainForm();
    // For a window that is not a child this is the owner, which keeps the other forms above the
    // main form. The main form itself has none.
    params.WndParent = main && main != this && main->HandleAllocated() ? main->Handle() : nullptr;
}

void TForm::CreateWnd()
{
    TCustomControl::CreateWnd();
    // The icon goes on the window class through the handle, so the base must have created the
    // window first.
    if (win::HICON icon = icon_.Handle())
        win::SetClassLong(Handle(), win::GCL_HICON, reinterpret_cast<win::LONG_PTR>(icon));
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    // CreateParams reads the border style only when a window is made, so an existing one has to be
    // made again.
    RecreateWnd();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons == borderIcons_)
        return;
    borderIcons_ = icons;
    RecreateWnd();
}

void TForm::SetFormStyle(TFormStyle style)
{
    if (style == formStyle_)
        return;
    formStyle_ = style;
    if (HandleAllocated()) {
        // Topmost can be switched on a live window. Without one, CreateParams applies formStyle_
        // later.
        win::SetWindowPos(Handle(), style == fsStayOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                          win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    }
}

TWindowState TForm::WindowState()
{
    // A shown window is asked directly; otherwise the answer is the state stored for the next
    // show.
    if (HandleAllocated() && Visible()) {
        if (win::IsIconic(Handle()))
            return wsMinimized;
        if (win::IsZoomed(Handle()))
            return wsMaximized;
        return wsNormal;
    }
    return windowState_;
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    if (!HandleAllocated() || !Visible())
        return;
    // Indexed by TWindowState, so the order must match the enum: wsNormal is 0, wsMinimized 1 and
    // wsMaximized 2.
    static const int kCommands[] = {win::SW_RESTORE, win::SW_MINIMIZE, win::SW_MAXIMIZE};
    win::ShowWindow(Handle(), kCommands[state]);
}

TWinControl* TForm::ActiveControl() const
{
    // A control destroyed in the meantime reads as null instead of a dangling pointer.
    return activeControlAlive_.expired() ? nullptr : activeControl_;
}

void TForm::SetActiveControl(TWinControl* control)
{
    activeControl_ = control;
    activeControlAlive_ = control ? control->Lifetime() : std::weak_ptr<void>();
    // Focus moves at once only in the active window; otherwise the control is just remembered and
    // WMActivate focuses it later.
    if (control && Visible() && HandleAllocated() && win::GetActiveWindow() == Handle() && control->CanFocus())
        control->SetFocus();
}

void TForm::FocusChanged(TWinControl* control)
{
    // Focus on the form itself does not replace the remembered control, so a later activation can
    // return to it. The control must not be null.
    if (control != this) {
        activeControl_ = control;
        activeControlAlive_ = control->Lifetime();
    }
    Screen()->SetActiveControl(control);
}

// True tells the caller that the form cannot take the focus yet; the control is then remembered
// for when it is shown.
bool TForm::DeferFocus(TWinControl* control)
{
    if (Visible() && HandleAllocated())
        return false;
    if (control != this) {
        activeControl_ = control;
        activeControlAlive_ = control->Lifetime();
    }
    return true;
}

void TForm::FocusActiveControl()
{
    TWinControl* control = ActiveControl();
    if (control && control->CanFocus())
        win::SetFocus(control->Handle());
}

void TForm::PlaceOnScreen()
{
    TScreen* screen = Screen();
    // On a 1024 by 768 screen, a 320 by 240 form is centred at 352, 264, while poDefault gives it
    // position 128, 96 and size 768 by 576.
    switch (position_) {
    case poScreenCenter:
        SetBounds((screen->Width() - Width()) / 2, (screen->Height() - Height()) / 2, Width(), Height());
        break;
    case poDefault:
        SetBounds(screen->Width() / 8, screen->Height() / 8, screen->Width() * 3 / 4, screen->Height() * 3 / 4);
        break;
    case poDefaultPosOnly:
        SetBounds(screen->Width() / 8, screen->Height() / 8, Width(), Height());
        break;
    case poDefaultSizeOnly:
        SetBounds(Left(), Top(), screen->Width() * 3 / 4, screen->Height() * 3 / 4);
        break;
    case poDesigned:
        break;
    }
}

void TForm::Show()
{
    SetVisible(true);
    BringToFront();
}

void TForm::BringToFront()
{
    if (HandleAllocated() && Visible())
        win::SetActiveWindow(Handle());
}

void TForm::VisibleChanged()
{
    std::weak_ptr<void> alive = Lifetime();
    if (Visible()) {
        AfterConstruction();
        if (alive.expired())
            return;
        creatingToShow_ = true;
        try {
            HandleNeeded();
        } catch (...) {
            // Left set after a failure, the flag would strip WS_VISIBLE from a window made later
            // for a visible form.
            creatingToShow_ = false;
            throw;
        }
        creatingToShow_ = false;
        // Only the first show places the form; later ones keep where it was moved to.
        if (!placed_) {
            placed_ = true;
            PlaceOnScreen();
        }
        // Chosen before OnShow, so the handler can still pick another control.
        if (!ActiveControl()) {
            if (TWinControl* first = FindNextControl(nullptr, true, true))
                SetActiveControl(first);
        }
        RunEvent(OnShow);
        // The handler may have freed or hidden the form, and then the window must not appear.
        if (alive.expired() || !Visible())
            return;
        static const int kCommands[] = {win::SW_SHOWNORMAL, win::SW_SHOWMINIMIZED, win::SW_SHOWMAXIMIZED};
        win::ShowWindow(Handle(), kCommands[windowState_]);
        if (win::GetActiveWindow() == Handle())
            FocusActiveControl();
    } else {
        RunEvent(OnHide);
        // An OnHide handler that shows the form again keeps the window up.
        if (alive.expired() || Visible())
            return;
        if (HandleAllocated())
            win::ShowWindow(Handle(), win::SW_HIDE);
        active_ = false;
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (TCloseQueryEvent handler = OnCloseQuery)
        handler(this, canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& action)
{
    if (TCloseEvent handler = OnClose)
        handler(this, action);
}

void TForm::Close()
{
    // A modal form only records the answer; the loop in ShowModal then calls CloseModal, so the
    // close events run once, from there.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    std::weak_ptr<void> alive = Lifetime();
    if (!CloseQuery() || alive.expired())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    if (alive.expired() || action == caNone)
        return;
    // For the main form, any action except caNone ends the program.
    if (Application()->MainForm() == this) {
        Application()->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    // Close may be running inside one of the form's own handlers, so the form is freed later, by
    // message.
    case caFree: Release(); break;
    case caNone: break;
    }
}

bool TForm::CloseModal()
{
    std::weak_ptr<void> alive = Lifetime();
    // Kept across the handlers, so that an mrOk still comes back as mrOk if OnClose changes
    // ModalResult.
    TModalResult result = modalResult_;
    if (!CloseQuery()) {
        if (!alive.expired())
            modalResult_ = mrNone;
        return false;
    }
    if (alive.expired())
        return true;
    TCloseAction action = caHide;
    DoClose(action);
    if (alive.expired())
        return true;
    if (action == caNone) {
        modalResult_ = mrNone;
        return false;
    }
    modalResult_ = result;
    // Release only posts a message, so ShowModal can still read the result and hide the form.
    if (action == caFree)
        Release();
    return true;
}

int TForm::ShowModal()
{
    if (Visible() || !Enabled() || modal_)
        throw EInvalidOperation("Cannot make a visible window modal");
    SetCaptureControl(nullptr);
    win::HWND activeBefore = win::GetActiveWindow();
    // The other windows of the program wait while the form is up.
    std::vector<win::HWND> disabled;
    for (int i = 0; i < Screen()->FormCount(); ++i) {
        TForm* f = Screen()->Forms(i);
        if (f == this || !f->HandleAllocated())
            continue;
        win::HWND h = f->Handle();
        // Only windows disabled here are enabled again. If modal B opens modal C, the main form is
        // already disabled, so C's end frees B and leaves the main form waiting for B.
        if (win::IsWindowVisible(h) && win::IsWindowEnabled(h)) {
            win::EnableWindow(h, win::FALSE);
            disabled.push_back(h);
        }
    }
    auto reenable = [&disabled] {
        for (win::HWND h : disabled) {
            // Handles are kept rather than forms, since a form may be destroyed while the loop
            // runs.
            if (win::IsWindow(h))
                win::EnableWindow(h, win::TRUE);
        }
        disabled.clear();
    };
    std::weak_ptr<void> alive = Lifetime();
    modal_ = true;
    modalResult_ = mrNone;
    try {
        Show();
        while (!alive.expired()) {
            Application()->HandleMessage();
            if (alive.expired())
                break;
            // Ending the program counts as cancel, and the loop then stops even if the form
            // refuses to close.
            if (Application()->Terminated() && modalResult_ == mrNone)
                modalResult_ = mrCancel;
            if (modalResult_ != mrNone && (CloseModal() || Application()->Terminated()))
                break;
        }
    } catch (...) {
        reenable();
        if (!alive.expired()) {
            modal_ = false;
            Hide();
        }
        throw;
    }
    // The other windows must be enabled before this one hides, or the system finds none of them to
    // activate and may turn to another program.
    reenable();
    if (alive.expired())
        return mrCancel;
    // Read before Hide, whose OnHide handler may change the result or free the form.
    TModalResult result = modalResult_;
    modal_ = false;
    Hide();
    if (activeBefore && win::IsWindow(activeBefore) && win::IsWindowVisible(activeBefore))
        win::SetActiveWindow(activeBefore);
    return result;
}

void TForm::WMClose(TMessage&)
{
    // The close box, the system menu and Alt+F4 come here.
    Close();
}

void TForm::WMActivate(TMessage& msg)
{
    std::weak_ptr<void> alive = Lifetime();
    if (win::LOWORD(msg.WParam) == win::WA_INACTIVE) {
        active_ = false;
        RunEvent(OnDeactivate);
        if (!alive.expired())
            Inherited(msg);
        return;
    }
    active_ = true;
    Screen()->SetActiveForm(this);
    RunEvent(OnActivate);
    if (alive.expired())
        return;
    bool minimized = win::HIWORD(msg.WParam) != 0;
    TWinControl* control = ActiveControl();
    // Focusing the remembered control replaces the default handling, which would put the focus on
    // the form's own window.
    if (!minimized && control && control->CanFocus())
        win::SetFocus(control->Handle());
    else
        Inherited(msg);
}

void TForm::WMActivateApp(TMessage& msg)
{
    Application()->ActivationChanged(msg.WParam != 0);
    Inherited(msg);
}

void TForm::WMSize(TMessage& msg)
{
    if (msg.WParam == win::SIZE_MINIMIZED)
        windowState_ = wsMinimized;
    else if (msg.WParam == win::SIZE_MAXIMIZED)
        windowState_ = wsMaximized;
    else
        windowState_ = wsNormal;
    Inherited(msg);
}

void TForm::Resize()
{
    RunEvent(OnResize);
}

void TForm::Paint()
{
    RunEvent(OnPaint);
}

void TForm::PreviewKeyDown(win::WORD& key, TShiftState shift)
{
    // The key goes by reference, so a change made by the form's handler reaches the caller.
    if (keyPreview_)
        KeyDown(key, shift);
}

void TForm::PreviewKeyUp(win::WORD& key, TShiftState shift)
{
    if (keyPreview_)
        KeyUp(key, shift);
}

void TForm::PreviewKeyPress(char& key)
{
    if (keyPreview_)
        KeyPress(key);
}

bool TForm::DialogKey(win::WORD key, TShiftState shift)
{
    if (key == win::VK_TAB) {
        TWinControl* current = ActiveControl();
        // Shift reverses the direction. Tab counts as handled even when no other control takes the
        // focus.
        SelectNext(current, !shift.Contains(ssShift), true);
        return true;
    }
    return TCustomControl::DialogKey(key, shift);
}

} // namespace vcl
