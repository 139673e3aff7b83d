#pragma once
// A private X server for the desktop tests, and a connection of the tests'
// own to it: the server's picture of its screen, to see what really reached
// it, and key strokes sent through it.

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/WinTypes.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace zf::test {

// Xvfb on a display number it picks itself (so tests may run side by side),
// ended with the object.
class Xvfb {
public:
    static bool Installed();

    Xvfb(int width, int height);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool Running() const { return !display_.empty(); }
    // ":N"
    const std::string& Display() const { return display_; }
    // Why it is not running.
    const std::string& Problem() const { return problem_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string problem_;
};

class XServerClient {
public:
    explicit XServerClient(const std::string& display);
    ~XServerClient();
    XServerClient(const XServerClient&) = delete;
    XServerClient& operator=(const XServerClient&) = delete;

    bool Connected() const { return display_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    // The pixels (0x00RRGGBB) of a screen rectangle; nullopt when the
    // server will not give them.
    std::optional<gdi::Bitmap> Grab(const win::RECT& rect);
    // Where the server has a window, in root coordinates.
    std::optional<win::RECT> WindowGeometry(unsigned long window);

    // Gives the key that types `keysym` now these keysyms (unshifted,
    // shifted), as another layout would; false when no key types it.
    bool RemapKey(unsigned long keysym, unsigned long plain, unsigned long shifted);
    // Presses and releases the key that types `keysym` (with Shift when
    // shift), sent to an X window; false when no key types it.
    bool Stroke(unsigned long window, unsigned long keysym, bool shift = false);

private:
    struct Library;
    std::unique_ptr<Library> x_;
    void* display_ = nullptr;
    std::string problem_;
    // Keys remapped, with their keysyms before, put back at the end.
    struct SavedKey {
        unsigned char keycode;
        std::vector<unsigned long> keysyms;
    };
    std::vector<SavedKey> saved_;
};

// The X window behind a desktop window.
unsigned long XWindowOf(SDL_Window* window);

} // namespace zf::test
