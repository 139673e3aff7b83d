/*
 * Builds a tree of what is on the screen from the live window records, joined with what
 * SetWindowInspection stored in them. Each call takes a new snapshot, walking down from the
 * top-level windows and asking each parent for its windowless controls. Lookup by name runs over
 * such a snapshot, so it sees the same rectangles and visibility as the dump.
 */
#include "platform/user/Inspection.h"

#include "platform/user/WindowStyles.h"
#include "platform/user/internal/State.h"

namespace zf::user {

using namespace detail;
using namespace win;

namespace {

RECT ScreenRect(const WindowRecord& w)
{
    POINT o = WindowOrigin(w);
    return {o.x, o.y, o.x + w.rect.Width(), o.y + w.rect.Height()};
}

RECT ScreenClient(const WindowRecord& w)
{
    POINT o = ClientOrigin(w);
    return {o.x, o.y, o.x + w.client.Width(), o.y + w.client.Height()};
}

InspectedControl Describe(const WindowRecord& w, bool parentVisible)
{
    InspectedControl c;
    c.handle = w.handle;
    // Without a class-library name, the window class name is reported.
    c.className = w.inspection.className.empty() ? w.cls->name : w.inspection.className;
    c.name = w.inspection.name;
    c.caption = w.text;
    c.rect = ScreenRect(w);
    c.client = ScreenClient(w);
    // Visibility is inherited: a hidden or minimized window makes everything below it invisible,
    // whatever the children's own styles say.
    c.visible = parentVisible && (w.style & WS_VISIBLE) && !(w.style & WS_MINIMIZE);
    c.enabled = !(w.style & WS_DISABLED);
    c.focused = S().focus == w.handle;
    for (HWND h : w.children) {
        if (const WindowRecord* child = Find(h))
            c.children.push_back(Describe(*child, c.visible));
    }
    if (w.inspection.windowlessChildren) {
        POINT o = ClientOrigin(w);
        for (const WindowlessControl& wc : w.inspection.windowlessChildren()) {
            InspectedControl g;
            g.className = wc.className;
            g.name = wc.name;
            g.caption = wc.caption;
            g.rect = wc.bounds;
            // Bounds come in client coordinates: left 10 in a client area starting at x 200
            // becomes 210. A windowless control has no frame, so its client area is the whole
            // rectangle.
            OffsetRect(&g.rect, o.x, o.y);
            g.client = g.rect;
            g.visible = c.visible && wc.visible;
            g.enabled = wc.enabled;
            c.children.push_back(std::move(g));
        }
    }
    return c;
}

// Searches depth first, testing a control before its children and finishing one branch before the
// next. The result points into the given list and lasts no longer than it.
const InspectedControl* FindNamed(const std::vector<InspectedControl>& list, const std::string& name)
{
    for (const InspectedControl& c : list) {
        // Skips the whole branch, since nothing below an invisible control is visible.
        if (!c.visible)
            continue;
        if (c.name == name)
            return &c;
        if (const InspectedControl* found = FindNamed(c.children, name))
            return found;
    }
    return nullptr;
}

} // namespace

void SetWindowInspection(HWND hwnd, WindowInspection inspection)
{
    if (WindowRecord* w = Find(hwnd))
        w->inspection = std::move(inspection);
}

std::vector<InspectedControl> InspectWindows()
{
    std::vector<InspectedControl> result;
    for (HWND h : S().topLevels) {
        if (const WindowRecord* w = Find(h))
            result.push_back(Describe(*w, true));
    }
    return result;
}

std::optional<RECT> FindNamedClientArea(const std::string& name)
{
    // Controls without a name carry an empty one, so an empty search would match the first of
    // them.
    if (name.empty())
        return std::nullopt;
    std::vector<InspectedControl> all = InspectWindows();
    if (const InspectedControl* c = FindNamed(all, name))
        return c->client;
    return std::nullopt;
}

} // namespace zf::user
