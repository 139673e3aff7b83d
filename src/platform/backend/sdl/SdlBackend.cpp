/*
 * Joins the window manager to SDL: its top-level windows get desktop windows, and SDL's events
 * come back as posted messages and input. Wait drives the incoming side, handling what is queued
 * and then blocking until an event, a ready descriptor or the deadline. Moves and focus changes
 * are only noted while events are read; ApplyDesktopRequests acts on them once the queue is empty.
 * Activation runs both ways, through FollowActivation and FocusGainedBy, and raised_, raisedAt_
 * and lastActive_ keep one side's change from bouncing back as the other's. windows_ and byId_
 * must be kept in step.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Screen.h"
#include "platform/user/SysCommands.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"

#include <SDL.h>

#include <poll.h>

#include <algorithm>
#include <string_view>
#include <cstdio>

namespace zf::sdl {

using namespace win;

namespace {

// The longest single wait: a safety net, not a poll.
constexpr uint64_t kLongestWait = 1000;

// The zero timeout makes this a look, not a wait. A failed poll gives -1 and counts as not ready.
bool AnyReady(std::span<pollfd> fds)
{
    if (fds.empty())
        return false;
    for (pollfd& p : fds)
        p.revents = 0;
    return ::poll(fds.data(), fds.size(), 0) > 0;
}

// The window whose modal box keeps it disabled: that box is the one to
// activate instead.
HWND EnabledOwnedBy(HWND owner)
{
    HWND found = nullptr;
    EnumWindows(
        [&](HWND h, LPARAM) {
            // Only direct ownership counts, and the first match ends the search. A box that is
            // itself disabled by a further box is passed over, so the result can be null.
            if (GetWindow(h, GW_OWNER) == owner && IsWindowVisible(h) && IsWindowEnabled(h)) {
                found = h;
                return FALSE;
            }
            return TRUE;
        },
        0);
    return found;
}

} // namespace

// Pairs with the caller's initialisation of the subsystem; SDL counts these, so each lease must
// give back exactly one.
SdlBackend::VideoLease::~VideoLease()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlBackend::SdlBackend()
    : input_({[this](uint32_t id) { return DesktopOrigin(id); },
              [](const user::InputEvent& e) { user::PostInput(e); },
              [](POINT pt) { SDL_WarpMouseGlobal(pt.x, pt.y); }})
{
    SDL_Rect bounds{0, 0, 1024, 768};
    if (SDL_GetDisplayBounds(0, &bounds) != 0)
        bounds = {0, 0, 1024, 768};
    screen_ = {bounds.w, bounds.h};
    wakeEvent_ = SDL_RegisterEvents(1);
    // The watcher needs the event type registered just before, as that is what it pushes to end
    // SDL's wait.
    watcher_ = std::make_unique<FdWatcher>(wakeEvent_);
    SDL_StartTextInput();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11")
        x11Clipboard_ = X11Clipboard::Open();
}

SdlBackend::~SdlBackend()
{
    // The helper thread goes first, since it pushes events into SDL. The desktop windows follow
    // while the video subsystem still stands; video_ is destroyed after this body and gives it
    // back.
    watcher_.reset();
    x11Clipboard_.reset();
    byId_.clear();
    windows_.clear();
}

SDL_Window* SdlBackend::DesktopWindowOf(HWND hwnd) const
{
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second->Window();
}

HWND SdlBackend::HandleOf(uint32_t windowId) const
{
    auto it = byId_.find(windowId);
    return it == byId_.end() ? nullptr : it->second;
}

std::optional<POINT> SdlBackend::DesktopOrigin(uint32_t windowId) const
{
    SDL_Window* window = DesktopWindowOf(HandleOf(windowId));
    if (!window)
        return std::nullopt;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    return POINT{x, y};
}

// Returns early once any event was handled, because handling may have posted work the message loop
// should see before it sleeps.
void SdlBackend::Wait(const user::WaitRequest& request)
{
    FollowActivation();
    if (HandlePendingEvents() || !request.mayBlock || AnyReady(request.fds))
        return;
    if (!request.fds.empty())
        watcher_->Watch(request.fds);
    SDL_Event event;
    bool got = false;
    for (;;) {
        uint64_t now = kernel::Clock::Now();
        if (request.deadline != UINT64_MAX && now >= request.deadline)
            break;
        // UINT64_MAX means no deadline. The wait is cut into pieces of at most kLongestWait, which
        // also keeps the value within an int: 3500 left becomes 1000, 1000, 1000 and 500.
        uint64_t left = request.deadline == UINT64_MAX ? kLongestWait : request.deadline - now;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min(left, kLongestWait)))) {
            got = true;
            break;
        }
    }
    // Before anything is handled: handling may wait again.
    watcher_->Stop();
    if (got) {
        Handle(event);
        // Needed even if the queue is empty by now: it gives out a key stroke held by Handle and
        // applies the focus or move that Handle noted.
        HandlePendingEvents();
    }
}

bool SdlBackend::HandlePendingEvents()
{
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        any = true;
    }
    input_.Flush();
    ApplyDesktopRequests();
    return any;
}

void SdlBackend::Handle(const SDL_Event& event)
{
    // The wake event has done its work by ending the wait, so it is dropped here.
    if (event.type == wakeEvent_ || input_.Translate(event))
        return;
    if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window);
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event)
{
    // An unknown window id gives a null handle, which is not in windows_, so late events for a
    // destroyed window end here.
    HWND hwnd = HandleOf(event.windowID);
    auto it = windows_.find(hwnd);
    if (it == windows_.end())
        return;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // (A minimised window's buffer is its small caption: not shown.)
        if (const gdi::Bitmap* pixels = user::TopLevelPixels(hwnd); pixels && it->second->State().visible)
            it->second->PresentAll(*pixels);
        break;
    // Minimised or restored from the desktop's task bar.
    case SDL_WINDOWEVENT_MINIMIZED:
        // When the window manager did the minimising itself, the window is iconic already and this
        // news is only its echo. The same holds for the restore below, the other way round.
        if (!IsIconic(hwnd))
            PostMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (IsIconic(hwnd))
            PostMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusGained_ = hwnd;
        // A loss followed by a gain is the focus passing between our own windows, not leaving the
        // program.
        focusLost_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focusLost_ = true;
        break;
    case SDL_WINDOWEVENT_MOVED: {
        // The desktop put the window elsewhere than asked: the window
        // manager must know where it really is.
        POINT at{event.data1, event.data2};
        // The latest report wins: a place that was asked for also cancels an earlier foreign one
        // still waiting to be applied.
        if (it->second->WasAskedFor(at))
            movedByDesktop_.erase(hwnd);
        else
            movedByDesktop_[hwnd] = at;
        break;
    }
    default:
        break;
    }
}

void SdlBackend::ApplyDesktopRequests()
{
    std::map<HWND, POINT> moved;
    // Taken out before use because SetWindowPos can lead back into this backend and note new
    // moves. TopLevelDestroyed cannot clean the local copy, hence the IsWindow test for each
    // entry.
    moved.swap(movedByDesktop_);
    for (auto& [hwnd, at] : moved) {
        if (IsWindow(hwnd))
            SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND focused = focusGained_;
    focusGained_ = nullptr;
    if (focused && IsWindow(focused))
        FocusGainedBy(focused);
    // The focus left all of our windows: another program has it.
    bool lost = focusLost_;
    focusLost_ = false;
    // SDL is asked again because the loss is only a note from earlier; the application is
    // deactivated only if none of its windows holds the focus now.
    if (lost && !focused && !SDL_GetKeyboardFocus() && GetActiveWindow())
        zf::user::DeactivateApplication();
}

void SdlBackend::FocusGainedBy(HWND hwnd)
{
    uint64_t now = kernel::Clock::Now();
    if (raised_) {
        // After a raise at 10000, news of another window is dropped up to and including 10500 and
        // counts from 10501. News of the raised window itself ends the waiting at once.
        bool settled = hwnd == raised_ || now - raisedAt_ > kFocusSettleMs;
        if (!settled)
            return;
        raised_ = nullptr;
    }
    HWND active = GetActiveWindow();
    if (hwnd == active)
        return;
    // Without a desktop window manager, showing a window focuses it: the
    // window manager's choice stands (a menu is shown inactive).
    auto it = windows_.find(hwnd);
    if (it != windows_.end() && now - it->second->ShownAt() <= kFocusSettleMs)
        return;
    // A disabled window cannot be activated; its modal box takes its place. If that box is active
    // already, or there is none, control falls through to the raise at the end.
    HWND target = IsWindowEnabled(hwnd) ? hwnd : EnabledOwnedBy(hwnd);
    if (target && target != active) {
        // The desktop has it in front already; a modal box must be raised.
        if (target == hwnd)
            lastActive_ = hwnd;
        SetActiveWindow(target);
        return;
    }
    // The desktop focused a window the window manager keeps inactive: the
    // active one comes forward again.
    RaiseDesktopWindow(active);
}

void SdlBackend::FollowActivation()
{
    HWND active = GetActiveWindow();
    if (active == lastActive_)
        return;
    auto it = windows_.find(active);
    // An active window not shown yet is raised once it is.
    if (active && (it == windows_.end() || !it->second->State().visible))
        return;
    lastActive_ = active;
    RaiseDesktopWindow(active);
}

void SdlBackend::RaiseDesktopWindow(HWND hwnd)
{
    auto it = windows_.find(hwnd);
    if (it == windows_.end() || !it->second->State().visible)
        return;
    it->second->Raise();
    // Starts the period in which FocusGainedBy treats news of other windows as out of date.
    raised_ = hwnd;
    raisedAt_ = kernel::Clock::Now();
}

void SdlBackend::TopLevelChanged(HWND hwnd, const user::TopLevelState& state)
{
    // A minimised window may come with state.visible false, yet it still needs a desktop window,
    // so it is tested for separately.
    bool minimized = IsIconic(hwnd) && IsWindowVisible(hwnd);
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) {
        // Desktop windows are made when first shown: many top-level
        // windows never are.
        if (!state.visible && !minimized)
            return;
        std::unique_ptr<DesktopWindow> window = DesktopWindow::Create(state, GetWindow(hwnd, GW_OWNER) != nullptr);
        if (!window) {
            static bool reported = false;
            if (!reported)
                std::fprintf(stderr, "Zafirel: the desktop refused a window: %s\n", SDL_GetError());
            reported = true;
            // Nothing was stored, so the next change of this window tries again; only the message
            // is limited to once per run.
            return;
        }
        byId_[window->Id()] = hwnd;
        it = windows_.emplace(hwnd, std::move(window)).first;
    }
    // A window that has just come into view has missed every Present made while it was hidden, so
    // it gets the whole picture.
    if (it->second->Apply(state, minimized)) {
        if (const gdi::Bitmap* pixels = user::TopLevelPixels(hwnd))
            it->second->PresentAll(*pixels);
    }
}

// Every note that holds the handle is cleared along with the window. A raised_ left behind would
// make FocusGainedBy ignore other windows until the settle time ran out.
void SdlBackend::TopLevelDestroyed(HWND hwnd)
{
    auto it = windows_.find(hwnd);
    if (it == windows_.end())
        return;
    // The id is read from the desktop window, so this must come before windows_.erase destroys it.
    byId_.erase(it->second->Id());
    movedByDesktop_.erase(hwnd);
    if (focusGained_ == hwnd)
        focusGained_ = nullptr;
    if (raised_ == hwnd)
        raised_ = nullptr;
    if (lastActive_ == hwnd)
        lastActive_ = nullptr;
    windows_.erase(it);
}

void SdlBackend::Present(HWND hwnd, const gdi::Bitmap& pixels, const RECT& dirty)
{
    auto it = windows_.find(hwnd);
    // A hidden window gets all its pixels when it is shown.
    if (it != windows_.end() && it->second->State().visible)
        it->second->Present(pixels, dirty);
}

void SdlBackend::WarpPointer(POINT screenPt)
{
    SDL_WarpMouseGlobal(screenPt.x, screenPt.y);
}

void SdlBackend::ConfinePointer(const RECT* screenRect)
{
    input_.Confine(screenRect);
}

std::optional<std::string> SdlBackend::ClipboardText()
{
    if (x11Clipboard_) {
        // Text this program offered itself is answered directly, without asking the desktop.
        if (std::optional<std::string> own = x11Clipboard_->OwnText())
            return own;
    }
    // Keeps "no text on the clipboard" (nullopt) apart from an empty text.
    if (!SDL_HasClipboardText())
        return std::nullopt;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated the text, so SDL must free it, and only after it has been copied into result.
    SDL_free(text);
    return result;
}

void SdlBackend::SetClipboardText(const std::string& utf8)
{
    SDL_SetClipboardText(utf8.c_str());
}

// Without the X11 clipboard only the text of the offer reaches the desktop.
void SdlBackend::SetClipboard(const user::ClipboardOffer& offer)
{
    if (x11Clipboard_)
        x11Clipboard_->Offer(offer);
    else
        SDL_SetClipboardText(offer.text.c_str());
}

} // namespace zf::sdl
