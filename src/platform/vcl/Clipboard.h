#pragma once
// TClipboard: the class library's face of the clipboard (Clipboard()).
// Each piece of data put on it replaces what was there, unless the program
// holds the clipboard open: then everything put on it between the first
// Open and the last Close stays together, as a text and a picture copied
// in one go. Text is Windows-1252 (CF_TEXT).

#include "platform/vcl/Object.h"

#include "platform/user/UserTypes.h"

#include <string>

namespace vcl {

class TBitmap;

class TClipboard : public TObject {
public:
    // Opens nest; an Exception when another window holds the clipboard.
    void Open();
    void Close();
    // Empties the clipboard.
    void Clear();

    bool HasFormat(win::UINT format) const;
    // The text (up to a zero byte), or empty.
    std::string AsText() const;
    void SetAsText(const std::string& text);
    // At most size - 1 bytes and a zero; the bytes copied.
    int GetTextBuf(char* buffer, int size) const;
    void SetTextBuf(const char* text);
    // A copy of the picture (CF_BITMAP) and of its palette when it has one
    // (CF_PALETTE); an empty bitmap puts nothing.
    void Assign(const TBitmap& bitmap);

private:
    // Opens for one change: the first change of an Open empties the board.
    void Adding();

    int openCount_ = 0;
    bool emptied_ = false;
};

TClipboard* Clipboard();

} // namespace vcl
