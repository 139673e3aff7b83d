// The system buttons: their kinds in turn, looks and gaps, the commands
// they send, the maximise glyph following the window, the system menu by
// border and state, Alt+Space, the old look; and their faces up, pressed
// and disabled.

#include "CaptionBarFixture.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PopupMenu.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/SysCommands.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

namespace zafirel::test {
namespace {

using namespace vcl;

// A sizeable window with a maximise box and the four system buttons made in
// code, one after another.
class TButtonWindow : public TForm {
public:
    TButtonWindow() : TForm(nullptr)
    {
        SetBounds(120, 100, 240, 120);
        SetBorderIcons({biSystemMenu, biMaximize, biMinimize});
        SetColor(clWhite);
        // No kind is passed here. Each new button takes the next one, and the tests count on the
        // order: index 0 is close, 1 maximise, 2 minimise and 3 the system menu.
        for (auto*& b : buttons)
            b = new TQVCaptionBarSystemButton(this);
        // The bar is not made by hand; the first button already stands on one once it is
        // constructed.
        bar = buttons[0]->Bar();
        title = new TQVCaptionBarGlyph(this);
        title->SetCaption("Buttons");
    }
    TQVCaptionBarSystemButton* buttons[4];
    TQVCaptionBar* bar;
    TQVCaptionBarGlyph* title;
};

class SystemButtonsTest : public CaptionBarTest {
protected:
    // The base fixture shows a form of its own. It is hidden before this window is shown, so that
    // clicks at screen points meet the window under test.
    void SetUp() override
    {
        CaptionBarTest::SetUp();
        form->Hide();
        window = std::make_unique<TButtonWindow>();
        window->Show();
        Pump();
    }
    // The window goes before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override
    {
        window.reset();
        CaptionBarTest::TearDown();
    }
    // The glyph as pixel rows, to compare with a resource.
    static std::string PixelsOf(TBitmap& b)
    {
        // The comma after each value keeps neighbours apart: 1 then 23 gives "1,23," and cannot be
        // mistaken for 12 then 3.
        std::string s;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                s += std::to_string(b.Canvas()->Pixels(x, y)) + ",";
        return s;
    }
    static std::string Resource(const char* name)
    {
        TBitmap b;
        LoadResourceBitmap(name, b);
        return PixelsOf(b);
    }
    // Builds the menu anew on each call, so the list shows the window's state at that moment.
    // Every caption gets "+" if enabled and "-" if not; the separator, captioned "-" and disabled,
    // therefore reads "--".
    std::vector<std::string> MenuOf(TQVCaptionBarSystemButton* b)
    {
        b->BuildSystemMenu();
        std::vector<std::string> items;
        TMenuItem* root = b->SystemMenu()->Items();
        for (int i = 0; i < root->Count(); ++i)
            items.push_back(root->Items(i)->Caption() + (root->Items(i)->Enabled() ? "+" : "-"));
        return items;
    }
    std::unique_ptr<TButtonWindow> window;
};

TEST_F(SystemButtonsTest, ButtonsMadeInTurnAreCloseMaximizeMinimizeAndSystemMenu)
{
    TQVCaptionBarSystemButton** b = window->buttons;
    EXPECT_EQ(b[0]->Kind(), sbkSystemClose);
    EXPECT_EQ(b[1]->Kind(), sbkMaximize);
    EXPECT_EQ(b[2]->Kind(), sbkMinimize);
    EXPECT_EQ(b[3]->Kind(), sbkSystemMenu);
    EXPECT_EQ(b[0]->HorzGap(), 2);
    EXPECT_EQ(b[1]->HorzGap(), 1);
    EXPECT_EQ(b[2]->HorzGap(), 0);
    EXPECT_EQ(b[3]->HorzGap(), 2);
    EXPECT_EQ(b[0]->Align(), taRightJustify);
    EXPECT_EQ(b[3]->Align(), taLeftJustify);
    // The ending of the resource name goes with the look: _95 for a button whose style was never
    // set, _31 once it is sbsWin31.
    EXPECT_EQ(PixelsOf(*b[0]->Glyph()), Resource("SBK_SYSTEMCLOSE_95"));
    EXPECT_EQ(PixelsOf(*b[2]->Glyph()), Resource("SBK_MINIMIZE_95"));
    EXPECT_EQ(b[0]->NumGlyphs(), 1);
    EXPECT_EQ(static_cast<uint32_t>(b[0]->TransparentColor()), ColorToRGB(clSilver));
    // The new-look system menu is the form's icon, without a bevel.
    EXPECT_FALSE(b[3]->Engine()->Button());
    EXPECT_EQ(b[3]->Glyph()->Width(), 16);
    EXPECT_EQ(b[3]->ButtonType(), cctStaticButton);
    EXPECT_EQ(window->bar->SystemButtonKinds(),
              (TQVSystemButtonKinds{sbkSystemClose, sbkMaximize, sbkMinimize, sbkSystemMenu}));
    Shot("system-buttons", window->Handle());
}

TEST_F(SystemButtonsTest, MaximizeShowsRestoreWhileMaximizedAndCloseCloses)
{
    TQVCaptionBarSystemButton* max = window->buttons[1];
    win::POINT p = On(max);
    ClickAt(p.x, p.y);
    Pump();
    EXPECT_TRUE(win::IsZoomed(window->Handle()));
    EXPECT_EQ(PixelsOf(*max->Glyph()), Resource("SBK_RESTORE_95"));
    Shot("maximized", window->Handle());
    // A second's pause keeps the next press from pairing with the last one as a double click; the
    // usual limit in Windows is 500 ms.
    Wait(1000);
    // The maximise button has moved with the window's edge, so its point is worked out again
    // before the click.
    p = On(max);
    ClickAt(p.x, p.y);
    Pump();
    EXPECT_FALSE(win::IsZoomed(window->Handle()));
    EXPECT_EQ(PixelsOf(*max->Glyph()), Resource("SBK_MAXIMIZE_95"));

    Wait(1000);
    p = On(window->buttons[0]);
    ClickAt(p.x, p.y);
    Pump();
    // Closing hides the form but does not free it, so the object can still be asked here and is
    // released in TearDown.
    EXPECT_FALSE(window->Visible());
}

TEST_F(SystemButtonsTest, TheSystemMenuFollowsBorderAndState)
{
    TQVCaptionBarSystemButton* menu = window->buttons[3];
    EXPECT_EQ(MenuOf(menu), (std::vector<std::string>{"&Restore-", "&Move+", "&Size+", "Mi&nimize+", "Ma&ximize+",
                                                      "--", "&Close+"}));
    // Sent rather than posted: the call returns after the window has handled the command, so the
    // menu built next already sees the new state.
    win::SendMessage(window->Handle(), win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
    EXPECT_EQ(MenuOf(menu), (std::vector<std::string>{"&Restore+", "&Move-", "&Size-", "Mi&nimize+", "Ma&ximize-",
                                                      "--", "&Close+"}));
    win::SendMessage(window->Handle(), win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
    window->buttons[2]->SetVisible(false);
    window->SetBorderStyle(bsDialog);
    Wait(5);
    // The test hides just the minimise button, yet Size, Maximize, Restore and the separator are
    // gone as well: those follow from the dialog border.
    EXPECT_EQ(MenuOf(menu), (std::vector<std::string>{"&Move+", "&Close+"}));
}

TEST_F(SystemButtonsTest, DoubleClickingTheSystemMenuClosesTheForm)
{
    bool closed = false;
    window->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    win::POINT p = On(window->buttons[3], 4, 4);
    // The press opens the menu; Esc closes it, then the second press comes.
    Then([] { PostKey(win::VK_ESCAPE); });
    // The Esc has to be arranged before this click, because an open popup menu runs its own
    // message loop until it is dismissed.
    ClickAt(p.x, p.y);
    // Same point and no Wait in between, unlike the clicks on the maximise button: this press has
    // to count as the second half of a double click.
    ClickAt(p.x, p.y);
    Pump();
    EXPECT_TRUE(closed);
    EXPECT_NE(window->buttons[3]->SystemMenu(), nullptr);
    EXPECT_EQ(win::GetCapture(), nullptr);
}

TEST_F(SystemButtonsTest, AltSpaceOpensTheSystemMenuButtonsMenu)
{
    Then([] { PostKey(win::VK_ESCAPE); });
    // WM_SYSCHAR with a space is what Windows sends for Alt+Space. The Esc queued above ends the
    // menu, which lets this call return.
    win::SendMessage(window->Handle(), win::WM_SYSCHAR, ' ', 0);
    EXPECT_NE(window->buttons[3]->SystemMenu(), nullptr);
    // Without such a button nothing happens.
    delete window->buttons[3];
    // No Esc is queued this time, so a menu that opened after all would hold up the test. The
    // array entry is dangling from here on and must not be used.
    win::SendMessage(window->Handle(), win::WM_SYSCHAR, ' ', 0);
}

TEST_F(SystemButtonsTest, TheOldLookHidesTheCloseButtonAfterLoading)
{
    TQVCaptionBarSystemButton* close = window->buttons[0];
    close->SetStyle(sbsWin31);
    EXPECT_EQ(PixelsOf(*close->Glyph()), Resource("SBK_SYSTEMCLOSE_31"));
    // Setting the style changed the glyph but did not hide the button; that happens in this step,
    // called by hand because the buttons were made in code.
    close->ItemLoaded();
    EXPECT_FALSE(close->Visible());
    TQVCaptionBarSystemButton* max = window->buttons[1];
    // The counterpart: in the new look the same call leaves a button visible.
    max->SetStyle(sbsNew);
    max->ItemLoaded();
    EXPECT_TRUE(max->Visible());
    window->buttons[3]->SetStyle(sbsWin31);
    window->buttons[3]->SetKind(sbkSystemMenu); // the face follows the look
    EXPECT_TRUE(window->buttons[3]->Engine()->Button());
    EXPECT_EQ(window->buttons[3]->ButtonType(), cctPushButton);
    Shot("old-look", window->Handle());
}

TEST_F(SystemButtonsTest, FacesUpPressedAndDisabled)
{
    for (TQVCaptionBarSystemButton* b : window->buttons) {
        std::string kind = std::to_string(b->Kind());
        // The system menu button is left out of the pressing, since a press opens its menu instead
        // of just holding the button down.
        if (b->Kind() != sbkSystemMenu) {
            PressOn(On(b));
            EXPECT_EQ(b->State(), gsDown);
            Shot("button-" + kind + "-pressed", window->Handle());
            // The pointer leaves the button before the release, so no click results. Released on
            // the close button, it would close the window in the first round.
            MoveTo(0, 0);
            Release();
            Pump();
        }
        b->SetEnabled(false);
        Shot("button-" + kind + "-disabled", window->Handle());
        b->SetEnabled(true);
        // Covers both ways back: after a press that was abandoned and after being disabled.
        EXPECT_EQ(b->State(), gsUp);
    }
    EXPECT_EQ(win::GetCapture(), nullptr);
}

win::LRESULT TrayProc(win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l)
{
    return win::DefWindowProc(h, m, w, l);
}

TEST_F(SystemButtonsTest, ATaskbarAlongTheTopKeepsTheMaximizedWindowBelowIt)
{
    win::WNDCLASS wc;
    wc.lpfnWndProc = win::WindowProcFromFunction(TrayProc);
    // This is the class name of the Windows taskbar, so a plain popup of that class can stand in
    // for one.
    wc.lpszClassName = "Shell_TrayWnd";
    win::RegisterClass(&wc);
    // Top -2 plus height 32 puts the lower edge at 30, the y expected below. The left edge at -2
    // must not shift the window, so x stays 0.
    win::HWND tray = win::CreateWindowEx(0, "Shell_TrayWnd", "", win::WS_POPUP, -2, -2, 646, 32, nullptr, nullptr,
                                         nullptr, nullptr);
    ASSERT_NE(tray, nullptr);
    // Zeroed first, so the 30 read back can only come from the handling of the message.
    win::MINMAXINFO mmi{};
    win::SendMessage(window->Handle(), win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMaxPosition.y, 30);
    EXPECT_EQ(mmi.ptMaxPosition.x, 0);
    // Removed at once, or windows of later tests in this process would find a taskbar too.
    win::DestroyWindow(tray);
}

} // namespace
} // namespace zafirel::test
