// The one-line edit typed at and clicked on: text and OnChange, MaxLength,
// selection by keys and mouse, the clipboard keys, undo, read-only, focus.

#include "EditTestSupport.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Edit.h"

#include "platform/user/Caret.h"
#include "platform/user/Clipboard.h"
#include "platform/user/WindowData.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;
using Strings = std::vector<std::string>;

// Puts one edit on the form and keeps its text at each OnChange in changes, so a test can check
// both how often the event ran and what the edit held at the time. A test that sets its own
// OnChange replaces this recording.
class OneLineEditTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        edit = Add<TEdit>(10, 10, 200, 24, "edReg");
        edit->OnChange = [this](TObject*) { changes.push_back(edit->Text()); };
    }
    // The client x of the boundary after prefix.
    int XAfter(const std::string& prefix)
    {
        // A bitmap of one pixel is enough, since its canvas serves for measuring and nothing is
        // drawn.
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        // The edit's font must be taken over before measuring, or the widths would belong to
        // another font.
        bitmap.Canvas()->Font()->Assign(*edit->Font());
        // The 1 is the margin left of the text; the caret at the start of an unscrolled text
        // stands at x 1.
        return 1 + bitmap.Canvas()->TextWidth(prefix);
    }

    TEdit* edit = nullptr;
    Strings changes;
};

TEST_F(OneLineEditTest, TypedUmlautsGoInAsWindows1252AndEveryCharacterRunsOnChange)
{
    ShowWith(edit);
    // The literal is split before the e, which would otherwise be read as part of the hex escape.
    // \xC4 needs no split, as r is not a hex digit.
    Type("Gr\xFC\xDF" "e \xC4rger");
    EXPECT_EQ(edit->Text(), "Gr\xFC\xDF" "e \xC4rger");
    // The text has 11 characters, the blank included, and so 11 changes. The third entry is the
    // text after the third key.
    EXPECT_EQ(changes.size(), 11u);
    EXPECT_EQ(changes[2], "Gr\xFC");
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(edit->SelStart(), 11);
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(OneLineEditTest, TextSetInCodeRunsOnChangeWhichMaySetItAgain)
{
    // As a search box cleans what is put into it.
    edit->OnChange = [this](TObject*) {
        // SetText below runs this handler again from inside itself. "(Nervus)" is logged first,
        // then the inner call logs "Nervus", finds nothing left to remove and ends the recursion.
        changes.push_back(edit->Text());
        std::string t = edit->Text();
        std::erase(t, '(');
        std::erase(t, ')');
        if (t != edit->Text()) {
            edit->SetText(t);
            // Placed after the text is set, so that typing goes on at its end.
            edit->SetSelStart(static_cast<int>(t.size()));
        }
    };
    ShowWith(edit);
    edit->SetText("(Nervus)");
    EXPECT_EQ(changes, (Strings{"(Nervus)", "Nervus"}));
    EXPECT_EQ(edit->Text(), "Nervus");
    EXPECT_EQ(edit->SelStart(), 6);
    // Text from code does not count as a modification by the user, whereas the typed x below does.
    EXPECT_FALSE(edit->Modified());

    edit->SetText("Nervus"); // the same text: no change
    EXPECT_EQ(changes.size(), 2u);
    Type("x");
    EXPECT_EQ(changes.back(), "Nervusx");
    EXPECT_TRUE(edit->Modified());
    // The window's own text must follow the control's: "Nervusx" has 7 characters.
    EXPECT_EQ(win::GetWindowTextLength(edit->Handle()), 7);
}

TEST_F(OneLineEditTest, MaxLengthHoldsTypingAndPastingButNotTextFromTheProgram)
{
    edit->SetMaxLength(5);
    ShowWith(edit);
    Type("abcdefg");
    EXPECT_EQ(edit->Text(), "abcde");
    // The two characters beyond the limit are refused without running OnChange.
    EXPECT_EQ(changes.size(), 5u);

    edit->SetText("1234567");
    EXPECT_EQ(edit->Text(), "1234567");

    edit->SetText("ab");
    edit->SetSelStart(2);
    Clipboard()->SetAsText("XYZ123");
    Ctrl('V');
    // Two of five places are taken, so three characters of the paste go in and the rest is
    // dropped.
    EXPECT_EQ(edit->Text(), "abXYZ");
    // In place of a selection there is room for what it held.
    edit->SetSelStart(0);
    edit->SetSelLength(2);
    Ctrl('V');
    // The selection covers 2 of 5 characters, which leaves room for two: "XY" takes the place of
    // "ab" before "XYZ".
    EXPECT_EQ(edit->Text(), "XYXYZ");
}

TEST_F(OneLineEditTest, KeysMoveAndSelectByCharactersWordsAndEnds)
{
    struct Stroke {
        bool shift;
        bool ctrl;
        win::UINT vk;
    };
    struct Case {
        const char* text;
        int caret;
        std::vector<Stroke> keys;
        int selStart;
        int selLength;
    };
    // The names keep the table narrow: S and C both mean held and _ means not held, and the column
    // tells whether it is Shift or Ctrl.
    const bool S = true;
    const bool C = true;
    const bool _ = false;
    // For the word steps in "a-b  c": Ctrl+Right from 0 stops at 1 before the mark, at 2 before
    // the b, and at 5 before the c, passing both blanks at once. Ctrl+Left from 6 goes to 5 and
    // then 2.
    const Case cases[] = {
        {"Hallo Welt", 10, {{S, _, win::VK_LEFT}, {S, _, win::VK_LEFT}, {S, _, win::VK_LEFT}}, 7, 3},
        {"Hallo Welt", 10, {{S, C, win::VK_LEFT}}, 6, 4},
        {"Hallo Welt", 0, {{_, C, win::VK_RIGHT}}, 6, 0},
        {"Hallo Welt", 0, {{S, C, win::VK_RIGHT}, {S, C, win::VK_RIGHT}}, 0, 10},
        {"Hallo Welt", 4, {{S, _, win::VK_HOME}}, 0, 4},
        {"Hallo Welt", 4, {{S, _, win::VK_END}}, 4, 6},
        {"Hallo Welt", 4, {{S, _, win::VK_END}, {S, _, win::VK_LEFT}}, 4, 5},
        // A plain arrow ends a selection at its side.
        {"Hallo Welt", 4, {{S, _, win::VK_END}, {_, _, win::VK_LEFT}}, 4, 0},
        {"Hallo Welt", 4, {{S, _, win::VK_HOME}, {_, _, win::VK_RIGHT}}, 4, 0},
        // Up and Down of a one-line box go left and right.
        {"Hallo Welt", 4, {{S, _, win::VK_UP}, {S, _, win::VK_UP}}, 2, 2},
        // Marks, blanks and words part at their edges.
        {"a-b  c", 0, {{_, C, win::VK_RIGHT}, {_, C, win::VK_RIGHT}}, 2, 0},
        {"a-b  c", 0, {{_, C, win::VK_RIGHT}, {_, C, win::VK_RIGHT}, {_, C, win::VK_RIGHT}}, 5, 0},
        {"a-b  c", 6, {{_, C, win::VK_LEFT}, {_, C, win::VK_LEFT}}, 2, 0},
        {"\xC4rger \xFC" "ber", 0, {{S, C, win::VK_RIGHT}}, 0, 6},
    };
    ShowWith(edit);
    for (const Case& c : cases) {
        // Text and caret are set anew for each case, so no selection is carried over from the one
        // before.
        edit->SetText(c.text);
        edit->SetSelStart(c.caret);
        for (const Stroke& k : c.keys)
            Chord(k.shift, k.ctrl, k.vk);
        EXPECT_EQ(edit->SelStart(), c.selStart) << c.text << " from " << c.caret;
        EXPECT_EQ(edit->SelLength(), c.selLength) << c.text << " from " << c.caret;
    }
}

TEST_F(OneLineEditTest, BackspaceDeleteAndUndoOfOneStepThatRedoesItself)
{
    ShowWith(edit);
    Type("Hallo");
    EXPECT_TRUE(edit->CanUndo());
    // Typing without a break is one undo step, so all five letters go together.
    Ctrl('Z'); // the typed word goes back at once
    EXPECT_EQ(edit->Text(), "");
    Ctrl('Z'); // and comes again
    EXPECT_EQ(edit->Text(), "Hallo");

    Key(win::VK_END);
    Key(win::VK_BACK, "\b");
    Key(win::VK_BACK, "\b");
    EXPECT_EQ(edit->Text(), "Hal");
    // The two Backspaces likewise form one step and come back together.
    Ctrl('Z');
    EXPECT_EQ(edit->Text(), "Hallo");
    EXPECT_EQ(edit->SelText(), "lo"); // what came back is selected

    Key(win::VK_HOME);
    Key(win::VK_DELETE);
    EXPECT_EQ(edit->Text(), "allo");
    Chord(true, false, win::VK_END);
    Key(win::VK_DELETE);
    EXPECT_EQ(edit->Text(), "");
    edit->Undo();
    // The result is "allo" and not "Hallo": deleting the selection replaced the earlier step, and
    // one step is all that is kept.
    EXPECT_EQ(edit->Text(), "allo");

    Key(win::VK_HOME);
    Key(win::VK_BACK, "\b"); // nothing before the caret
    EXPECT_EQ(edit->Text(), "allo");

    edit->SetText("neu");
    // Text set in code drops the undo step, so Ctrl+Z cannot bring back what stood there before.
    EXPECT_FALSE(edit->CanUndo());
    Ctrl('Z');
    EXPECT_EQ(edit->Text(), "neu");
}

TEST_F(OneLineEditTest, ClipboardKeysCutCopyAndPaste)
{
    struct Case {
        bool shift;
        bool ctrl;
        win::UINT vk;
        // The control character that comes along with the key, such as \x03 for Ctrl+C. It must
        // not end up in the text.
        const char* typed;
        const char* text;
        const char* clip;
    };
    const Case cases[] = {
        {false, true, 'C', "\x03", "Hallo Welt", "Welt"},
        {false, true, 'X', "\x18", "Hallo ", "Welt"},
        {true, false, win::VK_DELETE, "", "Hallo ", "Welt"},
        {false, true, win::VK_INSERT, "", "Hallo Welt", "Welt"},
        {false, true, 'V', "\x16", "Hallo Erde", "Erde"},
        {true, false, win::VK_INSERT, "", "Hallo Erde", "Erde"},
    };
    ShowWith(edit);
    for (const Case& c : cases) {
        // Filled again for each case because a copy or cut before it has changed the clipboard.
        Clipboard()->SetAsText("Erde");
        edit->SetText("Hallo Welt");
        edit->SetSelStart(6);
        edit->SetSelLength(4);
        Chord(c.shift, c.ctrl, c.vk, c.typed);
        EXPECT_EQ(edit->Text(), c.text) << c.vk;
        // Asks the user layer directly and not the Clipboard object. The substitute "(none)" makes
        // missing text show up as a mismatch.
        EXPECT_EQ(zf::user::ClipboardTextNow().value_or("(none)"), c.clip) << c.vk;
    }

    // Nothing selected: copy and cut leave the clipboard alone.
    Clipboard()->SetAsText("Erde");
    edit->SetText("Hallo Welt");
    edit->SetSelStart(2);
    Ctrl('C');
    Ctrl('X');
    EXPECT_EQ(Clipboard()->AsText(), "Erde");
    EXPECT_EQ(edit->Text(), "Hallo Welt");
}

TEST_F(OneLineEditTest, PastingWorksWhenTheFormsKeyHandlerTookTheKey)
{
    form->SetKeyPreview(true);
    // The handler swallows the key-down of Ctrl+V, so the paste must not depend on that key
    // reaching the edit.
    form->OnKeyDown = [](TObject*, win::WORD& key, TShiftState shift) {
        if (shift.Contains(ssCtrl))
            key = 0;
    };
    ShowWith(edit);
    Clipboard()->SetAsText("Musculus");
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "Musculus");
}

TEST_F(OneLineEditTest, APastedTextOfManyLinesGivesItsFirstLine)
{
    ShowWith(edit);
    Clipboard()->SetAsText("eins\r\nzwei");
    edit->PasteFromClipboard();
    // The text is cut at the line break, and "zwei" is dropped. The second paste shows that a lone
    // line feed ends the line as well.
    EXPECT_EQ(edit->Text(), "eins");
    Clipboard()->SetAsText("\xFC" "ber\nalles");
    edit->PasteFromClipboard();
    // The caret stood behind the first paste, so the second follows it directly.
    EXPECT_EQ(edit->Text(), "eins\xFC" "ber");
}

TEST_F(OneLineEditTest, MouseSetsTheCaretDragsASelectionAndDoubleClickTakesAWord)
{
    edit->SetText("Hallo Welt da");
    ShowWith(edit);
    int y = 8;
    // A click on the boundary after six characters puts the caret there and selects nothing.
    ClickIn(edit, {XAfter("Hallo "), y});
    EXPECT_EQ(edit->SelStart(), 6);
    EXPECT_EQ(edit->SelLength(), 0);

    // The drag runs from the boundary after 2 characters to the one after 7, which selects the
    // five characters in between.
    Drag(edit, {XAfter("Ha"), y}, {XAfter("Hallo W"), y});
    EXPECT_EQ(edit->SelText(), "llo W");
    // Dragging leftwards selects backwards.
    Drag(edit, {XAfter("Hallo We") - 1, y}, {0, y});
    // The drag began one pixel short of the boundary after eight characters and still counts from
    // that boundary, the nearest one.
    EXPECT_EQ(edit->SelText(), "Hallo We");
    // SelStart is the left end of the selection even when the caret moved leftwards.
    EXPECT_EQ(edit->SelStart(), 0);

    DoubleClickIn(edit, {XAfter("Hallo We"), y});
    // The pointer is in the middle of the word, and the selection takes all of it without the
    // blank beside it.
    EXPECT_EQ(edit->SelText(), "Welt");
    // Past the end: the last word.
    DoubleClickIn(edit, {190, y});
    EXPECT_EQ(edit->SelText(), "da");

    // Shift and a click stretch the selection from where it began.
    ClickIn(edit, {XAfter("Hallo"), y});
    // Shift is pressed and released in separate calls so that it is held during the click. The
    // selection then runs from the caret at 5 to the boundary at 10.
    KeyDown(win::VK_SHIFT);
    ClickIn(edit, {XAfter("Hallo Welt"), y});
    KeyUp(win::VK_SHIFT);
    EXPECT_EQ(edit->SelText(), " Welt");
}

TEST_F(OneLineEditTest, ReadOnlyRefusesChangesButCopiesAndMoves)
{
    edit->SetText("fest");
    edit->SetReadOnly(true);
    ShowWith(edit);
    // Setting the text above ran OnChange, so the record is emptied before the refused keys.
    changes.clear();
    Clipboard()->SetAsText("neu");
    Key(win::VK_END);
    Type("x");
    Key(win::VK_BACK, "\b");
    Ctrl('V');
    // Selects the whole text, so that the cut and the delete that follow have something they could
    // take.
    Chord(true, false, win::VK_HOME);
    Ctrl('X');
    Key(win::VK_DELETE);
    EXPECT_EQ(edit->Text(), "fest");
    EXPECT_TRUE(changes.empty());
    // A cut that may not remove the text does not copy it either.
    EXPECT_EQ(Clipboard()->AsText(), "neu");
    // The selection survived the refused keys, so the copy takes the whole text.
    Ctrl('C');
    EXPECT_EQ(Clipboard()->AsText(), "fest");
}

TEST_F(OneLineEditTest, FocusByTabSelectsEverythingByClickItDoesNot)
{
    auto* second = Add<TEdit>(10, 50, 200, 24, "edGlos");
    second->SetText("Glossar");
    edit->SetText("Register");
    Strings log;
    edit->OnEnter = [&](TObject*) { log.push_back("enter edReg"); };
    edit->OnExit = [&](TObject*) { log.push_back("exit edReg"); };
    second->OnEnter = [&](TObject*) { log.push_back("enter edGlos"); };
    second->OnExit = [&](TObject*) { log.push_back("exit edGlos"); };
    ShowWith(edit);
    // Getting the focus when the form is shown selects all 8 characters of "Register".
    EXPECT_EQ(edit->SelLength(), 8);
    // The key is sent with its character, as a keyboard gives it, to show that the form uses it up
    // for the change of focus.
    Key(win::VK_TAB, "\t");
    ASSERT_TRUE(second->Focused());
    EXPECT_EQ(second->SelText(), "Glossar");
    EXPECT_EQ(second->Text(), "Glossar"); // the TAB typed nothing

    ClickIn(edit, {XAfter("Reg"), 8});
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->SelStart(), 3);
    // The edit that loses the focus runs OnExit before the other runs OnEnter. Showing the form
    // counts as the first entry.
    EXPECT_EQ(log, (Strings{"enter edReg", "exit edReg", "enter edGlos", "exit edGlos", "enter edReg"}));
}

TEST_F(OneLineEditTest, CharCaseTurnsTypedAndSetText)
{
    edit->SetCharCase(ecLowerCase);
    ShowWith(edit);
    Type("AB\xC4");
    // The case also turns for letters outside ASCII: \xC4 becomes \xE4 in Windows-1252.
    EXPECT_EQ(edit->Text(), "ab\xE4");
    edit->SetText("XY\xD6");
    EXPECT_EQ(edit->Text(), "xy\xF6");
    edit->SetCharCase(ecUpperCase);
    // A change of CharCase turns the text already in the edit at once.
    EXPECT_EQ(edit->Text(), "XY\xD6");
}

TEST_F(OneLineEditTest, PasswordTextIsShownMaskedAndNotCopied)
{
    edit->SetPasswordChar('*');
    ShowWith(edit);
    Type("geheim");
    // Selects the whole text, so that copy and cut are refused for the password and not for want
    // of a selection.
    Chord(true, false, win::VK_HOME);
    Clipboard()->SetAsText("alt");
    Ctrl('C');
    Ctrl('X');
    EXPECT_EQ(Clipboard()->AsText(), "alt");
    EXPECT_EQ(edit->Text(), "geheim");
}

TEST_F(OneLineEditTest, TextBuffersAreBounded)
{
    edit->SetTextBuf("Arteria");
    char small[4] = {'x', 'x', 'x', 'x'};
    // The buffer of 4 holds three characters and the closing zero, and the result leaves the zero
    // out.
    EXPECT_EQ(edit->GetTextBuf(small, 4), 3);
    EXPECT_STREQ(small, "Art");
    // With a size of zero there is no room even for the closing zero, so nothing is copied.
    EXPECT_EQ(edit->GetTextBuf(small, 0), 0);
    EXPECT_EQ(edit->GetTextLen(), 7);
    edit->SetTextBuf(nullptr);
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(OneLineEditTest, LongTextScrollsSoThatTheCaretStaysInTheBox)
{
    edit->SetWidth(60);
    ShowWith(edit);
    Type("Arteria carotis communis");
    win::POINT caret;
    win::GetCaretPos(&caret);
    // Makes sure that the text really is wider than the box, or the checks of the caret would
    // prove nothing.
    EXPECT_GT(XAfter("Arteria carotis communis"), 60);
    EXPECT_GT(caret.x, 1);
    EXPECT_LT(caret.x, edit->ClientWidth());
    Key(win::VK_HOME);
    win::GetCaretPos(&caret);
    // Home scrolls the text back to its start, where the margin alone stands before the caret.
    EXPECT_EQ(caret.x, 1);
    // A click on the scrolled text finds the character under the pointer.
    Key(win::VK_END);
    int clientWidth = edit->ClientWidth();
    // How far the text is scrolled to the left when the caret is at its end. Were the end at 130
    // and the client width 56, the shift would be 131 - 54 = 77, and the caret would stand at 53.
    int shift = XAfter("Arteria carotis communis") + 1 - (clientWidth - 2);
    ClickIn(edit, {XAfter("Arteria carotis commun") - shift, 8});
    // "Arteria carotis commun" has 22 characters, so the click must take the scrolling into
    // account to find that boundary.
    EXPECT_EQ(edit->SelStart(), 22);
}

TEST_F(OneLineEditTest, TheCaretStandsAfterTheTextAndBlinksOnTheClock)
{
    ShowWith(edit);
    Type("Nervus");
    win::POINT caret;
    win::GetCaretPos(&caret);
    EXPECT_EQ(caret.x, XAfter("Nervus"));
    // Two pixels below the caret's top, so that the sample lies inside the caret.
    win::POINT screen = edit->ClientToScreen({caret.x, caret.y + 2});
    uint32_t on = ScreenPixel(screen.x, screen.y);
    EXPECT_EQ(on, 0x000000u); // the inverted window colour
    // One blink time hides the caret and uncovers the white window; the second shows it again. The
    // virtual clock makes the moments exact.
    Wait(win::GetCaretBlinkTime());
    EXPECT_EQ(ScreenPixel(screen.x, screen.y), 0xFFFFFFu);
    Wait(win::GetCaretBlinkTime());
    EXPECT_EQ(ScreenPixel(screen.x, screen.y), 0x000000u);
}

TEST_F(OneLineEditTest, SelectionIsPaintedInTheHighlightColoursWhileFocused)
{
    auto* other = Add<TEdit>(10, 50, 200, 24, "edGlos");
    edit->SetText("Hallo Welt");
    ShowWith(edit);
    edit->SetSelStart(0);
    edit->SetSelLength(5);
    // Both samples have to hit the ground between or above the letters, since a pixel of a letter
    // would have the text colour.
    win::POINT inside = edit->ClientToScreen({XAfter("Ha"), 3});
    win::POINT outside = edit->ClientToScreen({XAfter("Hallo W") + 1, 3});
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), ColorToRGB(clHighlight));
    EXPECT_EQ(ScreenPixel(outside.x, outside.y), ColorToRGB(clWindow));

    // The second edit is there to take the focus away.
    other->SetFocus();
    Pump();
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), ColorToRGB(clWindow)); // hidden without the focus
    // The selection was still set while hidden, so it shows again without being made anew.
    edit->SetHideSelection(false);
    Pump();
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), ColorToRGB(clHighlight));
}

TEST_F(OneLineEditTest, BordersFollowBorderStyleAndCtl3D)
{
    struct Case {
        TBorderStyle style;
        bool ctl3D;
        TColor corner;
        TColor inner;
        int clientWidth;
    };
    const Case cases[] = {
        {bsSingle, true, clBtnShadow, cl3DDkShadow, 196},
        {bsSingle, false, clWindowFrame, clWindow, 198},
        {bsNone, true, clWindow, clWindow, 200},
    };
    // The edit is shown first, so the cases change the border of a live window.
    ShowWith(edit);
    for (const Case& c : cases) {
        edit->SetBorderStyle(c.style);
        edit->SetCtl3D(c.ctl3D);
        Pump();
        // The place is worked out through the form, because the edit's own client origin lies
        // inside its border and would miss the corner.
        win::POINT origin = form->ClientToScreen({edit->Left(), edit->Top()});
        // The corner shows the outer border line and the next pixel inwards the inner one, or the
        // window colour where there is no second line.
        EXPECT_EQ(ScreenPixel(origin.x, origin.y), ColorToRGB(c.corner)) << c.style << c.ctl3D;
        EXPECT_EQ(ScreenPixel(origin.x + 1, origin.y + 1), ColorToRGB(c.inner)) << c.style << c.ctl3D;
        // The border takes its width on both sides: 200 - 2 * 2 = 196 for the sunken one, 200 - 2
        // * 1 = 198 for the flat one, and the full 200 without one.
        EXPECT_EQ(edit->ClientWidth(), c.clientWidth) << c.style << c.ctl3D;
    }
}

} // namespace
} // namespace zf::test
