#pragma once
// A window class for tests that records every message its windows get and
// lets a test answer chosen messages itself.

#include "platform/kernel/Clock.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Session.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zf::test {

struct LoggedMessage {
    win::HWND hwnd;
    win::UINT msg;
    win::WPARAM wParam;
    win::LPARAM lParam;
};

// The name of a message, for readable failures.
std::string MessageName(win::UINT msg);

class WindowTest : public ::testing::Test {
public:
    // Handlers a test installs for one message of one window (or of all,
    // with hwnd nullptr); they replace the default handling.
    using Handler = std::function<win::LRESULT(win::HWND, win::WPARAM, win::LPARAM)>;

    static constexpr const char* kClass = "ZfTestWindow";

protected:
    void SetUp() override;
    void TearDown() override;

    win::HWND CreateTop(win::DWORD style, int x, int y, int w, int h, const char* title = "Test",
                        win::DWORD exStyle = 0, win::HWND owner = nullptr);
    win::HWND CreateChild(win::HWND parent, win::DWORD style, int x, int y, int w, int h, int id = 0);

    void On(win::HWND hwnd, win::UINT msg, Handler handler) { handlers_[{hwnd, msg}] = std::move(handler); }
    // Dispatches whatever the queue holds (without waiting).
    void Pump();
    // The names of the logged messages of one window (any window when null),
    // keeping only those listed in `only` when it is not empty.
    std::vector<std::string> Names(win::HWND hwnd, const std::vector<win::UINT>& only = {}) const;
    std::vector<LoggedMessage> Logged(win::HWND hwnd, win::UINT msg) const;
    void ClearLog() { log_.clear(); }

    // Input as the backend gives it, then dispatched.
    static void MoveTo(int x, int y);
    static void Press(int button = 0);
    static void Release(int button = 0);
    void ClickAt(int x, int y, int button = 0);
    // A key stroke; text is what it types (nothing when omitted).
    static void KeyDown(win::UINT vk, std::string text = {});
    static void KeyUp(win::UINT vk);
    static void Advance(uint64_t ms) { kernel::Clock::Advance(ms); }

    static WindowTest* current_;
    std::vector<LoggedMessage> log_;
    std::map<std::pair<win::HWND, win::UINT>, Handler> handlers_;

    // The recording procedure, for classes a test registers itself.
    static win::LRESULT Proc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
};

} // namespace zf::test
