// The edit's properties, its text, the clipboard and undo, focus and caret,
// and the messages a window of text answers.

#include "platform/vcl/Edit.h"

#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/StringUtils.h"

#include "platform/user/Caret.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Cursors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowStyles.h"

#include <algorithm>
#include <cstring>

namespace vcl {

// Keeps an edit box's text in a buffer of its own and answers the window, clipboard, undo and
// focus messages from it. Text from the program comes in through ApplyText and clears Modified; a
// user's change goes to the buffer and then through Edited, which sets it. Both end in
// TextReplaced, which lays out the view again, copies the text to the window and runs OnChange.
// The caret exists only between gaining and losing the focus, and caretCreated_ records whether
// this edit made it.
TCustomEdit::TCustomEdit(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    RegisterEditHandlers();
}

// The caret is shared by the windows of a thread, so it is destroyed only when this edit created
// it.
TCustomEdit::~TCustomEdit()
{
    if (caretCreated_)
        win::DestroyCaret();
}

void TCustomEdit::RegisterEditHandlers()
{
    SetMessageHandler<&TCustomEdit::WMSetFocus>(win::WM_SETFOCUS, this);
    SetMessageHandler<&TCustomEdit::WMKillFocus>(win::WM_KILLFOCUS, this);
    SetMessageHandler<&TCustomEdit::WMGetDlgCode>(win::WM_GETDLGCODE, this);
    SetMessageHandler<&TCustomEdit::WMSetText>(win::WM_SETTEXT, this);
    SetMessageHandler<&TCustomEdit::WMGetText>(win::WM_GETTEXT, this);
    SetMessageHandler<&TCustomEdit::WMGetTextLength>(win::WM_GETTEXTLENGTH, this);
    SetMessageHandler<&TCustomEdit::WMSetCursor>(win::WM_SETCURSOR, this);
    SetMessageHandler<&TCustomEdit::WMKeyDown>(win::WM_KEYDOWN, this);
    SetMessageHandler<&TCustomEdit::WMChar>(win::WM_CHAR, this);
    SetMessageHandler(win::WM_CUT, [this](TMessage&) { CutToClipboard(); });
    SetMessageHandler(win::WM_COPY, [this](TMessage&) { CopyToClipboard(); });
    SetMessageHandler(win::WM_PASTE, [this](TMessage&) { PasteFromClipboard(); });
    SetMessageHandler(win::WM_CLEAR, [this](TMessage&) { ClearSelection(); });
    SetMessageHandler(win::WM_UNDO, [this](TMessage& m) {
        // Asked before Undo runs, because Undo itself changes what there is to take back.
        bool could = CanUndo() && !readOnly_;
        Undo();
        m.Result = could ? 1 : 0;
    });
}

void TCustomEdit::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // A window made again, as BorderChanged does, starts with the current text.
    params.Caption = buffer_.Text();
    if (borderStyle_ == bsSingle) {
        if (Ctl3D())
            params.ExStyle |= win::WS_EX_CLIENTEDGE;
        else
            params.Style |= win::WS_BORDER;
    }
}

void TCustomEdit::CreateWnd()
{
    TCustomControl::CreateWnd();
    // The client area is known now.
    Relayout();
}

// The border is a window style chosen in CreateParams, so a new one takes a new window.
void TCustomEdit::BorderChanged()
{
    RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    BorderChanged();
}

void TCustomEdit::Ctl3DChanged()
{
    BorderChanged();
    Invalidate();
}

void TCustomEdit::SetHideSelection(bool hide)
{
    if (hide == hideSelection_)
        return;
    hideSelection_ = hide;
    Invalidate();
}

// Converts the text already there. "Abc" becomes "ABC" under ecUpperCase; going back to ecNormal
// leaves "ABC", since the earlier case is not kept.
void TCustomEdit::SetCharCase(TEditCharCase charCase)
{
    if (charCase == charCase_)
        return;
    charCase_ = charCase;
    ApplyText(buffer_.Text());
}

void TCustomEdit::SetPasswordChar(char c)
{
    if (c == passwordChar_)
        return;
    passwordChar_ = c;
    // The text stays the same, so OnChange does not run, but the characters shown have other
    // widths.
    InvalidateLayout();
    UpdateView(true);
}

std::string TCustomEdit::InCharCase(std::string text) const
{
    switch (charCase_) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return AnsiLowerCase(text);
    case ecNormal: break;
    }
    return text;
}

// As long as the real text, so that a position in one is the same position in the other: "abc"
// with '*' shows as "***".
std::string TCustomEdit::DisplayText() const
{
    if (passwordChar_)
        return std::string(buffer_.Text().size(), passwordChar_);
    return buffer_.Text();
}

// The text

std::string TCustomEdit::GetText()
{
    return buffer_.Text();
}

void TCustomEdit::StoreText(const std::string& text)
{
    ApplyText(text);
}

void TCustomEdit::ApplyText(const std::string& text)
{
    std::string cased = InCharCase(text.substr(0, text.find('\0')));
    // Equal text leaves Modified, the scroll and the caret alone and runs no OnChange. This also
    // ends the recursion when an OnChange handler sets the text to the same value again.
    if (cased == buffer_.Text())
        return;
    buffer_.SetText(cased);
    modified_ = false;
    topLine_ = 0;
    scrollX_ = 0;
    TextReplaced();
}

void TCustomEdit::SyncWindowText()
{
    if (!HandleAllocated())
        return;
    // The window keeps a copy for whoever reads it from outside (the dump).
    TMessage m;
    m.Msg = win::WM_SETTEXT;
    m.LParam = reinterpret_cast<win::LPARAM>(buffer_.Text().c_str());
    // Handed straight to DefaultHandler: through WMSetText it would only be compared with the
    // buffer and dropped.
    DefaultHandler(m);
}

void TCustomEdit::Edited()
{
    modified_ = true;
    TextReplaced();
}

void TCustomEdit::TextReplaced()
{
    PlacedCaret();
    InvalidateLayout();
    SyncWindowText();
    UpdateView(true);
    // Last, so that the handler finds the buffer, view and window text in step, and may set the
    // text again from here.
    Change();
}

void TCustomEdit::CaretMoved()
{
    UpdateView(true);
}

void TCustomEdit::PlacedCaret()
{
    caretAtLineEnd_ = false;
    goalX_.reset();
}

// A size of 4 on "Hello" copies "Hel" and the zero and returns 3.
int TCustomEdit::GetTextBuf(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    size_t count = std::min(buffer_.Text().size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, buffer_.Text().data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

void TCustomEdit::SetTextBuf(const char* text)
{
    SetText(text ? std::string(text) : std::string());
}

// The selection

void TCustomEdit::SetSelStart(int pos)
{
    buffer_.Select(pos, pos);
    PlacedCaret();
    CaretMoved();
}

void TCustomEdit::SetSelLength(int length)
{
    int start = buffer_.SelStart();
    buffer_.Select(start, start + std::max(0, length));
    PlacedCaret();
    CaretMoved();
}

void TCustomEdit::SelectAll()
{
    buffer_.SelectAll();
    PlacedCaret();
    CaretMoved();
}

void TCustomEdit::SetSelText(const std::string& text)
{
    InsertText(text);
}

void TCustomEdit::ClearSelection()
{
    if (!readOnly_ && buffer_.HasSelection() && EraseSelection())
        Edited();
}

// Changes the buffer only; the caller has to follow with Edited when this returns true.
bool TCustomEdit::EraseSelection()
{
    return buffer_.ReplaceSelection({});
}

bool TCustomEdit::DeleteChars(bool backward)
{
    return backward ? buffer_.DeleteBackward() : buffer_.DeleteForward();
}

void TCustomEdit::TypeChar(char c)
{
    if (buffer_.ReplaceSelection(std::string_view(&c, 1), TEditBuffer::TEditKind::Typing))
        Edited();
}

void TCustomEdit::InsertText(const std::string& text)
{
    std::string t = text;
    // A one-line box takes the text up to the first line break: "ab\r\ncd" inserts "ab". Text that
    // begins with a break becomes empty and just removes the selection.
    if (!MultiLine())
        t = t.substr(0, t.find_first_of("\r\n"));
    if (buffer_.ReplaceSelection(InCharCase(std::move(t))))
        Edited();
}

// The clipboard and undo

void TCustomEdit::CutToClipboard()
{
    // The password check is needed here too: CopyToClipboard would refuse, and ClearSelection
    // would then delete text that was never copied.
    if (readOnly_ || passwordChar_ || !buffer_.HasSelection())
        return;
    CopyToClipboard();
    ClearSelection();
}

void TCustomEdit::CopyToClipboard()
{
    if (passwordChar_ || !buffer_.HasSelection())
        return;
    Clipboard()->SetAsText(buffer_.SelText());
}

void TCustomEdit::PasteFromClipboard()
{
    if (readOnly_ || !Clipboard()->HasFormat(win::CF_TEXT))
        return;
    InsertText(Clipboard()->AsText());
}

// Counts as a user's change, so Modified is set even when the text is back to what it was.
void TCustomEdit::Undo()
{
    if (!readOnly_ && buffer_.Undo())
        Edited();
}

// Events

void TCustomEdit::Change()
{
    // Calls a copy, so that the function object outlives a handler that reassigns OnChange or
    // frees the edit.
    if (TNotifyEvent handler = OnChange)
        handler(this);
}

void TCustomEdit::DoEnter()
{
    if (TNotifyEvent handler = OnEnter)
        handler(this);
}

void TCustomEdit::DoExit()
{
    if (TNotifyEvent handler = OnExit)
        handler(this);
}

// Focus and caret

bool TCustomEdit::HasFocus()
{
    return HandleAllocated() && win::GetFocus() == Handle();
}

bool TCustomEdit::SelectionShown()
{
    return !hideSelection_ || HasFocus();
}

// A caret's height is fixed when it is created, so a new line height needs a new caret. It is
// placed before it is shown, so that it does not appear at an old position.
void TCustomEdit::MakeCaret()
{
    if (caretCreated_)
        win::DestroyCaret();
    win::CreateCaret(Handle(), nullptr, 1, LineHeight());
    caretCreated_ = true;
    UpdateCaret();
    win::ShowCaret(Handle());
}

void TCustomEdit::WMSetFocus(TMessage& msg)
{
    std::weak_ptr<void> alive = Lifetime();
    Inherited(msg);
    // The inherited handling may free the edit or pass the focus on; then there is no caret to
    // make and no OnEnter to run.
    if (alive.expired() || !HasFocus())
        return;
    MakeCaret();
    // With the focus taken by mouse, the press chooses the caret position itself. The other branch
    // still repaints, because a selection hidden until now may have to show.
    if (autoSelect_ && !MultiLine() && !focusByMouse_)
        SelectAll();
    else
        Invalidate();
    DoEnter();
}

void TCustomEdit::WMKillFocus(TMessage& msg)
{
    // Done before OnExit runs: by the time a handler has moved the focus, the thread's caret may
    // belong to another window.
    if (caretCreated_) {
        win::DestroyCaret();
        caretCreated_ = false;
    }
    dragging_ = false;
    if (hideSelection_)
        Invalidate();
    std::weak_ptr<void> alive = Lifetime();
    DoExit();
    if (!alive.expired())
        Inherited(msg);
}

// Leaves out DLGC_WANTTAB and DLGC_WANTALLKEYS, so Tab and Return stay with the form.
void TCustomEdit::WMGetDlgCode(TMessage& msg)
{
    msg.Result = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

void TCustomEdit::WMSetText(TMessage& msg)
{
    const char* text = reinterpret_cast<const char*>(msg.LParam);
    ApplyText(text ? std::string(text) : std::string());
    msg.Result = 1;
}

void TCustomEdit::WMGetText(TMessage& msg)
{
    auto* out = reinterpret_cast<char*>(msg.LParam);
    msg.Result = GetTextBuf(out, static_cast<int>(msg.WParam));
}

void TCustomEdit::WMGetTextLength(TMessage& msg)
{
    msg.Result = buffer_.Length();
}

void TCustomEdit::WMSetCursor(TMessage& msg)
{
    auto hit = static_cast<int16_t>(win::LOWORD(static_cast<uintptr_t>(msg.LParam)));
    // The I-beam is only the default: a cursor set on the screen or on this edit wins, and so does
    // the border, where the hit code is not HTCLIENT.
    if (Screen()->Cursor() == crDefault && Cursor() == crDefault && hit == win::HTCLIENT &&
        reinterpret_cast<win::HWND>(msg.WParam) == Handle()) {
        win::SetCursor(Screen()->Cursors(crIBeam));
        msg.Result = 1;
        return;
    }
    Inherited(msg);
}

void TCustomEdit::FontChanged()
{
    // The old measure goes first, since MakeCaret and the layout both take the line height from
    // it.
    measure_.reset();
    InvalidateLayout();
    if (caretCreated_ && HasFocus())
        MakeCaret();
    UpdateView(false);
    TCustomControl::FontChanged();
}

void TCustomEdit::Resize()
{
    // The width a line may take before it wraps can depend on the size, so the lines are laid out
    // again.
    InvalidateLayout();
    UpdateView(true);
    TCustomControl::Resize();
}

} // namespace vcl
