/*
 * Keeps one SDL window in line with the state the window manager gives for it. Create makes it
 * hidden; Apply then compares each new state with the previous one and with the place last used,
 * and sends SDL the differences. Present converts the changed part of the back buffer into the
 * window's surface and shows it. Places asked for are remembered, so that a late report of one is
 * not taken for a move by the desktop.
 */
#include "platform/backend/sdl/SdlDesktopWindow.h"

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/Cp1252.h"

#include <algorithm>

namespace zf::sdl {

namespace {

constexpr size_t kRememberedPlaces = 16;

// At least 1, because SDL needs a positive size: a rectangle from 100 to 100 gives 1.
int Width(const win::RECT& r)
{
    return std::max(1, static_cast<int>(r.right - r.left));
}

int Height(const win::RECT& r)
{
    return std::max(1, static_cast<int>(r.bottom - r.top));
}

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Create(const user::TopLevelState& state, bool owned)
{
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    // Owned windows (dialogs, menus, hints) belong to their owner's button.
    if (owned)
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    std::string title = kernel::Cp1252ToUtf8(state.title);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), state.rect.left, state.rect.top, Width(state.rect),
                                          Height(state.rect), flags);
    if (!window)
        return nullptr;
    user::TopLevelState created = state;
    // Stored as not visible although the caller's state may say otherwise, so the first Apply sees
    // the window come into view and reports it.
    created.visible = false;
    created.active = false;
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, created));
}

DesktopWindow::DesktopWindow(SDL_Window* window, const user::TopLevelState& state)
    : window_(window), id_(SDL_GetWindowID(window)), state_(state), placed_(state.rect)
{
    // The place given at creation counts as asked for, as its report may arrive too.
    askedPlaces_.push_back({state.rect.left, state.rect.top});
}

DesktopWindow::~DesktopWindow()
{
    SDL_DestroyWindow(window_);
}

void DesktopWindow::MoveTo(win::POINT pt)
{
    askedPlaces_.push_back(pt);
    // Beyond 16 places the oldest is forgotten, and a report of it would then pass for a move by
    // the desktop.
    if (askedPlaces_.size() > kRememberedPlaces)
        askedPlaces_.pop_front();
    SDL_SetWindowPosition(window_, pt.x, pt.y);
}

bool DesktopWindow::WasAskedFor(win::POINT pt) const
{
    return std::find(askedPlaces_.begin(), askedPlaces_.end(), pt) != askedPlaces_.end();
}

bool DesktopWindow::Apply(const user::TopLevelState& state, bool minimized)
{
    // A copy, because state_ is overwritten next and the old title and visibility are still
    // needed.
    const user::TopLevelState before = state_;
    const bool wasMinimized = minimized_;
    state_ = state;
    minimized_ = minimized;
    // A minimised window is parked far off by the window manager; on the
    // desktop it keeps its place and goes to the desktop's task bar.
    if (!minimized) {
        // Compared with placed_, not with the state before, which may hold the far-off parking
        // place. A window minimised at (10, 10) and restored there is not moved at all.
        if (state.rect.left != placed_.left || state.rect.top != placed_.top)
            MoveTo({state.rect.left, state.rect.top});
        if (Width(state.rect) != Width(placed_) || Height(state.rect) != Height(placed_))
            SDL_SetWindowSize(window_, Width(state.rect), Height(state.rect));
        placed_ = state.rect;
    }
    if (state.title != before.title)
        SDL_SetWindowTitle(window_, kernel::Cp1252ToUtf8(state.title).c_str());

    // Goes by the visible flag, not by mapped_: a window back from the task bar is mapped already,
    // yet if its state was not visible meanwhile it needs all its pixels again.
    bool shown = state.visible && !before.visible;
    if (minimized && !wasMinimized) {
        // A window minimised before it was ever shown must be mapped first, or it would stay
        // hidden instead of going to the task bar.
        if (!mapped_)
            SDL_ShowWindow(window_);
        mapped_ = true;
        SDL_MinimizeWindow(window_);
    } else if (wasMinimized && !minimized && state.visible) {
        SDL_RestoreWindow(window_);
    }
    // Shown at the front without being activated: activation is the
    // backend's to ask for, as the window manager activates.
    if (state.visible && !mapped_) {
        SDL_ShowWindow(window_);
        // The backend compares this time with focus news, to recognise focus that came just from
        // showing the window.
        shownAt_ = kernel::Clock::Now();
    } else if (!state.visible && !minimized && mapped_) {
        // A minimised window is left mapped even when its state is not visible.
        SDL_HideWindow(window_);
    }
    mapped_ = state.visible || minimized;
    return shown;
}

void DesktopWindow::Raise()
{
    if (state_.visible)
        SDL_RaiseWindow(window_);
}

void DesktopWindow::Present(const gdi::Bitmap& pixels, const win::RECT& dirty)
{
    // Fetched anew each time, since a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || pixels.IsEmpty())
        return;
    // Clips to the bitmap and to the surface, whose sizes can differ: a dirty right edge of 300
    // with a bitmap 200 wide and a surface 180 wide ends at 180.
    int left = std::max(0, static_cast<int>(dirty.left));
    int top = std::max(0, static_cast<int>(dirty.top));
    int right = std::min({static_cast<int>(dirty.right), pixels.Width(), surface->w});
    int bottom = std::min({static_cast<int>(dirty.bottom), pixels.Height(), surface->h});
    if (right <= left || bottom <= top)
        return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    const int pitch = pixels.Width() * static_cast<int>(sizeof(gdi::Pixel));
    // Address of the pixel (left, top) in the surface, whose row length and pixel size are its
    // own; the source pointer starts at the same pixel of the bitmap.
    auto* target = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(top) * surface->pitch +
                   static_cast<ptrdiff_t>(left) * surface->format->BytesPerPixel;
    SDL_ConvertPixels(right - left, bottom - top, SDL_PIXELFORMAT_RGB888, pixels.Row(top) + left, pitch,
                      surface->format->format, target, surface->pitch);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_Rect changed{left, top, right - left, bottom - top};
    SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
}

void DesktopWindow::PresentAll(const gdi::Bitmap& pixels)
{
    Present(pixels, {0, 0, pixels.Width(), pixels.Height()});
}

} // namespace zf::sdl
