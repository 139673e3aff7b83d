/*
 * Starts a private Xvfb process and talks to it over a connection of its own, through a libX11
 * opened at run time. The Xvfb constructor forks the server and waits on a pipe for its display
 * number; on failure display_ stays empty and problem_ says why. XServerClient takes that display
 * string and makes its X calls through the pointers held in Library. Keys it remaps are collected
 * in saved_ and put back in its destructor, which still sends requests, so a client has to be
 * destroyed before its server.
 */
#include "SdlXServer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace zf::test {

namespace {

// Limit for the whole wait on the display number; the problem text quotes it too.
constexpr int kStartSeconds = 20;

bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry means the current directory, so ":/bin" tries "./Xvfb" first.
        std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// The display number Xvfb writes to its -displayfd once it listens.
std::string ReadDisplayNumber(int fd)
{
    std::string text;
    // One deadline for the whole loop: a number that arrives in pieces does not extend the wait.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (text.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        // A signal only interrupts the wait; the next round computes the time left anew.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buffer[32];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero is end of file: the child has gone without writing a full line, for instance
        // because exec failed, and the wait ends at once.
        if (n <= 0)
            return {};
        text.append(buffer, static_cast<size_t>(n));
    }
    // Drops the newline and whatever follows it, so "99\n" becomes "99".
    text.resize(text.find('\n'));
    return text;
}

} // namespace

bool Xvfb::Installed()
{
    return OnPath("Xvfb");
}

// Returns only once the server listens or has failed. After a failure past the fork pid_ stays
// set, so the destructor still ends and reaps the child.
Xvfb::Xvfb(int width, int height)
{
    // The write end has no close-on-exec flag, so it survives execlp and the server can write to
    // it under the same descriptor number.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    // Both strings are made before the fork, so the child has nothing to allocate between fork and
    // exec. A 320 by 240 screen gives "320x240x24".
    std::string fdArg = std::to_string(pipeFds[1]);
    std::string screenArg = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = ::fork();
    if (pid_ == 0) {
        // The server goes with the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(pipeFds[0]);
        // If /dev/null cannot be opened the server still starts, with its output left on the
        // test's own streams.
        int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        ::execlp("Xvfb", "Xvfb", "-displayfd", fdArg.c_str(), "-screen", "0", screenArg.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid_ < 0) {
        ::close(pipeFds[0]);
        problem_ = "cannot start Xvfb";
        return;
    }
    // The parent's copy of the write end must be closed before this read; while it was open, the
    // death of the child would not show as end of file.
    std::string number = ReadDisplayNumber(pipeFds[0]);
    ::close(pipeFds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not come up within " + std::to_string(kStartSeconds) + " s";
        return;
    }
    // The number 5 becomes ":5". This assignment is also what makes Running() true.
    display_ = ":" + number;
}

// Asks the server to end and looks for up to 200 times 10 ms, about 2 s, whether it has; then
// kills it. Either way the child is reaped and leaves no zombie.
Xvfb::~Xvfb()
{
    // pid_ is -1 when the pipe or the fork failed, and kill(-1) would signal every process the
    // user may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

// libX11 is loaded, not linked: only these tests use it, and SDL loads it
// the same way.
struct XServerClient::Library {
    // Null until Load has opened the library; the destructor closes it even when a later Bind
    // failed.
    void* handle = nullptr;
    // decltype takes the exact type from the Xlib header without using the function itself, so no
    // link to libX11 arises.
    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    decltype(&XDefaultRootWindow) rootWindow = nullptr;
    decltype(&XGetImage) getImage = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSendEvent) sendEvent = nullptr;
    decltype(&XKeysymToKeycode) keysymToKeycode = nullptr;
    decltype(&XGetKeyboardMapping) getKeyboardMapping = nullptr;
    decltype(&XChangeKeyboardMapping) changeKeyboardMapping = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XGetGeometry) getGeometry = nullptr;
    decltype(&XTranslateCoordinates) translateCoordinates = nullptr;

    ~Library()
    {
        if (handle)
            ::dlclose(handle);
    }

    // Stops at the first name that is not found, which leaves the later pointers null. No pointer
    // may be called unless this returned true.
    bool Load()
    {
        // RTLD_NOW makes unresolved symbols fail here and not at a later call; RTLD_LOCAL keeps
        // the names out of later symbol lookups.
        handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        return Bind(openDisplay, "XOpenDisplay") && Bind(closeDisplay, "XCloseDisplay") &&
               Bind(rootWindow, "XDefaultRootWindow") && Bind(getImage, "XGetImage") && Bind(sync, "XSync") &&
               Bind(flush, "XFlush") && Bind(sendEvent, "XSendEvent") && Bind(keysymToKeycode, "XKeysymToKeycode") &&
               Bind(getKeyboardMapping, "XGetKeyboardMapping") &&
               Bind(changeKeyboardMapping, "XChangeKeyboardMapping") && Bind(free, "XFree") &&
               Bind(getGeometry, "XGetGeometry") && Bind(translateCoordinates, "XTranslateCoordinates");
    }

    // F is deduced from the member passed in, so the untyped address from dlsym gets that member's
    // signature.
    template <typename F>
    bool Bind(F& function, const char* name)
    {
        function = reinterpret_cast<F>(::dlsym(handle, name));
        return function != nullptr;
    }
};

// Never throws for a missing library or server: display_ stays null, problem_ is set, and the
// other methods then return false or nullopt.
XServerClient::XServerClient(const std::string& display) : x_(std::make_unique<Library>())
{
    if (!x_->Load()) {
        problem_ = "libX11 cannot be loaded";
        return;
    }
    display_ = x_->openDisplay(display.c_str());
    if (!display_)
        problem_ = "cannot connect to the X server at " + display;
}

XServerClient::~XServerClient()
{
    auto* display = static_cast<::Display*>(display_);
    if (!display)
        return;
    // Newest first, so that a key remapped twice ends with its oldest mapping: saved as a, then as
    // x, it gets x back and then a.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        std::vector<KeySym> keysyms(it->keysyms.begin(), it->keysyms.end());
        x_->changeKeyboardMapping(display, it->keycode, static_cast<int>(keysyms.size()), keysyms.data(), 1);
    }
    // Closing also sends the requests still queued, the restored mappings among them. The library
    // is unloaded later, when x_ is destroyed after this body.
    x_->closeDisplay(display);
}

// Takes the size from XGetGeometry and the place from translating the window's own corner (0, 0)
// to the root, which holds however deeply the window is nested.
std::optional<win::RECT> XServerClient::WindowGeometry(unsigned long window)
{
    auto* display = static_cast<::Display*>(display_);
    if (!display || !window)
        return std::nullopt;
    x_->sync(display, False);
    ::Window root = 0;
    // This position is relative to the parent window, so it is not used for the result.
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!x_->getGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    ::Window child = 0;
    int rootX = 0, rootY = 0;
    if (!x_->translateCoordinates(display, window, root, 0, 0, &rootX, &rootY, &child))
        return std::nullopt;
    // Right and bottom are exclusive: a window of 100 by 50 at (10, 20) gives {10, 20, 110, 70}.
    // The border is not counted.
    return win::RECT{rootX, rootY, rootX + static_cast<int>(width), rootY + static_cast<int>(height)};
}

bool XServerClient::RemapKey(unsigned long keysym, unsigned long plain, unsigned long shifted)
{
    auto* display = static_cast<::Display*>(display_);
    // Keycode 0 stands for both cases, no connection and no key with this keysym.
    KeyCode keycode = display ? x_->keysymToKeycode(display, keysym) : 0;
    if (keycode == 0)
        return false;
    int perKeycode = 0;
    KeySym* old = x_->getKeyboardMapping(display, keycode, 1, &perKeycode);
    if (!old)
        return false;
    // The old row is copied before the change and before Xlib's memory is freed; the destructor
    // depends on this copy.
    saved_.push_back({keycode, std::vector<unsigned long>(old, old + perKeycode)});
    x_->free(old);
    // At least two columns, for plain and shifted. With four per key the row becomes plain,
    // shifted, NoSymbol, NoSymbol, so further levels of the key are cleared.
    std::vector<KeySym> now(static_cast<size_t>(std::max(perKeycode, 2)), NoSymbol);
    now[0] = plain;
    now[1] = shifted;
    x_->changeKeyboardMapping(display, keycode, static_cast<int>(now.size()), now.data(), 1);
    // Waits until the server has handled the change, so strokes sent after the return come after
    // it.
    x_->sync(display, False);
    return true;
}

// The events go to the window by XSendEvent and do not pass through the server's keyboard: Shift
// is only a bit in the event's state, and no Shift key goes down.
bool XServerClient::Stroke(unsigned long window, unsigned long keysym, bool shift)
{
    auto* display = static_cast<::Display*>(display_);
    KeyCode keycode = display ? x_->keysymToKeycode(display, keysym) : 0;
    if (keycode == 0)
        return false;
    // Times of their own: a release and a press at the same time would be
    // taken for the key's auto-repeat.
    static Time time = 1000;
    for (int type : {KeyPress, KeyRelease}) {
        // The counter is static, so times keep rising across strokes and clients: 1020 and 1040
        // for the first press and release, then 1060 and 1080.
        time += 20;
        XEvent e{};
        e.xkey.type = type;
        e.xkey.display = display;
        e.xkey.window = window;
        e.xkey.root = x_->rootWindow(display);
        e.xkey.time = time;
        e.xkey.same_screen = True;
        e.xkey.keycode = keycode;
        e.xkey.state = shift ? ShiftMask : 0;
        x_->sendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
    }
    // Sends the events off but does not wait for the receiver; the caller has to let it handle
    // them.
    x_->flush(display);
    return true;
}

// Returns 0 for a null window, a failed query or a video driver other than X11; WindowGeometry
// answers nullopt for that 0.
unsigned long XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return 0;
    return info.info.x11.window;
}

std::optional<gdi::Bitmap> XServerClient::Grab(const win::RECT& rect)
{
    auto* display = static_cast<::Display*>(display_);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (!display || width <= 0 || height <= 0)
        return std::nullopt;
    x_->sync(display, False);
    // Reading the root window gives the screen with the windows on it. The rectangle has to lie
    // wholly on the screen, as X answers BadMatch for one that sticks out.
    XImage* image = x_->getImage(display, x_->rootWindow(display), rect.left, rect.top, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    // XGetPixel and XDestroyImage are macros that call through pointers inside the image, which is
    // why Library binds neither. The mask drops bits above the colour.
    gdi::Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.Set(x, y, static_cast<gdi::Pixel>(XGetPixel(image, x, y)) & gdi::kPixelMask);
    }
    XDestroyImage(image);
    return pixels;
}

} // namespace zf::test

// SDL keeps its D-Bus connection (input methods, screen saver) for the life
// of the process, as the library asks; the sanitizer is told it is no leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
