// The memo typed at and scrolled: line breaks, word wrap, the caret and the
// selection across lines, read-only, MaxLength, the lines view, scrolling by
// keys, wheel and bar, alignment and TABs.

#include "EditTestSupport.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Memo.h"

#include "platform/user/Caret.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;
using Strings = std::vector<std::string>;

// The view's first line, for checking the scroll.
class TProbeMemo : public TMemo {
public:
    using TMemo::TMemo;
    using TCustomEdit::TopLine;
};

// Shares one memo, added to the form in SetUp and filled by each test. Expected positions are
// worked out from the memo's own font through TextWidth and LineHeight, so the tests hold for
// whatever size that font has.
class MemoTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        memo = Add<TProbeMemo>(10, 10, 300, 200, "meNtz");
        // The count runs from here on; a test that wants to count just its own edits sets it to 0
        // after filling the memo.
        memo->OnChange = [this](TObject*) { ++changes; };
    }
    // Measures on a scratch bitmap whose canvas gets the memo's font. The bitmap's one pixel does
    // not limit the width returned.
    int TextWidth(const std::string& text)
    {
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        bitmap.Canvas()->Font()->Assign(*memo->Font());
        return bitmap.Canvas()->TextWidth(text);
    }
    int LineHeight()
    {
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        bitmap.Canvas()->Font()->Assign(*memo->Font());
        return bitmap.Canvas()->TextHeight("Ag");
    }
    // The caret's position is relative to the client area of the window that holds it, so the
    // tests can compare it with the memo's inset of one pixel plus widths and line heights.
    static win::POINT CaretPos()
    {
        win::POINT p;
        win::GetCaretPos(&p);
        return p;
    }
    // WM_MOUSEWHEEL's wParam: the turn in the high word.
    static win::WPARAM Wheel(int delta) { return static_cast<win::WPARAM>(static_cast<win::WORD>(delta)) << 16; }
    // Puts breaks between the lines and none after the last, so the length plus 2 is where the
    // next line would start.
    static std::string Numbered(int count)
    {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += (i > 1 ? "\r\n" : "") + std::string("Zeile ") + std::to_string(i);
        return text;
    }

    TProbeMemo* memo = nullptr;
    int changes = 0;
};

TEST_F(MemoTest, ReturnBreaksLinesAndTheSelectionCrossesThem)
{
    ShowWith(memo);
    Type("eins");
    Key(win::VK_RETURN, "\r");
    Type("zwei");
    EXPECT_EQ(memo->Text(), "eins\r\nzwei");
    // Four letters, the Return and four letters: the line break is one change although it adds two
    // characters.
    EXPECT_EQ(changes, 9);

    // Chord takes Shift, then Ctrl, then the key. After Ctrl+Home the anchor stays at 0 while the
    // Shift keys move the other end: down to 6, then to the end at 10.
    Chord(false, true, win::VK_HOME);
    Chord(true, false, win::VK_DOWN);
    EXPECT_EQ(memo->SelText(), "eins\r\n");
    Chord(true, false, win::VK_END);
    EXPECT_EQ(memo->SelText(), "eins\r\nzwei");
    // Up keeps the column: from column 4 of "zwei" to column 4 of "eins", so the selection shrinks
    // to 0 to 4.
    Chord(true, false, win::VK_UP);
    EXPECT_EQ(memo->SelText(), "eins");

    // Backspace at a line's start takes the whole line break.
    memo->SetSelStart(6);
    // Positions count CR and LF as two characters, so "zwei" begins at 4 + 2 = 6.
    Key(win::VK_BACK, "\b");
    EXPECT_EQ(memo->Text(), "einszwei");
    Ctrl('Z');
    EXPECT_EQ(memo->Text(), "eins\r\nzwei");
    // Right steps over the line break at once; Ctrl+End goes to the end.
    memo->SetSelStart(4);
    Key(win::VK_RIGHT);
    EXPECT_EQ(memo->SelStart(), 6);
    Chord(false, true, win::VK_END);
    EXPECT_EQ(memo->SelStart(), 10);
    // The top inset of one pixel and one full line put the caret on the second line.
    EXPECT_EQ(CaretPos().y, 1 + LineHeight());
}

TEST_F(MemoTest, WordWrapBreaksLinesAtTheBoxWidth)
{
    memo->SetBorderStyle(bsNone);
    // Room for "Arteria carotis" but not for "Arteria carotis communis".
    memo->SetClientWidth(TextWidth("Arteria carotis co") + 3);
    memo->SetText("Arteria carotis communis");
    ShowWith(memo);
    Chord(false, true, win::VK_HOME);
    // Position 16 is both the end of the first wrapped line and the start of the second. End keeps
    // the caret on the first line, so the caret's y is what tells the two apart.
    Key(win::VK_END);
    EXPECT_EQ(memo->SelStart(), 16); // after "carotis " on the first line
    EXPECT_EQ(CaretPos().y, 1);
    // Home goes back to the start of the first line, not the second, because the caret still
    // belongs to the line End left it on.
    Key(win::VK_HOME);
    Key(win::VK_DOWN);
    EXPECT_EQ(memo->SelStart(), 16); // the second line begins with "communis"
    EXPECT_EQ(CaretPos(), (win::POINT{1, 1 + LineHeight()}));
    Key(win::VK_END);
    EXPECT_EQ(memo->SelStart(), 24);

    // The text is laid out again when wrapping is turned off, so End now reaches 24 on the first
    // line.
    memo->SetWordWrap(false);
    Chord(false, true, win::VK_HOME);
    Key(win::VK_END);
    EXPECT_EQ(memo->SelStart(), 24);
    EXPECT_EQ(CaretPos().y, 1);
    EXPECT_EQ(memo->Text(), "Arteria carotis communis"); // wrapping adds no breaks
}

TEST_F(MemoTest, ReadOnlyMemoRefusesEveryEditButCopies)
{
    memo->SetText("fest\r\nstehend");
    memo->SetReadOnly(true);
    ShowWith(memo);
    // Changes counted while the memo was being filled are dropped, so any count left at the end
    // would come from the refused edits.
    changes = 0;
    Clipboard()->SetAsText("neu");
    Chord(false, true, win::VK_END);
    Type("x");
    Key(win::VK_RETURN, "\r");
    Key(win::VK_BACK, "\b");
    Ctrl('V');
    // Shift+Insert is the other key for pasting, so both ways are tried.
    Chord(true, false, win::VK_INSERT);
    // Selects the last line, "stehend", so that cutting, Delete and ClearSelection have something
    // to remove and the later Ctrl+C something to copy.
    Chord(true, false, win::VK_HOME);
    Ctrl('X');
    Key(win::VK_DELETE);
    // The calls from code are refused just as the keys are.
    memo->ClearSelection();
    memo->PasteFromClipboard();
    Ctrl('Z');
    EXPECT_EQ(memo->Text(), "fest\r\nstehend");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(memo->Modified());
    Ctrl('C');
    EXPECT_EQ(Clipboard()->AsText(), "stehend");
}

TEST_F(MemoTest, MaxLengthCountsLineBreaksAndAFullNoteTakesNoMore)
{
    // "abc", the break's two characters and "d" make 6; "e" and "f" find no room.
    memo->SetMaxLength(6);
    ShowWith(memo);
    Type("abc");
    Key(win::VK_RETURN, "\r");
    Type("def");
    EXPECT_EQ(memo->Text(), "abc\r\nd");

    // A line break that no longer fits whole is left out.
    memo->SetText("abcde");
    memo->SetSelStart(5);
    Key(win::VK_RETURN, "\r");
    EXPECT_EQ(memo->Text(), "abcde");
    // One place is free and the break needs two. The "x" behind it would fit but is not put in by
    // itself.
    Clipboard()->SetAsText("\r\nx");
    memo->PasteFromClipboard();
    EXPECT_EQ(memo->Text(), "abcde");

    std::string note(4092, 'n');
    memo->SetMaxLength(4092);
    memo->SetTextBuf(note.c_str());
    Chord(false, true, win::VK_END);
    Type("z");
    // One more than the limit, for the closing zero that the returned count of 4092 leaves out.
    std::vector<char> buffer(4093);
    EXPECT_EQ(memo->GetTextBuf(buffer.data(), static_cast<int>(buffer.size())), 4092);
    EXPECT_EQ(std::string(buffer.data()), note);
}

TEST_F(MemoTest, PasteKeepsLinesAndUndoTakesThePasteBack)
{
    memo->SetText("Anfang Ende");
    ShowWith(memo);
    // Position 7 is just after "Anfang ", so the pasted text lands between the two words.
    memo->SetSelStart(7);
    Clipboard()->SetAsText("eins\r\nzwei ");
    Ctrl('V');
    EXPECT_EQ(memo->Text(), "Anfang eins\r\nzwei Ende");
    EXPECT_EQ(memo->Lines()->Count(), 2);
    // One undo removes the whole paste, both lines of it.
    Ctrl('Z');
    EXPECT_EQ(memo->Text(), "Anfang Ende");

    memo->SetSelStart(0);
    memo->SetSelLength(6);
    // Shift+Delete cuts: the word leaves the memo and replaces the pasted text on the clipboard.
    Chord(true, false, win::VK_DELETE);
    EXPECT_EQ(memo->Text(), " Ende");
    EXPECT_EQ(zf::user::ClipboardTextNow().value_or(""), "Anfang");
}

TEST_F(MemoTest, LinesViewTheTextAsAStringList)
{
    TMemoLines* lines = memo->Lines();
    memo->SetText("a\r\nb");
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(lines->Strings(1), "b");
    // The string list ends each line with a break, the last one too, while the memo's own text has
    // none after "b".
    EXPECT_EQ(lines->Text(), "a\r\nb\r\n");
    // The last line has no break yet, so Add puts one before the new line and none after it.
    lines->Add("c");
    EXPECT_EQ(memo->Text(), "a\r\nb\r\nc");
    lines->Insert(0, "\xC4" "rger");
    // The insertion has moved the old lines down: index 2 is "b" and index 1 is "a".
    lines->SetStrings(2, "B");
    lines->Delete(1);
    EXPECT_EQ(memo->Text(), "\xC4rger\r\nB\r\nc");
    // The search ignores case: "b" finds "B".
    EXPECT_EQ(lines->IndexOf("b"), 1);
    EXPECT_THROW(lines->Strings(3), EStringListError);
    EXPECT_THROW(lines->Delete(-1), EStringListError);

    // A text ending with a line break keeps it; that break starts no line.
    memo->SetText("a\r\n");
    EXPECT_EQ(lines->Count(), 1);
    // Here the text already ends with a break, so the new line follows it directly and gets a
    // break of its own.
    lines->Add("b");
    EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
    // A lone LF and a lone CR each end a line as CR LF does.
    memo->SetText("x\ny\rz");
    EXPECT_EQ(lines->Count(), 3);

    TStringList list;
    list.Add("eins");
    list.Add("zwei");
    // The list's text comes with a break after its last line, and the memo keeps it.
    memo->SetLines(list);
    EXPECT_EQ(memo->Text(), "eins\r\nzwei\r\n");
    lines->Clear();
    EXPECT_EQ(lines->Count(), 0);
    EXPECT_EQ(memo->Text(), "");
}

TEST_F(MemoTest, KeysWheelAndBarScrollTheView)
{
    memo->SetScrollBars(ssVertical);
    memo->SetHeight(5 * LineHeight() + 4);
    memo->SetText(Numbered(30));
    ShowWith(memo);
    // Counts the whole lines that fit below the inset of one pixel; the expectations below are
    // written in terms of it.
    int visible = (memo->ClientHeight() - 1) / LineHeight();
    ASSERT_GE(visible, 4);
    EXPECT_EQ(memo->ClientWidth(), memo->Width() - 2 - win::GetSystemMetrics(win::SM_CXVSCROLL));

    Chord(false, true, win::VK_END);
    // The last of the thirty lines sits on the bottom row, which leaves 30 - visible lines above
    // the view.
    EXPECT_EQ(memo->TopLine(), 30 - visible);
    Chord(false, true, win::VK_HOME);
    EXPECT_EQ(memo->TopLine(), 0);
    Key(win::VK_NEXT);
    EXPECT_EQ(memo->TopLine(), visible);
    // The caret moves with the page to the start of the line now on top: the text of the lines
    // above plus the last one's break.
    EXPECT_EQ(memo->SelStart(), static_cast<int>(Numbered(visible).size()) + 2);
    Key(win::VK_PRIOR);
    EXPECT_EQ(memo->TopLine(), 0);
    // Down past the last line shown brings the next one in.
    for (int i = 0; i < visible; ++i)
        Key(win::VK_DOWN);
    EXPECT_EQ(memo->TopLine(), 1);

    // The wheel scrolls three lines a notch and leaves the caret where it is.
    int caret = memo->SelStart();
    // -120 becomes 0xFF88 in the high word, one notch towards the user, and takes the top from 1
    // to 4.
    win::SendMessage(memo->Handle(), win::WM_MOUSEWHEEL, Wheel(-120), 0);
    EXPECT_EQ(memo->TopLine(), 4);
    win::SendMessage(memo->Handle(), win::WM_MOUSEWHEEL, Wheel(120), 0);
    EXPECT_EQ(memo->TopLine(), 1);
    EXPECT_EQ(memo->SelStart(), caret);

    // The bar's down arrow scrolls a line; a press below the thumb a page.
    win::RECT r;
    win::GetWindowRect(memo->Handle(), &r);
    int bar = win::GetSystemMetrics(win::SM_CXVSCROLL);
    Pause();
    // The window rectangle is in screen coordinates and includes the border; one pixel in from the
    // corner and half a bar further is the middle of the arrow.
    ClickAt(r.right - 1 - bar / 2, r.bottom - 1 - bar / 2);
    EXPECT_EQ(memo->TopLine(), 2);
    Pause();
    ClickAt(r.right - 1 - bar / 2, r.bottom - 1 - bar - 2);
    EXPECT_EQ(memo->TopLine(), 2 + visible);
}

TEST_F(MemoTest, TheMouseSelectsAcrossLinesAndDoubleClickTakesAWord)
{
    memo->SetText("erste Zeile\r\nzweite Zeile");
    ShowWith(memo);
    // Inset, the first line, and two pixels into the second.
    int y2 = 1 + LineHeight() + 2;
    Drag(memo, {1 + TextWidth("erste "), 3}, {1 + TextWidth("zweite"), y2});
    EXPECT_EQ(memo->SelText(), "Zeile\r\nzweite");
    DoubleClickIn(memo, {1 + TextWidth("zweite Ze"), y2});
    EXPECT_EQ(memo->SelText(), "Zeile");
    // "erste Zeile" and its break take 13 characters and "zweite " 7, so the word begins at 20.
    EXPECT_EQ(memo->SelStart(), 20);
    // Below the last line: its end.
    ClickIn(memo, {150, 150});
    EXPECT_EQ(memo->SelStart(), 25);
}

TEST_F(MemoTest, AlignmentPlacesShortLinesAndTabsTypeWhenWanted)
{
    memo->SetBorderStyle(bsNone);
    memo->SetAlignment(taRightJustify);
    memo->SetText("kurz");
    ShowWith(memo);
    Chord(false, true, win::VK_END);
    // The caret stands behind the last letter, two pixels from the right edge.
    EXPECT_EQ(CaretPos().x, memo->ClientWidth() - 2);
    memo->SetAlignment(taCenter);
    // One pixel on the left and two on the right stay free. Right alignment puts all of the
    // remaining room before the text, centring half of it.
    int room = memo->ClientWidth() - 3 - TextWidth("kurz");
    EXPECT_EQ(CaretPos().x, 1 + room / 2 + TextWidth("kurz"));

    memo->SetAlignment(taLeftJustify);
    // The second memo gives TAB somewhere to go; without it the focus could not be seen to move.
    auto* next = Add<TMemo>(10, 220, 100, 40, "meGlos");
    Key(win::VK_TAB, "\t");
    EXPECT_TRUE(next->Focused()); // without WantTabs the TAB moves on
    EXPECT_EQ(memo->Text(), "kurz");
    memo->SetFocus();
    memo->SetWantTabs(true);
    Key(win::VK_TAB, "\t");
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ(memo->Text(), "kurz\t");
}

TEST_F(MemoTest, WithoutWantReturnsReturnTypesNothingButCtrlReturnDoes)
{
    // With wanted returns off, plain Return leaves the text alone; Ctrl+Return sends LF, which the
    // memo stores as CR LF.
    memo->SetWantReturns(false);
    ShowWith(memo);
    Type("a");
    Key(win::VK_RETURN, "\r");
    EXPECT_EQ(memo->Text(), "a");
    Chord(false, true, win::VK_RETURN, "\n");
    EXPECT_EQ(memo->Text(), "a\r\n");
}

TEST_F(MemoTest, AFlatMemoWithABarHasNoBorder)
{
    memo->SetBorderStyle(bsNone);
    memo->SetCtl3D(false);
    memo->SetScrollBars(ssVertical);
    memo->SetHideSelection(false);
    ShowWith(memo);
    // 300 and 200 are the full size given in SetUp, so nothing but the bar's width has been taken
    // off.
    EXPECT_EQ(memo->ClientWidth(), 300 - win::GetSystemMetrics(win::SM_CXVSCROLL));
    EXPECT_EQ(memo->ClientHeight(), 200);
    win::POINT corner = memo->ClientToScreen({0, 0});
    // A frame would show in the very first pixel, and it has the window colour instead.
    EXPECT_EQ(ScreenPixel(corner.x, corner.y), ColorToRGB(clWindow));
    // Three pixels into the bar, beyond the client area, the colour must differ, so the bar is
    // really painted.
    win::POINT bar = memo->ClientToScreen({memo->ClientWidth() + 3, 100});
    EXPECT_NE(ScreenPixel(bar.x, bar.y), ColorToRGB(clWindow));
}

} // namespace
} // namespace zf::test
