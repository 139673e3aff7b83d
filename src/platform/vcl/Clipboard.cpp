/*
 * Puts text and pictures on the system clipboard and reads text back. Changes run inside a
 * TClipboardUse, which nests an Open and a Close around them. The open count and emptied_ carry
 * over between calls, so a caller holding the clipboard open can add several formats. A handle
 * belongs to the clipboard once SetClipboardData succeeds and is freed here when it fails.
 */
#include "platform/vcl/Clipboard.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Exceptions.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/Clipboard.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

// Closes at the end of a scope, also when putting the data failed.
class TClipboardUse {
public:
    // When Open throws, the destructor does not run, so no Close is made for an Open that failed.
    explicit TClipboardUse(TClipboard& clipboard) : clipboard_(clipboard) { clipboard_.Open(); }
    ~TClipboardUse() { clipboard_.Close(); }
    TClipboardUse(const TClipboardUse&) = delete;
    TClipboardUse& operator=(const TClipboardUse&) = delete;

private:
    TClipboard& clipboard_;
};

} // namespace

void TClipboard::Open()
{
    if (openCount_ == 0) {
        if (!win::OpenClipboard(Application()->Handle()))
            throw Exception("Cannot open clipboard");
        emptied_ = false;
    }
    // Counted only after success: a failed first Open leaves the count at 0.
    ++openCount_;
}

void TClipboard::Close()
{
    if (openCount_ == 0)
        return;
    if (--openCount_ == 0)
        win::CloseClipboard();
}

void TClipboard::Adding()
{
    // With text and then a picture put on within one Open, the text empties the board and the
    // picture finds emptied_ set, so both stay.
    if (!emptied_) {
        win::EmptyClipboard();
        emptied_ = true;
    }
}

void TClipboard::Clear()
{
    TClipboardUse use(*this);
    win::EmptyClipboard();
    emptied_ = true;
}

bool TClipboard::HasFormat(win::UINT format) const
{
    return win::IsClipboardFormatAvailable(format) != 0;
}

std::string TClipboard::AsText() const
{
    const std::string* text = zf::user::TextOfHandle(win::GetClipboardData(win::CF_TEXT));
    if (!text)
        return {};
    // Without a zero byte find gives npos, and substr takes the whole string.
    return text->substr(0, text->find('\0'));
}

void TClipboard::SetAsText(const std::string& text)
{
    TClipboardUse use(*this);
    Adding();
    win::HANDLE handle = zf::user::MakeTextHandle(text.substr(0, text.find('\0')));
    if (!win::SetClipboardData(win::CF_TEXT, handle))
        zf::user::FreeTextHandle(handle);
}

int TClipboard::GetTextBuf(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    std::string text = AsText();
    // With size 5, "Hello" gives count 4: "Hell" and the zero at index 4.
    size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

void TClipboard::SetTextBuf(const char* text)
{
    SetAsText(text ? std::string(text) : std::string());
}

void TClipboard::Assign(const TBitmap& bitmap)
{
    TClipboardUse use(*this);
    Adding();
    // Tested after Adding, so an empty bitmap can still clear what was there.
    if (bitmap.Empty())
        return;
    TBitmap copy;
    copy.Assign(bitmap);
    // The clipboard takes the handles over, so they are released from a copy.
    win::HPALETTE palette = copy.ReleasePalette();
    win::HBITMAP image = copy.ReleaseHandle();
    if (image && !win::SetClipboardData(win::CF_BITMAP, image))
        win::DeleteObject(image);
    if (palette && !win::SetClipboardData(win::CF_PALETTE, palette))
        win::DeleteObject(palette);
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

} // namespace vcl
