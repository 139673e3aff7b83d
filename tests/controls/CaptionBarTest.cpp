// The caption bar on a small tool window: its geometry in the frame, its
// look active and inactive, the title dragging the window, the close and
// roll-up buttons, click and double click told apart, hit tests and limits.

#include "CaptionBarFixture.h"

#include "platform/vcl/Color.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PopupMenu.h"

#include "platform/user/Activation.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowStyles.h"

namespace zafirel::test {
namespace {

using namespace vcl;

// Checks the caption bar by pressing on it at screen points and comparing its state, its events
// and the window's pixels with what is expected. The fixture gives a test a shown TToolWindow of
// 200 by 120 with a one pixel frame and a 14 pixel bar, and the numbers below follow from these.
// Pump lets posted messages take effect before a result is read, Wait lets time pass for clicks
// and timers, and Then queues input that has to arrive while a press is still being handled. Rgb
// turns a system colour such as clActiveCaption into the plain value a pixel can be compared with.
uint32_t Rgb(TColor c)
{
    return ColorToRGB(c);
}

TEST_F(CaptionBarTest, TheBarTakesTheCaptionsPlaceInTheFrame)
{
    EXPECT_EQ(form->bar->LeftFrame(), 1);
    EXPECT_EQ(form->bar->RightFrame(), 1);
    EXPECT_EQ(form->bar->TopFrame(), 1);
    win::RECT w = WindowRect();
    win::POINT origin = form->ClientOrigin();
    // The client starts below the top frame and the bar, 1 + 14 = 15. The bar's rectangle ends at
    // the same 15, and at 200 - 1 = 199 on the right, since right and bottom edges lie outside.
    EXPECT_EQ(origin.y - w.top, 15);
    EXPECT_EQ(origin.x - w.left, 1);
    EXPECT_EQ(form->bar->BarRect(), (win::RECT{1, 1, 199, 15}));
    // A normal caption needs WS_DLGFRAME; with the style gone the window manager keeps no caption
    // of its own beside the bar.
    EXPECT_FALSE(win::GetWindowLong(form->Handle(), win::GWL_STYLE) & win::WS_DLGFRAME);
    // Rows 1 to 14 are the bar; the frame and the client are not.
    EXPECT_EQ(WindowPixel(150, 1), Rgb(clActiveCaption));
    EXPECT_EQ(WindowPixel(150, 14), Rgb(clActiveCaption));
    EXPECT_EQ(WindowPixel(150, 15), Rgb(clWhite));
    EXPECT_NE(WindowPixel(150, 0), Rgb(clActiveCaption));
    // Items in index order: the close button at the right end, one pixel
    // beyond the bar; the roll-up button before it; the title at the left.
    EXPECT_EQ(form->close->Left() + form->close->Width(), 200);
    // A gap of -1 from the bar's end at 199 puts the close button's right edge at 200 and, with a
    // width of 14, its left edge at 186. The roll-up button keeps a gap of 2 and so ends at 184.
    EXPECT_EQ(form->rollup->Left() + form->rollup->Width() + 2, form->close->Left());
    EXPECT_EQ(form->title->Left(), 1);
    EXPECT_EQ(form->close->VertGap(), 2); // centred: (14 - 12) / 2 + 1
}

TEST_F(CaptionBarTest, ActiveAndInactiveLooks)
{
    Shot("bar-active");
    EXPECT_EQ(WindowPixel(150, 3), Rgb(clActiveCaption));
    // Showing a second form takes the activation away. It stands clear of the tool window, which
    // covers 100 to 300 across and 80 to 200 down, because WindowPixel reads the composed screen.
    TForm other(nullptr);
    other.SetBounds(400, 300, 100, 80);
    other.Show();
    Pump();
    EXPECT_FALSE(form->bar->FormActive());
    EXPECT_EQ(WindowPixel(150, 3), Rgb(clInactiveCaption));
    Shot("bar-inactive");
    // A press on a button activates the form and draws it active again.
    win::POINT p = On(form->rollup);
    PressOn(p);
    EXPECT_TRUE(form->bar->FormActive());
    EXPECT_EQ(WindowPixel(150, 3), Rgb(clActiveCaption));
    Release();
}

TEST_F(CaptionBarTest, TheTitleDragsTheWindowAndGetsNoEvents)
{
    int events = 0;
    form->title->OnClick = [&](TObject*) { ++events; };
    form->title->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++events; };
    win::RECT before = WindowRect();
    win::POINT p = On(form->title, 10, 4);
    MoveTo(p.x, p.y);
    // The move and the release are queued before Press, so that they arrive while the drag is
    // running. The title has its default button type here, in which it drags the window and keeps
    // the mouse events from its handlers.
    Then([&] { PostMove(p.x + 40, p.y + 25); });
    Then([&] { PostButton(false); });
    Press();
    Pump();
    win::RECT after = WindowRect();
    EXPECT_EQ(after.left, before.left + 40);
    EXPECT_EQ(after.top, before.top + 25);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(win::GetCapture(), nullptr);
    Shot("title-dragged");
}

TEST_F(CaptionBarTest, AnEmptyPartOfTheBarDragsTooAndTheClientDoesNot)
{
    win::RECT before = WindowRect();
    win::POINT p{before.left + 120, before.top + 5};
    ASSERT_EQ(win::SendMessage(form->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(p.x, p.y)), win::HTCAPTION);
    MoveTo(p.x, p.y);
    Then([&] { PostMove(p.x - 30, p.y + 10); });
    Then([&] { PostButton(false); });
    Press();
    Pump();
    EXPECT_EQ(WindowRect().left, before.left - 30);
    // The window has moved by (-30, 10), so this point, 35 below the old top, is now in row 25 of
    // the window. The bar ends at 15, which makes it client area.
    EXPECT_EQ(win::SendMessage(form->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(p.x - 30, p.y + 30)),
              win::HTCLIENT);
}

TEST_F(CaptionBarTest, TheCloseButtonClosesWithThePressedLookWhileHeld)
{
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    win::POINT p = On(form->close);
    PressOn(p);
    EXPECT_EQ(form->close->State(), gsDown);
    Shot("close-pressed");
    // Off the button and back: up, then down again.
    MoveTo(p.x + 40, p.y + 40);
    Pump();
    // The look follows the pointer while the button is held, but the press itself is not given up:
    // coming back makes it a valid click again.
    EXPECT_EQ(form->close->State(), gsUp);
    MoveTo(p.x, p.y);
    Pump();
    EXPECT_EQ(form->close->State(), gsDown);
    Release();
    Pump();
    EXPECT_TRUE(closed);
    // The handler leaves the close action as it is, and the form is then hidden, not freed, so the
    // checks can still use it.
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(CaptionBarTest, ReleasedOutsideTheButtonDoesNothing)
{
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    win::POINT p = On(form->close);
    PressOn(p);
    MoveTo(p.x - 100, p.y + 50);
    Release();
    Pump();
    EXPECT_FALSE(closed);
    EXPECT_EQ(form->close->State(), gsUp);
    EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(CaptionBarTest, RollUpAndDownWithTheEventsInOrder)
{
    std::vector<std::string> events;
    // Makes a handler that records its name with the form's height at that moment. The heights
    // prove the order: the "before" events still see the old size, 120 or 16, and the "after"
    // events the new one.
    auto note = [&](const char* what) {
        return [&events, what, this](TObject*) {
            events.push_back(std::string(what) + " " + std::to_string(form->Height()));
        };
    };
    form->rollup->OnBeforeRollUp = note("before-up");
    form->rollup->OnAfterRollUp = note("after-up");
    form->rollup->OnBeforeRollDown = note("before-down");
    form->rollup->OnAfterRollDown = note("after-down");
    ClickAt(On(form->rollup).x, On(form->rollup).y);
    Pump();
    EXPECT_TRUE(form->rollup->RolledUp());
    EXPECT_EQ(form->ClientHeight(), 0);
    EXPECT_EQ(WindowRect().bottom - WindowRect().top, 16); // frame, bar, frame
    Shot("rolled-up");
    Wait(1000); // a second click, not a double click
    ClickAt(On(form->rollup).x, On(form->rollup).y);
    Pump();
    EXPECT_FALSE(form->rollup->RolledUp());
    EXPECT_EQ(form->Height(), 120);
    Shot("rolled-down");
    EXPECT_EQ(events, (std::vector<std::string>{"before-up 120", "after-up 16", "before-down 16", "after-down 120"}));
    // Setting the state it has does nothing.
    events.clear();
    form->rollup->SetRolledUp(false);
    EXPECT_TRUE(events.empty());
}

TEST_F(CaptionBarTest, AClickWaitsForADoubleClickOnlyWhenOneIsWanted)
{
    std::string events;
    // As a push button the title takes clicks instead of dragging the window.
    form->title->SetButtonType(cctPushButton);
    form->title->OnClick = [&](TObject*) { events += "C"; };
    win::POINT p = On(form->title, 10, 4);
    ClickAt(p.x, p.y);
    EXPECT_EQ(events, "C"); // at once

    // With a double click handler set, a single click is held back until no second one can follow.
    // Nothing is reported after 50 and the click is there after 50 + 60 = 110, so the wait ends
    // between the two.
    form->title->OnDblClick = [&](TObject*) { events += "D"; };
    events.clear();
    Wait(1000); // no double click with the last one
    ClickAt(p.x, p.y);
    Wait(50);
    EXPECT_EQ(events, "");
    Wait(60);
    EXPECT_EQ(events, "C");

    events.clear();
    Wait(1000); // no double click with the last one
    ClickAt(p.x, p.y);
    Wait(50);
    ClickAt(p.x, p.y); // a double click for the window manager
    Wait(200);
    EXPECT_EQ(events, "D");

    events.clear();
    Wait(1000);
    ClickAt(p.x, p.y);
    // After 300 the first click's wait is over and it has been reported. The second is still near
    // enough to be a double click for the window manager, so it comes as "D" and the result is
    // "CD".
    Wait(300);
    ClickAt(p.x, p.y);
    Wait(200);
    EXPECT_EQ(events, "CD");
}

TEST_F(CaptionBarTest, DisabledButtonsIgnorePressesAndDoubleClicks)
{
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    form->close->SetEnabled(false);
    EXPECT_FALSE(form->close->Enabled());
    Shot("close-disabled");
    win::POINT p = On(form->close);
    ClickAt(p.x, p.y);
    // The second click follows at once, so the disabled button is also given a double click to
    // ignore.
    ClickAt(p.x, p.y);
    Pump();
    EXPECT_FALSE(closed);
    EXPECT_EQ(win::GetCapture(), nullptr);
    // A static title keeps its look and stays enabled.
    form->title->SetEnabled(false);
    EXPECT_TRUE(form->title->Enabled());
}

TEST_F(CaptionBarTest, SizeLimitsLeaveRoomForTheBarAndItsItems)
{
    win::MINMAXINFO mmi{};
    win::SendMessage(form->Handle(), win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LPARAM>(&mmi));
    int items = form->close->Width() + form->close->HorzGap() + form->rollup->Width() + form->rollup->HorzGap() +
                form->title->Width() + form->title->HorzGap();
    // Sizes and gaps add up to (14 - 1) + (14 + 2) plus the title's width. With 2 added the sum is
    // held to at least 60, and the outer 2 is the frame on both sides.
    EXPECT_EQ(mmi.ptMinTrackSize.x, std::max(2 + items, 60) + 2);
    // The same 16 as the height of a rolled-up window, so the limit does not stand in the way of
    // rolling up.
    EXPECT_EQ(mmi.ptMinTrackSize.y, 2 + 14);
    EXPECT_EQ(mmi.ptMaxTrackSize.x, 1024);
    EXPECT_EQ(mmi.ptMaxTrackSize.y, 768);
}

TEST_F(CaptionBarTest, SizeableFormsAnswerTheBottomSizingCodes)
{
    // Takes window coordinates and asks for the handle and the rectangle on each call, because the
    // change of border style below makes the window anew.
    auto hit = [&](int x, int y) {
        win::RECT w = WindowRect();
        return win::SendMessage(form->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(w.left + x, w.top + y));
    };
    win::RECT w = WindowRect();
    int bottom = w.bottom - w.top - 1;
    EXPECT_NE(hit(13, bottom), win::HTBOTTOMLEFT); // a single border sizes nothing
    form->SetBorderStyle(bsSizeable);
    Wait(5); // the re-made window gets the chain back
    w = WindowRect();
    bottom = w.bottom - w.top - 1;
    // On the bottom edge column 13 still belongs to the left corner and column 14 no longer does.
    // On the right the corner is still found 13 from the width and is left at 14.
    EXPECT_EQ(hit(13, bottom), win::HTBOTTOMLEFT);
    EXPECT_EQ(hit(14, bottom), win::HTBOTTOM);
    EXPECT_EQ(hit(w.right - w.left - 13, bottom), win::HTBOTTOMRIGHT);
    EXPECT_EQ(hit(w.right - w.left - 14, bottom), win::HTBOTTOM);
    EXPECT_EQ(hit(50, 5), win::HTCAPTION);
    EXPECT_FALSE(win::GetWindowLong(form->Handle(), win::GWL_STYLE) & win::WS_DLGFRAME);
}

TEST_F(CaptionBarTest, SystemCommandsArePostedFromMenuCommands)
{
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    win::SendMessage(form->Handle(), win::WM_COMMAND, 0xF060, 0);
    EXPECT_FALSE(closed); // posted, not sent
    Pump();
    EXPECT_TRUE(closed);
}

TEST_F(CaptionBarTest, FreeingTheFormWhilePressedOrWaitingLeavesNoCaptureOrTimer)
{
    form->title->SetButtonType(cctPushButton);
    form->title->OnDblClick = [](TObject*) {};
    win::POINT p = On(form->title, 10, 4);
    ClickAt(p.x, p.y); // the wait runs
    PressOn(On(form->close)); // and the close button is held
    // Two things are pending at once: the title's wait for a second click and the close button's
    // capture. The waiting time after this is longer than the title's wait, so a timer left behind
    // would fire on the freed title.
    form.reset();
    EXPECT_EQ(win::GetCapture(), nullptr);
    Wait(200);
    Release();
    Pump();
}

TEST_F(CaptionBarTest, ASecondBarAndOwnersThatAreNoFormsAreRefused)
{
    EXPECT_THROW(new TQVCaptionBar(form.get()), Exception);
    TComponent plain(nullptr);
    EXPECT_THROW(new TQVCaptionBarGlyph(&plain), EInvalidOwner);
    // The refused item must not stay in its owner's list, where it would be a pointer to an object
    // that was never finished.
    EXPECT_EQ(plain.ComponentCount(), 0);
    // The first item made on a bare form makes the bar.
    TForm bare(nullptr);
    auto* t = new TQVCaptionBarGlyph(&bare);
    TQVCaptionBar* bar = nullptr;
    // The function returns the number of bars and hands the bar itself back through its second
    // argument.
    EXPECT_EQ(CountCaptionBars(&bare, bar), 1);
    EXPECT_EQ(t->Bar(), bar);
    EXPECT_EQ(t->Height(), t->Engine()->GetButtonSize().y); // autosized at once
}

TEST_F(CaptionBarTest, ACaptionLongerThanTheBarIsCutAtItsEdge)
{
    // 200 letters are far wider than the 200 pixel window. Column 0 is frame beside the bar and
    // beside the client alike, so equal pixels in rows 5 and 40 mean the caption did not run over
    // it.
    form->title->SetCaption(std::string(200, 'W'));
    Shot("long-caption");
    EXPECT_EQ(WindowPixel(0, 5), WindowPixel(0, 40)); // the frame is the frame
}

TEST_F(CaptionBarTest, FreeingTheTitleClearsItAndTheRestRelayout)
{
    // Deleting the item takes it off the bar, which goes from three items to two. form->title
    // dangles from here on and is not used again.
    delete form->title;
    EXPECT_EQ(form->bar->Title(), nullptr);
    EXPECT_EQ(form->bar->ItemCount(), 2);
    Shot("without-title");
}

TEST_F(CaptionBarTest, AToggleTitleFlipsOnlyWhenReleasedOnIt)
{
    int clicks = 0;
    form->title->SetButtonType(cctToggleButton);
    form->title->OnClick = [&](TObject*) { ++clicks; };
    win::POINT p = On(form->title, 10, 4);
    PressOn(p);
    // 60 lower is well outside the 14 pixel bar, so the release counts as off the title.
    MoveTo(p.x, p.y + 60);
    Release();
    Pump();
    EXPECT_FALSE(form->title->Down());
    EXPECT_EQ(clicks, 0);
    Wait(1000);
    ClickAt(p.x, p.y);
    EXPECT_TRUE(form->title->Down());
    EXPECT_EQ(clicks, 1);
    Wait(1000);
    ClickAt(p.x, p.y);
    EXPECT_FALSE(form->title->Down());
    EXPECT_EQ(clicks, 2);
}

TEST_F(CaptionBarTest, AnItemWithAMenuOpensItOnThePressAndGetsNoClick)
{
    int clicks = 0;
    auto* menu = new TPopupMenu(form.get());
    menu->Items()->Add(new TMenuItem(menu));
    form->title->SetButtonType(cctPushButton);
    form->title->SetPopupMenu(menu);
    EXPECT_FALSE(form->title->AllowDragging());
    form->title->OnClick = [&](TObject*) { ++clicks; };
    bool popped = false;
    menu->OnPopup = [&](TObject*) { popped = true; };
    // Queued before the click, because the menu opens on the press and waits for input; Escape
    // closes it again so that the test can go on.
    Then([] { PostKey(win::VK_ESCAPE); });
    win::POINT p = On(form->title, 10, 4);
    ClickAt(p.x, p.y);
    Pump();
    EXPECT_TRUE(popped);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form->title->State(), gsUp);
    EXPECT_EQ(win::GetCapture(), nullptr);
    // Freeing the menu takes it off the item.
    delete menu;
    // The item must not keep a pointer to the deleted menu, which is why it has to be told of the
    // deletion.
    EXPECT_EQ(form->title->PopupMenu(), nullptr);
}

TEST_F(CaptionBarTest, ACancelledPressGivesTheCaptureBackAndTheButtonItsLook)
{
    PressOn(On(form->close));
    ASSERT_EQ(form->close->State(), gsDown);
    win::SendMessage(form->Handle(), win::WM_CANCELMODE, 0, 0);
    EXPECT_EQ(form->close->State(), gsUp);
    EXPECT_FALSE(form->bar->MouseCaptured());
    // The pointer is still on the button, but the cancelled press is forgotten, so this release
    // closes nothing.
    Release();
    Pump();
    EXPECT_TRUE(form->Visible());
}

TEST_F(CaptionBarTest, ATiledPictureShowsTheCaptionColourThroughItsTransparentPixels)
{
    TBitmap tile;
    tile.SetSize(10, 10);
    tile.Canvas()->Brush()->SetColor(clLime);
    tile.Canvas()->FillRect({0, 0, 10, 10});
    tile.Canvas()->SetPixels(0, 0, clRed);
    form->bar->SetTransparentColor(clLime);
    form->bar->SetPicture(tile);
    EXPECT_EQ(WindowPixel(1, 1), Rgb(clRed)); // tiles from the bar's corner
    // The red pixel returns every 10 columns from the bar's corner at (1, 1): 1, 11 and so on to
    // 101. Window pixel (102, 2) falls on pixel (1, 1) of the tile, which is lime and so lets the
    // caption colour through.
    EXPECT_EQ(WindowPixel(101, 1), Rgb(clRed));
    EXPECT_EQ(WindowPixel(102, 2), Rgb(clActiveCaption));
    // Sets the state and paints by hand, which gives the inactive look without another window
    // taking the activation.
    form->bar->SetFormActive(false);
    form->bar->PaintBar(false);
    EXPECT_EQ(WindowPixel(102, 2), Rgb(clInactiveCaption));
    Shot("picture");
}

TEST_F(CaptionBarTest, IndexOrderAndHiddenItemsShapeTheLayout)
{
    int closeLeft = form->close->Left();
    form->rollup->SetVisible(false);
    // The close button comes before the roll-up button in the index order and is placed first, so
    // hiding the later one does not move it.
    EXPECT_EQ(form->close->Left(), closeLeft);
    form->rollup->SetVisible(true);
    form->rollup->SetIndex(0); // now placed first at the right end
    EXPECT_EQ(form->rollup->Index(), 0);
    EXPECT_EQ(form->close->Index(), 1);
    // First in order, the roll-up button is measured from the bar's end at 199 instead of from the
    // close button.
    EXPECT_EQ(form->rollup->Left() + form->rollup->Width() + form->rollup->HorzGap(), 199);
    form->rollup->SetIndex(9); // beyond the last: ignored
    EXPECT_EQ(form->rollup->Index(), 0);
}

// A hidden window's bar is not drawn, but its items are placed as they
// change; showing the window draws the bar as it stands.
TEST_F(CaptionBarTest, AHiddenWindowsBarIsDrawnWhenItShows)
{
    form->Hide();
    Pump();
    form->title->SetCaption("Changed while hidden");
    form->rollup->SetVisible(false);
    form->SetBounds(100, 80, 260, 120);
    // The layout follows the new width of 260 while the window is hidden: the gap of -1 again lets
    // the button reach the window's outer edge.
    EXPECT_EQ(form->close->Left() + form->close->Width(), 260);
    EXPECT_EQ(form->title->Left(), 1);
    form->Show();
    EXPECT_EQ(WindowPixel(200, 3), Rgb(clActiveCaption));
    EXPECT_EQ(WindowPixel(200, 15), Rgb(clWhite));
    Shot("shown-after-hidden");
    // The same bar as one kept visible through the same changes.
    TToolWindow visible;
    visible.Show();
    visible.title->SetCaption("Changed while hidden");
    visible.rollup->SetVisible(false);
    visible.SetBounds(100, 80, 260, 120);
    visible.Hide();
    Pump();
    form->Show();
    Pump();
    zf::user::UpdateAllWindows();
    // These are the pixels of each window itself, not of the composed screen, so the two can have
    // the same place and one of them can be hidden.
    const gdi::Bitmap* shownLater = zf::user::TopLevelPixels(form->Handle());
    const gdi::Bitmap* keptVisible = zf::user::TopLevelPixels(visible.Handle());
    ASSERT_TRUE(shownLater && keptVisible);
    // Row 5 crosses the title, the empty bar and the close button over the full width of 260, so a
    // difference in layout would show.
    for (int x = 0; x < 260; ++x)
        ASSERT_EQ(shownLater->At(x, 5), keptVisible->At(x, 5)) << x;
}

TEST_F(CaptionBarTest, ZeroAndNegativeSizesPaintNothingAndBreakNothing)
{
    form->close->SetWidth(-5);
    form->rollup->SetHeight(0);
    form->title->SetCaption("");
    form->bar->SetHeight(0);
    EXPECT_EQ(form->bar->Height(), 0);
    form->bar->SetHeight(-3);
    // A negative height is stored as 0, and the bar then takes no room in the frame.
    EXPECT_EQ(form->bar->Height(), 0);
    Pump();
    win::POINT origin = form->ClientOrigin();
    EXPECT_EQ(origin.y - WindowRect().top, 1); // the client right below the frame
    form->bar->SetHeight(14);
    form->SetBounds(100, 80, 0, 0); // held to the smallest size the bar allows
    Pump();
    // The limit is 1 + 14 + 1 = 16 now that the bar has its height back.
    EXPECT_GE(WindowRect().bottom - WindowRect().top, 16);
    form->SetClientHeight(-20);
    EXPECT_GE(form->ClientHeight(), 0);
    Shot("zero-sizes");
}

} // namespace
} // namespace zafirel::test
