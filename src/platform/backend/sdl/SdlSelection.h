#pragma once
// Choosing and starting the desktop backend. The program starts it when
// SdlSelected() and InstallSdlBackend() succeeds, and the headless backend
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

} // namespace zf::sdl
