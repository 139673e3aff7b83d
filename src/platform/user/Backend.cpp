/*
 * Keeps the current backend in a single slot and turns the input it reports into queued raw
 * records. PostInput clips pointer positions, updates the cursor position and async state at once,
 * and leaves the record in the shared state's queue to be handled later. The main window is looked
 * up here too, with a search to fall back on when the chosen one no longer exists.
 */
#include "platform/user/Backend.h"

#include "platform/kernel/Clock.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"

namespace zf::user {

namespace {

// Stands in when no backend was set: a screen nobody sees, no input.
class NullBackend final : public Backend {
public:
    win::SIZE ScreenSize() const override { return {1024, 768}; }
    void Wait(const WaitRequest& request) override
    {
        if (!request.mayBlock)
            return;
        // UINT64_MAX in the request means no deadline, which the clock expresses as kForever.
        kernel::Clock::Wait(request.deadline == UINT64_MAX ? kernel::Clock::kForever : request.deadline, request.fds);
    }
};

std::unique_ptr<Backend>& Slot()
{
    static std::unique_ptr<Backend> backend;
    return backend;
}

} // namespace

void SetBackend(std::unique_ptr<Backend> backend)
{
    Slot() = std::move(backend);
}

Backend& CurrentBackend()
{
    // Installing the fallback makes HasBackend true from then on. The returned reference lasts
    // until SetBackend replaces the object.
    if (!Slot())
        Slot() = std::make_unique<NullBackend>();
    return *Slot();
}

bool HasBackend()
{
    return Slot() != nullptr;
}

void PostInput(const InputEvent& event)
{
    using Kind = detail::RawInput::Kind;
    detail::RawInput raw;
    switch (event.kind) {
    case InputEvent::Kind::PointerMove: raw.kind = Kind::PointerMove; break;
    case InputEvent::Kind::ButtonDown: raw.kind = Kind::ButtonDown; break;
    case InputEvent::Kind::ButtonUp: raw.kind = Kind::ButtonUp; break;
    case InputEvent::Kind::Wheel: raw.kind = Kind::Wheel; break;
    case InputEvent::Kind::KeyDown: raw.kind = Kind::KeyDown; break;
    case InputEvent::Kind::KeyUp: raw.kind = Kind::KeyUp; break;
    case InputEvent::Kind::Char: raw.kind = Kind::Char; break;
    }
    raw.pt = event.pt;
    if (event.kind == InputEvent::Kind::PointerMove || event.kind == InputEvent::Kind::ButtonDown ||
        event.kind == InputEvent::Kind::ButtonUp || event.kind == InputEvent::Kind::Wheel) {
        // Clipped before it is stored, so the queued point and cursorPos agree; key and character
        // events leave cursorPos alone.
        raw.pt = detail::ClipToCursorRect(event.pt);
        detail::S().cursorPos = raw.pt;
    }
    raw.button = event.button;
    raw.wheelDelta = event.wheelDelta;
    raw.vk = event.vk & 0xFF;
    raw.hasText = event.hasText || event.kind == InputEvent::Kind::Char;
    raw.text = event.text;
    raw.time = kernel::Clock::Now();
    auto& queue = detail::S().rawInput;
    // Runs before the merging below, so a move that replaces its predecessor is still taken into
    // account.
    detail::UpdateAsyncState(raw);
    // Only the latest of consecutive pointer moves matters.
    if (raw.kind == Kind::PointerMove && !queue.empty() && queue.back().kind == Kind::PointerMove) {
        // Move, move, press, move queues three records: the press keeps the last move from
        // overwriting the earlier position.
        queue.back() = raw;
        return;
    }
    queue.push_back(raw);
}

void SetMainWindow(win::HWND hwnd)
{
    detail::S().mainWindow = hwnd;
}

win::HWND MainWindow()
{
    using namespace detail;
    // The handle of a destroyed window fails Find and falls through to the search.
    if (Find(S().mainWindow))
        return S().mainWindow;
    // The oldest visible top-level window: handles grow with creation.
    win::HWND best = nullptr;
    for (win::HWND h : S().topLevels) {
        WindowRecord* w = Find(h);
        if (w && (w->style & win::WS_VISIBLE) && (!best || FromHandle(h) < FromHandle(best)))
            best = h;
    }
    return best;
}

} // namespace zf::user

namespace zf::user::detail {

win::SIZE ScreenSize()
{
    return CurrentBackend().ScreenSize();
}

} // namespace zf::user::detail
