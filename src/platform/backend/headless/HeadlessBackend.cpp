/*
 * Runs the program without a display, fed by a script and a virtual clock. Installing sets the
 * display size and depth, switches the clock to virtual and hands the backend to the user module,
 * which then calls Wait whenever the program waits. Wait plays the script step by step and
 * afterwards lets the clock follow real time. Error counts from the environment and the script are
 * added up and decide the exit status.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/gdi/DeviceCaps.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Messaging.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zf::headless {

namespace {

// Errors that no live backend counts: those in the environment settings and those left by a
// destroyed backend.
int& ExtraErrors()
{
    static int errors = 0;
    return errors;
}

// Does not own the backend; the destructor clears it.
HeadlessBackend*& Installed()
{
    static HeadlessBackend* backend = nullptr;
    return backend;
}

int TotalErrors()
{
    return ExtraErrors() + (Installed() ? Installed()->ErrorCount() : 0);
}

// However the program ends, script errors make its status non-zero.
void ExitWithScriptStatus()
{
    // Runs as an exit handler, where calling exit again is not allowed. _exit skips the stdio
    // flush, hence the flushes by hand.
    if (TotalErrors() > 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(1);
    }
}

bool AnyReady(std::span<pollfd> fds, int timeoutMs)
{
    if (fds.empty()) {
        // With nothing to watch this is a plain sleep; a negative timeout returns at once, as
        // nothing could end the wait.
        if (timeoutMs > 0)
            ::poll(nullptr, 0, timeoutMs);
        return false;
    }
    for (auto& p : fds)
        p.revents = 0;
    return ::poll(fds.data(), fds.size(), timeoutMs) > 0;
}

// "640x480" keeps depth 24 and "640x480x8" sets 8, while "640x480x12" or trailing text fails. The
// options change only on success.
bool ParseScreen(const std::string& spec, HeadlessOptions& o)
{
    int w = 0, h = 0, d = 24;
    char x1 = 0, x2 = 0;
    std::istringstream in(spec);
    in >> w >> x1 >> h;
    if (!in || x1 != 'x' || w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    if (in >> x2) {
        if (x2 != 'x' || !(in >> d) || (d != 8 && d != 16 && d != 24))
            return false;
    }
    std::string tail;
    if (in >> tail)
        return false;
    o.width = w;
    o.height = h;
    o.depth = d;
    return true;
}

} // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(std::move(options))
{
    if (options_.script) {
        player_.emplace(std::move(*options_.script), options_.scriptName);
        // A moved-from optional still holds a value, so it is emptied explicitly.
        options_.script.reset();
        player_->ReportParseErrors();
    }
    lastReal_ = std::chrono::steady_clock::now();
}

HeadlessBackend::~HeadlessBackend()
{
    // Errors reported by a backend that goes still fail the run.
    if (Installed() == this) {
        ExtraErrors() += ErrorCount();
        Installed() = nullptr;
    }
}

int HeadlessBackend::ErrorCount() const
{
    return player_ ? player_->ErrorCount() : 0;
}

// Ready descriptors come before the script, so the program handles pending input before the next
// step is played.
void HeadlessBackend::Wait(const user::WaitRequest& request)
{
    if (AnyReady(request.fds, 0))
        return;
    if (player_ && !player_->Finished()) {
        player_->Step(request);
        // Restarting here keeps the time spent on script steps out of the virtual clock.
        lastReal_ = std::chrono::steady_clock::now();
        return;
    }
    AfterScript(request);
}

void HeadlessBackend::FollowRealTime()
{
    auto now = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastReal_).count();
    if (elapsed > 0) {
        kernel::Clock::Advance(static_cast<uint64_t>(elapsed));
        // Moves on by whole milliseconds only, so the fraction is not lost: after 2.7 ms the clock
        // gains 2 and 0.7 counts next time.
        lastReal_ += std::chrono::milliseconds(elapsed);
    }
}

void HeadlessBackend::AfterScript(const user::WaitRequest& request)
{
    if (player_ && player_->EndedWithQuit() && request.mayBlock) {
        // The close went out and the program is idle again but still runs.
        if (quitStage_++ == 0) {
            // The first idle wait posts a quit message; if the program comes back to wait again,
            // the process is ended below.
            win::PostQuitMessage(0);
            return;
        }
        // Ends the process with status 1 if there were errors; otherwise it returns and the status
        // is 0.
        ExitWithScriptStatus();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(0);
    }
    FollowRealTime();
    if (!request.mayBlock)
        return;
    uint64_t now = kernel::Clock::Now();
    int timeout = -1;
    // No deadline waits without limit, and a past one not at all. Otherwise the wait is capped:
    // 250 ms ahead gives 250, 5000 gives 1000.
    if (request.deadline != UINT64_MAX)
        timeout = request.deadline > now ? static_cast<int>(std::min<uint64_t>(request.deadline - now, 1000)) : 0;
    AnyReady(request.fds, timeout);
    FollowRealTime();
}

// A non-empty ZAFIREL_BACKEND decides alone; otherwise headless is chosen when both display
// variables are unset or empty.
bool HeadlessSelected()
{
    const char* backend = std::getenv("ZAFIREL_BACKEND");
    if (backend && *backend)
        return std::string(backend) == "headless";
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(display && *display) && !(wayland && *wayland);
}

// Adds to *errors without resetting it, so the pointer must be valid and the count initialised. A
// bad setting is reported and its default stays.
HeadlessOptions OptionsFromEnvironment(int* errors)
{
    HeadlessOptions o;
    if (const char* screen = std::getenv("ZAFIREL_SCREEN"); screen && *screen && !ParseScreen(screen, o)) {
        std::fprintf(stderr, "ZAFIREL_SCREEN: \"%s\" is not WIDTHxHEIGHTxDEPTH (depth 8, 16 or 24)\n", screen);
        ++*errors;
    }
    if (const char* path = std::getenv("ZAFIREL_SCRIPT"); path && *path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "ZAFIREL_SCRIPT: cannot read \"%s\"\n", path);
            ++*errors;
        } else {
            o.script = ParseScript(text.str());
            o.scriptName = path;
        }
    }
    return o;
}

HeadlessBackend& InstallHeadlessBackend(HeadlessOptions options)
{
    gdi::SetDisplaySize(options.width, options.height);
    gdi::SetDisplayDepth(options.depth);
    if (kernel::Clock::Mode() != kernel::ClockMode::Virtual)
        kernel::Clock::UseVirtual();
    auto backend = std::make_unique<HeadlessBackend>(std::move(options));
    HeadlessBackend& ref = *backend;
    // Taken before ownership passes to the user module.
    Installed() = &ref;
    user::SetBackend(std::move(backend));
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(ExitWithScriptStatus);
    }
    return ref;
}

HeadlessBackend& InstallHeadlessBackend()
{
    int errors = 0;
    HeadlessOptions options = OptionsFromEnvironment(&errors);
    // Bad settings do not stop the installation but still make the exit status non-zero.
    ExtraErrors() += errors;
    return InstallHeadlessBackend(std::move(options));
}

} // namespace zf::headless
