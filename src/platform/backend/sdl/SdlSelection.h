#pragma once
// Choosing and starting the desktop backend. The program starts it when
// SdlSelected() and LoadSdlBackend() succeeds, and the headless backend
// otherwise.

namespace zf::sdl {

class SdlBackend;

// ZAFIREL_BACKEND=sdl, or ZAFIREL_BACKEND unset (or empty) and a display
// there (DISPLAY or WAYLAND_DISPLAY).
bool SdlSelected();

// Opens SDL's video, switches the platform clock to real time, sets the
// display size to the desktop's and installs the backend. nullptr, with the
// reason on stderr, when there is no desktop to be had.
SdlBackend* InstallSdlBackend();

// The program's desktop backend is a module of its own beside it, which
// brings SDL and the window system's libraries; its entry installs it.
inline constexpr const char* kSdlModuleName = "zafirel-sdl.so";
inline constexpr const char* kSdlModuleEntry = "ZafirelInstallSdlBackend";

// Loads the module and installs the backend from it, as InstallSdlBackend
// does; false, with the reason on stderr, when that fails.
bool LoadSdlBackend();

} // namespace zf::sdl
