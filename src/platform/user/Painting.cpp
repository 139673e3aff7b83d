#include "platform/user/Painting.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/Presentation.h"

#include <algorithm>

namespace zf::user::detail {

using namespace win;

namespace {

// Offsets of a window inside its top-level window's back buffer.
POINT OffsetInTop(const WindowRecord& w)
{
    HWND top = TopLevelOf(w.handle);
    const WindowRecord* t = Find(top);
    // Both origins are on the same base, so their difference is the place in the shared buffer; a
    // top-level window gets 0, 0.
    POINT o = WindowOrigin(w);
    if (t) {
        POINT to = WindowOrigin(*t);
        o.x -= to.x;
        o.y -= to.y;
    }
    return o;
}

RECT WindowInTop(const WindowRecord& w)
{
    POINT o = OffsetInTop(w);
    return {o.x, o.y, o.x + w.rect.Width(), o.y + w.rect.Height()};
}

RECT ClientInTop(const WindowRecord& w)
{
    POINT o = OffsetInTop(w);
    // w.client is relative to the window's own corner, so adding the window's offset is enough.
    return {o.x + w.client.left, o.y + w.client.top, o.x + w.client.right, o.y + w.client.bottom};
}

// Both leave the region as it is when the rectangle would change nothing:
// most of a window's siblings lie beside it, not over it.
void Subtract(gdi::Region& r, const RECT& rect)
{
    if (r.IntersectsRect(rect))
        r = gdi::Region::Combine(r, gdi::Region::FromRect(rect), gdi::RegionOp::Diff);
}

void Intersect(gdi::Region& r, const RECT& rect)
{
    if (r.IsEmpty())
        return;
    const RECT b = r.Bounds();
    if (rect.left <= b.left && rect.top <= b.top && rect.right >= b.right && rect.bottom >= b.bottom)
        return;
    r = gdi::Region::Combine(r, gdi::Region::FromRect(rect), gdi::RegionOp::And);
}

// What of a window shows in its back buffer: its area, inside every
// ancestor's client area, less the siblings in front of it (at each level)
// and, when it clips its children (WS_CLIPCHILDREN), its visible children.
gdi::Region VisibleRegion(const WindowRecord& w, bool wholeWindow)
{
    gdi::Region r = gdi::Region::FromRect(wholeWindow ? WindowInTop(w) : ClientInTop(w));
    const WindowRecord* node = &w;
    // Climbs from the window to its top-level ancestor, cutting at each level. A hidden window or
    // ancestor on the way leaves nothing visible.
    while (node->parent) {
        if (!(node->style & WS_VISIBLE))
            return {};
        const WindowRecord* parent = Find(node->parent);
        if (!parent)
            return {};
        Intersect(r, ClientInTop(*parent));
        for (HWND sibling : parent->children) {
            // Children are listed front to back, so only those before this node can cover it.
            if (sibling == node->handle)
                break;
            const WindowRecord* s = Find(sibling);
            if (s && (s->style & WS_VISIBLE))
                Subtract(r, WindowInTop(*s));
        }
        node = parent;
    }
    // Tested on the window itself, not on node, which by now is the top-level ancestor.
    if (!(w.style & WS_CLIPCHILDREN))
        return r;
    for (HWND child : w.children) {
        const WindowRecord* c = Find(child);
        if (c && (c->style & WS_VISIBLE))
            Subtract(r, WindowInTop(*c));
    }
    return r;
}

// What must be remembered about a DC from its creation to ReleaseDC. hwnd and top are null for a
// DC on the desktop surface, which follows no window.
struct IssuedDC {
    HWND hwnd;
    HWND top;
    bool wholeWindow;
    bool clipped;    // BeginPaint's: only the invalid part may be drawn
    RECT clientClip; // that part, in client coordinates
    RECT bounds;     // back-buffer coordinates: what it could draw on so far
};

std::map<HDC, IssuedDC>& Issued()
{
    static std::map<HDC, IssuedDC> issued;
    return issued;
}

// Where a window DC draws: the back buffer, the place of the window (or of
// its client area) in it, and what of it shows now.
struct DCPlace {
    HWND top = nullptr;
    HBITMAP surface = nullptr;
    POINT origin{};
    gdi::Region visible;
};

// Works out afresh where a DC draws and what shows, both when it is made and when its window
// changes. False means the window or its top-level window no longer exists.
bool PlaceOf(const IssuedDC& info, DCPlace& place)
{
    const WindowRecord* w = Find(info.hwnd);
    if (!w)
        return false;
    place.top = TopLevelOf(info.hwnd);
    WindowRecord* t = Find(place.top);
    if (!t)
        return false;
    // The back buffer is made at first use, so a window that is never drawn on needs none.
    if (!t->surface)
        ResizeSurface(*t);
    place.surface = t->surface;
    place.visible = VisibleRegion(*w, info.wholeWindow);
    if (info.clipped) {
        RECT c = info.clientClip;
        RECT inTop = ClientInTop(*w);
        // The clip is kept in client coordinates and moved into the buffer here, so it stays with
        // the window when that moves.
        OffsetRect(&c, inTop.left, inTop.top);
        Intersect(place.visible, c);
    }
    RECT area = info.wholeWindow ? WindowInTop(*w) : ClientInTop(*w);
    place.origin = {area.left, area.top};
    return true;
}

HDC MakeWindowDC(HWND hwnd, bool wholeWindow, const RECT* clientClip)
{
    IssuedDC info{hwnd, nullptr, wholeWindow, clientClip != nullptr, clientClip ? *clientClip : RECT{}, {}};
    DCPlace place;
    if (!PlaceOf(info, place))
        return nullptr;
    HDC dc = gdi::CreateSurfaceDC(place.surface, place.origin, place.visible);
    if (!dc)
        return nullptr;
    info.top = place.top;
    // What is really drawn is not tracked; the bounds of the visible region stand for it.
    info.bounds = place.visible.Bounds();
    Issued()[dc] = info;
    return dc;
}

// Gives a DC given out earlier the window's present place and what of it
// shows now; a DC whose window is gone draws nothing.
void FollowWindow(HDC dc, IssuedDC& info)
{
    DCPlace place;
    if (!PlaceOf(info, place)) {
        // An empty region turns drawing into nothing while the DC itself stays valid until its
        // holder releases it.
        gdi::SetSurfaceDCVisibleRegion(dc, gdi::Region());
        return;
    }
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (!context)
        return;
    if (place.top != info.top) {
        // What it drew in the old window's buffer is shown there.
        if (info.top)
            MarkPresentDirty(info.top, info.bounds);
        info.top = place.top;
        info.bounds = {};
    }
    // Resizing the top-level window replaces its bitmap, and a DC still open must be switched to
    // the new one.
    if (context->Target() != gdi::BitmapPixels(place.surface))
        context->SetSurface(gdi::FindShared<gdi::BitmapObject>(place.surface));
    gdi::SetSurfaceDCOrigin(dc, place.origin);
    gdi::SetSurfaceDCVisibleRegion(dc, place.visible);
    RECT now = place.visible.Bounds();
    // Added to the earlier bounds rather than replacing them, since drawing done at the old place
    // still has to be shown.
    UnionRect(&info.bounds, &info.bounds, &now);
}

bool HasWork(const WindowRecord& w)
{
    return !w.redrawOff && (!IsRectEmpty(&w.update) || w.framePending);
}

// Returns the first window with work, a parent before its children, so children are painted over
// what the parent drew. A hidden or minimized window rules out its whole subtree, while redrawOff
// holds back only the window itself.
HWND FindInTree(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE))
        return nullptr;
    if (HasWork(*w))
        return hwnd;
    for (HWND c : w->children) {
        if (HWND found = FindInTree(c))
            return found;
    }
    return nullptr;
}

void InvalidateClient(WindowRecord& w, RECT r, bool erase)
{
    RECT client{0, 0, w.client.Width(), w.client.Height()};
    // An area wholly outside the client area, or an empty one, leaves the window untouched.
    if (!IntersectRect(&r, &r, &client))
        return;
    // The update area is one bounding rectangle: 0,0,10,10 joined with 90,90,100,100 becomes
    // 0,0,100,100.
    UnionRect(&w.update, &w.update, &r);
    if (erase)
        w.erasePending = true;
}

// A window that does not clip its children paints over those under the
// part it paints; they are painted again after it, frames included.
void RepaintChildrenUnder(const WindowRecord& w, const RECT& clientRect)
{
    if ((w.style & WS_CLIPCHILDREN) || IsRectEmpty(&clientRect))
        return;
    std::vector<HWND> children = w.children;
    for (HWND c : children) {
        WindowRecord* cw = Find(c);
        if (!cw || !(cw->style & WS_VISIBLE))
            continue;
        RECT inChild = clientRect;
        // A child's rect is in its parent's client coordinates, so subtracting its corner gives
        // coordinates relative to the child window.
        OffsetRect(&inChild, -cw->rect.left, -cw->rect.top);
        InvalidateArea(c, inChild, true);
    }
}

} // namespace

void ResizeSurface(WindowRecord& w)
{
    // A window larger than a bitmap can be keeps a buffer of the largest size.
    constexpr int kLargest = 8192;
    int cx = std::clamp(static_cast<int>(w.rect.Width()), 1, kLargest);
    int cy = std::clamp(static_cast<int>(w.rect.Height()), 1, kLargest);
    gdi::Bitmap* old = w.surface ? gdi::BitmapPixels(w.surface) : nullptr;
    if (old && old->Width() == cx && old->Height() == cy)
        return;
    HBITMAP fresh = gdi::BitmapOfPixels(gdi::Bitmap(cx, cy, gdi::BitmapFormat::Rgb32,
                                                    gdi::PixelFromColorRef(GetSysColor(COLOR_BTNFACE))));
    gdi::Bitmap* pixels = gdi::BitmapPixels(fresh);
    if (!pixels)
        return;
    if (old) {
        int rows = std::min(cy, old->Height());
        int cols = std::min(cx, old->Width());
        for (int y = 0; y < rows; ++y)
            std::copy_n(old->Row(y), cols, pixels->Row(y));
    }
    if (w.surface)
        DeleteObject(w.surface);
    w.surface = fresh;
}

void FollowWindowChanges(HWND top)
{
    for (auto& [dc, info] : Issued()) {
        // A null top means all top-level windows. Desktop DCs have no top and are passed over.
        if (info.top && (!top || info.top == top))
            FollowWindow(dc, info);
    }
}

void ReleaseSurface(WindowRecord& w)
{
    if (w.surface) {
        DeleteObject(w.surface);
        w.surface = nullptr;
    }
}

HBITMAP DesktopSurface()
{
    State& s = S();
    SIZE screen = ScreenSize();
    gdi::Bitmap* pixels = s.desktopSurface ? gdi::BitmapPixels(s.desktopSurface) : nullptr;
    if (!pixels || pixels->Width() != screen.cx || pixels->Height() != screen.cy) {
        if (s.desktopSurface)
            DeleteObject(s.desktopSurface);
        s.desktopSurface = nullptr;
        const int cx = std::max(1, static_cast<int>(screen.cx));
        const int cy = std::max(1, static_cast<int>(screen.cy));
        if (gdi::Bitmap::IsValidSize(cx, cy))
            s.desktopSurface = gdi::BitmapOfPixels(
                gdi::Bitmap(cx, cy, gdi::BitmapFormat::Rgb32, gdi::PixelFromColorRef(GetSysColor(COLOR_BACKGROUND))));
    }
    return s.desktopSurface;
}

// Spreads an area given in window coordinates over the client area, the frame and all descendants,
// each getting the part that falls on it.
void InvalidateArea(HWND hwnd, const RECT& windowRect, bool erase)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    RECT whole{0, 0, w->rect.Width(), w->rect.Height()};
    RECT r;
    if (!IntersectRect(&r, &windowRect, &whole))
        return;
    RECT inClient = r;
    OffsetRect(&inClient, -w->client.left, -w->client.top);
    InvalidateClient(*w, inClient, erase);
    // Any part outside the client area is frame.
    RECT clientInWindow = w->client;
    RECT covered;
    // If the part inside the client area is smaller than the whole, some of it lies on the frame.
    // The frame has no rectangle of its own and is repainted entire.
    if (!IntersectRect(&covered, &r, &clientInWindow) || !EqualRect(&covered, &r))
        w->framePending = true;
    std::vector<HWND> children = w->children;
    for (HWND c : children) {
        WindowRecord* cw = Find(c);
        if (!cw)
            continue;
        RECT inChild = r;
        // Goes from this window's coordinates to the child's: with a client area starting at 4 and
        // a child at 20, x shifts by -24.
        OffsetRect(&inChild, -(w->client.left + cw->rect.left), -(w->client.top + cw->rect.top));
        InvalidateArea(c, inChild, erase);
    }
}

void InvalidateWholeWindow(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    w->framePending = true;
    InvalidateArea(hwnd, {0, 0, w->rect.Width(), w->rect.Height()}, true);
}

void PaintFrameNow(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !w->framePending || w->redrawOff || !IsShowing(*w))
        return;
    // Cleared before sending, so a request made inside the handler is kept and a nested call does
    // not paint the frame again.
    w->framePending = false;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
}

bool HasPendingPaint()
{
    return FindWindowToPaint(nullptr) != nullptr;
}

HWND FindWindowToPaint(HWND filter)
{
    if (filter)
        return FindInTree(filter);
    for (HWND top : S().topLevels) {
        if (HWND found = FindInTree(top))
            return found;
    }
    return nullptr;
}

LRESULT EraseWithClassBrush(HWND hwnd, HDC dc)
{
    WindowRecord* w = Find(hwnd);
    // The 0 tells the sender that nothing was erased; BeginPaint passes this on as fErase.
    if (!w || !dc || !w->cls->background)
        return 0;
    HBRUSH brush = w->cls->background;
    uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    // A class may give a system colour index plus one instead of a brush handle, so a value of 1
    // means colour 0. Such small values are turned into a real brush first.
    if (value > 0 && value <= static_cast<uintptr_t>(kSysColorCount))
        brush = GetSysColorBrush(static_cast<int>(value - 1));
    RECT client{0, 0, w->client.Width(), w->client.Height()};
    FillRect(dc, &client, brush);
    return 1;
}

void UpdateTree(HWND hwnd)
{
    // Each round paints one window; the bound only stops painting that
    // keeps invalidating itself.
    for (size_t guard = 0; guard < 4 * S().windows.size() + 8; ++guard) {
        HWND next = FindInTree(hwnd);
        if (!next)
            return;
        UpdateWindow(next);
        // The paint handler may have destroyed the window, so it is looked up again.
        WindowRecord* w = Find(next);
        if (w && HasWork(*w)) {
            // A procedure that does not validate is painted by default.
            DefWindowProc(next, WM_PAINT, 0, 0);
        }
    }
}

} // namespace zf::user::detail

namespace win {

using namespace zf::user::detail;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    // No window means every top-level window with its frame and children, whereas a given window
    // has only its own client area invalidated.
    if (!hwnd) {
        for (HWND top : S().topLevels)
            InvalidateWholeWindow(top);
        return TRUE;
    }
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    RECT r = rect ? *rect : RECT{0, 0, w->client.Width(), w->client.Height()};
    InvalidateClient(*w, r, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    RECT covered;
    // One rectangle cannot have a hole, so validation is all or nothing: with 0,0,100,100 pending,
    // validating 0,0,50,100 changes nothing, and a rectangle covering it all clears it.
    if (!rect || (IntersectRect(&covered, rect, &w->update) && EqualRect(&covered, &w->update)) || IsRectEmpty(&w->update)) {
        w->update = {};
        w->erasePending = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    if (rect)
        *rect = w->update;
    bool any = !IsRectEmpty(&w->update);
    if (any && erase && w->erasePending) {
        // Cleared first, so the background is erased once and a later BeginPaint does not erase it
        // again.
        w->erasePending = false;
        RepaintChildrenUnder(*w, w->update);
        if (HDC dc = GetDC(hwnd)) {
            SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
            ReleaseDC(hwnd, dc);
        }
    }
    return any ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    if (IsShowing(*w) && HasWork(*w))
        SendMessage(hwnd, WM_PAINT, 0, 0);
    // Painted at once is also shown at once, loop or no loop.
    FlushPresents();
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    if (flags & RDW_INVALIDATE) {
        RECT r = rect ? *rect : RECT{0, 0, w->client.Width(), w->client.Height()};
        RECT inWindow = r;
        // InvalidateArea expects window coordinates, InvalidateClient client coordinates; hence
        // the two rectangles.
        OffsetRect(&inWindow, w->client.left, w->client.top);
        if (flags & RDW_ALLCHILDREN)
            InvalidateArea(hwnd, inWindow, (flags & RDW_ERASE) != 0);
        else
            InvalidateClient(*w, r, (flags & RDW_ERASE) != 0);
        if (flags & RDW_FRAME)
            w->framePending = true;
    }
    if (flags & RDW_VALIDATE) {
        ValidateRect(hwnd, rect);
        if (flags & RDW_NOFRAME)
            w->framePending = false;
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        // With RDW_ALLCHILDREN painting goes on through the tree until no work is found or the
        // round limit is met; otherwise only this window is painted.
        if (flags & RDW_ALLCHILDREN)
            UpdateTree(hwnd);
        else
            UpdateWindow(hwnd);
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !ps)
        return nullptr;
    PaintFrameNow(hwnd);
    // The frame handler ran in between and may have destroyed the window.
    w = Find(hwnd);
    if (!w)
        return nullptr;
    w->framePending = false;
    RECT update = w->update;
    bool erase = w->erasePending;
    // Emptied before any drawing, so an invalidation made while painting counts as new work
    // instead of being wiped out at the end.
    w->update = {};
    w->erasePending = false;
    *ps = PAINTSTRUCT{};
    ps->rcPaint = update;
    RepaintChildrenUnder(*w, update);
    HideCaretForPaint(hwnd);
    // Made after the update rectangle was taken, since that is the DC's clip; the erase below is
    // held to it as well.
    ps->hdc = MakeWindowDC(hwnd, false, &update);
    if (erase && ps->hdc && !SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps->hdc), 0))
        ps->fErase = TRUE;
    return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    if (!ps || !ps->hdc)
        return FALSE;
    ReleaseDC(hwnd, ps->hdc);
    ShowCaretAfterPaint(hwnd);
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    if (!hwnd || !Find(hwnd)) {
        // Null and the handle 0x10 get the desktop surface; any other handle without a window gets
        // no DC.
        if (hwnd && hwnd != reinterpret_cast<HWND>(0x10))
            return nullptr;
        SIZE screen = ScreenSize();
        HDC dc = gdi::CreateSurfaceDC(DesktopSurface(), {0, 0}, gdi::Region::FromRect({0, 0, screen.cx, screen.cy}));
        if (dc)
            Issued()[dc] = {nullptr, nullptr, false, false, {}, {0, 0, screen.cx, screen.cy}};
        return dc;
    }
    return MakeWindowDC(hwnd, false, nullptr);
}

HDC GetWindowDC(HWND hwnd)
{
    if (!hwnd || !Find(hwnd))
        return GetDC(hwnd);
    return MakeWindowDC(hwnd, true, nullptr);
}

int ReleaseDC(HWND, HDC dc)
{
    auto& issued = Issued();
    auto it = issued.find(dc);
    if (it == issued.end())
        return 0;
    // Copied, because erasing the entry ends the life of what the iterator points to, and the
    // bounds are still needed below.
    IssuedDC info = it->second;
    issued.erase(it);
    DeleteDC(dc);
    // Marks the area for showing once the DC is gone; a desktop DC has no top and marks nothing.
    if (info.top)
        MarkPresentDirty(info.top, info.bounds);
    return 1;
}

HWND WindowFromDC(HDC dc)
{
    auto it = Issued().find(dc);
    return it == Issued().end() ? nullptr : it->second.hwnd;
}

} // namespace win
