#include "platform/backend/sdl/SdlSelection.h"

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/kernel/Clock.h"

#include <SDL.h>

#include <cstdio>

namespace zf::sdl {

SdlBackend* InstallSdlBackend()
{
    // Ctrl+C and SIGTERM end the program as they do any other.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click on an inactive window activates it and is a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A drag goes on outside the window it started in.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Windows are activated when the window manager activates them, not
    // by being shown (menus and hints are shown inactive).
    SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
    // The pictures are made in memory: the window system's own surface
    // takes them with the least copying.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Zafirel: cannot open the desktop: %s\n", SDL_GetError());
        return nullptr;
    }
    if (kernel::Clock::Mode() != kernel::ClockMode::Real)
        kernel::Clock::UseReal();
    auto backend = std::make_unique<SdlBackend>();
    SdlBackend* installed = backend.get();
    win::SIZE screen = installed->ScreenSize();
    gdi::SetDisplaySize(screen.cx, screen.cy);
    gdi::SetDisplayDepth(24);
    user::SetBackend(std::move(backend));
    return installed;
}

} // namespace zf::sdl

// The module's entry, found by name when the program loads it.
extern "C" [[gnu::visibility("default")]] bool ZafirelInstallSdlBackend()
{
    return zf::sdl::InstallSdlBackend() != nullptr;
}
