/*
 * Carves a strip out of the window's non-client area and paints a caption there in place of the
 * native one. A change of height, colour or items ends in UpdateFrame, which makes Windows ask for
 * the client area again through WM_NCCALCSIZE and then calls PaintBar. PaintBar composes
 * background and items in barImage_, which uses window coordinates, and copies the result to the
 * window. The frame widths measured in WMNcCalcSize feed BarRect, and so both layout and painting.
 * While the update count is above zero, UpdateFrame and PaintBar return at once, so whoever
 * releases the lock has to call UpdateFrame.
 */
#include "controls/CaptionBar.h"

#include "controls/SystemButtons.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/Timer.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/user/Activation.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <algorithm>

namespace zafirel {

using namespace vcl;

// Looks only at the components form itself owns, not at those nested deeper; a null form counts as
// 0.
int CountCaptionBars(TComponent* form, TQVCaptionBar*& bar)
{
    int count = 0;
    if (!form)
        return 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        if (auto* b = dynamic_cast<TQVCaptionBar*>(form->Components(i))) {
            ++count;
            bar = b;
        }
    }
    return count;
}

TQVCaptionBar::TQVCaptionBar(TComponent* owner)
    : TQVFormSubclass(owner)
{
    // One bar per form: a second refuses to be made.
    TQVCaptionBar* last = nullptr;
    // The base constructor has already entered this bar among the owner's components, so a count
    // of 1 is the bar itself and 2 means there was one before.
    if (CountCaptionBars(owner, last) > 1)
        throw Exception("You only need a single Caption Bar component");
    clickTimer_ = new TTimer(this);
    clickTimer_->SetEnabled(false);
    clickTimer_->OnTimer = [this](TObject* sender) { ClickTimerTick(sender); };
    ResetUpdate();
    picture_.OnChange = [this](TObject* sender) { PictureChanged(sender); };
    items_.reserve(5);
    SetMessageHandler<&TQVCaptionBar::WMNcCalcSize>(win::WM_NCCALCSIZE, this);
    SetMessageHandler<&TQVCaptionBar::WMActivate>(win::WM_ACTIVATE, this);
    SetMessageHandler<&TQVCaptionBar::WMSize>(win::WM_SIZE, this);
    RegisterInputHandlers();
    SetCaptionStyle(true, Form()->Handle());
    // While the form is still loading its properties, activation is left to Loaded.
    if (!IsLoading()) {
        SetActive(true);
        UpdateFrame();
    }
}

TQVCaptionBar::~TQVCaptionBar()
{
    // Makes BeingDestroyed true, so that RemoveItem skips the relayout and PaintBar draws nothing
    // while the items go one by one.
    destroying_ = true;
    win::HWND hwnd = Form() && Form()->HandleAllocated() ? Form()->Handle() : nullptr;
    // The loop relies on each item taking itself off items_ through RemoveItem when it is deleted;
    // an item that stayed in the list would be deleted twice.
    while (!items_.empty())
        delete items_.back();
    items_.clear();
    picture_.OnChange = nullptr;
    delete clickTimer_;
    clickTimer_ = nullptr;
    // Leaves the chain now, while the whole bar still stands.
    LeaveChain();
    // The native caption comes back only after the chain is left, so the frame recalculation this
    // causes no longer reserves the strip.
    if (hwnd && win::IsWindow(hwnd))
        SetCaptionStyle(false, hwnd);
    destroying_ = false;
}

// Properties.

void TQVCaptionBar::SetActiveColor(TColor color)
{
    if (color == activeColor_)
        return;
    activeColor_ = color;
    UpdateFrame();
}

void TQVCaptionBar::SetInactiveColor(TColor color)
{
    if (color == inactiveColor_)
        return;
    inactiveColor_ = color;
    UpdateFrame();
}

void TQVCaptionBar::SetHeight(int16_t height)
{
    if (height == height_)
        return;
    // A negative height is stored as 0. With cboCaptionBarAutosize set, the next AutosizeBar
    // replaces the value given here.
    height_ = std::max<int16_t>(height, 0);
    UpdateFrame();
}

void TQVCaptionBar::SetOptions(TQVCaptionBarOptions options)
{
    if (options == options_)
        return;
    options_ = options;
    RelayoutItems();
}

void TQVCaptionBar::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    UpdateFrame();
}

void TQVCaptionBar::SetTransparentColor(TColor color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    UpdateFrame();
}

void TQVCaptionBar::SetVertMargin(int16_t margin)
{
    if (margin == vertMargin_)
        return;
    vertMargin_ = margin;
    // The new height has to be known before UpdateFrame, which has the window reserve the strip
    // from height_.
    if (MayAutosize())
        AutosizeBar();
    UpdateFrame();
}

void TQVCaptionBar::PictureChanged(TObject*)
{
    if (!BeingDestroyed())
        UpdateFrame();
}

// Items.

void TQVCaptionBar::AddItem(TQVCaptionBarComponent* item)
{
    items_.push_back(item);
}

void TQVCaptionBar::RemoveItem(TQVCaptionBarComponent* item)
{
    // pressedItem_ and title_ are plain pointers into the set of items, so both are cleared here
    // or they would outlive the item.
    if (pressedItem_ == item)
        pressedItem_ = nullptr;
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    if (title_ == item)
        title_ = nullptr;
    if (!BeingDestroyed())
        RelayoutItems();
}

TQVCaptionBarComponent* TQVCaptionBar::Items(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    return items_[static_cast<size_t>(index)];
}

int TQVCaptionBar::IndexOf(const TQVCaptionBarComponent* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TQVCaptionBar::Exchange(int a, int b)
{
    if (a < 0 || b < 0 || a >= ItemCount() || b >= ItemCount())
        return;
    std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
}

// Besides the option, this checks that no item is halfway through adding itself and that no
// relayout is running, when item heights are not yet final.
bool TQVCaptionBar::MayAutosize() const
{
    return options_.Contains(cboCaptionBarAutosize) && !addingItem_ && !relayouting_;
}

// Resizes the items under the update lock with relayouting_ set, so the bar's height is worked out
// once from the final sizes and the frame is updated once. If a caller holds a lock of its own,
// the closing UpdateFrame does nothing and the caller has to repeat it.
void TQVCaptionBar::RelayoutItems()
{
    BeginUpdate();
    relayouting_ = true;
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->UpdateSize();
    relayouting_ = false;
    if (MayAutosize())
        AutosizeBar();
    EndUpdate();
    UpdateFrame();
}

void TQVCaptionBar::AutosizeBar()
{
    if (items_.empty())
        return;
    int largest = 0;
    for (TQVCaptionBarComponent* item : items_)
        largest = std::max<int>(largest, item->Height());
    // Hidden items count towards the largest height too. With a margin of 2 and a tallest item of
    // 18 the bar becomes 2 * 2 + 18 = 22 pixels high.
    int16_t h = static_cast<int16_t>(2 * vertMargin_ + largest);
    if (h != height_)
        height_ = h;
}

TQVSystemButtonKinds TQVCaptionBar::SystemButtonKinds() const
{
    TQVSystemButtonKinds kinds;
    for (TQVCaptionBarComponent* item : items_)
        if (auto* b = dynamic_cast<TQVCaptionBarSystemButton*>(item); b && b->Visible())
            kinds.Include(b->Kind());
    return kinds;
}

bool TQVCaptionBar::FindSystemMenuButton(TQVCaptionBarSystemButton*& button) const
{
    for (TQVCaptionBarComponent* item : items_) {
        if (auto* b = dynamic_cast<TQVCaptionBarSystemButton*>(item); b && b->Visible() && b->Kind() == sbkSystemMenu) {
            button = b;
            return true;
        }
    }
    return false;
}

bool TQVCaptionBar::HasStyle(win::DWORD mask) const
{
    if (!Form() || !Form()->HandleAllocated())
        return false;
    // True when at least one bit of mask is set, not only when all are.
    return (static_cast<win::DWORD>(win::GetWindowLong(Form()->Handle(), win::GWL_STYLE)) & mask) != 0;
}

bool TQVCaptionBar::ItemAt(int x, int y, TQVCaptionBarComponent*& item) const
{
    for (TQVCaptionBarComponent* i : items_) {
        if (!i->Visible())
            continue;
        win::RECT r = i->ScreenRect();
        // The right and bottom edges are outside, so a point on the border of two adjoining items
        // belongs to just one of them.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            item = i;
            return true;
        }
    }
    return false;
}

bool TQVCaptionBar::ClickWaiting() const
{
    return clickTimer_ && clickTimer_->Enabled();
}

void TQVCaptionBar::Notification(TComponent* component, TOperation operation)
{
    if (operation != opRemove)
        return;
    if (component == title_)
        title_ = nullptr;
    // Items keep plain pointers to their popup menus, so a menu being removed is taken off every
    // item that uses it.
    for (TQVCaptionBarComponent* item : items_)
        if (item->PopupMenu() && static_cast<TComponent*>(item->PopupMenu()) == component)
            item->SetPopupMenu(nullptr);
}

void TQVCaptionBar::Loaded()
{
    TQVFormSubclass::Loaded();
    // A form whose window was made anew while it loaded gets the bar back
    // now, before its items act on the window (a stored roll-up).
    if (Rehooking())
        Rehook(nullptr);
    // The lock covers activation and the items' own loading steps, so the frame is updated once,
    // after the final height is known.
    BeginUpdate();
    if (!Active())
        SetActive(true);
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->ItemLoaded();
    if (MayAutosize())
        AutosizeBar();
    EndUpdate();
    UpdateFrame();
}

// Frame and geometry.

void TQVCaptionBar::SetCaptionStyle(bool remove, win::HWND hwnd)
{
    if (!hwnd || !win::IsWindow(hwnd))
        return;
    win::DWORD style = static_cast<win::DWORD>(win::GetWindowLong(hwnd, win::GWL_STYLE));
    // A native caption is WS_BORDER and WS_DLGFRAME together. Clearing only WS_DLGFRAME removes
    // the caption and leaves the thin border.
    if (remove)
        style &= ~win::WS_DLGFRAME;
    else if (Form()->BorderStyle() != bsNone)
        style |= win::WS_DLGFRAME;
    win::SetWindowLong(hwnd, win::GWL_STYLE, static_cast<win::LONG_PTR>(style));
    // Windows caches the frame, so a changed style shows only after SWP_FRAMECHANGED, which sends
    // WM_NCCALCSIZE although neither size nor place changes.
    win::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          win::SWP_FRAMECHANGED);
}

// Measures a frame by asking the window itself: it steps from (x, y) by (dx, dy) and counts the
// points whose hit test gives one of codes. If points 0 to 3 answer HTLEFT and point 4 does not,
// the frame is 4 pixels wide. A run of more than 50 is taken as no frame and gives 0, which also
// bounds the loop. probing_ is set only while these messages are sent.
int TQVCaptionBar::ProbeFrame(int x, int y, int dx, int dy, std::initializer_list<win::LRESULT> codes)
{
    win::HWND hwnd = Form()->Handle();
    int count = 0;
    probing_ = true;
    for (;;) {
        win::LPARAM pt = win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y));
        win::LRESULT hit = win::SendMessage(hwnd, win::WM_NCHITTEST, 0, pt);
        if (std::find(codes.begin(), codes.end(), hit) == codes.end())
            break;
        ++count;
        if (count > 50)
            break;
        x += dx;
        y += dy;
    }
    probing_ = false;
    return count > 50 ? 0 : count;
}

void TQVCaptionBar::MeasureFrames()
{
    TForm* form = Form();
    bool thin = (form->BorderStyle() == bsNone || form->BorderStyle() == bsSingle) &&
                !ComponentState().Contains(csDesigning);
    // These border styles are not probed outside the designer; their frames are taken as 1 pixel.
    if (thin) {
        leftFrame_ = rightFrame_ = topFrame_ = 1;
        return;
    }
    win::RECT w;
    win::GetWindowRect(form->Handle(), &w);
    // The probed row depends on topFrame_ from the previous measurement, 0 at first. A row still
    // inside the corner answers HTTOPLEFT, which is therefore counted as well.
    leftFrame_ = ProbeFrame(w.left, w.top + topFrame_ + 1, 1, 0, {win::HTLEFT, win::HTTOPLEFT, win::HTBORDER});
    rightFrame_ = leftFrame_;
    // Probed downwards from the middle of the top edge, away from the corners with their own hit
    // codes.
    topFrame_ = ProbeFrame(w.left + (w.right - w.left) / 2, w.top, 0, 1, {win::HTTOP, win::HTBORDER});
}

// A window 300 pixels wide with frames of 4 and a height of 18 gives left 4, top 4, right 296 and
// bottom 22. Without a window the width is 0, which makes PaintBar return.
win::RECT TQVCaptionBar::BarRect() const
{
    win::RECT w{};
    if (Form() && Form()->HandleAllocated())
        win::GetWindowRect(Form()->Handle(), &w);
    int width = std::max<int>(0, (w.right - w.left) - leftFrame_ - rightFrame_);
    return {leftFrame_, topFrame_, leftFrame_ + width, topFrame_ + height_};
}

win::RECT TQVCaptionBar::ScreenBarRect() const
{
    win::RECT w{};
    win::GetWindowRect(Form()->Handle(), &w);
    return {w.left + leftFrame_, w.top + topFrame_, w.right - rightFrame_, w.top + topFrame_ + height_};
}

// Lets the default handling work out the client area, then moves its top down to make room for the
// bar. The frames are measured first because the new top depends on topFrame_.
void TQVCaptionBar::WMNcCalcSize(TMessage& msg)
{
    MeasureFrames();
    // The window's top before the default handling makes the rectangle the
    // client's (the rectangle-only form carries nothing else).
    int windowTop = 0;
    if (msg.WParam)
        windowTop = reinterpret_cast<win::NCCALCSIZE_PARAMS*>(msg.LParam)->rgrc[0].top;
    else if (msg.LParam)
        windowTop = reinterpret_cast<win::RECT*>(msg.LParam)->top;
    Inherited(msg);
    if (!msg.LParam || win::IsIconic(Form()->Handle()))
        return;
    win::RECT* client = nullptr;
    if (msg.WParam) {
        auto* p = reinterpret_cast<win::NCCALCSIZE_PARAMS*>(msg.LParam);
        if (p->lppos)
            windowTop = p->lppos->y;
        client = &p->rgrc[0];
    } else {
        client = reinterpret_cast<win::RECT*>(msg.LParam);
    }
    // Never below the window's bottom: a small height gives an empty client.
    client->top = std::min<int>(windowTop + topFrame_ + height_, std::max(client->bottom, client->top));
    client->bottom = std::max(client->bottom, client->top);
}

void TQVCaptionBar::WMActivate(TMessage& msg)
{
    // Only the low part of WParam tells the activation: 1 is active, 2 active by a click, 0
    // inactive. The flag is set before Inherited so that painting during the default handling
    // already uses the right colour.
    int how = static_cast<int>(msg.WParam & 0xFF);
    formActive_ = how == 1 || how == 2;
    Inherited(msg);
}

void TQVCaptionBar::WMSize(TMessage& msg)
{
    Inherited(msg);
    UpdateFrame();
}

void TQVCaptionBar::UpdateFrame()
{
    if (IsUpdating() || !Form() || !Form()->HandleAllocated())
        return;
    win::SetWindowPos(Form()->Handle(), nullptr, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          win::SWP_FRAMECHANGED);
    PaintBar(false);
}

// Painting.

void TQVCaptionBar::WndProc(TMessage& msg)
{
    // Handling a message can delete the bar, so no member may be touched after the call until the
    // token is checked.
    std::weak_ptr<void> life = LifeToken();
    TQVFormSubclass::WndProc(msg);
    if (life.expired())
        return;
    // The bar is drawn after the default handling, which would otherwise paint the frame over it.
    if (msg.Msg == win::WM_NCPAINT) {
        PaintBar(false);
    } else if (msg.Msg == win::WM_NCACTIVATE) {
        formActive_ = msg.WParam != 0;
        PaintBar(false);
    }
}

void TQVCaptionBar::PaintBackground(TCanvas& canvas, const win::RECT& r)
{
    // The brush already holds the caption colour set by PaintBar. It fills the strip first, so
    // there is a background even without a picture.
    canvas.FillRect(r);
    if (picture_.Empty() || picture_.Width() <= 0 || picture_.Height() <= 0)
        return;
    TBitmap* tile = &picture_;
    if (transparent_) {
        // The picture's transparent pixels in the caption colour of now.
        transparentPicture_.Assign(picture_);
        // BrushCopy puts the current brush colour into the copy, so the copy is made afresh from
        // picture_ each time; activation may have changed the colour.
        TCanvas* tc = transparentPicture_.Canvas();
        tc->Brush()->SetColor(canvas.Brush()->Color());
        win::RECT all{0, 0, picture_.Width(), picture_.Height()};
        tc->BrushCopy(all, picture_, all, transparentColor_);
        tile = &transparentPicture_;
    }
    int tw = tile->Width();
    int th = tile->Height();
    // The bound is inclusive to cover the remainder: an image 300 wide and a tile of 64 give i
    // from 0 to 4, five tiles for 320 pixels.
    for (int i = 0; i <= barImage_.Width() / tw; ++i)
        for (int j = 0; j <= barImage_.Height() / th; ++j)
            canvas.Draw(r.left + i * tw, r.top + j * th, tile);
}

void TQVCaptionBar::PaintItems(bool itemsOnly, bool placeOnly)
{
    TCanvas* canvas = barImage_.Canvas();
    win::RECT bar = BarRect();
    itemArea_ = bar;
    for (size_t i = 0; i < items_.size(); ++i) {
        TQVCaptionBarComponent* item = items_[i];
        if (!item->Visible())
            continue;
        int left;
        // itemArea_ is the space still free and shrinks from both ends, so list order decides who
        // sits outermost. In a bar from 4 to 296, a left item with gap 2 and width 18 goes to 6
        // and leaves 24 to 296; a right item with gap 2 and width 16 then goes to 278.
        if (item->Align() == taLeftJustify) {
            left = itemArea_.left + item->HorzGap();
            itemArea_.left = left + item->Width();
        } else {
            left = itemArea_.right - item->Width() - item->HorzGap();
            itemArea_.right = left;
        }
        item->SetLeft(left);
        // Skipped only after it has been placed, because the positions of later items depend on
        // the space it takes.
        if (itemsOnly && !item->PaintFlag())
            continue;
        // For a bar of 22 and an item of 18 the gap is (22 - 18) / 2 + 1 = 3.
        if (item->Center())
            item->SetVertGapDirectly(static_cast<int16_t>((height_ - item->Height()) / 2 + 1));
        if (placeOnly)
            continue;
        int w = item->Width();
        int h = item->Height();
        if (w <= 0 || h <= 0)
            continue;
        int top = bar.top + item->VertGap();
        // The item paints on a copy of its part of the image, which clips it
        // to its rectangle and keeps the background for transparent faces.
        TBitmap piece;
        piece.SetSize(w, h);
        piece.Canvas()->CopyRect({0, 0, w, h}, *canvas, {left, top, left + w, top + h});
        TCanvas* pc = piece.Canvas();
        item->SetCanvas(pc);
        // An opaque item gets the plain caption colour behind it, which covers any tiled picture
        // in its rectangle.
        if (!item->IsTransparent()) {
            pc->Brush()->SetColor(canvas->Brush()->Color());
            pc->FillRect({0, 0, w, h});
        }
        item->Paint({0, 0, w, h});
        // piece ends with this pass of the loop, so the item must not keep its canvas.
        item->SetCanvas(nullptr);
        canvas->CopyRect({left, top, left + w, top + h}, *pc, {0, 0, w, h});
    }
}

void TQVCaptionBar::PaintBar(bool itemsOnly)
{
    TForm* form = Form();
    if (IsUpdating() || BeingDestroyed() || !form || !form->HandleAllocated() || win::IsIconic(form->Handle()) ||
        (form->BorderStyle() == bsNone && !ComponentState().Contains(csDesigning)) || IsLoading())
        return;
    win::RECT r = BarRect();
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    // A hidden window shows nothing: its items are placed, and the bar is
    // drawn when the window's frame is painted on showing.
    if (!win::IsWindowVisible(form->Handle())) {
        PaintItems(itemsOnly, true);
        return;
    }
    // The image reaches from the window's corner to the bar's far corner, so BarRect's coordinates
    // serve for drawing and copying without an offset.
    if (barImage_.Width() != r.right || barImage_.Height() != r.bottom)
        barImage_.SetSize(r.right, r.bottom);
    TCanvas* canvas = barImage_.Canvas();
    // Set even when only items are painted, since PaintItems takes the colour behind opaque items
    // from this brush.
    canvas->Brush()->SetColor(formActive_ ? activeColor_ : inactiveColor_);
    if (!itemsOnly)
        PaintBackground(*canvas, r);
    PaintItems(itemsOnly);
    CopyToWindow(r);
}

void TQVCaptionBar::CopyToWindow(const win::RECT& r)
{
    win::HWND hwnd = Form()->Handle();
    // The window DC covers the non-client area too, and its origin is the window's corner, the
    // same as in barImage_.
    win::HDC dc = win::GetWindowDC(hwnd);
    if (!dc)
        return;
    // Gives the DC back on every way out, also when fetching the image's canvas handle throws.
    struct Release {
        win::HWND hwnd;
        win::HDC dc;
        ~Release() { win::ReleaseDC(hwnd, dc); }
    } release{hwnd, dc};
    win::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, barImage_.Canvas()->Handle(), r.left, r.top,
                win::SRCCOPY);
}

// The flag singles out this item for drawing. The others are still placed, and the whole bar is
// copied to the window.
void TQVCaptionBar::RepaintItem(TQVCaptionBarComponent* item)
{
    item->SetPaintFlag(true);
    PaintBar(true);
    item->SetPaintFlag(false);
}

void TQVCaptionBar::Rehook(TObject* sender)
{
    std::weak_ptr<void> life = LifeToken();
    // Comparing the state before and after the base call tells whether this very call ended the
    // wait, so the style and activation are set once and not on later calls.
    bool wasWaiting = Rehooking();
    TQVFormSubclass::Rehook(sender);
    if (life.expired() || !Form())
        return;
    // Only once the new window has the chain: the caption off it, and the
    // activation as it really is (not a guess at every tick).
    if (wasWaiting && !Rehooking()) {
        SetCaptionStyle(Active(), Form()->Handle());
        formActive_ = win::GetActiveWindow() == Form()->Handle();
        UpdateFrame();
    }
}

} // namespace zafirel
