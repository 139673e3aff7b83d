#pragma once
// TApplication: the program's forms and its message loop. Run shows the
// main form (the first one CreateForm made) and handles messages until the
// main form closes or Terminate is called; when the queue is empty it runs
// OnIdle and waits. Exceptions that message handlers let out are shown in
// the standard error box (or given to OnException). It also shows the
// controls' hints and answers help requests. One instance, Application().

#include "platform/vcl/Color.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Message.h"

#include "platform/user/UserTypes.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TControl;
class TForm;
class THelpEngine;
class THintWindow;
class TTimer;

// What OnShowHint may change before a hint is shown.
struct THintInfo {
    TControl* HintControl = nullptr;
    win::POINT HintPos;         // screen coordinates of the hint window's top-left
    int HintMaxWidth = 0;       // the text wraps within this width
    TColor HintColor = clInfoBk;
    win::RECT CursorRect;       // while the pointer stays here (HintControl's client coordinates) the hint stays
    win::POINT CursorPos;       // HintControl's client coordinates
};

using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& e)>;
using TShowHintEvent = std::function<void(std::string& hintStr, bool& canShow, THintInfo& hintInfo)>;

// Help commands (HelpCommand's command).
constexpr win::UINT HELP_CONTEXT = 0x0001;
constexpr win::UINT HELP_QUIT = 0x0002;
constexpr win::UINT HELP_CONTENTS = 0x0003;
constexpr win::UINT HELP_HELPONHELP = 0x0004;
constexpr win::UINT HELP_FINDER = 0x000B;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The main form's window once there is one (messages meant for the
    // program go there).
    win::HWND Handle();

    TForm* MainForm() const { return mainForm_; }
    // Makes a form owned by the application; the first becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        T* form = new T(this);
        reference = form;
        AddForm(form);
    }
    void AddForm(TForm* form);

    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles every message waiting, then returns.
    void ProcessMessages();
    // Handles one message, or goes idle (OnIdle, then waits) when there is none.
    void HandleMessage();
    // One of the program's windows is the active window.
    bool Active() const { return active_; }
    void Minimize();
    void Restore();

    // Shows an exception: OnException when set, else the error box. EAbort
    // shows nothing.
    void HandleException(const std::exception& e);
    void ShowException(const std::exception& e);

    // Hints.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color) { hintColor_ = color; }
    int HintPause() const { return hintPause_; }
    // Changing it hides the hint shown and starts waiting again.
    void SetHintPause(int ms);
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int ms) { hintHidePause_ = ms; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintShortPause(int ms) { hintShortPause_ = ms; }
    void CancelHint();
    // The hint window while a hint shows, else nullptr.
    THintWindow* HintWindow() const;

    // Help: the file the help engine shows.
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& file) { helpFile_ = file; }
    bool HelpContext(int context);
    bool HelpCommand(win::UINT command, intptr_t data);

    TIdleEvent OnIdle;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TExceptionEvent OnException;
    TShowHintEvent OnShowHint;

    // The program's windows gained (true) or lost activation.
    void ActivationChanged(bool active);
    // A form is going: it is no longer the main form, and when it was, the
    // application's events it set are dropped.
    void FormDestroyed(TForm* form);

private:
    bool ProcessMessage();
    void Idle();
    void FreeForms();

    // The hint machinery (ApplicationHints.cpp).
    void HintInputMessage(TControl* control, const TMessage& msg);
    void StartHintTimer(int ms);
    void HintTimerExpired();
    void ActivateHint();
    void HideHint();

    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool active_ = false;
    bool running_ = false;

    bool showHint_ = true;
    TColor hintColor_ = clInfoBk;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    int hintShortPause_ = 50;
    TControl* hintControl_ = nullptr;
    std::weak_ptr<void> hintControlAlive_;
    THintInfo shownHint_;
    bool hintShown_ = false;
    bool hintSuppressed_ = false; // after a click, until the pointer leaves the control
    std::unique_ptr<TTimer> hintTimer_;
    std::unique_ptr<TTimer> hintHideTimer_;
    std::unique_ptr<THintWindow> hintWindow_;

    std::string helpFile_;
    std::unique_ptr<THelpEngine> help_;
};

TApplication* Application();

} // namespace vcl
