#pragma once
// TEditBuffer: the text of an edit or a memo with its selection and its
// undo, apart from any drawing. Positions are byte offsets (the text is
// Windows-1252: a byte is a character). The selection runs from an anchor
// to the caret; the caret never stands between the CR and the LF of a line
// break. Undo keeps one step, as the system's edits do: undoing it again
// redoes it. Typing merges into the step before when it follows it directly,
// so a typed word goes back at once; moving the caret starts a new step.

#include <string>
#include <string_view>

namespace vcl {

class TEditBuffer {
public:
    const std::string& Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    // Replaces everything: the caret at 0, nothing selected, undo emptied.
    // The text ends at a zero byte, as a window's text does.
    void SetText(std::string_view text);

    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    int SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int SelEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    int SelLength() const { return SelEnd() - SelStart(); }
    bool HasSelection() const { return caret_ != anchor_; }
    std::string SelText() const { return text_.substr(SelStart(), SelLength()); }
    // Both ends are held to the text and moved off the middle of a CR LF.
    void Select(int anchor, int caret);
    // To pos; with extend the anchor stays, so the selection grows or shrinks.
    void MoveCaret(int pos, bool extend);
    void SelectAll() { Select(0, Length()); }

    // 0: no limit. Only what is typed, pasted or put in place of the
    // selection is held to it; SetText is not.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength < 0 ? 0 : maxLength; }

    enum class TEditKind { Typing, Other };
    // Puts text in place of the selection, cut to the room MaxLength leaves
    // (and at a zero byte); the caret goes after it. False when nothing
    // changed, also when none of a non-empty text fits.
    bool ReplaceSelection(std::string_view text, TEditKind kind = TEditKind::Other);
    // Backspace and Delete: the selection, or one character (a whole line
    // break) before or after the caret. False at the text's start or end.
    bool DeleteBackward();
    bool DeleteForward();

    bool CanUndo() const { return hasUndo_; }
    bool Undo();
    void ClearUndo();

    // The character steps: over a CR LF at once.
    int NextPosition(int pos) const;
    int PreviousPosition(int pos) const;
    // Ctrl+Right: to the start of the next word; Ctrl+Left: to the start of
    // this word or the one before. Words are runs of letters and digits, or
    // runs of other marks; blanks and line breaks part them.
    int NextWordStart(int pos) const;
    int PreviousWordStart(int pos) const;
    // The run of the character at pos (a double click): a word, a run of
    // marks or a run of blanks; an empty range at a line break or the end.
    void WordAt(int pos, int& start, int& end) const;

private:
    enum class TCharClass { Blank, Break, Word, Mark };
    // What a change was, for merging it with the next: typing, backspace, delete.
    enum class TLastEdit { None, Typing, Backspace, Delete };
    TCharClass ClassAt(int pos) const;
    int Clamp(int pos) const;
    // Changes the text and records the step, extending the step before when
    // this one continues it.
    void Change(int pos, int removeCount, std::string_view insert, TLastEdit kind);

    struct TUndoStep {
        int pos = 0;
        std::string removed;
        std::string inserted;
    };

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    int maxLength_ = 0;
    TUndoStep undo_;
    bool hasUndo_ = false;
    TLastEdit lastEdit_ = TLastEdit::None;
};

} // namespace vcl
