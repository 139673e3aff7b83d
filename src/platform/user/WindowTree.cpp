/*
 * Makes, destroys and links windows, and answers questions about the tree they form. Handles key
 * the records in S().windows; child windows hang in their parent's children list and top-level
 * ones in S().topLevels, both front first. Creation enters the record and its place among its
 * siblings before the first message goes out, so window procedures can already use the handle.
 * Destruction runs the other way: hide, move activation on, drop focus and capture, send the
 * farewell messages, then erase the record. Since a procedure may destroy windows, the code looks
 * its handle up again after sending.
 */
#include "platform/user/WindowTree.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/Presentation.h"
#include "platform/user/internal/TextUtil.h"
#include "platform/user/internal/ZOrder.h"

#include <algorithm>

namespace win {

using namespace zf::user::detail;

namespace {

// The desktop is a pseudo-window: its handle is never a real window's.
HWND const kDesktop = reinterpret_cast<HWND>(0x10);

// x alone decides whether the place is defaulted and cx alone whether the size is; y and cy are
// then overwritten whatever they hold.
void ApplyDefaultPlacement(DWORD style, int& x, int& y, int& cx, int& cy)
{
    SIZE screen = ScreenSize();
    static int cascade = 0;
    bool defaultPos = x == CW_USEDEFAULT;
    bool defaultSize = cx == CW_USEDEFAULT;
    if ((style & (WS_CHILD | WS_POPUP)) != 0) {
        // Only overlapped windows get a default place; the others start at 0.
        if (defaultPos)
            x = y = 0;
        if (defaultSize)
            cx = cy = 0;
        return;
    }
    if (defaultPos) {
        // Each defaulted window steps 26 pixels right and down, and the ninth starts over: 0, 26,
        // 52 up to 182, then 0 again.
        x = y = 26 * (cascade % 8);
        ++cascade;
    }
    if (defaultSize) {
        // Three quarters of the screen: 800 by 600 gives 600 by 450.
        cx = screen.cx * 3 / 4;
        cy = screen.cy * 3 / 4;
    }
}

// The backend notice, the surface release and the unlinking all come before the erase, because the
// map owns the record and erasing it leaves w dangling.
void EraseRecord(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    if (!w->parent) {
        NotifyTopLevelDestroyed(hwnd);
        ReleaseSurface(*w);
    }
    RemoveFromSiblings(*w);
    S().windows.erase(FromHandle(hwnd));
}

// WM_DESTROY to the window, then its children, then WM_NCDESTROY.
void DestroyTree(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return;
    // A DestroyWindow call on this window from one of its own handlers now returns TRUE at once
    // instead of starting a second teardown.
    w->destroying = true;
    ForgetWindow(hwnd);
    KillWindowTimers(hwnd);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    w = Find(hwnd);
    if (!w)
        return;
    // Walks a copy, because each destroyed child takes itself out of the parent's list.
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        DestroyTree(c);
    // The children are gone by now, but this window's record still exists, so the handler can
    // still use the handle.
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    EraseRecord(hwnd);
}

// Appends each child directly before its own descendants and leaves the parent itself out:
// children B (with child D) and C give B, D, C. No message is sent on the way, so w stays valid
// through the recursion.
void CollectDescendants(HWND parent, std::vector<HWND>& out)
{
    WindowRecord* w = Find(parent);
    if (!w)
        return;
    for (HWND c : w->children) {
        out.push_back(c);
        CollectDescendants(c, out);
    }
}

} // namespace

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                    int width, int height, HWND hwndParent, HMENU menu, HINSTANCE instance, void* param)
{
    auto cls = FindClassRecord(className);
    if (!cls)
        return nullptr;
    if (hwndParent == kDesktop)
        hwndParent = nullptr;
    HWND owner = nullptr;
    if (style & WS_CHILD) {
        if (!Find(hwndParent))
            return nullptr;
    } else if (hwndParent) {
        // Ownership is between top-level windows, so naming a button in a dialog as the parent
        // makes the dialog the owner.
        owner = TopLevelOf(hwndParent);
        if (!owner)
            return nullptr;
    }

    ApplyDefaultPlacement(style, x, y, width, height);
    // The window is built hidden and in its normal state; the requested show state is kept aside
    // and applied by ShowWindow once the creation messages are through.
    DWORD requested = style;
    style &= ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    if (!(style & (WS_CHILD | WS_POPUP)))
        style |= WS_CAPTION | WS_CLIPSIBLINGS; // overlapped windows always have a caption

    auto rec = std::make_unique<WindowRecord>();
    // Handles count up and are never used again; the one that means "every
    // top-level window" is passed over, or a long run would one day make a
    // window whose messages go to all the others.
    if (S().nextHandle == reinterpret_cast<uintptr_t>(HWND_BROADCAST))
        ++S().nextHandle;
    HWND hwnd = ToHandle(S().nextHandle++);
    rec->handle = hwnd;
    rec->cls = cls;
    rec->style = style;
    rec->exStyle = exStyle;
    rec->parent = (style & WS_CHILD) ? hwndParent : nullptr;
    rec->owner = owner;
    // Negative sizes count as 0, so the rectangle is never inverted.
    rec->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    // Provisional: the client covers the whole window until WM_NCCALCSIZE has been answered.
    rec->client = {0, 0, rec->rect.Width(), rec->rect.Height()};
    rec->normalRect = rec->rect;
    rec->proc = cls->proc;
    rec->instance = instance;
    rec->id = (style & WS_CHILD) ? reinterpret_cast<LONG_PTR>(menu) : 0;
    rec->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
    // The reference outlives the move below, which hands over ownership of the record without
    // relocating it.
    WindowRecord& w = *rec;
    S().windows[FromHandle(hwnd)] = std::move(rec);
    if (w.parent)
        Get(w.parent).children.insert(Get(w.parent).children.begin(), hwnd);
    else
        PlaceInZOrder(w, HWND_TOP);
    // A hidden top-level window gets its back buffer when it is first shown
    // or drawn on: windows made and never shown cost no pixels.
    if (!w.parent && (w.style & WS_VISIBLE))
        ResizeSurface(w);

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = hwndParent;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    if (!(style & WS_CHILD)) {
        MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
        if (WindowRecord* r = Find(hwnd)) {
            // The upper limit is raised to at least the lower one, since std::clamp is undefined
            // when they cross. With a minimum of 112, a requested width of 50 becomes 112.
            int cx = std::clamp<int>(r->rect.Width(), mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
            int cy = std::clamp<int>(r->rect.Height(), mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
            r->rect.right = r->rect.left + cx;
            r->rect.bottom = r->rect.top + cy;
            r->normalRect = r->rect;
            // WM_NCCREATE and WM_CREATE thus report the size the window really got, not the one
            // asked for.
            cs.cx = cx;
            cs.cy = cy;
        }
    }
    if (!Find(hwnd))
        return nullptr;
    // A zero answer refuses the window; it still gets WM_DESTROY and WM_NCDESTROY through
    // DestroyTree.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyTree(hwnd);
        return nullptr;
    }
    WindowRecord* r = Find(hwnd);
    if (!r)
        return nullptr;
    // Goes out as the window rectangle and comes back as the client rectangle, in the same
    // coordinates.
    RECT calc = r->rect;
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
    r = Find(hwnd);
    if (!r)
        return nullptr;
    calc.right = std::max(calc.right, calc.left);
    calc.bottom = std::max(calc.bottom, calc.top);
    // Made relative to the window's corner: a window at (100, 100) whose client begins at (104,
    // 123) stores a client corner of (4, 23).
    r->client = {calc.left - r->rect.left, calc.top - r->rect.top, calc.right - r->rect.left, calc.bottom - r->rect.top};
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    r = Find(hwnd);
    if (!r)
        return nullptr;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(r->client.Width()), static_cast<WORD>(r->client.Height())));
    r = Find(hwnd);
    if (!r)
        return nullptr;
    // The client corner in the parent's client coordinates, or on the screen for a top-level
    // window. Each half keeps 16 bits, so -5 travels as 0xFFFB and must be read back as signed.
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(r->rect.left + r->client.left), static_cast<WORD>(r->rect.top + r->client.top)));
    if (!Find(hwnd))
        return nullptr;
    if (requested & WS_VISIBLE) {
        // When both bits are given, maximised wins over minimised.
        int cmd = (requested & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (requested & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
        ShowWindow(hwnd, cmd);
    }
    // Showing sends messages too, so the window may be gone by now.
    return Find(hwnd) ? hwnd : nullptr;
}

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width, int height,
                  HWND hwndParent, HMENU menu, HINSTANCE instance, void* param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, hwndParent, menu, instance, param);
}

BOOL DestroyWindow(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return FALSE;
    if (w->destroying)
        return TRUE;
    // Set before anything is sent, so that a nested call for the same window ends at the check
    // above.
    w->destroying = true;
    if (!w->parent) {
        for (HWND owned : OwnedWindows(hwnd)) {
            WindowRecord* o = Find(owned);
            // Checked afresh for each one, because destroying an earlier window may have destroyed
            // this one or changed its owner.
            if (o && o->owner == hwnd)
                DestroyWindow(owned);
        }
    }
    w = Find(hwnd);
    if (!w)
        return TRUE;
    // The flags leave place, size and z-order alone, so the zeros are ignored.
    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ActivateNextAfter(hwnd);
    if (WindowRecord* p = Find(hwnd); p && p->parent) {
        // The parent shows through where the child was.
        if (WindowRecord* parent = Find(p->parent)) {
            RECT r = p->rect;
            // From the parent's client coordinates to its window coordinates, which InvalidateArea
            // expects: a child at (10, 10) under a client corner of (4, 23) moves to (14, 33).
            OffsetRect(&r, parent->client.left, parent->client.top);
            InvalidateArea(p->parent, r, true);
        }
    }
    // The whole subtree lets go of focus, capture and activation before the first WM_DESTROY is
    // sent.
    std::vector<HWND> subtree{hwnd};
    CollectDescendants(hwnd, subtree);
    for (HWND h : subtree)
        ForgetWindow(h);
    // Looked up while the record still exists. When the window was itself top-level, nullptr makes
    // the window DCs of every tree follow the change.
    HWND top = TopLevelOf(hwnd);
    DestroyTree(hwnd);
    FollowWindowChanges(top == hwnd ? nullptr : top);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return Find(hwnd) != nullptr;
}

// Follows parent links only, so an owned window is not a child of its owner, nor a window a child
// of itself.
BOOL IsChild(HWND parent, HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    while (w && w->parent) {
        if (w->parent == parent)
            return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

HWND GetParent(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return nullptr;
    if (w->parent)
        return w->parent;
    // An overlapped window's owner is not reported here; GetWindow with GW_OWNER gives it.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

// Returns the previous parent, with the desktop handle standing in for a top-level window, so that
// nullptr always means failure. The style bits are left as they are.
HWND SetParent(HWND child, HWND newParent)
{
    WindowRecord* w = Find(child);
    if (!w || child == newParent || (newParent && newParent != kDesktop && !Find(newParent)))
        return nullptr;
    if (newParent == kDesktop)
        newParent = nullptr;
    // A window put under its own descendant would close a loop, and walks such as IsChild would
    // never end.
    if (newParent && (newParent == child || IsChild(child, newParent)))
        return nullptr;
    HWND old = w->parent ? w->parent : kDesktop;
    bool wasShowing = IsShowing(*w);
    // Hidden at the old place and shown again at the new one with SW_SHOWNA, which does not
    // activate it.
    if (wasShowing)
        ShowWindow(child, SW_HIDE);
    w = Find(child);
    if (!w)
        return nullptr;
    // Unlinked while w->parent still names the old parent.
    RemoveFromSiblings(*w);
    w->parent = newParent;
    if (newParent) {
        Get(newParent).children.insert(Get(newParent).children.begin(), child);
        // Only top-level windows keep a back buffer, so it is dropped here and made anew in the
        // other branch.
        ReleaseSurface(*w);
    } else {
        w->owner = nullptr;
        PlaceInZOrder(*w, HWND_TOP);
        ResizeSurface(*w);
    }
    FollowWindowChanges(nullptr);
    if (wasShowing)
        ShowWindow(child, SW_SHOWNA);
    InvalidateWholeWindow(child);
    return old;
}

HWND GetDesktopWindow()
{
    return kDesktop;
}

HWND GetWindow(HWND hwnd, UINT cmd)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return nullptr;
    if (cmd == GW_OWNER)
        return w->owner;
    if (cmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    const auto& siblings = SiblingsOf(*w);
    if (siblings.empty())
        return nullptr;
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (cmd) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == siblings.end() || it == siblings.begin()) ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND parent)
{
    if (!parent || parent == kDesktop)
        return S().topLevels.empty() ? nullptr : S().topLevels.front();
    return GetWindow(parent, GW_CHILD);
}

BOOL EnumWindows(const WNDENUMPROC& fn, LPARAM lParam)
{
    // A copy, because the callback may create, destroy or reorder windows; those destroyed
    // meanwhile are skipped and new ones are not visited.
    std::vector<HWND> list = S().topLevels;
    for (HWND h : list) {
        if (Find(h) && !fn(h, lParam))
            return FALSE;
    }
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, const WNDENUMPROC& fn, LPARAM lParam)
{
    // Gathered before the first callback, as in EnumWindows. A dead parent gives an empty list and
    // so TRUE.
    std::vector<HWND> list;
    CollectDescendants(parent, list);
    for (HWND h : list) {
        if (Find(h) && !fn(h, lParam))
            return FALSE;
    }
    return TRUE;
}

// The frontmost match wins, and with both names null that is the front top-level window. Titles
// come from the records without sending a message, so the live list can be walked directly.
HWND FindWindow(const char* className, const char* windowName)
{
    for (HWND h : S().topLevels) {
        WindowRecord* w = Find(h);
        if (!w)
            continue;
        if (className && !EqualNoCase(w->cls->name, className))
            continue;
        if (windowName && !EqualNoCase(w->text, windowName))
            continue;
        return h;
    }
    return nullptr;
}

} // namespace win
