// The window of a windowed control: making and destroying it, the tree of
// children, bounds, focus and Tab order.

#include "platform/vcl/WinControl.h"

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/List.h"
#include "platform/vcl/Screen.h"

#include "platform/user/Activation.h"
#include "platform/user/Cursors.h"
#include "platform/user/Inspection.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace vcl {

namespace {

// The control whose window CreateWindowEx is making: its first messages
// come before the handle is known.
TWinControl*& CreatingControl()
{
    static TWinControl* creating = nullptr;
    return creating;
}

// Finds the object behind a window handle. Bind adds an entry and Unbind takes it out, so a handle
// is listed here just as long as some object holds it in handle_.
std::unordered_map<win::HWND, TWinControl*>& Windows()
{
    static std::unordered_map<win::HWND, TWinControl*> windows;
    return windows;
}

// Returns a pointer that outlives the caller's string. The nodes of a std::set don't move when
// more names go in, so pointers handed out earlier stay good, and a repeated name gives the
// pointer of its first entry.
const char* PersistentName(const std::string& name)
{
    static std::set<std::string> names;
    return names.insert(name).first->c_str();
}

} // namespace

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
    // ColorChanged runs only on a later change, so the brush is given the starting color here.
    brush_.SetColor(Color());
    RegisterHandlers();
}

TWinControl::~TWinControl()
{
    // Derived parts are gone: from here on the window gets default handling.
    detached_ = true;
    // Cleared first, so that the screen isn't left pointing to an object that is going away.
    if (Screen()->ActiveControl() == this)
        Screen()->SetActiveControl(nullptr);
    // Children belong to this control. The list is tested afresh on each round, because the loop
    // relies on a deleted child leaving controls_; an iterator would not survive that.
    while (!controls_.empty())
        delete controls_.back();
    if (handle_) {
        // A copy, since Unbind clears handle_ while the window still has to be destroyed.
        // Unbinding first means FindControl no longer returns this half-destroyed object during
        // the messages DestroyWindow sends.
        win::HWND h = handle_;
        TControlCanvas::FreeHandlesOf(h);
        Unbind();
        win::DestroyWindow(h);
    }
    // Freed after the window is gone, because until then the window still calls through it.
    if (objectInstance_)
        win::FreeWindowProc(objectInstance_);
}

TWinControl* TWinControl::FindControl(win::HWND hwnd)
{
    auto it = Windows().find(hwnd);
    return it == Windows().end() ? nullptr : it->second;
}

win::HWND TWinControl::Handle()
{
    if (!handle_)
        CreateHandle();
    // CreateHandle can come back without a window, so the handle is tested again; a caller gets a
    // real handle or an exception, not null.
    if (!handle_)
        throw EInvalidOperation("Error creating window");
    return handle_;
}

void TWinControl::CreateParams(TCreateParams& params)
{
    // The base version is named on purpose: the override in this class asks the window for its
    // text when there is one.
    params.Caption = TControl::GetText();
    params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS;
    // A container's painting leaves its child windows alone.
    if (ControlStyle().Contains(csAcceptsControls))
        params.Style |= win::WS_CLIPCHILDREN;
    // Visible, Enabled and TabStop may have been set before there was a window, when their setters
    // had nothing to update. The styles carry that state into the new window.
    if (Visible())
        params.Style |= win::WS_VISIBLE;
    if (!Enabled())
        params.Style |= win::WS_DISABLED;
    if (tabStop_)
        params.Style |= win::WS_TABSTOP;
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    // The parent's window as it is: CreateHandle makes it first, and
    // FrameSize asks for the styles without making any window.
    params.WndParent = Parent() && Parent()->HandleAllocated() ? Parent()->Handle() : nullptr;
    // Without this class style Windows sends no double-click messages to the window.
    params.ClassStyle = win::CS_DBLCLKS;
    params.WinClassName = ClassName();
}

// One window class is registered per class name. The first registration counts: a later control
// with the same WinClassName but another ClassStyle gets the class as it already stands.
void TWinControl::RegisterWindowClass(const TCreateParams& params)
{
    win::WNDCLASS existing;
    if (win::GetClassInfo(nullptr, params.WinClassName.c_str(), &existing))
        return;
    win::WNDCLASS wc;
    wc.style = params.ClassStyle;
    // This procedure serves just a window's first messages; Bind then puts the object's own
    // procedure in its place.
    wc.lpfnWndProc = win::WindowProcFromFunction(&TWinControl::InitialWndProc);
    wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
    wc.lpszClassName = PersistentName(params.WinClassName);
    win::RegisterClass(&wc);
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    // Checked before anything is registered or allocated. A child style needs a parent window, and
    // CreateParams leaves WndParent null when the parent has none yet.
    if ((params.Style & win::WS_CHILD) && !params.WndParent)
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    RegisterWindowClass(params);
    // Made once and kept for later windows of the same object, so RecreateWnd binds the new window
    // to the same procedure. The destructor frees it.
    if (!objectInstance_) {
        objectInstance_ = win::MakeWindowProc([this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
            return MainWndProc(h, m, w, l);
        });
    }
    // CreateWindowEx sends messages before it returns. InitialWndProc reads this to learn which
    // object they are for.
    CreatingControl() = this;
    win::HWND h = win::CreateWindowEx(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(),
                                      params.Style, params.X, params.Y, params.Width, params.Height,
                                      params.WndParent, nullptr, nullptr, nullptr);
    // Still set when no message reached InitialWndProc. Left in place, it would make the next
    // window's first message bind to this control.
    if (CreatingControl() == this)
        CreatingControl() = nullptr;
    if (!h)
        throw EOutOfResources("Error creating window");
    // Normally InitialWndProc has bound the window already; this covers a creation during which no
    // message came through it.
    if (!handle_)
        Bind(h);
    // The window may have been given other bounds than those asked for, so the stored ones are
    // read back from it.
    UpdateBoundsFromWindow();
}

// Ties window and object together in both directions: the map leads from handle to object, and the
// replaced window procedure brings the messages to it.
void TWinControl::Bind(win::HWND hwnd)
{
    handle_ = hwnd;
    Windows()[hwnd] = this;
    defWndProc_ = nullptr; // DefWindowProc
    win::SetWindowLong(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(objectInstance_));
}

// Changes only the object's side and leaves the window as it is. A second call does nothing, so
// DestroyHandle can call it whether or not the window's destruction has already unbound the
// object.
void TWinControl::Unbind()
{
    if (!handle_)
        return;
    Windows().erase(handle_);
    handle_ = nullptr;
}

win::LRESULT TWinControl::InitialWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    TWinControl* control = CreatingControl();
    if (control && !control->handle_) {
        // Cleared before the message is handled, since a handler may create another window, and
        // that one sets the variable for itself.
        CreatingControl() = nullptr;
        control->Bind(hwnd);
        return control->MainWndProc(hwnd, msg, wParam, lParam);
    }
    // For a window that is already bound but whose message still came through the class procedure.
    if (TWinControl* known = FindControl(hwnd))
        return known->MainWndProc(hwnd, msg, wParam, lParam);
    return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

void TWinControl::CreateHandle()
{
    if (handle_)
        return;
    // Making the parent's window makes this one with it.
    if (Parent() && !Parent()->HandleAllocated()) {
        // The parent's CreateHandle walks its controls_ and calls CreateHandle on this control
        // too, so the window may exist on return. Going on regardless would make a second one.
        Parent()->CreateHandle();
        if (handle_)
            return;
    }
    CreateWnd();
    if (!handle_)
        return;
    // controls_ runs back to front and each child is put on top in turn, so the windows end up
    // stacked like the list. With A, B, C, B goes above A and then C above both.
    for (TControl* c : controls_) {
        if (auto* child = dynamic_cast<TWinControl*>(c)) {
            child->CreateHandle();
            if (child->handle_)
                win::SetWindowPos(child->handle_, win::HWND_TOP, 0, 0, 0, 0,
                                  win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
        }
    }
    PublishInspection();
    // Aligned children were placed by an estimated client area until now; the window gives the
    // real one.
    Realign();
}

void TWinControl::DestroyWnd()
{
    win::DestroyWindow(handle_);
}

void TWinControl::DestroyHandle()
{
    if (!handle_)
        return;
    DestroyWnd();
    // The window may have refused to go; the object lets go of it anyway.
    Unbind();
}

void TWinControl::RecreateWnd()
{
    if (!handle_)
        return;
    // The old window has to go first, because CreateHandle returns at once while handle_ is set.
    DestroyHandle();
    CreateHandle();
}

void TWinControl::PublishInspection()
{
    zf::user::WindowInspection inspection;
    // The class name and name are copied now, so a name given later shows only after another call,
    // which Loaded makes. The child list is built by the function below each time it is asked for,
    // and so is current.
    inspection.className = ClassName();
    inspection.name = Name();
    inspection.windowlessChildren = [this] {
        std::vector<zf::user::WindowlessControl> list;
        // Walks controls_ from its end, which lists the frontmost child first.
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            TControl* c = *it;
            if (dynamic_cast<TWinControl*>(c))
                continue;
            zf::user::WindowlessControl w;
            w.className = c->ClassName();
            w.name = c->Name();
            w.caption = c->Caption();
            w.bounds = c->BoundsRect();
            w.visible = c->Visible();
            w.enabled = c->Enabled();
            list.push_back(std::move(w));
        }
        return list;
    };
    zf::user::SetWindowInspection(handle_, std::move(inspection));
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    if (handle_)
        PublishInspection();
}

void TWinControl::UpdateBoundsFromWindow()
{
    // A minimized window's rectangle isn't its normal one; storing it would lose the bounds to
    // return to.
    if (!handle_ || win::IsIconic(handle_))
        return;
    win::RECT r;
    win::GetWindowRect(handle_, &r);
    win::POINT topLeft{r.left, r.top};
    // A child's bounds are kept in its parent's client coordinates, other windows' in screen
    // coordinates. The style is tested because GetParent also returns the owner of a popup. With
    // the parent's client area at screen (100, 50), a child at screen (110, 70) is stored at (10,
    // 20).
    if (win::HWND parent = (win::GetWindowLong(handle_, win::GWL_STYLE) & win::WS_CHILD) ? win::GetParent(handle_) : nullptr)
        win::ScreenToClient(parent, &topLeft);
    StoreBounds(topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top);
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        RaiseListIndexError(index);
    return controls_[static_cast<size_t>(index)];
}

// Puts the control in front of its siblings and last in Tab order. Only this parent's lists are
// changed, so the control must already be out of any earlier parent's.
void TWinControl::InsertControl(TControl* control)
{
    if (!control || control->parent_ == this)
        return;
    // Guards against a loop in the parent chain, which would keep walks such as TopParent from
    // ending. ContainsControl counts the control itself, so inserting a control into itself is
    // refused too.
    if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && windowed->ContainsControl(this))
        throw EInvalidOperation("A control cannot be the parent of its own parent");
    control->parent_ = this;
    controls_.push_back(control);
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed)
        tabList_.push_back(windowed);
    control->ParentPropertiesChanged();
    // With no window here yet, the child's is made later, along with this one's.
    if (windowed && handle_)
        windowed->CreateHandle();
    else if (!windowed)
        control->Invalidate();
    if (control->Align() != alNone)
        Realign();
}

// Takes the control out of the lists without deleting it; from then on it is no longer freed with
// this parent.
void TWinControl::RemoveControl(TControl* control)
{
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end())
        return;
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        // A child window cannot live without its parent.
        windowed->DestroyHandle();
        tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), windowed), tabList_.end());
    } else {
        InvalidateArea(control->BoundsRect(), true);
        TControlCanvas::FreeHandleOf(control);
    }
    // Searched for again, because destroying the child's window runs message handlers that may
    // change the list and invalidate the iterator found above.
    controls_.erase(std::find(controls_.begin(), controls_.end(), control));
    control->parent_ = nullptr;
    if (control->Align() != alNone)
        Realign();
}

// Climbs from the control to its topmost parent. A control contains itself by this test, and
// nullptr is contained in nothing.
bool TWinControl::ContainsControl(TControl* control) const
{
    for (TControl* c = control; c; c = c->Parent()) {
        if (c == this)
            return true;
    }
    return false;
}

TControl* TWinControl::ControlAtPos(win::POINT p, bool allowDisabled, bool allowWindowed) const
{
    // The end of controls_ is the front, so the first hit is the one the user sees on top.
    // PtInRect leaves out the right and bottom edges: a child at left 5 with width 10 is hit from
    // x 5 to 14.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (!c->Visible() || (!c->Enabled() && !allowDisabled))
            continue;
        win::RECT r = c->BoundsRect();
        if (!win::PtInRect(&r, p))
            continue;
        // Asked last: the type test costs more than the others, on every
        // pointer move over a parent with many children.
        if (!allowWindowed && dynamic_cast<TWinControl*>(c))
            continue;
        return c;
    }
    return nullptr;
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    if (handle_) {
        win::LONG_PTR style = win::GetWindowLong(handle_, win::GWL_STYLE);
        style = tabStop ? (style | win::WS_TABSTOP) : (style & ~static_cast<win::LONG_PTR>(win::WS_TABSTOP));
        win::SetWindowLong(handle_, win::GWL_STYLE, style);
    }
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent())
        return;
    auto& list = Parent()->tabList_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal, when the list is one shorter. Moving A to 2 in A, B, C leaves B,
    // C, then inserts at 2 and gives B, C, A; an order of 9 does the same, and -1 puts A first.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    // Appends without clearing, which the recursion depends on. If A holds A1 and A2 and is
    // followed by B, the result is A, A1, A2, B.
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    int count = static_cast<int>(list.size());
    if (count == 0)
        return nullptr;
    auto it = std::find(list.begin(), list.end(), current);
    // When current isn't in the list, the start is chosen so that the first step lands on the
    // first control going forward, or on the last going back.
    int start = it == list.end() ? (forward ? count - 1 : 0) : static_cast<int>(it - list.begin());
    for (int step = 1; step <= count; ++step) {
        // The added count keeps the index from going negative. Of 3 controls, back from 0 gives
        // -1, then 2; forward from 2 gives 3, then 0.
        int i = ((start + (forward ? step : -step)) % count + count) % count;
        TWinControl* c = list[static_cast<size_t>(i)];
        if (c == current)
            continue;
        if ((!checkTabStop || c->TabStop()) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop)
{
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop))
        next->SetFocus();
}

bool TWinControl::CanFocus()
{
    for (TControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled())
            return false;
    }
    return true;
}

bool TWinControl::Focused()
{
    return handle_ && win::GetFocus() == handle_;
}

void TWinControl::SetFocus()
{
    // Asked before CanFocus, since a form not yet shown may want to remember the control, and the
    // test below would throw for it instead.
    if (TopParent()->DeferFocus(this))
        return;
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    win::SetFocus(Handle());
}

TWinControl* TWinControl::TopParent()
{
    TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    return top;
}

win::RECT TWinControl::FrameSize()
{
    TCreateParams params;
    CreateParams(params);
    // An empty client rectangle grows to the frame alone, so left and top come out zero or
    // negative. A border of 2 gives {-2, -2, 2, 2}, which is 4 in width and height.
    win::RECT frame{0, 0, 0, 0};
    win::AdjustWindowRectEx(&frame, params.Style, win::FALSE, params.ExStyle);
    return frame;
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // Unchanged bounds end here, so aligning children that are already in place causes no further
    // work.
    if (left == Left() && top == Top() && width == Width() && height == Height())
        return;
    if (handle_) {
        win::SetWindowPos(handle_, nullptr, left, top, width, height, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
        UpdateBoundsFromWindow();
    } else {
        // Compared before StoreBounds overwrites the old size.
        bool resized = width != Width() || height != Height();
        StoreBounds(left, top, width, height);
        if (resized)
            Realign();
    }
    // An aligned control can't keep bounds of its own choosing, so the parent places it again.
    // When the parent is itself the caller, its alignLevel_ makes this a no-op.
    if (Parent() && Align() != alNone)
        Parent()->Realign();
}

win::RECT TWinControl::ClientRect()
{
    if (handle_) {
        win::RECT r;
        win::GetClientRect(handle_, &r);
        return r;
    }
    // Without a window, the client area is worked out from the styles. It stops at 0 when the
    // control is smaller than its frame.
    win::RECT frame = FrameSize();
    return {0, 0, std::max(0, Width() - frame.Width()), std::max(0, Height() - frame.Height())};
}

void TWinControl::SetClientSize(int width, int height)
{
    int frameWidth = 0;
    int frameHeight = 0;
    if (handle_) {
        win::RECT client = ClientRect();
        // The client rectangle starts at 0, so right is its width. A control 104 wide with a
        // client width of 100 has 4 of frame; asking for 200 then sets 204.
        frameWidth = Width() - client.right;
        frameHeight = Height() - client.bottom;
    } else {
        win::RECT frame = FrameSize();
        frameWidth = frame.Width();
        frameHeight = frame.Height();
    }
    SetBounds(Left(), Top(), width + frameWidth, height + frameHeight);
}

win::POINT TWinControl::ClientOrigin()
{
    if (handle_) {
        win::POINT p{0, 0};
        win::ClientToScreen(handle_, &p);
        return p;
    }
    win::RECT frame = FrameSize();
    // frame.left and frame.top are zero or negative, so subtracting them moves inward past the
    // border: Left 10 with frame.left -2 gives 12. The parent's origin is then added, up to a
    // parent that has a window or to the topmost one.
    win::POINT origin{Left() - frame.left, Top() - frame.top};
    if (Parent()) {
        win::POINT p = Parent()->ClientOrigin();
        origin.x += p.x;
        origin.y += p.y;
    }
    return origin;
}

bool TWinControl::Showing()
{
    return handle_ && win::IsWindowVisible(handle_);
}

void TWinControl::VisibleChanged()
{
    TControl::VisibleChanged();
    if (handle_) {
        win::SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                          win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                              (Visible() ? win::SWP_SHOWWINDOW : win::SWP_HIDEWINDOW));
    }
}

void TWinControl::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return;
    TControl::SetEnabled(enabled);
    if (handle_)
        win::EnableWindow(handle_, enabled);
}

void TWinControl::ColorChanged()
{
    brush_.SetColor(Color());
    TControl::ColorChanged();
    PropagateToChildren();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    PropagateToChildren();
}

void TWinControl::Ctl3DChanged()
{
    TControl::Ctl3DChanged();
    PropagateToChildren();
}

void TWinControl::ParentPropertiesChanged()
{
    TControl::ParentPropertiesChanged();
    // Read after the base call, which may have changed the color to follow the parent's.
    brush_.SetColor(Color());
    PropagateToChildren();
}

// Windowed children pass the call on from their own ParentPropertiesChanged, so a change reaches
// the whole subtree.
void TWinControl::PropagateToChildren()
{
    for (TControl* c : controls_)
        c->ParentPropertiesChanged();
}

void TWinControl::BoundsChanged(const win::RECT& old)
{
    // The window manager repaints what a moved window uncovers.
}

void TWinControl::Invalidate()
{
    // An opaque control covers its whole area when it paints, so erasing first would only add
    // flicker.
    if (handle_)
        win::InvalidateRect(handle_, nullptr, !ControlStyle().Contains(csOpaque));
}

void TWinControl::InvalidateArea(const win::RECT& r, bool erase)
{
    if (handle_)
        win::InvalidateRect(handle_, &r, erase);
}

void TWinControl::Update()
{
    if (handle_)
        win::UpdateWindow(handle_);
}

void TWinControl::BringToFront()
{
    if (Parent()) {
        // The list is changed along with the window order, because CreateHandle stacks new windows
        // by controls_. Tab order is kept in tabList_ and stays as it was.
        auto& list = Parent()->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        list.push_back(this);
    }
    if (handle_)
        win::SetWindowPos(handle_, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

void TWinControl::SendToBack()
{
    if (Parent()) {
        auto& list = Parent()->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        list.insert(list.begin(), this);
    }
    if (handle_)
        win::SetWindowPos(handle_, win::HWND_BOTTOM, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

std::string TWinControl::GetText()
{
    if (!handle_)
        return TControl::GetText();
    int length = win::GetWindowTextLength(handle_);
    // One more than the length, for the terminating zero that GetWindowText writes. For "abc" the
    // buffer holds 4 and 3 are copied; the resize then drops the zero.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = win::GetWindowText(handle_, text.data(), length + 1);
    text.resize(static_cast<size_t>(std::max(0, copied)));
    return text;
}

void TWinControl::StoreText(const std::string& text)
{
    TControl::StoreText(text);
    if (handle_)
        win::SetWindowText(handle_, text.c_str());
}

void TWinControl::Realign()
{
    // Placing a child calls its SetBounds, which asks the parent to realign. Such a request during
    // a pass is dropped, not queued, since the running pass is placing the children already.
    if (alignLevel_ > 0)
        return;
    ++alignLevel_;
    win::RECT r = ClientRect();
    AlignControls(r);
    --alignLevel_;
}

void TWinControl::AlignControls(win::RECT& r)
{
    // Each pass cuts its strip off r and leaves the rest to the next. In a 200 by 100 area, a top
    // child 20 high takes the full width, a left child 50 wide then gets 80 of height from y 20,
    // and a client child gets 150 by 80 at (50, 20). Children with the same alignment go in
    // controls_ order, backmost first.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls_) {
            if (c->Align() != pass || !c->Visible())
                continue;
            switch (pass) {
            case alTop:
                c->SetBounds(r.left, r.top, r.right - r.left, c->Height());
                // The height is read again after SetBounds, so the strip taken off is the size the
                // child really has.
                r.top += c->Height();
                break;
            case alBottom:
                c->SetBounds(r.left, r.bottom - c->Height(), r.right - r.left, c->Height());
                r.bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(r.left, r.top, c->Width(), r.bottom - r.top);
                r.left += c->Width();
                break;
            case alRight:
                c->SetBounds(r.right - c->Width(), r.top, c->Width(), r.bottom - r.top);
                r.right -= c->Width();
                break;
            default:
                // r isn't reduced here, so several alClient children get the same rectangle and
                // lie over one another.
                c->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
                break;
            }
        }
    }
}

} // namespace vcl
