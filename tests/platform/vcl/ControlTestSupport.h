#pragma once
// A fixture for control tests: a fresh window manager on the virtual
// clock, input as the backend gives it, and a top-level host window that
// controls can be placed in before the form class is in play.

#include "platform/vcl/CustomControl.h"

#include "platform/user/UserTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace zf::test {

// A plain captioned top-level window at a fixed place.
class THostWindow : public vcl::TCustomControl {
public:
    explicit THostWindow(vcl::TComponent* owner);

protected:
    void CreateParams(vcl::TCreateParams& params) override;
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
};

} // namespace zf::test
