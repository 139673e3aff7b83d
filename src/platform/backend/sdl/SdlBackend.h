#pragma once
// The desktop backend: every top-level window of the window manager is a
// borderless SDL window showing the window manager's picture of it, frame
// included; the desktop's pointer, keyboard, text input, clipboard and
// window requests come back as the window manager's input.
//
// Waiting blocks in SDL's event wait until the next timer is due; a helper
// thread watches the message loop's descriptors meanwhile and wakes it.
// The platform clock follows real time.

#include "platform/backend/sdl/SdlCursors.h"
#include "platform/backend/sdl/SdlDesktopWindow.h"
#include "platform/backend/sdl/SdlFdWatcher.h"
#include "platform/backend/sdl/SdlInputTranslator.h"
#include "platform/backend/sdl/X11Clipboard.h"
#include "platform/user/Backend.h"

#include <map>
#include <memory>
#include <optional>

namespace zf::sdl {

class SdlBackend final : public user::Backend {
public:
    // Focus news this soon after the backend showed or raised a window is
    // taken as the desktop's answer to that, not as the user's doing.
    static constexpr uint64_t kFocusSettleMs = 500;

    // Takes over SDL's video subsystem, initialised by the caller
    // (InstallSdlBackend), and gives it back when it goes.
    SdlBackend();
    ~SdlBackend() override;

    win::SIZE ScreenSize() const override { return screen_; }
    void Wait(const user::WaitRequest& request) override;

    void TopLevelChanged(win::HWND hwnd, const user::TopLevelState& state) override;
    void TopLevelDestroyed(win::HWND hwnd) override;
    void Present(win::HWND hwnd, const gdi::Bitmap& pixels, const win::RECT& dirty) override;

    void SetCursorShape(const user::CursorShape& shape) override { cursors_.Show(shape); }
    void WarpPointer(win::POINT screenPt) override;
    void ConfinePointer(const win::RECT* screenRect) override;

    std::optional<std::string> ClipboardText() override;
    bool HasSystemClipboard() const override { return true; }
    void SetClipboardText(const std::string& utf8) override;
    void SetClipboard(const user::ClipboardOffer& offer) override;

    // The desktop window showing a top-level window; nullptr while it has
    // never been visible.
    SDL_Window* DesktopWindowOf(win::HWND hwnd) const;

    // Handles every event SDL has ready; true when there was one.
    bool HandlePendingEvents();

private:
    // Declared first so that it goes last, after every SDL object.
    struct VideoLease {
        ~VideoLease();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ApplyDesktopRequests();
    void FocusGainedBy(win::HWND hwnd);
    // Raises the window the window manager made active since last time.
    void FollowActivation();
    void RaiseDesktopWindow(win::HWND hwnd);
    std::optional<win::POINT> DesktopOrigin(uint32_t windowId) const;
    win::HWND HandleOf(uint32_t windowId) const;

    VideoLease video_;
    win::SIZE screen_;
    uint32_t wakeEvent_ = 0;
    std::map<win::HWND, std::unique_ptr<DesktopWindow>> windows_;
    std::map<uint32_t, win::HWND> byId_;
    CursorCache cursors_;
    InputTranslator input_;
    std::unique_ptr<FdWatcher> watcher_;
    // On X11: the clipboard with its picture; null elsewhere (text alone).
    std::unique_ptr<X11Clipboard> x11Clipboard_;

    // What the desktop asked for while its events were read, done after.
    win::HWND focusGained_ = nullptr;
    bool focusLost_ = false;
    // The window this backend raised, whose focus news is awaited: focus
    // news of other windows until then (or kFocusSettleMs) is older.
    win::HWND raised_ = nullptr;
    uint64_t raisedAt_ = 0;
    win::HWND lastActive_ = nullptr;
    std::map<win::HWND, win::POINT> movedByDesktop_;
};

} // namespace zf::sdl
