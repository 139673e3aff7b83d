#pragma once
// One top-level window of the window manager as a borderless desktop
// window. It only shows the window manager's back buffer of it (frame
// included) through the window's surface, where and as large as the window
// manager says.

#include "platform/user/Backend.h"

#include <SDL_video.h>

#include <cstdint>
#include <deque>

namespace gdi {
class Bitmap;
}

namespace zf::sdl {

class DesktopWindow {
public:
    // nullptr with SDL's error when the desktop refuses the window.
    static std::unique_ptr<DesktopWindow> Create(const user::TopLevelState& state, bool owned);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    uint32_t Id() const { return id_; }
    SDL_Window* Window() const { return window_; }
    const user::TopLevelState& State() const { return state_; }

    // Brings place, size, title and visibility up to date (minimized: the
    // window manager has it minimised); true when the window came into
    // view (its pixels are then wanted in full).
    bool Apply(const user::TopLevelState& state, bool minimized);
    bool Minimized() const { return minimized_; }
    // Brings it to the front and asks the desktop to activate it.
    void Raise();
    // When it was last shown, on the platform clock.
    uint64_t ShownAt() const { return shownAt_; }
    // Copies the part of the back buffer within dirty (window coordinates)
    // to the desktop.
    void Present(const gdi::Bitmap& pixels, const win::RECT& dirty);
    void PresentAll(const gdi::Bitmap& pixels);

    // Whether a place the desktop reports is one this window was asked to
    // take (moves arrive late; an old one is no news).
    bool WasAskedFor(win::POINT pt) const;

private:
    DesktopWindow(SDL_Window* window, const user::TopLevelState& state);
    void MoveTo(win::POINT pt);

    SDL_Window* window_ = nullptr;
    uint32_t id_ = 0;
    user::TopLevelState state_;
    win::RECT placed_;     // where the desktop window was last put
    bool minimized_ = false;
    bool mapped_ = false;  // shown on the desktop, minimised or not
    std::deque<win::POINT> askedPlaces_;
    uint64_t shownAt_ = 0;
};

} // namespace zf::sdl
