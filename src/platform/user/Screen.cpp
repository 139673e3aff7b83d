/*
 * Collects the areas of top-level windows that changed, hands them to the backend in batches, and
 * composes a whole screen image on request. MarkPresentDirty gathers one rectangle per window in a
 * shared map, and FlushPresents empties that map into Present calls. The notify functions tell the
 * backend about a window's state or its end. S().topLevels runs from front to back, which gives
 * both the z index and the drawing order.
 */
#include "platform/user/Screen.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/user/Backend.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/Presentation.h"

#include <algorithm>
#include <map>

namespace zf::user::detail {

using namespace win;

namespace {

std::map<HWND, RECT>& Dirty()
{
    static std::map<HWND, RECT> dirty;
    return dirty;
}

TopLevelState StateOf(const WindowRecord& w, int z)
{
    // A minimised window keeps WS_VISIBLE, so visibility is worked out from both styles.
    TopLevelState s;
    s.rect = w.rect;
    s.visible = (w.style & WS_VISIBLE) && !(w.style & WS_MINIMIZE);
    s.active = S().active == w.handle;
    s.zIndex = z;
    s.title = w.text;
    return s;
}

} // namespace

void MarkPresentDirty(HWND top, const RECT& rect)
{
    if (IsRectEmpty(&rect))
        return;
    // The first rectangle is stored as it is and later ones grow it to the bounding box:
    // {0,0,10,10} and {50,50,60,60} give {0,0,60,60}.
    auto [it, fresh] = Dirty().try_emplace(top, rect);
    if (!fresh)
        UnionRect(&it->second, &it->second, &rect);
}

void FlushPresents()
{
    // The map is emptied before the loop, so an area marked during Present waits for the next
    // flush and cannot disturb the iteration.
    auto dirty = std::move(Dirty());
    Dirty().clear();
    for (auto& [top, rect] : dirty) {
        WindowRecord* w = Find(top);
        if (!w || !w->surface)
            continue;
        if (const gdi::Bitmap* pixels = gdi::BitmapPixels(w->surface))
            CurrentBackend().Present(top, *pixels, rect);
    }
}

void NotifyTopLevelChanged(HWND top)
{
    const auto& list = S().topLevels;
    auto it = std::find(list.begin(), list.end(), top);
    WindowRecord* w = Find(top);
    if (!w || it == list.end())
        return;
    CurrentBackend().TopLevelChanged(top, StateOf(*w, static_cast<int>(it - list.begin())));
}

void NotifyTopLevelDestroyed(HWND top)
{
    Dirty().erase(top);
    CurrentBackend().TopLevelDestroyed(top);
}

} // namespace zf::user::detail

namespace zf::user {

using namespace detail;
using namespace win;

void UpdateAllWindows()
{
    // A copy, since painting runs window procedures that may create, destroy or reorder top-level
    // windows.
    std::vector<HWND> tops = S().topLevels;
    for (HWND h : tops)
        UpdateTree(h);
}

gdi::Bitmap ComposeScreen()
{
    const gdi::Bitmap* desktop = gdi::BitmapPixels(DesktopSurface());
    gdi::Bitmap screen = desktop ? *desktop : gdi::Bitmap(1, 1);
    const auto& tops = S().topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        WindowRecord* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE))
            continue;
        if (!w->surface)
            ResizeSurface(*w);
        const gdi::Bitmap* src = gdi::BitmapPixels(w->surface);
        if (!src)
            continue;
        // Clips to the screen. A buffer 100 wide at left -10 gives x0 = 0 and x1 = 90 at most, and
        // copying starts at its column 10.
        int x0 = std::max(0, static_cast<int>(w->rect.left));
        int y0 = std::max(0, static_cast<int>(w->rect.top));
        int x1 = std::min(screen.Width(), static_cast<int>(w->rect.left) + src->Width());
        int y1 = std::min(screen.Height(), static_cast<int>(w->rect.top) + src->Height());
        for (int y = y0; y < y1; ++y) {
            const gdi::Pixel* from = src->Row(y - w->rect.top) + (x0 - w->rect.left);
            std::copy(from, from + std::max(0, x1 - x0), screen.Row(y) + x0);
        }
    }
    return screen;
}

const gdi::Bitmap* TopLevelPixels(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w || w->parent)
        return nullptr;
    if (!w->surface)
        ResizeSurface(*w);
    return gdi::BitmapPixels(w->surface);
}

} // namespace zf::user
