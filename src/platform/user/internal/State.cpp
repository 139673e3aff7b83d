/*
 * Holds the single window manager state and answers questions about windows by following their
 * parent handles. Each step looks the handle up again in the window table, so a dead handle is
 * noticed and not followed.
 */
#include "platform/user/internal/State.h"

#include "platform/user/WindowStyles.h"

#include <stdexcept>

namespace zf::user::detail {

using namespace win;

State& S()
{
    static State state;
    return state;
}

WindowRecord* Find(HWND hwnd)
{
    auto& windows = S().windows;
    auto it = windows.find(FromHandle(hwnd));
    return it == windows.end() ? nullptr : it->second.get();
}

WindowRecord& Get(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        throw std::logic_error("window handle is not valid");
    return *w;
}

bool IsChildStyle(const WindowRecord& w)
{
    return (w.style & WS_CHILD) != 0;
}

bool IsTopLevel(const WindowRecord& w)
{
    return w.parent == nullptr;
}

// Climbs until a window has no parent. A dead handle, at the start or on the way up, gives
// nullptr.
HWND TopLevelOf(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    while (w && w->parent) {
        hwnd = w->parent;
        w = Find(hwnd);
    }
    return w ? hwnd : nullptr;
}

// Works with ClientOrigin, each calling the other up the parent chain. A child at (10, 20), in a
// parent at (100, 100) whose client starts at (4, 23), lies at (114, 143).
POINT WindowOrigin(const WindowRecord& w)
{
    POINT p{w.rect.left, w.rect.top};
    if (w.parent) {
        if (const WindowRecord* parent = Find(w.parent)) {
            POINT o = ClientOrigin(*parent);
            p.x += o.x;
            p.y += o.y;
        }
    }
    return p;
}

POINT ClientOrigin(const WindowRecord& w)
{
    POINT o = WindowOrigin(w);
    return {o.x + w.client.left, o.y + w.client.top};
}

bool IsShowing(const WindowRecord& w)
{
    const WindowRecord* p = &w;
    while (p) {
        if (!(p->style & WS_VISIBLE) || (p->style & WS_MINIMIZE))
            return false;
        p = p->parent ? Find(p->parent) : nullptr;
    }
    return true;
}

bool IsEnabledChain(const WindowRecord& w)
{
    const WindowRecord* p = &w;
    while (p) {
        if (p->style & WS_DISABLED)
            return false;
        p = p->parent ? Find(p->parent) : nullptr;
    }
    return true;
}

} // namespace zf::user::detail
