/*
 * Runs a message loop of its own while a popup menu is open and returns the item chosen. Tracker
 * keeps the open menus as a stack: the first holds the mouse capture and the timer, the last is
 * the one the keys act on. Handle sorts each message into mouse, key, character or timer work, and
 * what it declines is dispatched as usual. Activate and Cancel end the loop through done_, while
 * lost capture, changed activation or a cancelled window break out of it. The two origin functions
 * only compute positions.
 */
#include "platform/vcl/MenuTracker.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/MenuWindow.h"
#include "platform/vcl/StringUtils.h"

#include "platform/user/Activation.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vcl {

namespace {

constexpr win::UINT_PTR kOpenTimer = 1;
constexpr win::UINT kOpenDelay = 400; // ms the pointer rests on an item before its sub-menu opens

bool IsMouseMessage(win::UINT msg)
{
    // Client and non-client mouse messages form two separate ranges, and the menu wants both.
    return (msg >= win::WM_MOUSEFIRST && msg <= win::WM_MOUSELAST) ||
           (msg >= win::WM_NCMOUSEMOVE && msg <= win::WM_NCMBUTTONDBLCLK);
}

// In a window class that asks for double clicks, the second of two quick presses arrives as DBLCLK
// in place of DOWN, so both count as a press.
bool IsButtonDown(win::UINT msg)
{
    switch (msg) {
    case win::WM_LBUTTONDOWN: case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDOWN: case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDOWN: case win::WM_MBUTTONDBLCLK:
    case win::WM_NCLBUTTONDOWN: case win::WM_NCLBUTTONDBLCLK:
    case win::WM_NCRBUTTONDOWN: case win::WM_NCRBUTTONDBLCLK:
    case win::WM_NCMBUTTONDOWN: case win::WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

bool IsButtonUp(win::UINT msg)
{
    switch (msg) {
    case win::WM_LBUTTONUP: case win::WM_RBUTTONUP: case win::WM_MBUTTONUP:
    case win::WM_NCLBUTTONUP: case win::WM_NCRBUTTONUP: case win::WM_NCMBUTTONUP:
        return true;
    default:
        return false;
    }
}

win::SIZE ScreenSize()
{
    return {win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN)};
}

// One open menu and its sub-menus, from the press that opened it until the
// loop ends. Undoes itself (windows, capture, timer) however the loop ends.
class Tracker {
public:
    Tracker(TMenuItem& root, const std::string& name) : rootName_(name)
    {
        // The top menu exists from here until the destructor, so levels_ is never empty while Run
        // is working.
        levels_.push_back(std::make_unique<TMenuWindow>(root, name));
    }

    ~Tracker()
    {
        // The handle is fetched before the windows go, since the timer and the capture are tied to
        // the top window.
        win::HWND capture = Capture();
        if (capture) {
            win::KillTimer(capture, kOpenTimer);
            // Another window may have taken the mouse meanwhile; its capture must be left alone.
            if (win::GetCapture() == capture)
                win::ReleaseCapture();
        }
        while (!levels_.empty())
            levels_.pop_back(); // innermost first
    }

    TMenuItem* Run(win::POINT p, TPopupAlignment alignment)
    {
        TMenuWindow& top = *levels_.front();
        // Leaves before the mouse is touched, so an empty menu disturbs nobody.
        if (top.Count() == 0 || !top.Handle())
            return nullptr;
        TakeOverTheMouse();
        top.ShowAt(PopupOrigin(p, {top.Geometry().width, top.Geometry().height}, alignment, ScreenSize()));
        win::SetCapture(top.Handle());
        // Another window taking the activation (or the program losing it)
        // ends the menu, as the mouse taken away does.
        win::HWND active = win::GetActiveWindow();

        win::MSG m;
        while (!done_) {
            // Tested before each wait, so a change made by the message just handled ends the menu
            // without needing another one. With no active window at the start, the activation test
            // is skipped.
            if (win::GetCapture() != top.Handle() || Application()->Terminated() || AnyCancelled() ||
                (active && win::GetActiveWindow() != active))
                break;
            // WM_QUIT was taken from the queue here, so it is posted again with its exit code;
            // otherwise the outer loop would never see it.
            if (!win::GetMessage(&m, nullptr, 0, 0)) {
                win::PostQuitMessage(static_cast<int>(m.wParam)); // for the loop outside
                break;
            }
            if (Handle(m))
                continue;
            win::TranslateMessage(&m);
            win::DispatchMessage(&m);
        }
        // Still nullptr after any break, because chosen_ is set to an item only together with
        // done_.
        return chosen_;
    }

private:
    win::HWND Capture() const { return levels_.empty() ? nullptr : levels_.front()->Handle(); }
    TMenuWindow& Innermost() { return *levels_.back(); }

    // A control holding the mouse ends what it was doing before the menu
    // comes (a pressed button comes up).
    static void TakeOverTheMouse()
    {
        Application()->CancelHint();
        win::HWND capture = win::GetCapture();
        if (!capture)
            return;
        // SendMessage returns after the window has dealt with the message, so the next test finds
        // a window that kept the capture all the same.
        win::SendMessage(capture, win::WM_CANCELMODE, 0, 0);
        if (win::GetCapture() == capture)
            win::ReleaseCapture();
    }

    bool AnyCancelled() const
    {
        return std::any_of(levels_.begin(), levels_.end(), [](const auto& w) { return w->Cancelled(); });
    }

    // True when the message was the menu's.
    bool Handle(const win::MSG& m)
    {
        if (IsMouseMessage(m.message)) {
            // m.pt is in screen coordinates, so it does not matter which window the message was
            // addressed to.
            Mouse(m.message, m.pt);
            return true;
        }
        switch (m.message) {
        case win::WM_KEYDOWN:
        case win::WM_SYSKEYDOWN:
            keyPressed_ = true;
            // Posts the WM_CHAR that a later round hands to Character. Run skips its own
            // TranslateMessage for messages handled here, so letters would be lost without this
            // call.
            win::TranslateMessage(&m);
            Key(static_cast<win::UINT>(m.wParam));
            return true;
        case win::WM_KEYUP:
        case win::WM_SYSKEYUP:
            // Swallowed like the press, so the focused window does not get half a keystroke.
            return true;
        case win::WM_CHAR:
        case win::WM_SYSCHAR:
            // The characters of the key that opened the menu are not meant for it.
            if (keyPressed_)
                Character(static_cast<char>(m.wParam));
            return true;
        case win::WM_TIMER:
            // Timers of other windows go on to be dispatched and keep running while the menu is
            // open.
            if (m.hwnd != Capture() || m.wParam != kOpenTimer)
                return false;
            OpenPending();
            return true;
        default:
            return false;
        }
    }

    // The level and entry under a screen point, the innermost menu first.
    bool Hit(win::POINT p, size_t& level, int& entry) const
    {
        // The test comes before the decrement, so the unsigned index ends cleanly: three levels
        // are visited as 2, 1, 0. A sub-menu overlaps its parent, and the deeper one must win
        // there.
        for (size_t i = levels_.size(); i-- > 0;) {
            if (levels_[i]->Contains(p)) {
                level = i;
                entry = levels_[i]->EntryAt(p);
                return true;
            }
        }
        return false;
    }

    // A press acts at once, a release activates, and a plain move only selects and starts the
    // delay. The wheel falls under the last case.
    void Mouse(win::UINT msg, win::POINT p)
    {
        size_t level = 0;
        int entry = -1;
        bool inMenu = Hit(p, level, entry);
        if (IsButtonDown(msg)) {
            if (!inMenu) {
                Cancel();
                return;
            }
            Point(level, entry, true);
            return;
        }
        if (IsButtonUp(msg)) {
            // A release off a selectable entry is ignored, so letting go of the button that opened
            // the menu does not close it.
            if (inMenu && levels_[level]->Selectable(entry))
                Activate(level, entry, false);
            return;
        }
        if (inMenu) {
            Point(level, entry, false);
        } else {
            // Only the innermost menu loses its selection; the outer ones go on showing the path
            // to it.
            StopTimer();
            Innermost().Select(-1);
        }
    }

    // The pointer is on an entry: select it, and open its sub-menu now or
    // after the delay.
    void Point(size_t level, int entry, bool now)
    {
        TMenuWindow& menu = *levels_[level];
        // A separator or disabled entry clears the selection only in the innermost menu. Further
        // out, the selected entry is the one whose sub-menu is open and must stay marked.
        if (!menu.Selectable(entry)) {
            StopTimer();
            if (level + 1 == levels_.size())
                menu.Select(-1);
            return;
        }
        menu.Select(entry);
        TMenuItem* item = menu.Entry(entry);
        bool itsMenuIsOpen = level + 1 < levels_.size() && &levels_[level + 1]->ParentItem() == item;
        if (itsMenuIsOpen) {
            // Keeps the sub-menu itself and closes what hangs below it. With levels 0, 1 and 2
            // open and the pointer back on level 0's entry, level 2 goes and level 1 stays with
            // nothing selected.
            CloseBelow(level + 1);
            levels_[level + 1]->Select(-1);
            StopTimer();
            return;
        }
        if (now) {
            // Makes this menu the innermost, as OpenSubMenu works on that one's selected entry.
            CloseBelow(level);
            if (item->Count() > 0)
                OpenSubMenu(false);
            return;
        }
        // Setting the same timer again restarts it, so the delay counts from the last move.
        // Entries without a sub-menu start it too: when it fires, OpenPending closes deeper menus
        // left open by a neighbour.
        pendingLevel_ = level;
        pendingEntry_ = entry;
        win::SetTimer(Capture(), kOpenTimer, kOpenDelay, nullptr);
    }

    void OpenPending()
    {
        // A window timer repeats until it is killed.
        StopTimer();
        // The level may have closed or the selection moved on since the timer was set; the request
        // is then stale.
        if (pendingLevel_ >= levels_.size() || levels_[pendingLevel_]->Selected() != pendingEntry_)
            return;
        CloseBelow(pendingLevel_);
        if (Innermost().Entry(pendingEntry_)->Count() > 0)
            OpenSubMenu(false);
    }

    void StopTimer()
    {
        if (win::HWND capture = Capture())
            win::KillTimer(capture, kOpenTimer);
    }

    // Opens the sub-menu of the innermost menu's selected entry.
    void OpenSubMenu(bool selectFirst)
    {
        TMenuWindow& parent = Innermost();
        int entry = parent.Selected();
        TMenuItem* item = parent.Entry(entry);
        // With nothing selected, Entry(-1) gives nullptr, so Right does nothing.
        if (!item || item->Count() == 0)
            return;
        auto sub = std::make_unique<TMenuWindow>(*item, item->Name());
        // The item can have sub-items of which none is visible; then no level is added.
        if (sub->Count() == 0 || !sub->Handle())
            return;
        win::SIZE size{sub->Geometry().width, sub->Geometry().height};
        sub->ShowAt(SubMenuOrigin(parent.ScreenRect(), parent.EntryScreenRect(entry), size, ScreenSize()));
        if (selectFirst)
            sub->Select(sub->Step(-1, +1));
        levels_.push_back(std::move(sub));
    }

    // Closes the menus deeper than level.
    void CloseBelow(size_t level)
    {
        // At least one level remains whatever the argument, so the top menu with the capture
        // survives.
        while (levels_.size() > level + 1)
            levels_.pop_back();
    }

    // Return, a release or a letter on an entry: open its sub-menu or choose it.
    void Activate(size_t level, int entry, bool byKey)
    {
        // The entry must be selectable, as both callers of a single entry and Character check;
        // item is used without a null test.
        TMenuWindow& menu = *levels_[level];
        menu.Select(entry);
        TMenuItem* item = menu.Entry(entry);
        bool itsMenuIsOpen = level + 1 < levels_.size() && &levels_[level + 1]->ParentItem() == item;
        // The press has already opened this sub-menu, so the release that follows on the same item
        // leaves it open.
        if (item->Count() > 0 && itsMenuIsOpen) {
            if (byKey)
                levels_[level + 1]->Select(levels_[level + 1]->Step(-1, +1));
            return;
        }
        CloseBelow(level);
        if (item->Count() > 0) {
            OpenSubMenu(byKey);
            return;
        }
        chosen_ = item;
        done_ = true;
    }

    void Cancel()
    {
        chosen_ = nullptr;
        done_ = true;
    }

    void Key(win::UINT vk)
    {
        TMenuWindow& menu = Innermost();
        size_t level = levels_.size() - 1;
        // A key overrules the pointer: a sub-menu waiting for its delay must not open over the new
        // selection.
        StopTimer();
        switch (vk) {
        case win::VK_DOWN: menu.Select(menu.Step(menu.Selected(), +1)); break;
        case win::VK_UP: menu.Select(menu.Step(menu.Selected(), -1)); break;
        case win::VK_HOME: menu.Select(menu.Step(-1, +1)); break;
        case win::VK_END: menu.Select(menu.Step(-1, -1)); break;
        case win::VK_RIGHT: OpenSubMenu(true); break;
        case win::VK_LEFT:
            // Destroys the window that menu refers to, so menu must not be used after this. The
            // top level is never removed here.
            if (level > 0)
                levels_.pop_back();
            break;
        case win::VK_ESCAPE:
            if (level > 0)
                levels_.pop_back();
            else
                Cancel();
            break;
        case win::VK_RETURN:
            if (menu.Selectable(menu.Selected()))
                Activate(level, menu.Selected(), true);
            break;
        case win::VK_MENU: Cancel(); break;
        default: break;
        }
    }

    void Character(char c)
    {
        // Skips control characters, such as those Return and Escape produce after Key has dealt
        // with them. The cast keeps letters above 0x7F, negative in a signed char, from being
        // dropped too.
        if (static_cast<unsigned char>(c) < 0x20)
            return;
        TMenuWindow& menu = Innermost();
        char wanted = AnsiUpperChar(c);
        std::vector<int> matches;
        for (int i = 0; i < menu.Count(); ++i)
            if (menu.Selectable(i) && menu.Entry(i)->Mnemonic() == wanted)
                matches.push_back(i);
        if (matches.empty())
            return;
        if (matches.size() == 1) {
            Activate(levels_.size() - 1, matches.front(), true);
            return;
        }
        // The matches were gathered in rising order, as upper_bound requires. With matches 1, 4
        // and 6, a selection of 4 moves to 6, 6 wraps to 1, and -1 (none) starts at 1.
        auto next = std::upper_bound(matches.begin(), matches.end(), menu.Selected());
        menu.Select(next == matches.end() ? matches.front() : *next);
    }

    std::string rootName_;
    // Each level after the first is the sub-menu of an entry in the level before it. The windows
    // live on the heap, so references to them survive growth of the vector.
    std::vector<std::unique_ptr<TMenuWindow>> levels_;
    TMenuItem* chosen_ = nullptr;
    bool done_ = false;
    bool keyPressed_ = false; // a key went down since the menu opened
    // The entry the timer was last set for; OpenPending checks it against the current state before
    // using it.
    size_t pendingLevel_ = 0;
    int pendingEntry_ = -1;
};

// Works on one axis. With at 900, size 200, screen 1024 and flipped 700, the end at 1100 is too
// far, so 700 is taken. A menu larger than the screen ends up at 0, as the outer max wins over the
// negative limit.
int Place(int at, int size, int screen, int flipped)
{
    if (at + size > screen)
        at = flipped;
    return std::max(0, std::min(at, screen - size));
}

} // namespace

// Alignment affects only the horizontal position. Centred on x 1000 with width 200 on a 1024
// screen, the menu would span 900 to 1100, so it flips to 800 and ends at the point.
win::POINT PopupOrigin(win::POINT p, win::SIZE size, TPopupAlignment alignment, win::SIZE screen)
{
    int x = p.x;
    if (alignment == paRight)
        x = p.x - size.cx;
    else if (alignment == paCenter)
        x = p.x - size.cx / 2;
    return {Place(x, size.cx, screen.cx, p.x - size.cx), Place(p.y, size.cy, screen.cy, p.y - size.cy)};
}

win::POINT SubMenuOrigin(const win::RECT& parentMenu, const win::RECT& item, win::SIZE size, win::SIZE screen)
{
    using namespace menu_metrics;
    int x = Place(parentMenu.right - kFrame, size.cx, screen.cx, parentMenu.left - size.cx + kFrame);
    // Starts one frame above the item. If that runs off the screen, the sub-menu ends one frame
    // below the item's bottom edge and grows upwards.
    int y = Place(item.top - kFrame, size.cy, screen.cy, item.bottom + kFrame - size.cy);
    return {x, y};
}

TMenuItem* TrackPopupMenu(TMenuItem& root, win::POINT p, TPopupAlignment alignment, const std::string& name)
{
    Tracker tracker(root, name);
    // The result is taken before tracker is destroyed, and the windows, timer and capture are gone
    // by the time the caller gets it.
    return tracker.Run(p, alignment);
}

} // namespace vcl
