// Forms: key preview, modal results, closing, focus movement, frames and
// placement.

#include "ControlTestSupport.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/PaintBox.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Activation.h"
#include "platform/user/HitTest.h"
#include "platform/user/Keyboard.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/SysCommands.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;
using Strings = std::vector<std::string>;

// A focusable windowed control that logs its key events.
class TKeyControl : public TCustomControl {
public:
    // The tab stop lets the form give this control the focus when it is shown and lets Tab reach
    // it. The logging is added from outside by LogKeys.
    explicit TKeyControl(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
};

// Hooks the three key events of a form or control to one shared log, so that the order between
// several of them can be compared. The name is copied into the handlers, but the log is held by
// reference and must outlive any key input. The handlers leave the key as it is, so logging never
// consumes it.
void LogKeys(TWinControl* c, const std::string& name, Strings& log)
{
    c->OnKeyDown = [&log, name](TObject*, win::WORD& key, TShiftState) {
        log.push_back(name + " down " + std::to_string(key));
    };
    c->OnKeyUp = [&log, name](TObject*, win::WORD& key, TShiftState) {
        log.push_back(name + " up " + std::to_string(key));
    };
    c->OnKeyPress = [&log, name](TObject*, char& key) { log.push_back(name + " press " + std::string(1, key)); };
}

class FormTest : public ControlTest {
protected:
    void TearDown() override
    {
        // The forms are destroyed while everything the base fixture set up is still in place,
        // since their windows depend on it.
        forms.clear();
        ControlTest::TearDown();
    }
    // The vector owns the form and frees it in TearDown. The returned pointer stays valid when
    // more forms are added, because only the unique_ptr moves, not the form.
    TForm* NewForm(int x = 100, int y = 100, int w = 300, int h = 200)
    {
        forms.push_back(std::make_unique<TForm>(nullptr));
        TForm* f = forms.back().get();
        f->SetBounds(x, y, w, h);
        return f;
    }
    // The parent is also the owner, so the control is freed along with it and must not be deleted
    // by the test. Names have to differ within one owner, without regard to case; an unnamed
    // control is fine.
    template <class T>
    T* Add(TWinControl* parent, int x, int y, int w, int h, const std::string& name = {})
    {
        T* c = new T(parent);
        if (!name.empty())
            c->SetName(name);
        c->SetBounds(x, y, w, h);
        c->SetParent(parent);
        return c;
    }
    // A screen point of the frame with this hit code.
    static win::POINT FramePoint(TForm* form, win::LRESULT code)
    {
        // Asks the window itself with WM_NCHITTEST, over the top 40 rows and from right to left,
        // so that no test needs to know the frame's measurements. The result is the rightmost
        // match in the topmost row that has one.
        win::RECT r;
        win::GetWindowRect(form->Handle(), &r);
        for (int y = r.top; y < r.top + 40; ++y) {
            for (int x = r.right - 1; x > r.left; --x) {
                win::LPARAM p = win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y));
                if (win::SendMessage(form->Handle(), win::WM_NCHITTEST, 0, p) == code)
                    return {x, y};
            }
        }
        // Marks the test as failed but does not stop it; the caller goes on with the point (0, 0).
        ADD_FAILURE() << "no frame point with hit code " << code;
        return {};
    }

    std::vector<std::unique_ptr<TForm>> forms;
};

TEST_F(FormTest, KeyPreviewRunsTheFormsHandlersFirstAndAConsumedKeyStillTypes)
{
    TForm* form = NewForm();
    form->SetKeyPreview(true);
    auto* control = Add<TKeyControl>(form, 10, 10, 50, 20);
    Strings log;
    LogKeys(form, "form", log);
    LogKeys(control, "control", log);
    form->Show();
    Pump();
    // Keys go to the focused control, so without the focus the logs below would say nothing about
    // preview.
    ASSERT_TRUE(control->Focused());

    Key('A', "a");
    EXPECT_EQ(log, (Strings{"form down 65", "control down 65", "form press a", "control press a", "form up 65",
                            "control up 65"}));

    // The form takes the key-down: the control sees no key-down, but the
    // character still comes (so editing keys keep working).
    log.clear();
    // Replaces only the key-down handler from LogKeys; the form's key-press and key-up are still
    // logged. Setting the key to 0 is what marks it as taken.
    form->OnKeyDown = [&log](TObject*, win::WORD& key, TShiftState) {
        log.push_back("form takes " + std::to_string(key));
        key = 0;
    };
    // The key code and the typed character are given separately: 88 is the X key, \x18 the control
    // character that Ctrl+X types.
    Key('X', "\x18");
    EXPECT_EQ(log, (Strings{"form takes 88", "form press \x18", "control press \x18", "form up 88", "control up 88"}));

    // Without preview only the control hears it.
    log.clear();
    form->SetKeyPreview(false);
    Key('B', "b");
    EXPECT_EQ(log, (Strings{"control down 66", "control press b", "control up 66"}));
}

TEST_F(FormTest, ThePreviewSeesTheDialogKeysFirstAndTakingThemStopsWhatTheyDo)
{
    TForm* form = NewForm();
    form->SetKeyPreview(true);
    auto* a = Add<TKeyControl>(form, 10, 10, 50, 20, "a");
    Add<TKeyControl>(form, 10, 40, 50, 20, "b");
    auto* ok = Add<TButton>(form, 10, 70, 75, 25, "ok");
    // Return clicks the default button and Esc the cancel button while the focus is on a control
    // that is no button, as it is here.
    ok->SetDefault(true);
    auto* cancel = Add<TButton>(form, 100, 70, 75, 25, "cancel");
    cancel->SetCancel(true);
    Strings clicks;
    ok->OnClick = [&](TObject*) { clicks.push_back("ok"); };
    cancel->OnClick = [&](TObject*) { clicks.push_back("cancel"); };
    form->Show();
    Pump();
    ASSERT_TRUE(a->Focused());

    struct Case {
        win::UINT vk;
        const char* text;
    };
    // Keys that a form acts on itself before they count as input for the focused control; the
    // handler must see them even so.
    const Case keys[] = {{win::VK_TAB, "\t"}, {win::VK_RETURN, "\r"}, {win::VK_ESCAPE, "\x1b"}, {win::VK_DOWN, ""}};
    Strings seen;
    form->OnKeyDown = [&](TObject*, win::WORD& key, TShiftState) {
        seen.push_back(std::to_string(key));
        key = 0;
    };
    for (const Case& k : keys)
        Key(k.vk, k.text);
    EXPECT_EQ(seen, (Strings{"9", "13", "27", "40"}));
    EXPECT_TRUE(a->Focused()) << "the taken Tab moved nothing";
    EXPECT_TRUE(clicks.empty()) << "the taken Return and Esc pressed no button";

    // Left to the form, they do what they do.
    form->OnKeyDown = nullptr;
    // Moves the focus from a to b. That is no button either, so Return and Esc still find the
    // default and the cancel button.
    Key(win::VK_TAB, "\t");
    EXPECT_EQ(form->ActiveControl()->Name(), "b");
    Key(win::VK_RETURN, "\r");
    Key(win::VK_ESCAPE, "\x1b");
    EXPECT_EQ(clicks, (Strings{"ok", "cancel"}));
}

TEST_F(FormTest, AltF4ReachesOnKeyDownBeforeItClosesTheForm)
{
    TForm* form = NewForm();
    form->SetKeyPreview(true);
    Add<TKeyControl>(form, 10, 10, 50, 20);
    Strings log;
    // Alt gives a key-down of its own, hence the test for F4. The key is left unchanged, otherwise
    // the form would not close.
    form->OnKeyDown = [&log](TObject*, win::WORD& key, TShiftState shift) {
        if (key == win::VK_F4)
            log.push_back(shift.Contains(ssAlt) ? "alt+F4" : "F4");
    };
    form->OnClose = [&log](TObject*, TCloseAction&) { log.push_back("close"); };
    form->Show();
    Pump();
    // Alt goes down without coming up until F4 has been pressed and released. All of it is queued
    // before Pump handles any, so F4 arrives with Alt held.
    PostKey(win::VK_MENU, {}, true, false);
    PostKey(win::VK_F4);
    PostKey(win::VK_MENU, {}, false, true);
    Pump();
    EXPECT_EQ(log, (Strings{"alt+F4", "close"}));
    // Closing a form that is not modal hides it by default and does not free it, so it can still
    // be asked here.
    EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, TabAndShiftTabMoveTheFocusOverControlsThatCanTakeIt)
{
    TForm* form = NewForm();
    auto* a = Add<TKeyControl>(form, 10, 10, 50, 20, "a");
    auto* b = Add<TKeyControl>(form, 10, 40, 50, 20, "b");
    auto* skipped = Add<TKeyControl>(form, 10, 70, 50, 20, "skipped");
    auto* disabled = Add<TKeyControl>(form, 10, 100, 50, 20, "disabled");
    auto* c = Add<TKeyControl>(form, 10, 130, 50, 20, "c");
    skipped->SetTabStop(false);
    disabled->SetEnabled(false);
    // Moves c to the front and the others back by one, giving c, a, b, skipped, disabled. The form
    // focuses the first control in this order that can take it.
    c->SetTabOrder(0); // c comes first now
    form->Show();
    Pump();
    EXPECT_TRUE(c->Focused());
    EXPECT_EQ(form->ActiveControl(), c);
    Strings order;
    // Three Tabs from c reach a and b and then wrap round to c, leaving out the control without a
    // tab stop and the disabled one.
    for (int i = 0; i < 3; ++i) {
        Key(win::VK_TAB, "\t");
        order.push_back(form->ActiveControl()->Name());
    }
    EXPECT_EQ(order, (Strings{"a", "b", "c"}));
    PostKey(win::VK_SHIFT, {}, true, false);
    PostKey(win::VK_TAB, "\t");
    PostKey(win::VK_SHIFT, {}, false, true);
    Pump();
    EXPECT_TRUE(b->Focused());

    // A control that wants Tab keeps it.
    Strings log;
    LogKeys(b, "b", log);
    // With this answer the control claims Tab as input of its own, so the key arrives as down,
    // press and up and the focus stays. Otherwise a would be next after b, past the two that are
    // left out and c.
    b->SetMessageHandler(win::WM_GETDLGCODE, [](TMessage& m) { m.Result = DLGC_WANTTAB; });
    Key(win::VK_TAB, "\t");
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(log, (Strings{"b down 9", "b press \t", "b up 9"}));
    EXPECT_FALSE(a->Focused());
}

TEST_F(FormTest, ActiveControlSetBeforeShowingGetsTheFocus)
{
    TForm* form = NewForm();
    Add<TKeyControl>(form, 10, 10, 50, 20);
    auto* second = Add<TKeyControl>(form, 10, 40, 50, 20);
    form->SetActiveControl(second);
    // On a form that is not on the screen this must not raise; the control is only noted as the
    // one to focus. Without it the first control would get the focus on Show.
    second->SetFocus(); // not shown yet: remembered
    form->Show();
    Pump();
    EXPECT_TRUE(second->Focused());

    // A hidden control cannot take the focus.
    second->SetVisible(false);
    EXPECT_FALSE(second->CanFocus());
    // Unlike before showing, there is nothing to remember for later: on a visible form a control
    // that cannot take the focus raises.
    EXPECT_THROW(second->SetFocus(), EInvalidOperation);
}

// ShowModal does not return until the dialog closes, so the user's part is queued beforehand with
// Then. Each step runs when the modal loop waits for input; it posts clicks or keys, and the loop
// handles them after the step returns.
class ModalTest : public FormTest {
protected:
    // A dialog with an OK area that sets the modal result.
    TForm* Dialog()
    {
        TForm* dialog = NewForm(200, 150, 240, 160);
        dialog->SetBorderStyle(bsDialog);
        dialog->SetCaption("Dialog");
        ok = Add<TPaintBox>(dialog, 20, 20, 60, 24, "bbOK");
        // Only sets the result. The modal loop sees that it is no longer mrNone and then runs the
        // same close events as any other way of closing, so they can still refuse.
        ok->OnClick = [dialog](TObject*) { dialog->SetModalResult(mrOk); };
        return dialog;
    }
    // Worked out anew at each call, inside a step, because the dialog has its place on the screen
    // only while it is shown.
    win::POINT OkPoint() { return ok->ClientToScreen({5, 5}); }
    // A click on OK that is no double click of the one before.
    void ClickOk()
    {
        kernel::Clock::Advance(1000);
        PostClick(OkPoint().x, OkPoint().y);
    }

    // Belongs to the dialog made last and is null before the first call of Dialog.
    TPaintBox* ok = nullptr;
};

TEST_F(ModalTest, TheOkControlGivesOkAndTheCloseBoxGivesCancel)
{
    TForm* owner = NewForm(50, 50, 500, 400);
    owner->Show();
    Pump();
    TForm* dialog = Dialog();
    bool ownerDisabled = false;
    Then([&] {
        // Has to be read during the modal loop: by the time ShowModal returns the owner is enabled
        // again.
        ownerDisabled = !win::IsWindowEnabled(owner->Handle());
        PostClick(OkPoint().x, OkPoint().y);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(win::IsWindowEnabled(owner->Handle()));
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(win::GetActiveWindow(), owner->Handle());

    // bsDialog has a close box but no minimise or maximise box.
    Then([&] {
        win::POINT p = FramePoint(dialog, win::HTCLOSE);
        PostClick(p.x, p.y);
    });
    // The same form is shown a second time, so the mrOk of the first run must not carry over into
    // this result.
    EXPECT_EQ(dialog->ShowModal(), mrCancel);

    // The system menu's Close, and Alt+F4, are no OK either.
    Then([&] { win::PostMessage(dialog->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    Then([&] {
        PostKey(win::VK_MENU, {}, true, false);
        PostKey(win::VK_F4);
        PostKey(win::VK_MENU, {}, false, true);
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(ModalTest, OnCloseQueryCanRefuseAndOnCloseCanKeepTheFormOpen)
{
    TForm* dialog = Dialog();
    int queries = 0;
    // Refuses the first attempt and allows the later ones.
    dialog->OnCloseQuery = [&queries](TObject*, bool& canClose) { canClose = ++queries > 1; };
    TCloseAction next = caNone;
    Strings log;
    // Uses caNone the first time and caHide the next. Of three clicks the first stops at
    // OnCloseQuery and never gets here, the second is allowed there but kept open here, and the
    // third closes the dialog. That makes three queries but only two "close" entries.
    dialog->OnClose = [&](TObject*, TCloseAction& action) {
        log.push_back("close");
        action = next;
        next = caHide;
    };
    Then([&] { ClickOk(); }); // refused by OnCloseQuery
    Then([&] {
        // The refused attempt must also put the result back to mrNone, or the loop would have a
        // reason to close again without a new click.
        log.push_back(dialog->Visible() && dialog->ModalResult() == mrNone ? "still open" : "gone");
        ClickOk(); // refused by OnClose (caNone)
    });
    Then([&] {
        log.push_back(dialog->Visible() ? "still open" : "gone");
        ClickOk();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(log, (Strings{"still open", "close", "still open", "close"}));
}

TEST_F(ModalTest, CloseActionFreeReleasesTheFormAfterItsMessages)
{
    forms.push_back(nullptr); // the dialog frees itself
    // Not made with NewForm, as the vector would then delete the form a second time.
    auto* dialog = new TForm(nullptr);
    dialog->SetBounds(100, 100, 200, 100);
    bool destroyed = false;
    dialog->OnDestroy = [&destroyed](TObject*) { destroyed = true; };
    dialog->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    dialog->Show();
    Pump();
    dialog->Close();
    // Close only arranges for the release. The form lives until its messages are handled, so a
    // handler of its own can call Close and still return into a living object. After the next Pump
    // the pointer must not be used.
    EXPECT_FALSE(destroyed);
    Pump();
    EXPECT_TRUE(destroyed);
}

TEST_F(FormTest, BorderStylesAndIconsBecomeWindowStyles)
{
    struct Case {
        TBorderStyle border;
        TBorderIcons icons;
        win::DWORD present;
        win::DWORD absent;
        win::DWORD exPresent;
    };
    // Styles named in neither column are not checked. The dialog row asks for minimise and
    // maximise boxes and must not get them, since the border style overrules the icons; the last
    // row keeps its caption but loses the system menu with the icon.
    const Case cases[] = {
        {bsSizeable, {biSystemMenu, biMinimize, biMaximize},
         win::WS_CAPTION | win::WS_THICKFRAME | win::WS_SYSMENU | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX, 0, 0},
        {bsSingle, {biSystemMenu}, win::WS_CAPTION | win::WS_SYSMENU, win::WS_THICKFRAME | win::WS_MAXIMIZEBOX, 0},
        {bsDialog, {biSystemMenu, biMinimize, biMaximize}, win::WS_CAPTION | win::WS_SYSMENU,
         win::WS_THICKFRAME | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX, win::WS_EX_DLGMODALFRAME},
        {bsNone, {biSystemMenu}, win::WS_POPUP, win::WS_CAPTION | win::WS_SYSMENU, 0},
        {bsToolWindow, {biSystemMenu}, win::WS_CAPTION | win::WS_SYSMENU, win::WS_THICKFRAME, win::WS_EX_TOOLWINDOW},
        {bsSingle, {}, win::WS_CAPTION, win::WS_SYSMENU, 0},
    };
    for (const Case& c : cases) {
        TForm* form = NewForm();
        form->SetBorderStyle(c.border);
        form->SetBorderIcons(c.icons);
        // The form is never shown; asking for its handle is what creates the window, with the
        // styles set so far.
        auto style = static_cast<win::DWORD>(win::GetWindowLong(form->Handle(), win::GWL_STYLE));
        auto exStyle = static_cast<win::DWORD>(win::GetWindowLong(form->Handle(), win::GWL_EXSTYLE));
        // Compared with the whole mask and not just with zero, because WS_CAPTION is made of two
        // bits and one of them alone is only a border.
        EXPECT_EQ(style & c.present, c.present) << "border style " << c.border;
        EXPECT_EQ(style & c.absent, 0u) << "border style " << c.border;
        EXPECT_EQ(exStyle & c.exPresent, c.exPresent) << "border style " << c.border;
    }
    // Stay on top; a new border style makes a new window.
    TForm* form = NewForm();
    form->SetFormStyle(fsStayOnTop);
    win::HWND before = form->Handle();
    EXPECT_TRUE(win::GetWindowLong(before, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
    form->SetBorderStyle(bsSingle);
    // A window handle kept from before the change is dead afterwards, so it has to be fetched
    // again. The topmost style must be carried over to the new window.
    EXPECT_NE(form->Handle(), before);
    EXPECT_FALSE(win::IsWindow(before));
    EXPECT_TRUE(win::GetWindowLong(form->Handle(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
}

TEST_F(FormTest, ScreenCentreClientSizeAndAMinimumSizeFromAMessageHandler)
{
    TForm* form = NewForm(0, 0, 100, 100);
    form->SetPosition(poScreenCenter);
    // Sets the inside width; the outer width comes out larger by the frame. Centring happens on
    // Show and uses the outer size, so it takes in the sizes set here.
    form->SetClientWidth(632);
    form->SetClientHeight(452);
    EXPECT_EQ(form->ClientWidth(), 632);
    EXPECT_EQ(form->ClientHeight(), 452);
    form->Show();
    EXPECT_EQ(form->Left(), (1024 - form->Width()) / 2);
    EXPECT_EQ(form->Top(), (768 - form->Height()) / 2);

    // A form answering WM_GETMINMAXINFO by message number holds its minimum.
    form->SetMessageHandler(win::WM_GETMINMAXINFO, [](TMessage& m) {
        // LParam points to the structure that the sender reads back after the handler returns. The
        // minimum counts for the whole window, frame included.
        reinterpret_cast<win::MINMAXINFO*>(m.LParam)->ptMinTrackSize = {640, 480};
    });
    // A client width of 300 would give a window narrower than 640, so the minimum wins and the
    // outer width becomes 640.
    form->SetClientWidth(300);
    EXPECT_EQ(form->Width(), 640);
    EXPECT_EQ(form->ClientWidth(), 640 - (form->Width() - form->ClientWidth()));

    // A message of the program's own goes to its handler with its result.
    form->SetMessageHandler(win::WM_USER + 3, [](TMessage& m) { m.Result = 15; });
    EXPECT_EQ(win::SendMessage(form->Handle(), win::WM_USER + 3, 0, 0), 15);
}

TEST_F(FormTest, WindowStateAndResizeEvents)
{
    TForm* form = NewForm();
    Strings log;
    // Logs the state as a number, 1 for minimised and 2 for maximised. This also shows that the
    // form already reports the new state when OnResize runs.
    form->OnResize = [&](TObject*) { log.push_back("resize " + std::to_string(form->WindowState())); };
    form->Show();
    log.clear();
    form->SetWindowState(wsMaximized);
    EXPECT_EQ(form->WindowState(), wsMaximized);
    form->SetWindowState(wsNormal);
    // Going back to normal must restore the width from before maximising.
    EXPECT_EQ(form->Width(), 300);
    form->SetWindowState(wsMinimized);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    // One change of state may raise more than one event, so only a lower bound and the two ends
    // are checked. The assertion stops the test before front and back are called on an empty log.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "resize 2");
    EXPECT_EQ(log.back(), "resize 1");
}

TEST_F(FormTest, ShowAndHideEventsAndActivation)
{
    TForm* first = NewForm(10, 10, 200, 150);
    TForm* second = NewForm(300, 10, 200, 150);
    Strings log;
    // Set after the constructor has run and still called, since OnCreate comes with the first
    // Show, ahead of OnShow.
    first->OnCreate = [&](TObject*) { log.push_back("create"); };
    first->OnShow = [&](TObject*) { log.push_back("show"); };
    first->OnHide = [&](TObject*) { log.push_back("hide"); };
    first->OnActivate = [&](TObject*) { log.push_back("activate"); };
    first->OnDeactivate = [&](TObject*) { log.push_back("deactivate"); };
    first->Show();
    // Takes the activation from the first form. Hiding that form afterwards therefore logs only
    // "hide" and no second "deactivate".
    second->Show();
    first->Hide();
    EXPECT_EQ(log, (Strings{"create", "show", "activate", "deactivate", "hide"}));
    EXPECT_TRUE(second->Active());
}

TEST_F(FormTest, AFormOnItsWayOutRunsItsOnDestroyAndNoEventAfter)
{
    // The handlers use a control of the form, which is gone once its
    // window goes and the active form is deactivated.
    for (bool freed : {true, false}) {
        // Kept out of the fixture's vector because the test destroys the form itself, once through
        // Free and once through delete.
        auto* form = new TForm(nullptr);
        form->SetBounds(10, 10, 200, 150);
        Strings log;
        form->OnDestroy = [&](TObject*) { log.push_back("destroy"); };
        form->OnDeactivate = [&](TObject*) { log.push_back("deactivate"); };
        form->OnHide = [&](TObject*) { log.push_back("hide"); };
        form->OnResize = [&](TObject*) { log.push_back("resize"); };
        form->AfterConstruction();
        form->Show();
        // If the form were not active, a missing "deactivate" below would prove nothing.
        ASSERT_TRUE(form->Active());
        log.clear();
        if (freed)
            form->Free();
        else
            delete form;
        // Hiding, deactivating and resizing may all come with the loss of the window, but once
        // OnDestroy has run none of them may reach a handler.
        EXPECT_EQ(log, Strings{"destroy"}) << (freed ? "Free" : "delete");
    }
}

} // namespace
} // namespace zf::test
