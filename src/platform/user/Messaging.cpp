/*
 * Delivers a message by calling the window procedure on the spot, or leaves it in the queue of the
 * shared state for a message loop to fetch. A queued message is stamped with the time and cursor
 * position of the moment it is posted. Quitting is not a queue entry but a flag and an exit code
 * in the same state.
 */
#include "platform/user/Messaging.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowProc.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/TextUtil.h"

namespace win {

using namespace zf::user::detail;

namespace {

// Counts the sends now in progress; the destructor lowers the count even when a window procedure
// throws.
struct SendDepth {
    SendDepth() { ++S().sendDepth; }
    ~SendDepth() { --S().sendDepth; }
    SendDepth(const SendDepth&) = delete;
    SendDepth& operator=(const SendDepth&) = delete;
};

MSG MakeMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetTickCount();
    m.pt = S().cursorPos;
    return m;
}

} // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == HWND_BROADCAST) {
        // Works on a copy, because a procedure may create or destroy top-level windows during the
        // walk; Find then skips handles that have died.
        std::vector<HWND> all = S().topLevels;
        for (HWND h : all) {
            if (Find(h))
                SendMessage(h, msg, wParam, lParam);
        }
        return 0;
    }
    WindowRecord* w = Find(hwnd);
    if (!w)
        return 0;
    SendDepth depth;
    return CallWindowProc(w->proc, hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : S().topLevels)
            S().posted.push_back(MakeMessage(h, msg, wParam, lParam));
        return TRUE;
    }
    if (hwnd && !Find(hwnd))
        return FALSE;
    S().posted.push_back(MakeMessage(hwnd, msg, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    S().quitPosted = true;
    S().quitCode = exitCode;
}

DWORD GetMessageTime()
{
    return S().lastMessageTime;
}

DWORD GetMessagePos()
{
    POINT p = S().lastMessagePos;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

UINT RegisterWindowMessage(const char* name)
{
    if (!name || !*name)
        return 0;
    auto& names = S().registeredMessages;
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualNoCase(names[i], name))
            return static_cast<UINT>(0xC000 + i);
    }
    // The last number given is 0xC000 + 0x3FFE = 0xFFFE; a further new name gets 0.
    if (names.size() >= 0x3FFF)
        return 0;
    names.emplace_back(name);
    return static_cast<UINT>(0xC000 + names.size() - 1);
}

} // namespace win
