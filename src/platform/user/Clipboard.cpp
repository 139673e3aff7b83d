/*
 * Keeps the clipboard as an in-process list of format and handle pairs, with text held as strings
 * behind made-up handle numbers. Text queries first pull the system clipboard's text over the kept
 * copy; changes travel the other way only in CloseClipboard, and only when something was emptied
 * or set. A writer therefore opens, empties, sets and closes, in that order, because emptying and
 * setting fail while the clipboard is closed. The state sits in function-local statics that
 * nothing locks.
 */
#include "platform/user/Clipboard.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BmpFile.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PngFile.h"
#include "platform/kernel/Cp1252.h"
#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/internal/State.h"

#include <map>
#include <vector>

namespace zf::user {
namespace {

struct TextHandles {
    // Adding to a map leaves its other strings where they are, so a pointer from TextOfHandle
    // holds until that handle is freed.
    std::map<uintptr_t, std::string> texts;
    // Counts up by 4 and never goes back when a text is freed: 0x50000, then 0x50004. A stale
    // handle thus finds nothing instead of a newer text.
    uintptr_t next = 0x50000;
};

TextHandles& Texts()
{
    static TextHandles handles;
    return handles;
}

struct ClipboardState {
    bool open = false;
    // Null is also a valid opener, which is why `open` is a flag of its own.
    win::HWND openedBy = nullptr;
    win::HWND owner = nullptr;
    std::vector<std::pair<win::UINT, win::HANDLE>> formats; // in the order they were set
    bool changed = false;
};

ClipboardState& Board()
{
    static ClipboardState board;
    return board;
}

// Handles of other formats are only forgotten; whatever they refer to is left alone.
void Release(win::UINT format, win::HANDLE data)
{
    if (format == win::CF_TEXT || format == win::CF_OEMTEXT)
        FreeTextHandle(data);
    else if (format == win::CF_BITMAP || format == win::CF_PALETTE)
        win::DeleteObject(data);
}

win::HANDLE Stored(win::UINT format)
{
    for (auto& [f, h] : Board().formats) {
        if (f == format)
            return h;
    }
    return nullptr;
}

// Replaces in place, so a format occurs at most once and keeps its place in the enumeration.
// Setting the same handle again must not release it, or the list would hold a dead one.
void Store(win::UINT format, win::HANDLE data)
{
    auto& formats = Board().formats;
    for (auto& [f, h] : formats) {
        if (f == format) {
            if (h != data)
                Release(f, h);
            h = data;
            return;
        }
    }
    formats.emplace_back(format, data);
}

// The system clipboard's text, when there is one, replaces the text kept here.
void PullSystemText()
{
    Backend& backend = CurrentBackend();
    if (!backend.HasSystemClipboard())
        return;
    std::optional<std::string> text = backend.ClipboardText();
    if (!text)
        return;
    std::string cp = kernel::Utf8ToCp1252(*text);
    const std::string* kept = TextOfHandle(Stored(win::CF_TEXT));
    // Equal text keeps its handle, so one handed out earlier by GetClipboardData stays usable.
    // Different text frees it in Store, which leaves `changed` alone, so pulled text is not
    // offered back.
    if (kept && *kept == cp)
        return;
    Store(win::CF_TEXT, MakeTextHandle(std::move(cp)));
}

// The text and the picture as other programs take them.
ClipboardOffer SystemOffer()
{
    ClipboardOffer offer;
    if (const std::string* text = TextOfHandle(Stored(win::CF_TEXT))) {
        offer.hasText = true;
        offer.text = kernel::Cp1252ToUtf8(*text);
    }
    if (const gdi::Bitmap* picture = gdi::BitmapPixels(reinterpret_cast<win::HBITMAP>(Stored(win::CF_BITMAP)))) {
        if (!picture->IsEmpty()) {
            offer.png = gdi::EncodePng(*picture);
            offer.bmp = gdi::EncodeBmp(*picture, 24);
        }
    }
    return offer;
}

} // namespace

win::HANDLE MakeTextHandle(std::string text)
{
    TextHandles& t = Texts();
    uintptr_t h = t.next;
    t.next += 4;
    t.texts[h] = std::move(text);
    return reinterpret_cast<win::HANDLE>(h);
}

const std::string* TextOfHandle(win::HANDLE handle)
{
    auto& texts = Texts().texts;
    auto it = texts.find(reinterpret_cast<uintptr_t>(handle));
    return it == texts.end() ? nullptr : &it->second;
}

void FreeTextHandle(win::HANDLE handle)
{
    Texts().texts.erase(reinterpret_cast<uintptr_t>(handle));
}

std::optional<std::string> ClipboardTextNow()
{
    PullSystemText();
    if (const std::string* t = TextOfHandle(Stored(win::CF_TEXT)))
        return *t;
    return std::nullopt;
}

} // namespace zf::user

namespace win {

using namespace zf::user;

BOOL OpenClipboard(HWND owner)
{
    ClipboardState& b = Board();
    // The same window may open it again, but opens do not nest: one CloseClipboard ends them all.
    if (b.open && b.openedBy != owner)
        return FALSE;
    b.open = true;
    b.openedBy = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& b = Board();
    if (!b.open)
        return FALSE;
    b.open = false;
    b.openedBy = nullptr;
    // Pushing here rather than in SetClipboardData sends text and picture as one offer.
    if (b.changed) {
        b.changed = false;
        Backend& backend = CurrentBackend();
        if (backend.HasSystemClipboard())
            backend.SetClipboard(SystemOffer());
    }
    return TRUE;
}

BOOL EmptyClipboard()
{
    ClipboardState& b = Board();
    if (!b.open)
        return FALSE;
    HWND previous = b.owner;
    // The new owner is in place before the message goes out, while the old data is still listed.
    // The lookup skips an owner that has since been destroyed.
    b.owner = b.openedBy;
    if (previous && zf::user::detail::Find(previous))
        SendMessage(previous, WM_DESTROYCLIPBOARD, 0, 0);
    for (auto& [f, h] : b.formats)
        Release(f, h);
    b.formats.clear();
    b.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    ClipboardState& b = Board();
    if (!b.open || !format || !data)
        return nullptr;
    if ((format == CF_TEXT || format == CF_OEMTEXT) && !TextOfHandle(data))
        return nullptr;
    Store(format, data);
    b.changed = true;
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    if (format == CF_TEXT)
        PullSystemText();
    return Stored(format);
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format == CF_TEXT)
        PullSystemText();
    return Stored(format) ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    PullSystemText();
    return static_cast<int>(Board().formats.size());
}

// 0 starts the walk and 0 ends it: with CF_TEXT set before CF_BITMAP, 0 gives 1, 1 gives 2 and 2
// gives 0. An unknown format also gives 0.
UINT EnumClipboardFormats(UINT format)
{
    const auto& formats = Board().formats;
    if (format == 0)
        return formats.empty() ? 0 : formats.front().first;
    for (size_t i = 0; i + 1 < formats.size(); ++i) {
        if (formats[i].first == format)
            return formats[i + 1].first;
    }
    return 0;
}

HWND GetClipboardOwner()
{
    return Board().owner;
}

HWND GetOpenClipboardWindow()
{
    return Board().open ? Board().openedBy : nullptr;
}

// Formats share the numbering of registered messages, so one name gives the same number for both.
UINT RegisterClipboardFormat(const char* name)
{
    return RegisterWindowMessage(name);
}

} // namespace win
