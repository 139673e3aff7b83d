#pragma once
// The clipboard. Text (CF_TEXT, Windows-1252) and the picture (CF_BITMAP,
// as PNG and BMP files) go to the backend's system clipboard when it has
// one; everything is also kept in memory, which is all there is headless. Bitmaps and palettes put on the clipboard belong
// to it from then on and are deleted when it is emptied.

#include "platform/user/UserTypes.h"

#include <optional>
#include <string>

namespace win {

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;

// Fails while another window has it open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Needs the clipboard open; the previous owner gets WM_DESTROYCLIPBOARD.
BOOL EmptyClipboard();
// CF_TEXT data is a text handle (zf::user::MakeTextHandle), CF_BITMAP an
// HBITMAP, CF_PALETTE an HPALETTE; other formats are kept as they are.
// Needs the clipboard open; returns data, nullptr on failure.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard's data (the clipboard still owns it); nullptr when absent.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
UINT RegisterClipboardFormat(const char* name);

} // namespace win

namespace zf::user {

// Text handles: a Windows-1252 string behind a handle, for CF_TEXT.
win::HANDLE MakeTextHandle(std::string text);
// The text of a handle; nullptr for one that is not (or no longer) there.
const std::string* TextOfHandle(win::HANDLE handle);
void FreeTextHandle(win::HANDLE handle);

// The clipboard's text, or nothing; for snapshots and tests.
std::optional<std::string> ClipboardTextNow();

} // namespace zf::user
