#pragma once
// A private X server for the desktop tests, and the X server's own picture
// of its screen, to see what really reached it.

#include "platform/gdi/Bitmap.h"
#include "platform/kernel/WinTypes.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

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

// Reads the screen back through a connection of its own.
class XScreenReader {
public:
    explicit XScreenReader(const std::string& display);
    ~XScreenReader();
    XScreenReader(const XScreenReader&) = delete;
    XScreenReader& operator=(const XScreenReader&) = delete;

    bool Connected() const { return display_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    // The pixels (0x00RRGGBB) of a screen rectangle; nullopt when the
    // server will not give them.
    std::optional<gdi::Bitmap> Grab(const win::RECT& rect);

private:
    struct Library;
    std::unique_ptr<Library> x_;
    void* display_ = nullptr;
    std::string problem_;
};

} // namespace zf::test
