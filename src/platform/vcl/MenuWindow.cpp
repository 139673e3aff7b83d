/*
 * Shows the laid-out entries of one parent item in a popup window and answers questions about
 * them. The layout is computed once in the constructor, and hit tests add or subtract the origin
 * that ShowAt stored, so the window must be placed before points are tested. Items are held by
 * plain pointers; weak references beside them tell Cancelled when one has been freed, and painting
 * and inspection check that first. The window procedure finds its object through the window's user
 * data.
 */
#include "platform/vcl/MenuWindow.h"

#include "platform/vcl/MenuItem.h"
#include "platform/vcl/MenuPainter.h"

#include "platform/user/Cursors.h"
#include "platform/user/Inspection.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <algorithm>

namespace vcl {

namespace {

constexpr const char* kClassName = "TMenuWindow";

void RegisterMenuWindowClass(win::WNDPROC proc)
{
    win::WNDCLASS existing;
    // The class is registered once; later menus find it and share it.
    if (win::GetClassInfo(nullptr, kClassName, &existing))
        return;
    win::WNDCLASS wc;
    wc.style = win::CS_SAVEBITS;
    wc.lpfnWndProc = proc;
    wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
    wc.lpszClassName = kClassName;
    win::RegisterClass(&wc);
}

} // namespace

TMenuWindow::TMenuWindow(TMenuItem& parent, const std::string& name)
    : parent_(parent), geometry_(LayoutMenu(parent))
{
    alive_.push_back(parent.Lifetime());
    for (const TMenuItem* item : geometry_.items)
        alive_.push_back(item->Lifetime());
    RegisterMenuWindowClass(win::WindowProcFromFunction(&TMenuWindow::WindowProc));
    hwnd_ = win::CreateWindowEx(win::WS_EX_TOPMOST | win::WS_EX_TOOLWINDOW, kClassName, "", win::WS_POPUP, 0, 0,
                                geometry_.width, geometry_.height, nullptr, nullptr, nullptr, nullptr);
    // The object stays usable without a window. Callers test Handle() to notice the failure.
    if (!hwnd_)
        return;
    // Messages sent during creation come before this line, so WindowProc must cope with a null
    // self.
    win::SetWindowLong(hwnd_, win::GWL_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    Publish(name);
}

TMenuWindow::~TMenuWindow()
{
    if (hwnd_ && win::IsWindow(hwnd_)) {
        // Cut first, so that messages sent by DestroyWindow no longer reach the object being
        // destroyed.
        win::SetWindowLong(hwnd_, win::GWL_USERDATA, 0);
        win::DestroyWindow(hwnd_);
    }
}

void TMenuWindow::Publish(const std::string& name)
{
    // The entries are read when a dump or a script asks, from the items as
    // they are now; the window outlives none of them while it tracks.
    zf::user::WindowInspection inspection;
    inspection.className = "TMenuWindow";
    inspection.name = name;
    inspection.windowlessChildren = [this] {
        std::vector<zf::user::WindowlessControl> entries;
        // A freed item must not be read, so a cancelled menu lists no entries.
        if (Cancelled())
            return entries;
        for (int i = 0; i < Count(); ++i) {
            const TMenuItem* item = geometry_.items[static_cast<size_t>(i)];
            entries.push_back({"TMenuItem", item->Name(), item->LabelText(), geometry_.rects[static_cast<size_t>(i)],
                               true, item->Enabled()});
        }
        return entries;
    };
    zf::user::SetWindowInspection(hwnd_, std::move(inspection));
}

TMenuItem* TMenuWindow::Entry(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return geometry_.items[static_cast<size_t>(index)];
}

void TMenuWindow::ShowAt(win::POINT topLeft)
{
    // Kept even without a window, because the screen rectangles are worked out from it.
    origin_ = topLeft;
    if (!hwnd_)
        return;
    win::SetWindowPos(hwnd_, win::HWND_TOPMOST, topLeft.x, topLeft.y, geometry_.width, geometry_.height,
                      win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    win::UpdateWindow(hwnd_);
}

win::RECT TMenuWindow::ScreenRect() const
{
    return {origin_.x, origin_.y, origin_.x + geometry_.width, origin_.y + geometry_.height};
}

bool TMenuWindow::Contains(win::POINT screen) const
{
    win::RECT r = ScreenRect();
    // PtInRect leaves out the right and bottom edges: at x 100 with width 50, the menu covers 100
    // to 149.
    return win::PtInRect(&r, screen);
}

int TMenuWindow::EntryAt(win::POINT screen) const
{
    win::POINT p{screen.x - origin_.x, screen.y - origin_.y};
    for (int i = 0; i < Count(); ++i)
        if (win::PtInRect(&geometry_.rects[static_cast<size_t>(i)], p))
            return i;
    return -1;
}

win::RECT TMenuWindow::EntryScreenRect(int index) const
{
    // Unlike Entry, a bad index throws here: -1 becomes a huge size_t and at() rejects it.
    win::RECT r = geometry_.rects.at(static_cast<size_t>(index));
    return {r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y};
}

bool TMenuWindow::Cancelled() const
{
    return cancelled_ || std::any_of(alive_.begin(), alive_.end(), [](const auto& a) { return a.expired(); });
}

bool TMenuWindow::Selectable(int index) const
{
    const TMenuItem* item = Entry(index);
    return item && !item->IsLine() && item->Enabled();
}

void TMenuWindow::Select(int index)
{
    if (!Selectable(index))
        index = -1;
    // Mouse moves within one entry end here and cause no repaint.
    if (index == selected_)
        return;
    selected_ = index;
    if (hwnd_) {
        win::InvalidateRect(hwnd_, nullptr, win::FALSE);
        // Paints at once instead of waiting until the queue is empty.
        win::UpdateWindow(hwnd_);
    }
}

int TMenuWindow::Step(int from, int direction) const
{
    int n = Count();
    if (n == 0)
        return -1;
    // Starts just outside the list when nothing is selected: with 4 entries, Down begins at -1 and
    // tries 0, Up begins at 4 and tries 3.
    int i = from < 0 ? (direction > 0 ? -1 : n) : from;
    for (int tries = 0; tries < n; ++tries) {
        // % keeps the sign in C++, so n is added: from 0 upwards with 4 entries, -1 becomes 3. The
        // last try is from itself, so a lone selectable entry stays selected.
        i = ((i + direction) % n + n) % n;
        if (Selectable(i))
            return i;
    }
    return -1;
}

win::LRESULT TMenuWindow::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    auto* self = reinterpret_cast<TMenuWindow*>(win::GetWindowLong(hwnd, win::GWL_USERDATA));
    switch (msg) {
    case win::WM_PAINT: {
        win::PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even when nothing is drawn; otherwise the area stays invalid
        // and WM_PAINT keeps coming.
        win::HDC dc = win::BeginPaint(hwnd, &ps);
        if (dc && self && !self->Cancelled())
            PaintMenu(dc, self->geometry_, self->selected_);
        win::EndPaint(hwnd, &ps);
        return 0;
    }
    case win::WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case win::WM_MOUSEACTIVATE:
        // A click must not activate the menu: the tracker ends when the active window changes.
        return win::MA_NOACTIVATE;
    case win::WM_CANCELMODE:
        // Only sets a mark. The tracking loop sees it through Cancelled, and the owner destroys
        // the window.
        if (self)
            self->cancelled_ = true;
        return 0;
    default:
        return win::DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace vcl
