// Message dialogs: the result chosen by keys and by the mouse, the
// captions, and what the box shows.

#include "ControlTestSupport.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/MessageDlg.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Colors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Inspection.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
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

// Answers modal message boxes with input prepared beforehand and compares the returned button
// code. A box holds its caller until it is answered, so each test that waits on one hands its keys
// or clicks to Then first and makes the blocking call afterwards. Centre finds a button by its
// name while the box is up. The caption and drawing test instead builds the dialog itself and
// shows it without waiting, so that it can read the pixels of the composed screen.
class MessageDlgTest : public ControlTest {
protected:
    // Midpoint of the named control on the screen, ready for PostClick. A name that is not found
    // records a failure but still returns (-1, -1), so the empty optional is not dereferenced.
    // EXPECT is needed here because an ASSERT macro can only stand in a function returning void.
    static win::POINT Centre(const std::string& name)
    {
        std::optional<win::RECT> r = zf::user::FindNamedClientArea(name);
        EXPECT_TRUE(r.has_value()) << name;
        return r ? win::POINT{(r->left + r->right) / 2, (r->top + r->bottom) / 2} : win::POINT{-1, -1};
    }
};

// A virtual key together with the text it types; PostKey takes both, as in 'N' with "n".
struct KeyStroke {
    win::UINT vk;
    const char* text;
};

TEST_F(MessageDlgTest, KeysChooseTheDefaultCancelFocusedOrLetteredButton)
{
    struct Case {
        const char* what;
        TMsgDlgButtons buttons;
        std::vector<KeyStroke> keys;
        int result;
    };
    // Escape looks for Cancel, then No, then a lone OK: the three buttons give mrCancel, Yes and
    // No give mrNo, OK by itself gives mrOk. Letter keys use the upper-case character as their
    // virtual-key code and need no Alt.
    const Case cases[] = {
        {"Return on OK", TMsgDlgButtons{mbOK}, {{win::VK_RETURN, "\r"}}, mrOk},
        {"Escape with only OK", TMsgDlgButtons{mbOK}, {{win::VK_ESCAPE, "\x1b"}}, mrOk},
        {"Return on Yes, the default", mbYesNoCancel, {{win::VK_RETURN, "\r"}}, mrYes},
        {"Escape on Cancel", mbYesNoCancel, {{win::VK_ESCAPE, "\x1b"}}, mrCancel},
        {"Escape on No without Cancel", TMsgDlgButtons{mbYes, mbNo}, {{win::VK_ESCAPE, "\x1b"}}, mrNo},
        {"Tab moves the focus to No", mbYesNoCancel, {{win::VK_TAB, "\t"}, {win::VK_RETURN, "\r"}}, mrNo},
        {"the letter of No", mbYesNoCancel, {{'N', "n"}}, mrNo},
        {"the letter of Retry", mbAbortRetryIgnore, {{'R', "r"}}, mrRetry},
        {"Return on OK of OK and Cancel", mbOKCancel, {{win::VK_RETURN, "\r"}}, mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be queued before MessageDlg, which does not return until a button is chosen.
        // Capturing c by reference holds because the step runs within the same turn of the loop.
        Then([&] {
            for (const KeyStroke& k : c.keys)
                PostKey(k.vk, k.text);
        });
        EXPECT_EQ(MessageDlg("Weiter?", mtConfirmation, c.buttons, 0), c.result);
        // Looked up by title alone, so a box left open by this case is caught before the next one
        // starts.
        EXPECT_FALSE(win::FindWindow(nullptr, "Confirmation"));
    }
}

TEST_F(MessageDlgTest, ButtonsAndTheCloseBoxAnswerByMouse)
{
    Then([&] {
        win::POINT p = Centre("No");
        PostClick(p.x, p.y);
    });
    EXPECT_EQ(MessageDlg("Speichern?", mtWarning, mbYesNoCancel, 0), mrNo);

    // The Help button closes nothing.
    Then([&] {
        // Two steps serve the one box: if Help closed it, the next step would find no window
        // titled "Error".
        win::POINT p = Centre("Help");
        PostClick(p.x, p.y);
    });
    Then([&] {
        EXPECT_TRUE(win::FindWindow(nullptr, "Error"));
        win::HWND box = win::FindWindow(nullptr, "Error");
        win::RECT r;
        // Screen coordinates, which is what both WM_NCHITTEST and PostClick below expect.
        win::GetWindowRect(box, &r);
        // The close box sits at the top right of the caption.
        for (int x = r.right - 4; x > r.right - 40; --x) {
            // Asks the window itself what lies under each point, from 4 to 39 pixels inside the
            // right edge, so the test does not depend on the exact size of the close box. The
            // return leaves the step at the first hit, and the failure below is reached only when
            // none of the points answers HTCLOSE.
            if (win::SendMessage(box, win::WM_NCHITTEST, 0, win::MAKELPARAM(x, r.top + 10)) == win::HTCLOSE) {
                PostClick(x, r.top + 10);
                return;
            }
        }
        ADD_FAILURE() << "no close box";
    });
    // The close box gives mrCancel even though the box has no Cancel button, unlike Escape on a
    // lone OK, which gives mrOk.
    EXPECT_EQ(MessageDlg("Kaputt", mtError, TMsgDlgButtons{mbOK, mbHelp}, 7), mrCancel);
}

TEST_F(MessageDlgTest, CaptionNamesTheTypeAndTheBoxShowsIconTextAndButtons)
{
    struct Case {
        TMsgDlgType type;
        const char* caption;
    };
    // mtCustom has no caption of its own and falls back on the application's title, so that must
    // be set before the dialogs are created.
    Application()->SetTitle("Zafirel");
    const Case cases[] = {
        {mtInformation, "Information"},
        {mtWarning, "Warning"},
        {mtError, "Error"},
        {mtConfirmation, "Confirmation"},
        {mtCustom, "Zafirel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The caller owns the form that CreateMessageDialog returns.
        std::unique_ptr<TForm> dialog(
            CreateMessageDialog("Zafirel - CD-ROM konnte nicht gefunden werden!", c.type, TMsgDlgButtons{mbOK}));
        EXPECT_EQ(dialog->Caption(), c.caption);
        // Show returns at once where ShowModal would wait, so the test can go on to measure the
        // open dialog.
        dialog->Show();
        Pump();
        // Text right of the icon (or at the margin without one), in the
        // window text colour; the OK button below it.
        win::RECT client = *zf::user::FindNamedClientArea("MessageDlg");
        win::RECT ok = *zf::user::FindNamedClientArea("OK");
        EXPECT_GT(ok.top, client.top + 32);
        int textPixels = 0;
        int iconPixels = 0;
        win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
        win::COLORREF text = win::GetSysColor(win::COLOR_WINDOWTEXT);
        // Pending painting has to be finished before the screen is composed, or the counts would
        // come from an unpainted window.
        zf::user::UpdateAllWindows();
        gdi::Bitmap screen = zf::user::ComposeScreen();
        // Stops short of the OK button and keeps 12 pixels off the sides, so that the button's own
        // edges and letters are not counted as icon or text.
        for (int y = client.top + 12; y < ok.top - 1; ++y) {
            for (int x = client.left + 12; x < client.right - 12; ++x) {
                win::COLORREF p = gdi::ColorRefFromPixel(screen.At(x, y));
                // The text is black on the face; the icons have colours of their own.
                iconPixels += p != face && p != text;
                textPixels += p == text;
            }
        }
        EXPECT_GT(textPixels, 50);
        // Compares two truths, so it checks both that the other types have an icon and that
        // mtCustom has none. It relies on text drawn in the pure text colour: a single blended
        // edge pixel would count as icon and fail mtCustom.
        EXPECT_EQ(iconPixels > 0, c.type != mtCustom);
        dialog->Hide();
    }
}

TEST_F(MessageDlgTest, ShowMessageWaitsForOk)
{
    Application()->SetTitle("Zafirel");
    bool shown = false;
    Then([&] {
        // Must be read inside the step, while the box is up; once ShowMessage returns the window
        // is gone. If the step never ran, shown would stay false and the last check would fail.
        shown = win::FindWindow(nullptr, "Zafirel") != nullptr;
        PostKey(win::VK_RETURN, "\r");
    });
    ShowMessage("Fertig.");
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace zf::test
