#pragma once
// TCustomEdit: a box of text the user edits: typing (Windows-1252, umlauts
// included), the caret blinking on the clock, selection by keys and mouse
// (a double click takes a word), the clipboard keys (Ctrl+X/C/V, Shift+Del,
// Ctrl+Ins, Shift+Ins) and undo (Ctrl+Z), scrolled sideways when the text
// is wider than the box. TEdit is the one-line box; the memo (Memo.h)
// builds on the same control with many lines.
//
// As with the system's edits, the clipboard and undo keys act on their
// characters (WM_CHAR), so that they still work when a form's key handler
// has consumed the key press; OnChange runs after every change of the text,
// also when the program sets it, and may set it again.

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/TextEditingBuffer.h"
#include "platform/vcl/TextEditingLayout.h"

#include <optional>
#include <string>

namespace vcl {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TCustomControl {
public:
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;

    // 0: no limit. What the user types or pastes is held to it; text set
    // by the program is not.
    int MaxLength() const { return buffer_.MaxLength(); }
    void SetMaxLength(int maxLength) { buffer_.SetMaxLength(maxLength); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // One-line boxes select their whole text when the focus comes by the keyboard.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    // The selection is shown only while the box has the focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide);
    // Set by every change the user makes; text set by the program clears it.
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    // Upper or lower case: typed, pasted and set text is turned into it.
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase);
    // Shown in place of every character (0: the text itself); such text
    // is not copied to the clipboard.
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);
    // bsSingle: a sunken 3-D edge with Ctl3D, else a one-pixel line; bsNone.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    int SelStart() const { return buffer_.SelStart(); }
    // An empty selection at pos.
    void SetSelStart(int pos);
    int SelLength() const { return buffer_.SelLength(); }
    // From SelStart on.
    void SetSelLength(int length);
    std::string SelText() const { return buffer_.SelText(); }
    // In place of the selection (held to MaxLength), as the user's change.
    void SetSelText(const std::string& text);
    void SelectAll();
    // The selection's text goes: as Delete would, without the clipboard.
    void ClearSelection();
    void Clear() { SetText(std::string()); }

    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Takes back the last change, or the last undo.
    void Undo();
    bool CanUndo() const { return buffer_.CanUndo(); }
    void ClearUndo() { buffer_.ClearUndo(); }

    int GetTextLen() const { return buffer_.Length(); }
    // At most size - 1 bytes and a zero; the bytes copied.
    int GetTextBuf(char* buffer, int size) const;
    // The text up to its zero byte.
    void SetTextBuf(const char* text);

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // What the memo does differently.
    virtual bool MultiLine() const { return false; }
    // Pixels a line may take before it wraps; 0: no wrapping.
    virtual int WrapWidth() { return 0; }
    virtual TAlignment LineAlignment() const { return taLeftJustify; }
    // Whether Return and TAB typed go into the text.
    virtual bool WantsReturns() const { return false; }
    virtual bool WantsTabs() const { return false; }
    // The lines, the top line or the horizontal scroll changed.
    virtual void ViewChanged() {}
    // A character typed (already in CharCase) and text pasted go through these.
    virtual void TypeChar(char c);
    virtual void InsertText(const std::string& text);
    // Backspace or Delete in the buffer; true when the text changed.
    virtual bool DeleteChars(bool backward);
    // Takes the selection out of the buffer; true when the text changed.
    virtual bool EraseSelection();
    // The text as shown: the password characters in place of the text.
    virtual std::string DisplayText() const;

    // BorderStyle or Ctl3D changed: the edit makes its window again.
    virtual void BorderChanged();

    virtual void Change();
    virtual void DoEnter();
    virtual void DoExit();

    // The buffer changed by the user: the view follows, Modified, OnChange.
    void Edited();
    // The selection or caret moved: the view follows.
    void CaretMoved();
    TEditBuffer& Buffer() { return buffer_; }
    const TEditBuffer& Buffer() const { return buffer_; }

    // The view.
    const TEditLayout& Layout();
    // The font's measure, with the advances of chars learnt.
    const TTextMeasure& Measure(std::string_view chars = {});
    // Where the lines are drawn, in client coordinates.
    virtual win::RECT TextArea();
    int TopLine() const { return topLine_; }
    // Scrolls so that line is the first shown (held to the lines there are).
    void SetTopLine(int line);
    int ScrollX() const { return scrollX_; }
    void SetScrollX(int x);
    // Whole lines that fit in the text area, at least 1.
    int VisibleLineCount();
    int LineHeight() { return Measure().lineHeight; }
    // Where a line's text begins after its alignment, from the text area's left.
    int AlignOffset(int line);
    // ... in client coordinates, scrolled.
    int LineOffset(int line);
    // The line the caret is on.
    int CaretLine();
    // The text position at a client point; atLineEnd when it is the end of
    // a wrapped line.
    int PositionAtPoint(int x, int y, bool& atLineEnd);
    // The lines are laid out again (the width or the way they wrap changed).
    void Relayout();
    // After a change: the scroll held to the lines, the caret placed (and,
    // with followCaret, scrolled into view), the box repainted.
    void UpdateView(bool followCaret);

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Paint() override;
    std::string GetText() override;
    void StoreText(const std::string& text) override;
    void TextChanged() override {}
    void FontChanged() override;
    void Resize() override;
    void Loaded() override;
    void Ctl3DChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void RegisterEditHandlers();
    void WMSetFocus(TMessage& msg);
    void WMKillFocus(TMessage& msg);
    void WMGetDlgCode(TMessage& msg);
    void WMSetText(TMessage& msg);
    void WMGetText(TMessage& msg);
    void WMGetTextLength(TMessage& msg);
    void WMSetCursor(TMessage& msg);
    void WMKeyDown(TMessage& msg);
    void WMChar(TMessage& msg);

    // Text from the program: replaces everything, OnChange.
    void ApplyText(const std::string& text);
    std::string InCharCase(std::string text) const;
    // After the text was replaced: the view follows, OnChange.
    void TextReplaced();
    // The caret was put somewhere: no line-end affinity, no goal for Up and Down.
    void PlacedCaret();
    void SyncWindowText();
    void InvalidateLayout() { layoutValid_ = false; }
    bool HasFocus();
    bool SelectionShown();
    void ScrollCaretIntoView();
    void UpdateCaret();
    void MakeCaret();
    // Moves the caret for a key; false when the key is not a move.
    bool MoveForKey(win::WORD key, bool shift, bool ctrl);
    // The position lines below (above, when negative) the caret, at the goal x.
    int VerticalMove(int lines, bool& atLineEnd);
    // Selects for a mouse press or drag at a position.
    void SelectByMouse(int pos, bool atLineEnd, bool extend);

    TEditBuffer buffer_;
    bool readOnly_ = false;
    bool autoSelect_ = true;
    bool hideSelection_ = true;
    bool modified_ = false;
    TEditCharCase charCase_ = ecNormal;
    char passwordChar_ = 0;
    TBorderStyle borderStyle_ = bsSingle;

    std::optional<TTextMeasure> measure_;
    TEditLayout layout_;
    bool layoutValid_ = false;
    // While the edit loads, the view follows once, in Loaded: each font and
    // size it takes on the way would be measured for nothing.
    bool viewPending_ = false;
    bool followPending_ = false;
    int topLine_ = 0;
    int scrollX_ = 0;
    // The caret stands at the end of a wrapped line, not at the next one's start.
    bool caretAtLineEnd_ = false;
    // Up and Down keep to this x (pixels from the line's start) while they repeat.
    std::optional<int> goalX_;
    bool caretCreated_ = false;
    bool focusByMouse_ = false;
    bool dragging_ = false;
    bool draggingWords_ = false;
    int wordAnchorStart_ = 0;
    int wordAnchorEnd_ = 0;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

} // namespace vcl
