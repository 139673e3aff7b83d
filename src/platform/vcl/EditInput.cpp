// The edit's keyboard and mouse: caret moves with and without Shift, the
// editing keys and characters, and selection with the mouse.

#include "platform/vcl/Edit.h"

#include "platform/user/Keyboard.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>

namespace vcl {

namespace {

// The characters of Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z.
constexpr uint8_t kCopyChar = 0x03;
// These are the control codes the keyboard yields for Ctrl with a letter, so WMChar sees them as
// characters and not as key presses.
constexpr uint8_t kPasteChar = 0x16;
constexpr uint8_t kCutChar = 0x18;
constexpr uint8_t kUndoChar = 0x1A;

// GetKeyState sets the top bit of its signed result while the key is down, so a negative value
// means held; the toggle state in the low bit does not count.
bool KeyHeld(int vk)
{
    return win::GetKeyState(vk) < 0;
}

} // namespace

// The goal x is taken at the first vertical move and includes the alignment offset, so it can be
// carried to lines that begin elsewhere. It outlives short lines in between: the caret returns to
// its old column once a line is long enough.
int TCustomEdit::VerticalMove(int lines, bool& atLineEnd)
{
    const TEditLayout& layout = Layout();
    int line = CaretLine();
    if (!goalX_)
        goalX_ = AlignOffset(line) + layout.XOf(line, buffer_.Caret());
    int target = std::clamp(line + lines, 0, layout.LineCount() - 1);
    // Already at the first or last line. The affinity is handed back unchanged, or a caret at the
    // end of a wrapped line would drop to the start of the next.
    if (target == line) {
        atLineEnd = caretAtLineEnd_;
        return buffer_.Caret();
    }
    int pos = layout.PositionAt(target, *goalX_ - AlignOffset(target));
    const TEditLayout::TLine& l = layout.Line(target);
    atLineEnd = l.wrapped && pos == l.end;
    return pos;
}

bool TCustomEdit::MoveForKey(win::WORD key, bool shift, bool ctrl)
{
    const int caret = buffer_.Caret();
    // A plain arrow key leaves a selection at its edge instead of moving on: with 2 to 5 selected,
    // Left goes to 2 and Right to 5.
    bool collapse = !shift && !ctrl && buffer_.HasSelection();
    if (!MultiLine() && (key == win::VK_UP || key == win::VK_DOWN))
        key = key == win::VK_UP ? win::VK_LEFT : win::VK_RIGHT;
    int pos = caret;
    bool atLineEnd = false;
    bool vertical = false;
    switch (key) {
    case win::VK_LEFT:
        pos = collapse ? buffer_.SelStart() : ctrl ? buffer_.PreviousWordStart(caret) : buffer_.PreviousPosition(caret);
        break;
    case win::VK_RIGHT:
        pos = collapse ? buffer_.SelEnd() : ctrl ? buffer_.NextWordStart(caret) : buffer_.NextPosition(caret);
        break;
    case win::VK_UP:
    case win::VK_DOWN:
        pos = VerticalMove(key == win::VK_UP ? -1 : 1, atLineEnd);
        vertical = true;
        break;
    case win::VK_PRIOR:
    case win::VK_NEXT: {
        if (!MultiLine())
            return false;
        int page = VisibleLineCount();
        int step = key == win::VK_PRIOR ? -page : page;
        pos = VerticalMove(step, atLineEnd);
        // The view turns the page with the caret.
        topLine_ = std::max(0, topLine_ + step);
        vertical = true;
        break;
    }
    case win::VK_HOME:
        // Home and End work on the line as laid out, so in a wrapped paragraph they stop at the
        // wrap.
        pos = ctrl || !MultiLine() ? 0 : Layout().Line(CaretLine()).start;
        break;
    case win::VK_END:
        if (ctrl || !MultiLine()) {
            pos = buffer_.Length();
        } else {
            const TEditLayout::TLine& l = Layout().Line(CaretLine());
            pos = l.end;
            atLineEnd = l.wrapped;
        }
        break;
    default:
        return false;
    }
    if (!vertical)
        goalX_.reset();
    buffer_.MoveCaret(pos, shift);
    // This must be set before CaretMoved, because CaretLine reads it to choose between the two
    // lines that share a wrap position.
    caretAtLineEnd_ = atLineEnd;
    CaretMoved();
    return true;
}

void TCustomEdit::WMKeyDown(TMessage& msg)
{
    auto key = static_cast<win::WORD>(msg.WParam);
    bool shift = KeyHeld(win::VK_SHIFT);
    bool ctrl = KeyHeld(win::VK_CONTROL);
    // Moves are tried before the editing keys and without asking readOnly_, so a read-only box can
    // still be walked through and selected in.
    if (MoveForKey(key, shift, ctrl))
        return;
    switch (key) {
    case win::VK_DELETE:
        // Only Shift without Ctrl cuts; Ctrl+Shift+Delete deletes as the plain key does.
        if (shift && !ctrl)
            CutToClipboard();
        else if (!readOnly_ && DeleteChars(false))
            Edited();
        return;
    case win::VK_INSERT:
        if (ctrl && !shift)
            CopyToClipboard();
        else if (shift && !ctrl)
            PasteFromClipboard();
        return;
    default:
        Inherited(msg);
    }
}

void TCustomEdit::WMChar(TMessage& msg)
{
    // The unsigned type matters: as a signed char an umlaut would be negative and fail the test
    // against the space below.
    auto c = static_cast<uint8_t>(msg.WParam);
    switch (c) {
    case kCopyChar:
        CopyToClipboard();
        return;
    case kPasteChar:
        PasteFromClipboard();
        return;
    case kCutChar:
        CutToClipboard();
        return;
    case kUndoChar:
        Undo();
        return;
    case '\b':
        // DeleteChars tells whether anything went, so Backspace at the start of the text does not
        // run OnChange.
        if (!readOnly_ && DeleteChars(true))
            Edited();
        return;
    case '\r':
    case '\n':
        // Return as the memo wants it; Ctrl+Return (a line feed) always breaks a memo's line.
        if (MultiLine() && !readOnly_ && (c == '\n' || WantsReturns()) && buffer_.ReplaceSelection("\r\n"))
            Edited();
        return;
    case '\t':
        if (MultiLine() && WantsTabs() && !readOnly_)
            TypeChar('\t');
        return;
    default:
        if (c >= ' ' && c != 0x7F && !readOnly_)
            TypeChar(InCharCase(std::string(1, static_cast<char>(c)))[0]);
        return;
    }
}

void TCustomEdit::SelectByMouse(int pos, bool atLineEnd, bool extend)
{
    int anchor = buffer_.Anchor();
    int caret = buffer_.Caret();
    if (draggingWords_) {
        int start = 0;
        int end = 0;
        buffer_.WordAt(pos, start, end);
        // The double-clicked word stays selected whichever way the drag goes. With that word at 6
        // to 11, dragging onto a word at 0 to 5 selects from 11 back to 0, and onto one at 12 to
        // 17 from 6 to 17.
        if (start < wordAnchorStart_)
            buffer_.Select(wordAnchorEnd_, start);
        else
            buffer_.Select(wordAnchorStart_, std::max(end, wordAnchorEnd_));
        atLineEnd = false;
    } else {
        buffer_.MoveCaret(pos, extend);
    }
    // Mouse moves that stay on one character change nothing and must not refresh the view each
    // time.
    bool same = anchor == buffer_.Anchor() && caret == buffer_.Caret() && atLineEnd == caretAtLineEnd_;
    caretAtLineEnd_ = atLineEnd;
    goalX_.reset();
    if (!same)
        CaretMoved();
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        std::weak_ptr<void> alive = Lifetime();
        if (!HasFocus() && CanFocus()) {
            focusByMouse_ = true;
            SetFocus();
            focusByMouse_ = false;
            if (alive.expired())
                return;
        }
        bool atLineEnd = false;
        int pos = PositionAtPoint(x, y, atLineEnd);
        draggingWords_ = shift.Contains(ssDouble);
        if (draggingWords_) {
            // The word is remembered as the anchor that SelectByMouse extends from while the drag
            // lasts.
            buffer_.WordAt(pos, wordAnchorStart_, wordAnchorEnd_);
            buffer_.Select(wordAnchorStart_, wordAnchorEnd_);
            PlacedCaret();
            CaretMoved();
        } else {
            SelectByMouse(pos, atLineEnd, shift.Contains(ssShift));
        }
        dragging_ = true;
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomEdit::MouseMove(TShiftState shift, int x, int y)
{
    // Both tests are needed: the drag must have begun with a press in this box, and the left
    // button must still be down.
    if (dragging_ && shift.Contains(ssLeft)) {
        bool atLineEnd = false;
        int pos = PositionAtPoint(x, y, atLineEnd);
        SelectByMouse(pos, atLineEnd, true);
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft)
        dragging_ = false;
    TCustomControl::MouseUp(button, shift, x, y);
}

} // namespace vcl
