// The messages of a windowed control: its window procedure, the mouse
// routed to windowless children, the keyboard with the form's preview and
// dialog keys, painting, the cursor and the focus.

#include "platform/vcl/WinControl.h"

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/WindowExceptions.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/Shapes.h"
#include "platform/user/Cursors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Painting.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"

namespace vcl {

namespace {

// Takes each window message to the code that answers it. MainWndProc packs the arguments into a
// TMessage for WndProc, which offers keys to the preview, event and dialog steps and mouse
// messages to a windowless child, and leaves the rest to TControl::WndProc. The WM methods entered
// by RegisterHandlers deal with painting, cursor, size, focus, capture and the window's end.
// Events run on the way may free the control, so methods that go on afterwards hold a Lifetime()
// token and check it before touching a member.
bool IsPress(win::UINT msg)
{
    return msg == win::WM_LBUTTONDOWN || msg == win::WM_RBUTTONDOWN || msg == win::WM_MBUTTONDOWN ||
           msg == win::WM_LBUTTONDBLCLK || msg == win::WM_RBUTTONDBLCLK || msg == win::WM_MBUTTONDBLCLK;
}

bool IsDoubleClick(win::UINT msg)
{
    return msg == win::WM_LBUTTONDBLCLK || msg == win::WM_RBUTTONDBLCLK || msg == win::WM_MBUTTONDBLCLK;
}

// The control the last press went to: a double click only counts when
// both presses hit the same control, windowless ones included.
const TControl*& LastPressed()
{
    // Shared by all controls. It is only compared and overwritten, never followed, so it may
    // outlast the control it points to.
    static const TControl* last = nullptr;
    return last;
}

void MatchDoubleClick(TMessage& msg, const TControl* receiver)
{
    if (!IsPress(msg.Msg))
        return;
    // For the left button 0x0203 (double click) becomes 0x0201 (down). The comparison must come
    // before the new receiver is stored below, or it would always match.
    if (IsDoubleClick(msg.Msg) && LastPressed() != receiver)
        msg.Msg -= 2; // the DOWN message of the same button
    LastPressed() = receiver;
}

bool IsWindowed(const TControl* c)
{
    return dynamic_cast<const TWinControl*>(c) != nullptr;
}

// Offers something to the children in turn until one takes it. An offer may
// free children, or the parent (then it counts as taken).
bool OfferInTurn(const std::vector<TControl*>& children, std::weak_ptr<void> parentAlive,
                 const std::function<bool(TControl*)>& offer)
{
    // An offer may change the list of children, which would invalidate an iterator into it, so the
    // loop runs over a copy.
    const std::vector<TControl*> snapshot = children;
    for (TControl* c : snapshot) {
        // This test comes first because children is a member of the parent and is gone with it.
        if (parentAlive.expired())
            return true;
        // A child that an earlier offer removed is looked up by address only and skipped without
        // being touched.
        if (std::find(children.begin(), children.end(), c) == children.end())
            continue;
        if (offer(c))
            return true;
    }
    return false;
}

} // namespace

std::function<void(const std::exception&)>& WindowExceptionHandler()
{
    static std::function<void(const std::exception&)> handler;
    return handler;
}

void TWinControl::RegisterHandlers()
{
    SetMessageHandler<&TWinControl::WMPaint>(win::WM_PAINT, this);
    SetMessageHandler<&TWinControl::WMEraseBkgnd>(win::WM_ERASEBKGND, this);
    SetMessageHandler<&TWinControl::WMSetCursor>(win::WM_SETCURSOR, this);
    SetMessageHandler<&TWinControl::WMSize>(win::WM_SIZE, this);
    SetMessageHandler<&TWinControl::WMMove>(win::WM_MOVE, this);
    SetMessageHandler<&TWinControl::WMSetFocus>(win::WM_SETFOCUS, this);
    SetMessageHandler<&TWinControl::WMCaptureChanged>(win::WM_CAPTURECHANGED, this);
    SetMessageHandler<&TWinControl::WMNcDestroy>(win::WM_NCDESTROY, this);
}

win::LRESULT TWinControl::MainWndProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    // After detaching, or for a window other than the bound one, the message passes straight to
    // the earlier procedure with the hwnd it came with.
    if (detached_ || hwnd != handle_)
        return win::CallWindowProc(defWndProc_, hwnd, msg, wParam, lParam);
    TMessage m;
    m.Msg = msg;
    m.WParam = wParam;
    m.LParam = lParam;
    // A copy, so the handler stays whole if the message replaces or clears the installed one while
    // it runs.
    std::function<void(const std::exception&)> handler = WindowExceptionHandler();
    if (!handler) {
        WndProc(m);
        return m.Result;
    }
    try {
        WndProc(m);
    } catch (const std::exception& e) {
        handler(e);
    }
    return m.Result;
}

void TWinControl::DefaultHandler(TMessage& msg)
{
    // Without a window there is no procedure to call, so the message is answered with 0.
    if (!handle_) {
        msg.Result = 0;
        return;
    }
    msg.Result = win::CallWindowProc(defWndProc_, handle_, msg.Msg, msg.WParam, msg.LParam);
}

void TWinControl::WndProc(TMessage& msg)
{
    switch (msg.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
        // The observer sees a key before the preview and the control's own event can change or
        // swallow it.
        if (auto& observer = InputObserver())
            observer(this, msg);
        // True can also mean that the control was freed, so nothing of it may be used after this
        // return.
        if (HandleKeyDown(msg))
            return;
        break;
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP:
        if (HandleKeyUp(msg))
            return;
        break;
    case win::WM_CHAR:
        if (HandleKeyPress(msg))
            return;
        break;
    case win::WM_SYSCHAR:
        // Starts at the topmost parent, so the character reaches controls anywhere in that tree,
        // not just the focused one.
        if (TopParent()->DialogChar(static_cast<char>(msg.WParam)))
            return;
        break;
    default:
        if (msg.Msg >= win::WM_MOUSEFIRST && msg.Msg <= win::WM_MOUSELAST) {
            if (RouteMouseToChild(msg))
                return;
            // Reached only when no child took the message; RouteMouseToChild matches clicks
            // against the child instead.
            MatchDoubleClick(msg, this);
        }
        break;
    }
    TControl::WndProc(msg);
}

bool TWinControl::RouteMouseToChild(TMessage& msg)
{
    win::POINT p{win::GET_X_LPARAM(msg.LParam), win::GET_Y_LPARAM(msg.LParam)};
    TControl* target = nullptr;
    if (TControl* capture = CaptureControl()) {
        // A windowless child that holds the mouse gets it wherever it is.
        if (capture->Parent() != this || IsWindowed(capture))
            return false;
        target = capture;
    } else {
        target = ControlAtPos(p, false);
    }
    if (!target)
        return false;
    // Only the copy gets the child's coordinates and any changed click message; the caller's
    // message must stay as it was for its Result to be filled in below.
    TMessage forwarded = msg;
    // For a child at (40, 10) the point (50, 25) becomes (10, 15). With capture the point may lie
    // outside: (30, 5) becomes (-10, -5), which the 16-bit halves keep because they are read back
    // as signed.
    forwarded.LParam = win::MAKELPARAM(static_cast<win::WORD>(p.x - target->Left()),
                                       static_cast<win::WORD>(p.y - target->Top()));
    MatchDoubleClick(forwarded, target);
    target->WndProc(forwarded);
    msg.Result = forwarded.Result;
    return true;
}

void TWinControl::EatPendingChar()
{
    // TranslateMessage has already queued the key's character.
    win::MSG pending;
    // Otherwise the Tab, Enter or Escape just used would arrive as WM_CHAR and run KeyPress. With
    // nothing queued this does nothing.
    win::PeekMessage(&pending, handle_, win::WM_CHAR, win::WM_CHAR, win::PM_REMOVE);
}

// The key passes the topmost parent's preview, then this control's event, then the dialog keys.
// Either of the first two may change it or set it to 0 to swallow it.
bool TWinControl::HandleKeyDown(TMessage& msg)
{
    auto key = static_cast<win::WORD>(msg.WParam);
    TShiftState shift = KeyDataToShiftState(msg.LParam);
    std::weak_ptr<void> alive = Lifetime();
    TWinControl* top = TopParent();
    if (top != this) {
        top->PreviewKeyDown(key, shift);
        if (alive.expired() || key == 0)
            return true;
    }
    KeyDown(key, shift);
    if (alive.expired() || key == 0)
        return true;
    // A key changed by the events goes on in its new form to the rest of the processing.
    msg.WParam = key;
    // Shift+Tab still counts as a dialog key, Ctrl+Tab and Alt+Tab do not.
    bool dialogKey = (key == win::VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) ||
                     key == win::VK_RETURN || key == win::VK_ESCAPE;
    if (!dialogKey)
        return false;
    // Asks the control which keys it keeps for itself; one that wants Tab still leaves Enter and
    // Escape to the dialog unless it wants all keys.
    win::LRESULT wants = Perform(win::WM_GETDLGCODE, 0, 0);
    if (alive.expired())
        return true;
    if ((wants & DLGC_WANTALLKEYS) || (key == win::VK_TAB && (wants & DLGC_WANTTAB)))
        return false;
    // Fetched again because the events above may have moved the control to another parent.
    TWinControl* topNow = TopParent();
    if (!topNow->DialogKey(key, shift))
        return false;
    // The dialog key may have closed the form and freed this control, and EatPendingChar reads
    // handle_.
    if (!alive.expired())
        EatPendingChar();
    return true;
}

bool TWinControl::HandleKeyUp(TMessage& msg)
{
    auto key = static_cast<win::WORD>(msg.WParam);
    TShiftState shift = KeyDataToShiftState(msg.LParam);
    std::weak_ptr<void> alive = Lifetime();
    TWinControl* top = TopParent();
    if (top != this) {
        top->PreviewKeyUp(key, shift);
        if (alive.expired() || key == 0)
            return true;
    }
    KeyUp(key, shift);
    if (alive.expired() || key == 0)
        return true;
    msg.WParam = key;
    return false;
}

bool TWinControl::HandleKeyPress(TMessage& msg)
{
    char key = static_cast<char>(msg.WParam);
    std::weak_ptr<void> alive = Lifetime();
    TWinControl* top = TopParent();
    if (top != this) {
        top->PreviewKeyPress(key);
        if (alive.expired() || key == 0)
            return true;
    }
    KeyPress(key);
    if (alive.expired() || key == 0)
        return true;
    // Through uint8_t, a character such as 0xE9 stays 0xE9; where char is signed it would
    // otherwise be widened to a huge value.
    msg.WParam = static_cast<uint8_t>(key);
    return false;
}

void TWinControl::KeyDown(win::WORD& key, TShiftState shift)
{
    // The event is called through a local copy, so it may reassign OnKeyDown or free the control
    // while it runs.
    if (TKeyEvent handler = OnKeyDown)
        handler(this, key, shift);
}

void TWinControl::KeyUp(win::WORD& key, TShiftState shift)
{
    if (TKeyEvent handler = OnKeyUp)
        handler(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    if (TKeyPressEvent handler = OnKeyPress)
        handler(this, key);
}

// Takes nothing itself: the key goes down through windowed children in list order, depth first,
// until an override takes it.
bool TWinControl::DialogKey(win::WORD key, TShiftState shift)
{
    return OfferInTurn(controls_, Lifetime(), [key, shift](TControl* c) {
        auto* windowed = dynamic_cast<TWinControl*>(c);
        return windowed && windowed->DialogKey(key, shift);
    });
}

bool TWinControl::DialogChar(char key)
{
    return OfferInTurn(controls_, Lifetime(), [key](TControl* c) { return c->DialogChar(key); });
}

void TWinControl::PaintControls(win::HDC dc, TControl* first)
{
    auto it = controls_.begin();
    // Painting begins at this child and goes on with those after it; a child not in the list
    // leaves nothing to paint.
    if (first)
        it = std::find(controls_.begin(), controls_.end(), first);
    std::vector<TControl*> toPaint(it, controls_.end());
    for (TControl* c : toPaint) {
        if (IsWindowed(c) || !c->Visible())
            continue;
        win::RECT r = c->BoundsRect();
        if (!win::RectVisible(dc, &r))
            continue;
        // The origin and clip set for one child are undone before the next, or they would add up.
        int saved = win::SaveDC(dc);
        win::OffsetViewportOrgEx(dc, c->Left(), c->Top(), nullptr);
        // The origin has already moved, so the clip is given in the child's own coordinates and
        // starts at 0, 0.
        win::IntersectClipRect(dc, 0, 0, c->Width(), c->Height());
        c->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0);
        win::RestoreDC(dc, saved);
    }
}

void TWinControl::WMPaint(TMessage& msg)
{
    // A device context in WParam, as PaintControls passes to children, is the sender's, so
    // BeginPaint and EndPaint are left out.
    if (msg.WParam) {
        auto dc = reinterpret_cast<win::HDC>(msg.WParam);
        PaintWindow(dc);
        PaintControls(dc);
        return;
    }
    win::PAINTSTRUCT ps;
    // Kept in a local because EndPaint must follow even when painting has freed the control.
    win::HWND hwnd = handle_;
    win::HDC dc = win::BeginPaint(hwnd, &ps);
    if (!dc)
        return;
    std::weak_ptr<void> alive = Lifetime();
    PaintWindow(dc);
    if (!alive.expired())
        PaintControls(dc);
    win::EndPaint(hwnd, &ps);
}

void TWinControl::EraseBackground(win::HDC dc)
{
    if (ControlStyle().Contains(csOpaque))
        return;
    int saved = win::SaveDC(dc);
    // Opaque children cover their own area, so filling behind them would only flicker. A child at
    // (10, 10) sized 50 x 20 leaves the rectangle up to (60, 30) unfilled.
    for (TControl* c : controls_) {
        if (!IsWindowed(c) && c->Visible() && c->ControlStyle().Contains(csOpaque)) {
            win::RECT r = c->BoundsRect();
            win::ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
    }
    win::RECT client = ClientRect();
    win::FillRect(dc, &client, brush_.Handle());
    win::RestoreDC(dc, saved);
}

void TWinControl::WMEraseBkgnd(TMessage& msg)
{
    EraseBackground(reinterpret_cast<win::HDC>(msg.WParam));
    // Tells BeginPaint that the background needs no further erasing.
    msg.Result = 1;
}

void TWinControl::WMSetCursor(TMessage& msg)
{
    TScreen* screen = Screen();
    if (screen->Cursor() != crDefault) {
        win::SetCursor(screen->Cursors(screen->Cursor()));
        msg.Result = 1;
        return;
    }
    // Signed, because some hit codes are negative, such as HTERROR (-2).
    auto hit = static_cast<int16_t>(win::LOWORD(static_cast<uintptr_t>(msg.LParam)));
    // Child windows pass this message up to their parent, so WParam may name another window; only
    // the own client area is answered here.
    if (reinterpret_cast<win::HWND>(msg.WParam) == handle_ && hit == win::HTCLIENT) {
        win::POINT p;
        win::GetCursorPos(&p);
        win::ScreenToClient(handle_, &p);
        TControl* under = ControlAtPos(p, false);
        TCursor cursor = under ? under->Cursor() : crDefault;
        if (cursor == crDefault)
            cursor = Cursor();
        if (cursor != crDefault) {
            win::SetCursor(screen->Cursors(cursor));
            msg.Result = 1;
            return;
        }
    }
    Inherited(msg);
}

void TWinControl::WMSize(TMessage& msg)
{
    // Comes first so that Realign and Resize work with the new size.
    UpdateBoundsFromWindow();
    std::weak_ptr<void> alive = Lifetime();
    Realign();
    if (!alive.expired())
        Resize();
    if (!alive.expired())
        Inherited(msg);
}

void TWinControl::WMMove(TMessage& msg)
{
    UpdateBoundsFromWindow();
    Inherited(msg);
}

void TWinControl::WMSetFocus(TMessage& msg)
{
    std::weak_ptr<void> alive = Lifetime();
    TopParent()->FocusChanged(this);
    if (!alive.expired())
        Inherited(msg);
}

void TWinControl::WMCaptureChanged(TMessage& msg)
{
    TControl* capture = CaptureControl();
    bool ours = capture == this || (capture && capture->Parent() == this && !IsWindowed(capture));
    // LParam is the window that gains the mouse. When it is this one, capture only moves between
    // the control and its windowless children and must stay.
    if (ours && reinterpret_cast<win::HWND>(msg.LParam) != handle_)
        SetCaptureControl(nullptr);
    Inherited(msg);
}

void TWinControl::WMNcDestroy(TMessage& msg)
{
    win::HWND h = handle_;
    // Runs before Unbind, while the handle is still bound; h is kept for freeing the canvas
    // handles afterwards.
    Inherited(msg);
    TControl* capture = CaptureControl();
    if (capture == this || (capture && capture->Parent() == this && !IsWindowed(capture)))
        SetCaptureControl(nullptr);
    TControlCanvas::FreeHandlesOf(h);
    Unbind();
}

} // namespace vcl
