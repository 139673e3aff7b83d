/*
 * Gives controls their geometry, inherited properties, repainting and mouse input. A setter stores
 * the new value, then calls a hook such as ColorChanged; areas to repaint are passed up from
 * parent to parent. Mouse messages go from WndProc through an optional observer to the handlers
 * registered in the constructor, which call the virtual methods that fire the events. All controls
 * share one capture slot. Event code may free the control, so the button handlers test a weak
 * pointer to lifetime_ before touching members again.
 */
#include "platform/vcl/Control.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/PopupMenuLink.h"
#include "platform/vcl/WinControl.h"

#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>

namespace vcl {

namespace {

// Returned by reference so that callers can assign it; a null slot means no control has the mouse.
TControl*& CaptureSlot()
{
    static TControl* capture = nullptr;
    return capture;
}

// The coordinates are signed: while the mouse is captured, a point left of or above the control
// comes in negative.
win::POINT PointOf(const TMessage& msg)
{
    return {win::GET_X_LPARAM(msg.LParam), win::GET_Y_LPARAM(msg.LParam)};
}

constexpr win::WPARAM kAnyButton = win::MK_LBUTTON | win::MK_RBUTTON | win::MK_MBUTTON;

} // namespace

TShiftState KeysToShiftState(win::WPARAM keys)
{
    TShiftState s;
    if (keys & win::MK_SHIFT)
        s.Include(ssShift);
    if (keys & win::MK_CONTROL)
        s.Include(ssCtrl);
    if (keys & win::MK_LBUTTON)
        s.Include(ssLeft);
    if (keys & win::MK_RBUTTON)
        s.Include(ssRight);
    if (keys & win::MK_MBUTTON)
        s.Include(ssMiddle);
    // Mouse messages carry no flag for Alt, so it is read from the keyboard state, where a
    // negative value means the key is down.
    if (win::GetKeyState(win::VK_MENU) < 0)
        s.Include(ssAlt);
    return s;
}

TShiftState KeyDataToShiftState(win::LPARAM keyData)
{
    TShiftState s;
    if (win::GetKeyState(win::VK_SHIFT) < 0)
        s.Include(ssShift);
    if (win::GetKeyState(win::VK_CONTROL) < 0)
        s.Include(ssCtrl);
    // Bit 29 of a key message's data is set while Alt is held.
    if (keyData & (win::LPARAM{1} << 29))
        s.Include(ssAlt);
    return s;
}

TPopupMenuLink& PopupMenuLink()
{
    static TPopupMenuLink link;
    return link;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner)
{
    // A font change made on the control itself ends its following of the parent's font; one copied
    // by AssignParentFont does not. FontChanged runs either way.
    font_.OnChange = [this](TObject*) {
        if (!fontFromParent_)
            parentFont_ = false;
        FontChanged();
    };
    RegisterMouseHandlers();
}

TControl::~TControl()
{
    // The slot must not outlive the control it points to. The font's callback is cut next because
    // it holds this, and only then does the control leave its parent.
    if (CaptureSlot() == this)
        CaptureSlot() = nullptr;
    font_.OnChange = nullptr;
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot be its own parent");
    // parent_ is not written here; that is left to RemoveControl and InsertControl.
    if (parent_)
        parent_->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

void TControl::StoreBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Taken before the new bounds are stored, so that both the place left and the place taken are
    // repainted. A move without a change of size does not call Resize. An aligned control then has
    // its parent lay out again, which may override the bounds just set.
    win::RECT old = BoundsRect();
    StoreBounds(left, top, width, height);
    BoundsChanged(old);
    if (old.right - old.left != width_ || old.bottom - old.top != height_)
        Resize();
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

void TControl::BoundsChanged(const win::RECT& old)
{
    if (!parent_ || !visible_)
        return;
    parent_->InvalidateArea(old, true);
    parent_->InvalidateArea(BoundsRect(), true);
}

win::RECT TControl::ClientRect()
{
    return {0, 0, width_, height_};
}

void TControl::SetClientSize(int width, int height)
{
    win::RECT client = ClientRect();
    // Keeps the difference between the bounds and the client area. With a width of 200 and a
    // client width of 192, asking for 100 gives 200 + 100 - 192 = 108.
    SetBounds(left_, top_, width_ + width - client.right, height_ + height - client.bottom);
}

// Adds up positions along the chain of parents; a control without one counts its own position as
// the origin.
win::POINT TControl::ClientOrigin()
{
    if (!parent_)
        return {left_, top_};
    win::POINT o = parent_->ClientOrigin();
    return {o.x + left_, o.y + top_};
}

win::POINT TControl::ClientToScreen(win::POINT p)
{
    win::POINT o = ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

win::POINT TControl::ScreenToClient(win::POINT p)
{
    win::POINT o = ClientOrigin();
    return {p.x - o.x, p.y - o.y};
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    VisibleChanged();
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

void TControl::VisibleChanged()
{
    // A hidden control must not go on receiving the mouse. The repaint goes straight to the
    // parent, because the control's own InvalidateArea does nothing once visible_ is false.
    if (!visible_ && CaptureSlot() == this)
        SetCaptureControl(nullptr);
    if (parent_)
        parent_->InvalidateArea(BoundsRect(), true);
}

bool TControl::Showing()
{
    return visible_ && parent_ && parent_->Showing();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled_ && CaptureSlot() == this)
        SetCaptureControl(nullptr);
    EnabledChanged();
}

void TControl::SetColor(TColor color)
{
    // Setting a colour stops following the parent even when the value stays the same.
    parentColor_ = false;
    if (color == color_)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor)
{
    parentColor_ = parentColor;
    // Copies the colour directly, since SetColor would clear parentColor_ again.
    if (parentColor_ && parent_ && parent_->Color() != color_) {
        color_ = parent_->Color();
        ColorChanged();
    }
}

void TControl::SetParentFont(bool parentFont)
{
    parentFont_ = parentFont;
    if (parentFont_ && parent_)
        AssignParentFont();
}

void TControl::AssignParentFont()
{
    // Raised around Assign so that the font's OnChange does not take this for the control's own
    // choice and clear parentFont_. The caller must have checked parent_.
    fontFromParent_ = true;
    font_.Assign(*parent_->Font());
    fontFromParent_ = false;
}

void TControl::SetCtl3D(bool ctl3D)
{
    parentCtl3D_ = false;
    if (ctl3D == ctl3D_)
        return;
    ctl3D_ = ctl3D;
    Ctl3DChanged();
}

void TControl::SetParentCtl3D(bool parentCtl3D)
{
    parentCtl3D_ = parentCtl3D;
    if (parentCtl3D_ && parent_ && parent_->Ctl3D() != ctl3D_) {
        ctl3D_ = parent_->Ctl3D();
        Ctl3DChanged();
    }
}

bool TControl::ShowHint() const
{
    // Asked of the parent at each call and not copied, so a change there needs no passing on,
    // unlike colour, font and Ctl3D.
    return parentShowHint_ && parent_ ? parent_->ShowHint() : showHint_;
}

void TControl::SetShowHint(bool showHint)
{
    showHint_ = showHint;
    parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    // Freezes the value in effect before the flag drops; afterwards ShowHint would return the
    // older stored one.
    if (!parentShowHint)
        showHint_ = ShowHint();
    parentShowHint_ = parentShowHint;
}

// Copies again whatever still follows the parent. The colour and Ctl3D hooks run only if the value
// differs, while the font is assigned each time.
void TControl::ParentPropertiesChanged()
{
    if (!parent_)
        return;
    if (parentFont_)
        AssignParentFont();
    if (parentColor_)
        SetParentColor(true);
    if (parentCtl3D_)
        SetParentCtl3D(true);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    align_ = align;
    if (parent_)
        parent_->Realign();
}

void TControl::SetText(const std::string& text)
{
    if (GetText() == text)
        return;
    StoreText(text);
    TextChanged();
}

void TControl::Invalidate()
{
    // A control without csOpaque does not promise to cover its area, so the background is erased
    // first.
    InvalidateArea(ClientRect(), !controlStyle_.Contains(csOpaque));
}

void TControl::InvalidateArea(const win::RECT& r, bool erase)
{
    if (!parent_ || !visible_)
        return;
    // Moves the area into the parent's coordinates and clips it to the control. At left 20 and
    // width 50, an area from 40 to 80 becomes 60 to 100 and is cut to 60 to 70. An empty result is
    // not passed on.
    win::RECT area = r;
    win::OffsetRect(&area, left_, top_);
    win::RECT bounds = BoundsRect();
    if (win::IntersectRect(&area, &area, &bounds))
        parent_->InvalidateArea(area, erase);
}

void TControl::Update()
{
    if (parent_)
        parent_->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::BringToFront()
{
    if (!parent_)
        return;
    // Held in a local so that the insertion does not depend on parent_ after RemoveControl.
    TWinControl* parent = parent_;
    parent->RemoveControl(this);
    parent->InsertControl(this);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!parent_)
        return;
    // The start of the list is the back. The order is changed in place, without removing the
    // control from its parent.
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
    parent_->InvalidateArea(BoundsRect(), true);
}

// Runs the message through WndProc at once, without the message queue, and returns the result a
// handler left.
win::LRESULT TControl::Perform(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& msg)
{
    // The observer sees mouse messages before the control handles them.
    if (msg.Msg >= win::WM_MOUSEFIRST && msg.Msg <= win::WM_MOUSELAST) {
        if (auto& observer = InputObserver())
            observer(this, msg);
    }
    Dispatch(msg);
}

TControl* TControl::CaptureControl()
{
    return CaptureSlot();
}

void TControl::SetCaptureControl(TControl* control)
{
    // The window that holds the mouse for a control: its own, or for a
    // windowless control its parent's.
    auto windowOf = [](TControl* c) -> win::HWND {
        // A control whose window does not exist yet gives nullptr, so no window call is made for
        // it.
        if (auto* windowed = dynamic_cast<TWinControl*>(c))
            return windowed->HandleAllocated() ? windowed->Handle() : nullptr;
        TWinControl* parent = c->Parent();
        return parent && parent->HandleAllocated() ? parent->Handle() : nullptr;
    };
    TControl* old = CaptureSlot();
    // Emptied before the release, because ReleaseCapture sends WM_CAPTURECHANGED and code reacting
    // to it should find no holder. The release happens only if that window still has the mouse,
    // leaving another window's capture alone.
    CaptureSlot() = nullptr;
    if (old) {
        win::HWND window = windowOf(old);
        if (window && win::GetCapture() == window)
            win::ReleaseCapture();
    }
    if (!control)
        return;
    if (win::HWND window = windowOf(control))
        win::SetCapture(window);
    // Set last, after any messages SetCapture caused, and even when there is no window to capture
    // with.
    CaptureSlot() = control;
}

void TControl::SetMouseCapture(bool capture)
{
    if (capture == MouseCapture())
        return;
    SetCaptureControl(capture ? this : nullptr);
}

std::function<void(TControl*, const TMessage&)>& TControl::InputObserver()
{
    static std::function<void(TControl*, const TMessage&)> observer;
    return observer;
}

void TControl::RegisterMouseHandlers()
{
    struct Press {
        win::UINT msg;
        TMouseButton button;
        bool dbl;
    };
    static const Press kPresses[] = {
        {win::WM_LBUTTONDOWN, mbLeft, false},   {win::WM_RBUTTONDOWN, mbRight, false},
        {win::WM_MBUTTONDOWN, mbMiddle, false}, {win::WM_LBUTTONDBLCLK, mbLeft, true},
        {win::WM_RBUTTONDBLCLK, mbRight, true}, {win::WM_MBUTTONDBLCLK, mbMiddle, true},
    };
    for (const Press& p : kPresses)
        SetMessageHandler(p.msg, [this, button = p.button, dbl = p.dbl](TMessage& m) { HandleButtonDown(m, button, dbl); });
    SetMessageHandler(win::WM_LBUTTONUP, [this](TMessage& m) { HandleButtonUp(m, mbLeft); });
    SetMessageHandler(win::WM_RBUTTONUP, [this](TMessage& m) { HandleButtonUp(m, mbRight); });
    SetMessageHandler(win::WM_MBUTTONUP, [this](TMessage& m) { HandleButtonUp(m, mbMiddle); });
    SetMessageHandler(win::WM_MOUSEMOVE, [this](TMessage& m) { HandleMouseMove(m); });
}

void TControl::HandleButtonDown(TMessage& msg, TMouseButton button, bool dbl)
{
    // Without csDoubleClicks the second press counts as a plain one, so two quick clicks give two
    // Click calls. With it, the second press gives DblClick and clears clicking_, so its release
    // gives no further Click.
    if (dbl && !controlStyle_.Contains(csDoubleClicks))
        dbl = false;
    // Captures the mouse so that the release arrives even if it happens outside the control.
    if (controlStyle_.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (button == mbLeft)
        clicking_ = !dbl && controlStyle_.Contains(csClickEvents);
    TShiftState shift = KeysToShiftState(msg.WParam);
    win::POINT p = PointOf(msg);
    // DblClick may free the control, so MouseDown is called only if it still exists.
    std::weak_ptr<void> alive = lifetime_;
    if (dbl) {
        shift.Include(ssDouble);
        if (button == mbLeft)
            DblClick();
        if (alive.expired())
            return;
    }
    MouseDown(button, shift, p.x, p.y);
}

void TControl::HandleButtonUp(TMessage& msg, TMouseButton button)
{
    // Kept in a local and the flag cleared before any handler runs, so one press gives at most one
    // click.
    bool click = button == mbLeft && clicking_;
    if (button == mbLeft)
        clicking_ = false;
    // The capture lasts until no button is down: releasing the left one while the right is held
    // leaves MK_RBUTTON set and keeps it.
    if (MouseCapture() && !(msg.WParam & kAnyButton))
        SetMouseCapture(false);
    win::POINT p = PointOf(msg);
    std::weak_ptr<void> alive = lifetime_;
    MouseUp(button, KeysToShiftState(msg.WParam), p.x, p.y);
    if (alive.expired())
        return;
    win::RECT client = ClientRect();
    // Releasing outside cancels the click. PtInRect leaves out the right and bottom edges, so a
    // client width of 75 accepts x from 0 to 74.
    if (click && win::PtInRect(&client, p)) {
        Click();
        if (alive.expired())
            return;
    }
    if (button == mbRight)
        ShowPopupMenu(p.x, p.y);
}

void TControl::HandleMouseMove(TMessage& msg)
{
    win::POINT p = PointOf(msg);
    MouseMove(KeysToShiftState(msg.WParam), p.x, p.y);
}

void TControl::ShowPopupMenu(int x, int y)
{
    TControl* owner = this;
    // The nearest control up the chain with a menu supplies it, but the control clicked is the one
    // passed along, with the point in screen coordinates. Without a menu or a PopupFor hook
    // nothing happens.
    while (owner && !owner->popupMenu_)
        owner = owner->parent_;
    TPopupMenuLink& link = PopupMenuLink();
    if (owner && link.PopupFor)
        link.PopupFor(owner->popupMenu_, this, ClientToScreen({x, y}));
}

void TControl::Click()
{
    // Calls a copy, so the handler may reassign OnClick or free the control while it runs; the
    // other events do the same.
    if (TNotifyEvent handler = OnClick)
        handler(this);
}

void TControl::DblClick()
{
    if (TNotifyEvent handler = OnDblClick)
        handler(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (TMouseEvent handler = OnMouseDown)
        handler(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (TMouseMoveEvent handler = OnMouseMove)
        handler(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (TMouseEvent handler = OnMouseUp)
        handler(this, button, shift, x, y);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove || !popupMenu_)
        return;
    TPopupMenuLink& link = PopupMenuLink();
    // Drops the pointer before the menu goes, so that a later right click does not use a freed
    // one. Only addresses are compared, as the component may be partly destroyed already.
    if (link.ToComponent && link.ToComponent(popupMenu_) == component)
        popupMenu_ = nullptr;
}

} // namespace vcl
