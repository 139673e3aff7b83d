/*
 * Returns the window manager to a blank start. Windows go first, while the state they rely on is
 * still intact; clearing the queues afterwards also drops what their destruction posted.
 */
#include "platform/user/Session.h"

#include "platform/user/Caret.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/Internal.h"

namespace zf::user {

using namespace detail;

void ResetWindowManager()
{
    State& s = S();
    // Repeats because a window being destroyed may open another; 16 rounds keep this from running
    // forever.
    for (int guard = 0; guard < 16 && !s.topLevels.empty(); ++guard) {
        std::vector<win::HWND> tops = s.topLevels;
        for (win::HWND h : tops)
            win::DestroyWindow(h);
    }
    win::DestroyCaret();
    s.posted.clear();
    s.rawInput.clear();
    s.convertedInput.clear();
    s.quitPosted = false;
    s.quitCode = 0;
    s.timers.clear();
    s.active = s.focus = s.capture = s.mouseWindow = s.mainWindow = nullptr;
    s.appActive = false;
    s.keyState = {};
    s.convertedKeyState = {};
    s.asyncKeyState = {};
    s.cursorClipped = false;
    s.cursorPos = {};
    s.lastClick = {};
    s.lastKey = {};
    s.doubleClickTime = 500;
}

} // namespace zf::user
