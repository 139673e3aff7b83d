/*
 * Keeps the edit buffer as long as the mask, with each place holding a character, a blank or a
 * literal. Program text passes through FormatText on its way in and TextOf on its way out. Typing
 * and pasting share PutChar, while deleting and cutting share BlankPlaces, and both overwrite in
 * place so nothing shifts. With an empty mask the calls go to the plain edit.
 */
#include "platform/vcl/MaskEdit.h"

namespace vcl {

void TCustomMaskEdit::SetEditMask(const std::string& mask)
{
    if (mask == maskText_)
        return;
    // The text must be read while the old mask is still in place, since GetText interprets the
    // shown characters through mask_.
    std::string text = GetText();
    maskText_ = mask;
    mask_ = TEditMask(mask);
    SetMaxLength(mask_.Length());
    // Through the plain edit: the places the old text fills.
    TCustomEdit::StoreText(IsMasked() ? mask_.FormatText(text) : text);
}

std::string TCustomMaskEdit::GetText()
{
    std::string shown = TCustomEdit::GetText();
    return IsMasked() ? mask_.TextOf(shown) : shown;
}

void TCustomMaskEdit::StoreText(const std::string& text)
{
    TCustomEdit::StoreText(IsMasked() ? mask_.FormatText(text) : text);
}

void TCustomMaskEdit::BlankPlaces(int start, int end)
{
    std::string empty = mask_.EmptyEditText();
    Buffer().Select(start, end);
    // The range is replaced by the same stretch of the empty text. The length stays equal, and
    // literals in the range are written back as themselves.
    Buffer().ReplaceSelection(std::string_view(empty).substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

bool TCustomMaskEdit::EraseSelection()
{
    if (!IsMasked())
        return TCustomEdit::EraseSelection();
    if (!Buffer().HasSelection())
        return false;
    int start = Buffer().SelStart();
    BlankPlaces(start, Buffer().SelEnd());
    Buffer().Select(start, start);
    return true;
}

bool TCustomMaskEdit::PutChar(char c)
{
    TEditBuffer& buffer = Buffer();
    int pos = mask_.NextInputPlace(buffer.SelStart());
    // The character is tested before anything is erased, so a refused one leaves the selection and
    // its text alone.
    char accepted = pos < 0 ? 0 : mask_.Accept(pos, c);
    if (!accepted)
        return false;
    if (buffer.HasSelection())
        EraseSelection();
    // Selecting the single place makes the replacement overwrite it instead of inserting.
    buffer.Select(pos, pos + 1);
    buffer.ReplaceSelection(std::string_view(&accepted, 1));
    // On to the next place to fill (or the end).
    int next = mask_.NextInputPlace(pos + 1);
    buffer.Select(next < 0 ? mask_.Length() : next, next < 0 ? mask_.Length() : next);
    return true;
}

void TCustomMaskEdit::TypeChar(char c)
{
    if (!IsMasked()) {
        TCustomEdit::TypeChar(c);
        return;
    }
    if (PutChar(c))
        Edited();
}

void TCustomMaskEdit::InsertText(const std::string& text)
{
    if (!IsMasked()) {
        TCustomEdit::InsertText(text);
        return;
    }
    bool changed = false;
    for (char c : text) {
        // Pasting stops at the first refused character. What was placed before it stays, and
        // Edited runs once for the whole text.
        if (!PutChar(c))
            break;
        changed = true;
    }
    if (changed)
        Edited();
}

bool TCustomMaskEdit::DeleteChars(bool backward)
{
    if (!IsMasked())
        return TCustomEdit::DeleteChars(backward);
    if (Buffer().HasSelection())
        return EraseSelection();
    int caret = Buffer().Caret();
    // Literals are stepped over. In the mask 00/00 with the caret at 3, Backspace looks from 2,
    // passes the slash and blanks place 1, where the caret then goes. Delete at 2 blanks place 3
    // and leaves the caret.
    int pos = backward ? mask_.PreviousInputPlace(caret - 1) : mask_.NextInputPlace(caret);
    if (pos < 0)
        return false;
    BlankPlaces(pos, pos + 1);
    int at = backward ? pos : caret;
    Buffer().Select(at, at);
    return true;
}

} // namespace vcl
