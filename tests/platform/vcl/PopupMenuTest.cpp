// Popup menus driven by keys and the mouse: which item is chosen, that its
// OnClick comes after the menu is gone, sub-menus, the right click on a
// control, the capture taken from a control, placement and the drawing.

#include "ControlTestSupport.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/vcl/MenuTracker.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Colors.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/Inspection.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Screen.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;
using Strings = std::vector<std::string>;

// Drives a popup menu through its own message loop and checks which item was chosen. Popup does
// not return until the menu closes, so a test queues its steps with Then, calls PopupAndPump and
// compares the names it returns. OnClick handlers run only when the queue is pumped after Popup
// has returned, and each adds its item's name to clicks. SetUp builds one menu with a separator, a
// disabled item, a hidden item and a sub-menu, which the tests share as their subject. The
// placement test needs no window and calls the position functions directly.
class PopupMenuTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        host->SetName("host");
        host->Show();
        host->HandleNeeded();
        menu = new TPopupMenu(host.get());
        menu->SetName("pmTest");
        // The tab separates the label from the shortcut text on the right, which is written by
        // hand here; miExit gets its shortcut through SetShortCut instead.
        open = AddItem(menu->Items(), "miOpen", "&Open\tStrg+O");
        AddItem(menu->Items(), "miLine", "-");
        save = AddItem(menu->Items(), "miSave", "&Save");
        save->SetEnabled(false);
        hidden = AddItem(menu->Items(), "miHidden", "&Hidden");
        hidden->SetVisible(false);
        exit = AddItem(menu->Items(), "miExit", "E&xit");
        exit->SetShortCut(ShortCut(win::VK_F4, ssAlt));
        more = AddItem(menu->Items(), "miMore", "&More");
        // Giving miMore children is what makes it open a sub-menu instead of being clicked.
        one = AddItem(more, "miOne", "&One");
        two = AddItem(more, "miTwo", "&Two");
        Pump();
    }
    void TearDown() override
    {
        // The host owns the menu and the items, so this frees them too; it must come before the
        // base class takes down its own set-up.
        host.reset();
        ControlTest::TearDown();
    }

    // The host owns the item and parent only decides where it appears. The handler logs by name,
    // so a test can compare plain strings, and notes whether any window of the menu's class still
    // exists at that moment.
    TMenuItem* AddItem(TMenuItem* parent, const std::string& name, const std::string& caption)
    {
        auto* item = new TMenuItem(host.get());
        item->SetName(name);
        item->SetCaption(caption);
        item->OnClick = [this](TObject* sender) {
            clicks.push_back(static_cast<TMenuItem*>(sender)->Name());
            menuGoneAtClick = !win::FindWindow("TMenuWindow", nullptr);
        };
        parent->Add(item);
        return item;
    }

    // The screen point a few pixels into a shown item.
    static win::POINT ItemPoint(const std::string& name)
    {
        std::optional<win::RECT> r = zf::user::FindNamedClientArea(name);
        // Reports a missing item but carries on with (-1, -1), so that the step finishes without
        // reading an empty optional.
        EXPECT_TRUE(r.has_value()) << name << " is not shown";
        return r ? win::POINT{r->left + 8, (r->top + r->bottom) / 2} : win::POINT{-1, -1};
    }

    // The screen as shown now.
    static gdi::Bitmap Shot()
    {
        // Windows still waiting to be painted have to be drawn first, or the picture would show
        // their old content.
        zf::user::UpdateAllWindows();
        return zf::user::ComposeScreen();
    }
    static win::COLORREF PixelOf(const gdi::Bitmap& screen, int x, int y)
    {
        return gdi::ColorRefFromPixel(screen.At(x, y));
    }
    // Counts exact matches only. Right and bottom are excluded, as usual for a RECT, so an empty
    // area gives 0.
    static int CountPixels(const gdi::Bitmap& screen, const win::RECT& area, win::COLORREF colour)
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += PixelOf(screen, x, y) == colour;
        return n;
    }

    // Pops the menu up and returns what was clicked once the queue is handled.
    Strings PopupAndPump(int x = 300, int y = 200)
    {
        // Lets one test pop the menu up several times without seeing earlier choices.
        clicks.clear();
        menu->Popup(x, y);
        // Has to be checked before the Pump below, which is what delivers the click.
        EXPECT_TRUE(clicks.empty()) << "OnClick ran before Popup returned";
        EXPECT_FALSE(win::FindWindow("TMenuWindow", nullptr)) << "a menu window outlived Popup";
        Pump();
        return clicks;
    }

    std::unique_ptr<THostWindow> host;
    TPopupMenu* menu = nullptr;
    TMenuItem* open = nullptr;
    TMenuItem* save = nullptr;
    TMenuItem* hidden = nullptr;
    TMenuItem* exit = nullptr;
    TMenuItem* more = nullptr;
    TMenuItem* one = nullptr;
    TMenuItem* two = nullptr;
    Strings clicks;
    // Tells about the latest click only and is not reset between popups.
    bool menuGoneAtClick = false;
};

// A virtual key and the text it types; the text is empty for keys such as the arrows, which type
// nothing.
struct KeyStroke {
    win::UINT vk;
    const char* text;
};

TEST_F(PopupMenuTest, KeysChooseItemsSkippingSeparatorsDisabledAndHiddenOnes)
{
    struct Case {
        const char* what;
        std::vector<KeyStroke> keys;
        Strings clicked;
    };
    // The selection can rest on miOpen, miExit and miMore only, and nothing is selected at first.
    // Two Downs therefore reach miExit. Opening the sub-menu by Return or Right also selects its
    // first item, so a second Return gives miOne and one more Down gives miTwo. Cases that choose
    // nothing end with Escape or Alt, because Popup would otherwise go on waiting. Escape closes
    // one level at a time and is needed twice there, where Alt is needed once.
    const Case cases[] = {
        {"Down selects the first item", {{win::VK_DOWN, ""}, {win::VK_RETURN, "\r"}}, {"miOpen"}},
        {"Down skips the line, the disabled and the hidden item",
         {{win::VK_DOWN, ""}, {win::VK_DOWN, ""}, {win::VK_RETURN, "\r"}}, {"miExit"}},
        {"Up wraps round to the last item, Return opens its sub-menu",
         {{win::VK_UP, ""}, {win::VK_RETURN, "\r"}, {win::VK_RETURN, "\r"}}, {"miOne"}},
        {"Right opens the sub-menu", {{win::VK_END, ""}, {win::VK_RIGHT, ""}, {win::VK_DOWN, ""}, {win::VK_RETURN, "\r"}},
         {"miTwo"}},
        {"Left closes the sub-menu again",
         {{win::VK_END, ""}, {win::VK_RIGHT, ""}, {win::VK_LEFT, ""}, {win::VK_HOME, ""}, {win::VK_RETURN, "\r"}},
         {"miOpen"}},
        {"an accelerator chooses at once", {{'X', "x"}}, {"miExit"}},
        {"an accelerator opens a sub-menu", {{'M', "m"}, {'T', "t"}}, {"miTwo"}},
        {"a disabled item's letter does nothing", {{'S', "s"}, {win::VK_ESCAPE, "\x1b"}}, {}},
        {"Return without a selection does nothing", {{win::VK_RETURN, "\r"}, {win::VK_ESCAPE, "\x1b"}}, {}},
        {"Escape closes the sub-menu first",
         {{win::VK_END, ""}, {win::VK_RIGHT, ""}, {win::VK_ESCAPE, "\x1b"}, {win::VK_ESCAPE, "\x1b"}}, {}},
        {"Alt closes everything", {{win::VK_END, ""}, {win::VK_RIGHT, ""}, {win::VK_MENU, ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Queued before the menu exists; the keys are posted once Popup is waiting for input.
        Then([&] {
            for (const KeyStroke& k : c.keys)
                PostKey(k.vk, k.text);
        });
        EXPECT_EQ(PopupAndPump(), c.clicked);
        // Without a click the flag still holds the value of an earlier case, so it says nothing.
        if (!c.clicked.empty()) {
            EXPECT_TRUE(menuGoneAtClick);
        }
    }
}

TEST_F(PopupMenuTest, MouseChoosesOnReleaseAndAPressOutsideCancels)
{
    // A release on the item chooses it.
    Then([&] {
        // The item has a place on the screen only while the menu is shown, so the point must be
        // worked out inside the step.
        win::POINT p = ItemPoint("miExit");
        PostClick(p.x, p.y);
    });
    EXPECT_EQ(PopupAndPump(), (Strings{"miExit"}));

    // Disabled items and separators keep the menu open; a press outside
    // closes it without a choice.
    Then([&] {
        win::POINT p = ItemPoint("miSave");
        PostClick(p.x, p.y);
        p = ItemPoint("miLine");
        PostClick(p.x, p.y);
    });
    Then([&] {
        // The two clicks of the step before must have left the menu open.
        EXPECT_TRUE(win::FindWindow("TMenuWindow", nullptr));
        // Far from the menu, which pops up at (300, 200).
        PostClick(20, 700);
    });
    EXPECT_EQ(PopupAndPump(), Strings{});

    // A click on a sub-menu's item opens it at once; the right button chooses too.
    Then([&] {
        win::POINT p = ItemPoint("miMore");
        PostClick(p.x, p.y);
    });
    Then([&] {
        // miTwo can be found only if the click on miMore has opened the sub-menu by now.
        win::POINT p = ItemPoint("miTwo");
        PostClick(p.x, p.y, 1);
    });
    EXPECT_EQ(PopupAndPump(), (Strings{"miTwo"}));
}

TEST_F(PopupMenuTest, RestingOnASubMenuItemOpensItAfterADelay)
{
    Then([&] {
        win::POINT p = ItemPoint("miMore");
        // Moves the pointer without pressing, so only the passing of time can open the sub-menu.
        PostMove(p.x, p.y);
    });
    Then([&] {
        EXPECT_FALSE(zf::user::FindNamedClientArea("miOne").has_value());
        // The test moves the clock by hand. The sub-menu must still be closed after 300
        // milliseconds and open after 300 + 100, which places the delay above 300 and at 400 at
        // the latest.
        kernel::Clock::Advance(300);
    });
    Then([&] {
        EXPECT_FALSE(zf::user::FindNamedClientArea("miOne").has_value());
        kernel::Clock::Advance(100);
    });
    Then([&] {
        // Finding miOne is itself the proof that the sub-menu has opened.
        win::POINT p = ItemPoint("miOne");
        PostClick(p.x, p.y);
    });
    EXPECT_EQ(PopupAndPump(), (Strings{"miOne"}));
}

TEST_F(PopupMenuTest, OnPopupRunsAlsoForAMenuWithoutItems)
{
    TPopupMenu empty(nullptr);
    int popups = 0;
    empty.OnPopup = [&](TObject* sender) {
        EXPECT_EQ(sender, &empty);
        ++popups;
    };
    empty.Popup(100, 100); // nothing to show: returns without waiting for input
    EXPECT_EQ(popups, 1);

    // Items that are all hidden show nothing either.
    menu->OnPopup = [&](TObject*) {
        ++popups;
        for (int i = 0; i < menu->Items()->Count(); ++i)
            menu->Items()->Items(i)->SetVisible(false);
    };
    EXPECT_EQ(PopupAndPump(), Strings{});
    // One event from the empty menu and one from this one.
    EXPECT_EQ(popups, 2);
}

TEST_F(PopupMenuTest, RightClickOnAControlPopsItsMenuUpWithThePopupComponent)
{
    auto* box = new TPaintBox(host.get());
    box->SetBounds(10, 10, 100, 50);
    box->SetParent(host.get());
    box->SetPopupMenu(menu);
    TComponent* component = nullptr;
    win::POINT shownAt{};
    menu->OnPopup = [&](TObject*) { component = menu->PopupComponent(); };
    win::POINT p = box->ClientToScreen({20, 30});
    // The step runs inside ClickAt below, because the right click pops the menu up while it is
    // being handled. Without the Escape that call would not return.
    Then([&] {
        win::RECT r;
        win::GetWindowRect(win::FindWindow("TMenuWindow", nullptr), &r);
        shownAt = {r.left, r.top};
        PostKey(win::VK_ESCAPE, "\x1b");
    });
    // The last argument selects the right button.
    ClickAt(p.x, p.y, 1);
    EXPECT_EQ(component, box);
    // The menu's top left corner lies exactly at the point clicked.
    EXPECT_EQ(shownAt.x, p.x);
    EXPECT_EQ(shownAt.y, p.y);

    // Without AutoPopup the right click shows nothing.
    component = nullptr;
    menu->SetAutoPopup(false);
    Wait(600);
    ClickAt(p.x, p.y, 1);
    EXPECT_EQ(component, nullptr);
}

TEST_F(PopupMenuTest, TheWindowHoldingTheMouseGetsCancelModeFirst)
{
    int cancels = 0;
    // The handler only counts and does not release the capture itself, so the change of capture
    // seen below comes from the menu.
    host->SetMessageHandler(win::WM_CANCELMODE, [&](TMessage& msg) {
        ++cancels;
        msg.Result = 0;
    });
    win::SetCapture(host->Handle());
    Then([&] {
        // By the first step the message has already been sent, exactly once, and the mouse no
        // longer belongs to the host.
        EXPECT_EQ(cancels, 1);
        EXPECT_NE(win::GetCapture(), host->Handle());
        PostKey(win::VK_ESCAPE, "\x1b");
    });
    EXPECT_EQ(PopupAndPump(), Strings{});
    // The menu gives the mouse up when it closes and does not hand it back to the host.
    EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(PopupMenuTest, AnItemFreedWhileTheMenuIsOpenClosesIt)
{
    Then([&] {
        // Two Downs select miExit, passing the separator, the disabled and the hidden item, so the
        // next step deletes the very item that is selected.
        PostKey(win::VK_DOWN);
        PostKey(win::VK_DOWN);
    });
    Then([&] {
        delete exit; // as a timer's handler might
        // Leaves no pointer to the freed item in the fixture.
        exit = nullptr;
        // An empty message that gets the waiting loop to run once more and notice the change. No
        // Escape is posted, so Popup can return only because the item has gone.
        win::PostMessage(nullptr, win::WM_NULL, 0, 0);
    });
    EXPECT_EQ(PopupAndPump(), Strings{});
}

TEST_F(PopupMenuTest, AnotherWindowBecomingActiveClosesTheMenu)
{
    THostWindow other(nullptr);
    other.HandleNeeded();
    // The host must be the active window first, so that activating the other one is a real change.
    win::SetActiveWindow(host->Handle());
    Pump();
    Then([&] {
        win::SetActiveWindow(other.Handle()); // as a window made by a timer would be
        // Wakes the waiting loop, as in the test before; no key is sent that could close the menu
        // instead.
        win::PostMessage(nullptr, win::WM_NULL, 0, 0);
    });
    EXPECT_EQ(PopupAndPump(), Strings{});
}

TEST_F(PopupMenuTest, AScriptClicksAMenuItemByName)
{
    headless::HeadlessOptions options;
    // The first click opens the sub-menu, and miTwo can be clicked only once that is shown.
    options.script = headless::ParseScript("click miMore 5 5\nidle\nclick miTwo 5 5\n");
    options.scriptName = "menu.zs";
    headless::HeadlessBackend& backend = headless::InstallHeadlessBackend(std::move(options));
    EXPECT_EQ(PopupAndPump(), (Strings{"miTwo"}));
    // Must be read before the backend is removed in the next line.
    EXPECT_EQ(backend.ErrorCount(), 0);
    // Done here because the fixture's TearDown does not remove a backend.
    zf::user::SetBackend(nullptr);
}

TEST(PopupPlacementTest, MenusLieByTheirAlignmentAndStayOnTheScreen)
{
    struct Case {
        const char* what;
        win::POINT p;
        TPopupAlignment alignment;
        win::POINT expected;
    };
    const win::SIZE size{100, 80};
    const win::SIZE screen{1024, 768};
    // With a menu of 100 by 80 on a screen of 1024 by 768, centring gives 300 - 50 = 250. At x =
    // 1000 the right edge would be 1100, past the screen, so the menu goes left of the point to
    // 900. At y = 740 the bottom would be 820, so it goes up to 660. Right-aligned at 40 it would
    // start at -60 and is held at 0.
    const Case cases[] = {
        {"left edge at the point", {300, 200}, paLeft, {300, 200}},
        {"right edge at the point", {300, 200}, paRight, {200, 200}},
        {"centred on the point", {300, 200}, paCenter, {250, 200}},
        {"flipped left at the right edge", {1000, 200}, paLeft, {900, 200}},
        {"flipped up at the bottom", {300, 740}, paLeft, {300, 660}},
        {"held inside on the left", {40, 200}, paRight, {0, 200}},
        {"held inside at the top when it cannot flip", {300, 700}, paLeft, {300, 620}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::POINT at = PopupOrigin(c.p, size, c.alignment, screen);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
    // Sub-menus open to the right of their parent, or to the left at the edge.
    win::POINT right = SubMenuOrigin({100, 100, 200, 300}, {103, 150, 197, 167}, size, screen);
    // The sub-menu starts at the right edge of the item, 197, and not at the parent window's edge
    // of 200.
    EXPECT_EQ(right.x, 197);
    // Three above the item's top of 150, the same distance as between the parent window's edge and
    // the item, 100 and 103.
    EXPECT_EQ(right.y, 147);
    win::POINT left = SubMenuOrigin({900, 100, 1000, 300}, {903, 150, 997, 167}, size, screen);
    // To the right it would reach 997 + 100 = 1097, past 1024, so it ends at the item's left edge
    // instead: 903 - 100 = 803.
    EXPECT_EQ(left.x, 803);
}

TEST_F(PopupMenuTest, DrawsTheSelectionChecksSeparatorsAndDisabledItemsInTheSystemColours)
{
    exit->SetChecked(true);
    const win::COLORREF highlight = win::GetSysColor(win::COLOR_HIGHLIGHT);
    const win::COLORREF menuText = win::GetSysColor(win::COLOR_MENUTEXT);
    const win::COLORREF white = win::GetSysColor(win::COLOR_BTNHIGHLIGHT);
    const win::COLORREF grey = win::GetSysColor(win::COLOR_BTNSHADOW);
    // The key goes in a step of its own, so that the selection is handled before the next step
    // takes the picture.
    Then([&] { PostKey(win::VK_DOWN); });
    Then([&] {
        // All checks below read this one picture, so they describe the same moment.
        gdi::Bitmap screen = Shot();
        auto area = [](const std::string& name) { return *zf::user::FindNamedClientArea(name); };
        auto pixelsIn = [&](const win::RECT& r, win::COLORREF colour) { return CountPixels(screen, r, colour); };
        win::RECT openRect = area("miOpen");
        EXPECT_EQ(PixelOf(screen, openRect.left + 1, openRect.top + 1), highlight);
        EXPECT_EQ(PixelOf(screen, openRect.right - 2, openRect.bottom - 2), highlight);
        EXPECT_GT(pixelsIn(openRect, win::GetSysColor(win::COLOR_HIGHLIGHTTEXT)), 10);
        // The selected item's text changes colour completely; none of it may stay in the normal
        // menu colour.
        EXPECT_EQ(pixelsIn(openRect, menuText), 0);
        // Unselected text in the menu colours.
        win::RECT exitRect = area("miExit");
        EXPECT_EQ(pixelsIn(exitRect, highlight), 0);
        EXPECT_GT(pixelsIn(exitRect, menuText), 10);
        // Disabled: embossed, grey with a white copy, no text colour.
        win::RECT saveRect = area("miSave");
        EXPECT_GT(pixelsIn(saveRect, white), 10);
        EXPECT_GT(pixelsIn(saveRect, grey), 10);
        EXPECT_EQ(pixelsIn(saveRect, menuText), 0);
        // The check mark left of a checked item, the arrow right of a sub-menu.
        win::RECT moreRect = area("miMore");
        // Narrow strips at the two ends of an item, 17 pixels on the left for the check mark and
        // 14 on the right for the arrow, so that the caption is not counted.
        auto left = [](win::RECT r) { return win::RECT{r.left, r.top, r.left + 17, r.bottom}; };
        auto right = [](win::RECT r) { return win::RECT{r.right - 14, r.top, r.right, r.bottom}; };
        EXPECT_GT(pixelsIn(left(exitRect), menuText), 10);
        // miMore is not checked and miExit has no sub-menu, so each serves as the counter-example
        // for the other's mark.
        EXPECT_EQ(pixelsIn(left(moreRect), menuText), 0);
        EXPECT_GT(pixelsIn(right(moreRect), menuText), 10);
        EXPECT_EQ(pixelsIn(right(exitRect), menuText), 0);
        // The separator: a grey line over a white one across the menu.
        win::RECT line = area("miLine");
        int mid = (line.top + line.bottom) / 2;
        // The middle row is the white one and the grey line lies directly above it. Probing near
        // opposite ends also shows that the separator runs across the menu.
        EXPECT_EQ(PixelOf(screen, line.left + 5, mid - 1), grey);
        EXPECT_EQ(PixelOf(screen, line.right - 5, mid), white);
        // Ends the popup without a choice, so the name list below must be empty.
        PostKey(win::VK_ESCAPE, "\x1b");
    });
    EXPECT_EQ(PopupAndPump(), Strings{});
}

} // namespace
} // namespace zf::test
