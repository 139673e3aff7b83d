#pragma once
// The headless backend: a virtual screen nobody sees, input from a script,
// and the platform clock run virtually so that waits and timers cost no
// real time.
//
// Environment (read by InstallHeadlessBackend):
//   ZAFIREL_BACKEND=headless   selects it (also the default without a display)
//   ZAFIREL_SCREEN=WxHxD       screen width, height and bits per pixel (8, 16, 24);
//                              default 1024x768x24
//   ZAFIREL_SCRIPT=FILE        the script to play (see ScriptPlayer.h, README-headless.md)
// When the script ends the program goes on (its clock then follows real
// time) until it quits; when the last command is `quit` the program is
// ended: a quit message after the close, then an exit if it still runs.
// Script errors are reported on stderr with their line numbers, and the
// program then exits with status 1 however it ends.

#include "platform/backend/headless/ScriptPlayer.h"
#include "platform/user/Backend.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zf::headless {

struct HeadlessOptions {
    int width = 1024;
    int height = 768;
    int depth = 24;
    std::optional<Script> script; // none: no input, the clock follows real time
    std::string scriptName = "script";
};

class HeadlessBackend final : public user::Backend {
public:
    explicit HeadlessBackend(HeadlessOptions options);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    win::SIZE ScreenSize() const override { return {options_.width, options_.height}; }
    int ScreenDepth() const override { return options_.depth; }
    void Wait(const user::WaitRequest& request) override;

    const ScriptPlayer* Player() const { return player_ ? &*player_ : nullptr; }
    int ErrorCount() const;

private:
    void AfterScript(const user::WaitRequest& request);
    void FollowRealTime();

    HeadlessOptions options_;
    std::optional<ScriptPlayer> player_;
    std::chrono::steady_clock::time_point lastReal_;
    int quitStage_ = 0;
};

// ZAFIREL_BACKEND=headless, or no display to be had.
bool HeadlessSelected();
// Options from the environment; a bad ZAFIREL_SCREEN or an unreadable
// script is reported on stderr and counted as a script error.
HeadlessOptions OptionsFromEnvironment(int* errors);
// Sets up the display size and depth, the virtual clock and the backend
// from the environment; returns the backend in use.
HeadlessBackend& InstallHeadlessBackend();
// Installs a headless backend with these options (for tests).
HeadlessBackend& InstallHeadlessBackend(HeadlessOptions options);

} // namespace zf::headless
