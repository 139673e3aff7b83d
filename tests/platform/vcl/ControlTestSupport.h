#pragma once
// A fixture for control tests: a fresh window manager on the virtual
// clock, input as the backend gives it, and a top-level host window that
// controls can be placed in before the form class is in play.

#include "platform/vcl/CustomControl.h"

#include "platform/user/Backend.h"
#include "platform/user/UserTypes.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace zf::test {

// A plain captioned top-level window at a fixed place.
class THostWindow : public vcl::TCustomControl {
public:
    explicit THostWindow(vcl::TComponent* owner);

protected:
    void CreateParams(vcl::TCreateParams& params) override;
};

// A backend that plays one step each time the program waits for input
// (in a modal loop, in Application.Run); between steps it moves the clock
// to the next timer. With no step left it fails the test and cancels the
// modal forms and the run, so that no loop waits for ever.
class StepBackend : public zf::user::Backend {
public:
    win::SIZE ScreenSize() const override { return {1024, 768}; }
    void Wait(const zf::user::WaitRequest& request) override;

    std::deque<std::function<void()>> steps;
    // Moving the clock to timers without a step stops after this many waits.
    int idleWaitLimit = 2000;

private:
    int idleWaits_ = 0;
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Dispatches whatever the queue holds, timers that are due included.
    static void Pump();
    static void MoveTo(int x, int y);
    static void Press(int button = 0);
    static void Release(int button = 0);
    static void ClickAt(int x, int y, int button = 0);
    // Press and release of a key with the characters it types.
    static void Key(win::UINT vk, const std::string& text = {});
    static void KeyDown(win::UINT vk, const std::string& text = {});
    static void KeyUp(win::UINT vk);
    // Moves the virtual clock in steps of at most 10 ms, pumping in between.
    static void Wait(uint64_t ms);
    // The pixel of the composed screen.
    static uint32_t ScreenPixel(int x, int y);

    // Input given without handling it (for steps played inside a loop).
    static void PostMove(int x, int y);
    static void PostButton(bool down, int button = 0);
    static void PostClick(int x, int y, int button = 0);
    static void PostKey(win::UINT vk, const std::string& text = {}, bool down = true, bool up = true);

    // Installs a StepBackend for this test; steps are added with Then.
    StepBackend& Steps();
    void Then(std::function<void()> step) { Steps().steps.push_back(std::move(step)); }

private:
    StepBackend* steps_ = nullptr;
};

} // namespace zf::test
