/*
 * Holds one text with its selection and a single reversible step. ReplaceSelection, DeleteBackward
 * and DeleteForward work out a byte range and pass it to Change, which splices the text and
 * records the step, merging it with the last one where it can; the caller sees to caret and
 * anchor. Undo applies the step and turns it round. The word functions walk over runs of bytes for
 * which ClassAt gives the same class.
 */
#include "platform/vcl/TextEditingBuffer.h"

#include "platform/kernel/Cp1252.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vcl {

namespace {

std::string_view UpToZero(std::string_view text)
{
    size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

bool IsWordByte(uint8_t c)
{
    if ((c >= '0' && c <= '9') || c == '_')
        return true;
    // Letters, those of Windows-1252 included: they have another case, or
    // are ß, ÿ and the ordinal marks.
    return kernel::Cp1252ToUpper(c) != kernel::Cp1252ToLower(c) || c == 0xDF || c == 0xAA || c == 0xBA;
}

} // namespace

void TEditBuffer::SetText(std::string_view text)
{
    text_ = UpToZero(text);
    caret_ = 0;
    anchor_ = 0;
    // A recorded step holds offsets into the old text, so it must not outlive it.
    ClearUndo();
}

// In "a\r\nb" position 2 lies inside the break and becomes 1; a negative position gives 0, one
// past the end gives the length.
int TEditBuffer::Clamp(int pos) const
{
    pos = std::clamp(pos, 0, Length());
    if (pos > 0 && pos < Length() && text_[pos - 1] == '\r' && text_[pos] == '\n')
        --pos;
    return pos;
}

void TEditBuffer::Select(int anchor, int caret)
{
    anchor_ = Clamp(anchor);
    caret_ = Clamp(caret);
    // Ends the merging, so the next key starts a new step, while the recorded one can still be
    // undone.
    lastEdit_ = TLastEdit::None;
}

void TEditBuffer::MoveCaret(int pos, bool extend)
{
    Select(extend ? anchor_ : pos, pos);
}

void TEditBuffer::Change(int pos, int removeCount, std::string_view insert, TLastEdit kind)
{
    std::string removed = text_.substr(pos, removeCount);
    text_.replace(pos, removeCount, insert);
    bool continues = false;
    if (hasUndo_ && kind == lastEdit_) {
        switch (kind) {
        case TLastEdit::Typing:
            // "a" typed at 4 ends at 4 + 1 = 5, so "b" at 5 joins it. What the first key replaced
            // stays in removed, so typing over a selection is undone in one go.
            continues = removeCount == 0 && pos == undo_.pos + static_cast<int>(undo_.inserted.size());
            break;
        case TLastEdit::Backspace:
            // Backspace at 5 records position 4; the next one removes byte 3, and 3 + 1 = 4 joins
            // it, its byte going in front of those already removed.
            continues = insert.empty() && undo_.inserted.empty() && pos + removeCount == undo_.pos;
            break;
        case TLastEdit::Delete:
            continues = insert.empty() && undo_.inserted.empty() && pos == undo_.pos;
            break;
        case TLastEdit::None:
            break;
        }
    }
    if (!continues) {
        undo_ = {pos, std::move(removed), std::string(insert)};
    } else if (kind == TLastEdit::Typing) {
        undo_.inserted += insert;
    } else if (kind == TLastEdit::Backspace) {
        undo_.removed.insert(0, removed);
        undo_.pos = pos;
    } else {
        undo_.removed += removed;
    }
    hasUndo_ = true;
    lastEdit_ = kind;
}

bool TEditBuffer::ReplaceSelection(std::string_view text, TEditKind kind)
{
    text = UpToZero(text);
    int start = SelStart();
    int length = SelLength();
    int room = std::numeric_limits<int>::max();
    // With a limit of 10, 9 bytes of text and 3 of them selected, room is 10 - 6 = 4. SetText
    // ignores the limit, so the text may already exceed it; room then stops at 0.
    if (maxLength_ > 0)
        room = std::max(0, maxLength_ - (Length() - length));
    if (static_cast<int>(text.size()) > room) {
        text = text.substr(0, static_cast<size_t>(room));
        // Half a line break is none.
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        // Leaves before Change, so the selection survives an insertion that does not fit. An empty
        // text from the caller never gets in here and still deletes the selection.
        if (text.empty())
            return false;
    }
    if (text.empty() && length == 0)
        return false;
    Change(start, length, text, kind == TEditKind::Typing ? TLastEdit::Typing : TLastEdit::None);
    caret_ = anchor_ = start + static_cast<int>(text.size());
    return true;
}

bool TEditBuffer::DeleteBackward()
{
    if (HasSelection())
        return ReplaceSelection({});
    if (caret_ == 0)
        return false;
    int from = PreviousPosition(caret_);
    Change(from, caret_ - from, {}, TLastEdit::Backspace);
    caret_ = anchor_ = from;
    return true;
}

bool TEditBuffer::DeleteForward()
{
    if (HasSelection())
        return ReplaceSelection({});
    if (caret_ >= Length())
        return false;
    Change(caret_, NextPosition(caret_) - caret_, {}, TLastEdit::Delete);
    return true;
}

bool TEditBuffer::Undo()
{
    if (!hasUndo_)
        return false;
    text_.replace(undo_.pos, undo_.inserted.size(), undo_.removed);
    // Swapping makes the next call the reverse: after "abc" typed at 0, the first Undo takes it
    // out, the second puts it back and selects 0 to 3.
    std::swap(undo_.removed, undo_.inserted);
    // What came back is selected; after undoing typing, the caret stands where it began.
    anchor_ = undo_.pos;
    caret_ = undo_.pos + static_cast<int>(undo_.inserted.size());
    lastEdit_ = TLastEdit::None;
    return true;
}

void TEditBuffer::ClearUndo()
{
    undo_ = {};
    hasUndo_ = false;
    lastEdit_ = TLastEdit::None;
}

int TEditBuffer::NextPosition(int pos) const
{
    pos = Clamp(pos);
    if (pos >= Length())
        return Length();
    if (text_[pos] == '\r' && pos + 1 < Length() && text_[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

int TEditBuffer::PreviousPosition(int pos) const
{
    pos = Clamp(pos);
    if (pos <= 0)
        return 0;
    if (pos >= 2 && text_[pos - 1] == '\n' && text_[pos - 2] == '\r')
        return pos - 2;
    return pos - 1;
}

TEditBuffer::TCharClass TEditBuffer::ClassAt(int pos) const
{
    auto c = static_cast<uint8_t>(text_[static_cast<size_t>(pos)]);
    if (c == ' ' || c == '\t')
        return TCharClass::Blank;
    if (c == '\r' || c == '\n')
        return TCharClass::Break;
    return IsWordByte(c) ? TCharClass::Word : TCharClass::Mark;
}

// Skips the run at pos, then the blanks behind it: in "ab, cd" 0 goes to 2, and 2 goes to 4.
int TEditBuffer::NextWordStart(int pos) const
{
    pos = Clamp(pos);
    if (pos >= Length())
        return Length();
    TCharClass cls = ClassAt(pos);
    if (cls == TCharClass::Break) {
        pos = NextPosition(pos);
    } else if (cls != TCharClass::Blank) {
        while (pos < Length() && ClassAt(pos) == cls)
            ++pos;
    }
    while (pos < Length() && ClassAt(pos) == TCharClass::Blank)
        ++pos;
    return pos;
}

int TEditBuffer::PreviousWordStart(int pos) const
{
    pos = Clamp(pos);
    auto skipBlanks = [&] {
        while (pos > 0 && ClassAt(pos - 1) == TCharClass::Blank)
            --pos;
    };
    skipBlanks();
    // At most one line break is crossed, so an empty line between two words is a stop of its own.
    if (pos > 0 && ClassAt(pos - 1) == TCharClass::Break) {
        pos = PreviousPosition(pos);
        skipBlanks();
    }
    if (pos > 0) {
        TCharClass cls = ClassAt(pos - 1);
        if (cls != TCharClass::Break) {
            while (pos > 0 && ClassAt(pos - 1) == cls)
                --pos;
        }
    }
    return pos;
}

void TEditBuffer::WordAt(int pos, int& start, int& end) const
{
    // At the end of "one two", position 7 steps back to 6 and yields the range 4 to 7.
    pos = Clamp(pos);
    // Past the end of a line: the run before it.
    if ((pos >= Length() || ClassAt(pos) == TCharClass::Break) && pos > 0 && ClassAt(pos - 1) != TCharClass::Break)
        --pos;
    if (pos >= Length() || ClassAt(pos) == TCharClass::Break) {
        start = end = Clamp(pos);
        return;
    }
    TCharClass cls = ClassAt(pos);
    start = pos;
    while (start > 0 && ClassAt(start - 1) == cls)
        --start;
    end = pos;
    while (end < Length() && ClassAt(end) == cls)
        ++end;
}

} // namespace vcl
