/*
 * Works through a parsed script from inside the program's message loop, posting input commands as
 * events for the program to take like a user's own. Step is the engine: it judges from the wait
 * request whether the program has come to rest, then runs commands from next_ on until one must
 * hand control back. Input goes through PlayInput, files through Save, and virtual time is moved
 * on by `wait` alone. Failures end in Report, which counts them and lets the script carry on.
 */
#include "platform/backend/headless/ScriptPlayer.h"

#include "platform/backend/headless/Snapshots.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/Cp1252.h"
#include "platform/user/Inspection.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/SysCommands.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>
#include <cstdio>

namespace zf::headless {

using Kind = ScriptCommand::Kind;
using user::InputEvent;

namespace {

// A polling loop that has let pending work lie this many times running
// will not take it: it waits for input of its own.
constexpr int kPollsLeavingWorkAlone = 100;

void Post(InputEvent::Kind kind, win::POINT pt, int button = 0)
{
    InputEvent e;
    e.kind = kind;
    e.pt = pt;
    e.button = button;
    user::PostInput(e);
}

void PostWheel(win::POINT pt, int delta)
{
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.pt = pt;
    e.wheelDelta = delta;
    user::PostInput(e);
}

// hasText is set even for an empty text, so modifiers and key releases say explicitly that they
// carry no characters.
void PostKey(InputEvent::Kind kind, win::UINT vk, const std::string& text = {})
{
    InputEvent e;
    e.kind = kind;
    e.vk = vk;
    e.hasText = true;
    e.text = text;
    user::PostInput(e);
}

void PostChar(char c)
{
    InputEvent e;
    e.kind = InputEvent::Kind::Char;
    e.text.assign(1, c);
    user::PostInput(e);
}

win::POINT Pointer()
{
    win::POINT p;
    win::GetCursorPos(&p);
    return p;
}

// A character without a key of its own is posted as a bare character. One that needs Shift makes
// four events: Shift down, key down with the character as its text, key up, Shift up.
void Type(const std::string& utf8)
{
    for (char c : kernel::Utf8ToCp1252(utf8)) {
        std::optional<CharKey> key = KeyForChar(c);
        if (!key) {
            PostChar(c);
            continue;
        }
        if (key->shift)
            PostKey(InputEvent::Kind::KeyDown, win::VK_SHIFT);
        PostKey(InputEvent::Kind::KeyDown, key->vk, std::string(1, c));
        PostKey(InputEvent::Kind::KeyUp, key->vk);
        if (key->shift)
            PostKey(InputEvent::Kind::KeyUp, win::VK_SHIFT);
    }
}

} // namespace

ScriptPlayer::ScriptPlayer(Script script, std::string scriptName) : script_(std::move(script)), name_(std::move(scriptName)) {}

// Every call counts the same errors again, so it belongs once at the start of a run.
void ScriptPlayer::ReportParseErrors()
{
    for (const ScriptError& e : script_.errors)
        Report(e.line, e.message);
}

void ScriptPlayer::Report(int line, const std::string& message)
{
    ++errors_;
    std::fprintf(stderr, "%s:%d: %s\n", name_.c_str(), line, message.c_str());
    std::fflush(stderr);
}

// An unnamed point is taken as screen coordinates. A named one is relative to the control's client
// area: point (10, 5) in an area whose corner is at (200, 150) gives (210, 155).
bool ScriptPlayer::Resolve(const ScriptCommand& c, win::POINT& pt)
{
    pt = {c.point.x, c.point.y};
    if (c.point.name.empty())
        return true;
    std::optional<win::RECT> area = user::FindNamedClientArea(kernel::Utf8ToCp1252(c.point.name));
    if (!area) {
        Report(c.line, "unknown control name \"" + c.point.name + "\"");
        return false;
    }
    pt.x += area->left;
    pt.y += area->top;
    return true;
}

void ScriptPlayer::PlayInput(const ScriptCommand& c)
{
    win::POINT pt;
    switch (c.kind) {
    case Kind::Move:
        if (Resolve(c, pt))
            Post(InputEvent::Kind::PointerMove, pt);
        break;
    case Kind::Down:
        Post(InputEvent::Kind::ButtonDown, Pointer(), c.button);
        break;
    case Kind::Up:
        Post(InputEvent::Kind::ButtonUp, Pointer(), c.button);
        break;
    case Kind::Click:
    case Kind::DblClick:
        if (!Resolve(c, pt))
            break;
        Post(InputEvent::Kind::PointerMove, pt);
        // Nothing marks a double click as such: it is two plain presses at one point, with the
        // clock not advanced here between them.
        for (int i = 0; i < (c.kind == Kind::DblClick ? 2 : 1); ++i) {
            Post(InputEvent::Kind::ButtonDown, pt, c.button);
            Post(InputEvent::Kind::ButtonUp, pt, c.button);
        }
        break;
    case Kind::Wheel:
        if (!Resolve(c, pt))
            break;
        Post(InputEvent::Kind::PointerMove, pt);
        PostWheel(pt, c.notches * win::WHEEL_DELTA);
        break;
    case Kind::Key:
    case Kind::KeyDown:
        // Modifiers go down in order and come up in reverse, so Ctrl+Shift+S ends with S, Shift,
        // Ctrl released. `keydown` stops before the releases and leaves everything held for a
        // later `keyup`.
        for (win::UINT m : c.key.modifiers)
            PostKey(InputEvent::Kind::KeyDown, m);
        PostKey(InputEvent::Kind::KeyDown, c.key.vk, c.key.text);
        if (c.kind == Kind::KeyDown)
            break;
        [[fallthrough]];
    case Kind::KeyUp:
        PostKey(InputEvent::Kind::KeyUp, c.key.vk);
        for (auto it = c.key.modifiers.rbegin(); it != c.key.modifiers.rend(); ++it)
            PostKey(InputEvent::Kind::KeyUp, *it);
        break;
    case Kind::Type:
        Type(c.text);
        break;
    default:
        break;
    }
}

void ScriptPlayer::Save(const ScriptCommand& c)
{
    std::string error;
    bool ok = c.kind == Kind::Shot ? SaveShot(c.text, kernel::Utf8ToCp1252(c.title), &error)
              : c.kind == Kind::Dump ? SaveDump(c.text, &error)
                                     : SaveClipboard(c.text, &error);
    if (!ok)
        Report(c.line, error);
}

void ScriptPlayer::Step(const user::WaitRequest& request)
{
    // A message taken or another handler depth starts the count again at 1. With nothing pending
    // the second like poll settles; with work left lying it takes the hundredth.
    bool sameLoop = request.retrievedCount == lastRetrieved_ && request.depth == lastDepth_;
    lastRetrieved_ = request.retrievedCount;
    lastDepth_ = request.depth;
    quietPolls_ = sameLoop ? quietPolls_ + 1 : 1;
    bool settled = request.mayBlock || (request.nothingPending && quietPolls_ >= 2) ||
                   quietPolls_ >= kPollsLeavingWorkAlone;
    // Commands that finish at once go round the loop, so several can run in one call. One that
    // returns without moving next_ is tried again at the next call.
    while (next_ < script_.commands.size()) {
        const ScriptCommand& c = script_.commands[next_];
        switch (c.kind) {
        case Kind::Shot:
        case Kind::Dump:
        case Kind::Clip:
            Save(c);
            ++next_;
            continue;
        case Kind::Idle:
            if (!settled)
                return;
            ++next_;
            continue;
        case Kind::Settle:
            // Only a loop about to wait for input: a polling job goes on.
            if (!request.mayBlock)
                return;
            ++next_;
            continue;
        case Kind::Wait: {
            uint64_t now = kernel::Clock::Now();
            // The end is fixed when the command is first reached; later calls must measure against
            // that same moment.
            if (!waiting_) {
                waiting_ = true;
                waitEnd_ = now + c.ms;
            }
            // Tested before settled, so a wait whose time has passed finishes even in a busy loop.
            if (now >= waitEnd_) {
                waiting_ = false;
                ++next_;
                continue;
            }
            if (!settled)
                return;
            // With now 1000, an end of 1500 and a timer due at 1200, the clock moves by 200 and
            // the timer gets its turn; a later call moves it the remaining 300.
            uint64_t to = std::min(waitEnd_, request.deadline);
            // A deadline already past must not reach the subtraction, which is unsigned and would
            // wrap.
            if (to > now)
                kernel::Clock::Advance(to - now);
            return;
        }
        case Kind::Quit:
            win::PostMessage(user::MainWindow(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
            ++next_;
            // True only when no command follows, which tells a script that ends in `quit` from one
            // that goes on after it.
            endedWithQuit_ = next_ == script_.commands.size();
            return;
        default:
            // One input command per call: the program can react before the next one. A command
            // whose control was not found is passed over, not retried.
            PlayInput(c);
            ++next_;
            return;
        }
    }
}

} // namespace zf::headless
