/*
 * Finds the next message for the program and waits when there is none. PeekInternal looks through
 * the sources in a fixed order: posted messages, input, quit, painting, timers. GetMessage,
 * PeekMessage and WaitMessage are built on it and call WaitForWork between tries, which hands the
 * waiting to the backend and then runs the callbacks of ready file descriptors. The shared State
 * holds the queues, and keys and counters in it change only when a message is removed, not when it
 * is merely looked at.
 */
#include "platform/kernel/Clock.h"
#include "platform/kernel/InstanceRegistry.h"
#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/WindowProc.h"
#include "platform/user/WindowTree.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/Presentation.h"

#include <poll.h>

#include <algorithm>
#include <map>

namespace zf::user::detail {

using namespace win;

namespace {

bool InRange(UINT message, UINT filterMin, UINT filterMax)
{
    // A range of 0 to 0 means no filter.
    if (filterMin == 0 && filterMax == 0)
        return true;
    return message >= filterMin && message <= filterMax;
}

// A window filter also lets through the messages of that window's descendants.
bool Matches(const MSG& m, HWND filter, UINT filterMin, UINT filterMax)
{
    if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd))
        return false;
    return InRange(m.message, filterMin, filterMax);
}

void Retrieved(const MSG& m)
{
    ++S().retrievedCount;
    S().lastMessageTime = m.time;
    S().lastMessagePos = m.pt;
}

std::map<int, std::function<void()>>& PollSources()
{
    static std::map<int, std::function<void()>> sources;
    return sources;
}

// Queries from another copy of the program go to the first top-level
// window whose title starts with the prefix they name.
void ServeInstanceRegistry(std::vector<pollfd>& fds, std::vector<std::function<void()>>& handlers)
{
    kernel::InstanceRegistry& registry = kernel::InstanceRegistry::Process();
    if (!registry.Registered())
        return;
    // The handler is installed once, but the descriptor is added again for each wait, because the
    // lists are built anew each time.
    static bool handlerInstalled = false;
    if (!handlerInstalled) {
        handlerInstalled = true;
        registry.SetHandler([](const kernel::InstanceRequest& request) -> std::optional<LRESULT> {
            for (HWND h : S().topLevels) {
                WindowRecord* w = Find(h);
                // A title shorter than the prefix does not match. The first match answers, even if
                // windows behind it would match too.
                if (w && w->text.compare(0, request.titlePrefix.size(), request.titlePrefix) == 0)
                    return SendMessage(h, request.message, request.wParam, request.lParam);
            }
            return std::nullopt;
        });
    }
    fds.push_back({registry.PollFd(), POLLIN, 0});
    handlers.push_back([] { kernel::InstanceRegistry::Process().HandlePending(); });
}

bool NothingPending()
{
    const State& s = S();
    if (!s.posted.empty() || !s.rawInput.empty() || !s.convertedInput.empty() || s.quitPosted || HasPendingPaint())
        return false;
    uint64_t due = 0;
    // A timer that is already due counts as pending work; one in the future does not.
    return !NextTimerDue(due) || due > kernel::Clock::Now();
}

} // namespace

void WaitForWork(bool mayBlock)
{
    // Finished drawing has to reach the screen before the program may go to sleep.
    FlushPresents();
    std::vector<pollfd> fds;
    std::vector<std::function<void()>> handlers;
    for (auto& [fd, fn] : PollSources()) {
        fds.push_back({fd, POLLIN, 0});
        // Entry i of handlers belongs to entry i of fds, so both lists must grow together. The
        // functions are copied, so a callback may add or remove sources while this round runs.
        handlers.push_back(fn);
    }
    ServeInstanceRegistry(fds, handlers);

    WaitRequest request;
    request.mayBlock = mayBlock;
    uint64_t due = 0;
    // Without a timer the deadline is the largest value, which sets no time limit.
    request.deadline = NextTimerDue(due) ? due : UINT64_MAX;
    request.fds = fds;
    request.retrievedCount = S().retrievedCount;
    request.nothingPending = NothingPending();
    request.depth = S().sendDepth;
    CurrentBackend().Wait(request);

    if (fds.empty())
        return;
    for (auto& p : fds)
        p.revents = 0;
    // A timeout of 0 never blocks: the backend has done the waiting, and this only asks which
    // descriptors are ready.
    if (::poll(fds.data(), fds.size(), 0) <= 0)
        return;
    for (size_t i = 0; i < fds.size(); ++i) {
        // A hang-up or error also calls the handler, so that it can notice that the other end is
        // gone.
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR))
            handlers[i]();
    }
}

bool PeekInternal(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, UINT remove)
{
    State& s = S();
    bool removeIt = (remove & PM_REMOVE) != 0;
    for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
        if (Matches(*it, filter, filterMin, filterMax)) {
            *msg = *it;
            if (removeIt) {
                s.posted.erase(it);
                Retrieved(*msg);
            }
            return true;
        }
    }
    for (;;) {
        if (s.convertedInput.empty() && !ConvertNextInput())
            break;
        // A raw event may be used up without producing a message; the loop then tries the next
        // one.
        if (s.convertedInput.empty())
            continue;
        // Only the oldest input is considered. If it does not pass the filter, later input is not
        // taken ahead of it, which keeps keys and clicks in order.
        if (!Matches(s.convertedInput.front().msg, filter, filterMin, filterMax))
            break;
        *msg = s.convertedInput.front().msg;
        if (removeIt) {
            // The key state moves on together with the message, so GetKeyState answers for the
            // moment of this input and not for keys pressed since.
            s.keyState = s.convertedInput.front().keys;
            s.convertedInput.pop_front();
            Retrieved(*msg);
        }
        return true;
    }
    // Quit ignores the filters but waits until no matching posted message or input is left. It is
    // delivered once.
    if (s.quitPosted) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(s.quitCode);
        msg->time = GetTickCount();
        if (removeIt) {
            s.quitPosted = false;
            Retrieved(*msg);
        }
        return true;
    }
    // Paint messages are made up on demand and not stored. Removing one does not clear the need to
    // paint, so an unpainted window is found again on the next call.
    if (InRange(WM_PAINT, filterMin, filterMax)) {
        if (HWND h = FindWindowToPaint(filter)) {
            *msg = MSG{};
            msg->hwnd = h;
            msg->message = WM_PAINT;
            msg->time = GetTickCount();
            msg->pt = s.cursorPos;
            if (removeIt)
                Retrieved(*msg);
            return true;
        }
    }
    if (InRange(WM_TIMER, filterMin, filterMax)) {
        uint64_t now = kernel::Clock::Now();
        TimerRecord* best = nullptr;
        for (auto& t : s.timers) {
            if (t.due > now)
                continue;
            if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd))
                continue;
            // The timer overdue longest goes first; on a tie the one earlier in the list wins.
            if (!best || t.due < best->due)
                best = &t;
        }
        if (best) {
            *msg = MSG{};
            msg->hwnd = best->hwnd;
            msg->message = WM_TIMER;
            msg->wParam = best->id;
            msg->lParam = best->proc;
            msg->time = GetTickCount();
            msg->pt = s.cursorPos;
            if (removeIt) {
                // One tick however late: the next falls an interval after now.
                best->due = now + best->interval;
                Retrieved(*msg);
            }
            return true;
        }
    }
    return false;
}

} // namespace zf::user::detail

namespace zf::user {

void AddPollSource(int fd, std::function<void()> onReady)
{
    // A second callback for the same descriptor replaces the first.
    detail::PollSources()[fd] = std::move(onReady);
}

void RemovePollSource(int fd)
{
    detail::PollSources().erase(fd);
}

} // namespace zf::user

namespace win {

using namespace zf::user::detail;

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    MSG local;
    MSG* out = msg ? msg : &local;
    for (;;) {
        // Returns false only for WM_QUIT, which is what ends the usual message loop.
        if (PeekInternal(out, hwnd, filterMin, filterMax, PM_REMOVE))
            return out->message != WM_QUIT;
        WaitForWork(true);
    }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove)
{
    MSG local;
    MSG* out = msg ? msg : &local;
    if (PeekInternal(out, hwnd, filterMin, filterMax, remove))
        return TRUE;
    // Looks once for new work without blocking and then tries again, so a program that only polls
    // still receives input and serves its descriptors.
    WaitForWork(false);
    return PeekInternal(out, hwnd, filterMin, filterMax, remove) ? TRUE : FALSE;
}

BOOL WaitMessage()
{
    MSG m;
    while (!PeekInternal(&m, nullptr, 0, 0, PM_NOREMOVE))
        WaitForWork(true);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    // A timer with its own callback bypasses the window procedure. It may have no window at all,
    // but if its window has been destroyed since, the callback is not run.
    if (msg->message == WM_TIMER && msg->lParam) {
        if (msg->hwnd && !Find(msg->hwnd))
            return 0;
        auto proc = reinterpret_cast<void (*)(HWND, UINT, UINT_PTR, DWORD)>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd || !Find(msg->hwnd))
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    State& s = S();
    std::string text;
    const LastKey& k = s.lastKey;
    // The remembered text belongs to one particular key message, so all fields have to agree, the
    // time included. Any other key message has its text worked out from the key code and the
    // current modifier keys.
    bool same = k.valid && k.msg.hwnd == msg->hwnd && k.msg.message == msg->message && k.msg.wParam == msg->wParam &&
                k.msg.lParam == msg->lParam && k.msg.time == msg->time;
    if (same && k.hasText) {
        text = k.text;
    } else {
        bool shift = s.keyState[0x10] & 0x80;
        bool ctrl = s.keyState[0x11] & 0x80;
        bool alt = s.keyState[0x12] & 0x80;
        text = DerivedKeyText(static_cast<UINT>(msg->wParam), shift, ctrl, alt);
    }
    if (text.empty())
        return FALSE;
    UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // The characters come before the rest of the queue, as if typed now.
    auto pos = s.posted.begin();
    for (char c : text) {
        MSG m = *msg;
        m.message = charMessage;
        // The unsigned cast keeps a character such as 0xE9 at 233 instead of a negative value.
        m.wParam = static_cast<uint8_t>(c);
        // Moves past the character just inserted, so "ab" is queued as a, then b, ahead of older
        // messages. The position is taken from insert because the old iterator may no longer be
        // valid.
        pos = s.posted.insert(pos, m) + 1;
    }
    return TRUE;
}

} // namespace win
