/*
 * Saves the state of the program at the moment of the call: the screen or one window as PNG, the
 * window tree as JSON, and the clipboard as a text and a picture file. The three savers write
 * directly to the given path, replacing what is there, and report a failure through the return
 * value and *error, which may be null. Texts inside the program are Windows-1252 and are converted
 * to UTF-8 on their way into files and messages.
 */
#include "platform/backend/headless/Snapshots.h"

#include "platform/backend/headless/WindowDump.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/PngFile.h"
#include "platform/kernel/Cp1252.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Inspection.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"

#include <cstdio>
#include <fstream>

namespace zf::headless {

namespace {

// Gives the first match in the order of EnumWindows, where returning FALSE ends the search. Hidden
// and minimized windows are passed over, and null means that nothing matched. The rfind from
// position 0 tests the start of the title only.
win::HWND WindowTitled(const std::string& prefix)
{
    win::HWND found = nullptr;
    win::EnumWindows(
        [&](win::HWND h, win::LPARAM) {
            char title[256];
            int n = win::GetWindowText(h, title, sizeof title);
            if (win::IsWindowVisible(h) && !win::IsIconic(h) && std::string(title, static_cast<size_t>(n)).rfind(prefix, 0) == 0) {
                found = h;
                return win::FALSE;
            }
            return win::TRUE;
        },
        0);
    return found;
}

bool WriteText(const std::string& path, const std::string& text, std::string* error)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails only then, as on a full
    // disk, is noticed too.
    out.close();
    if (!out) {
        if (error)
            *error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

} // namespace

bool SaveShot(const std::string& path, const std::string& title, std::string* error)
{
    // Windows are brought up to date first, so the picture does not show them as they were before
    // the last changes.
    user::UpdateAllWindows();
    std::string why;
    if (title.empty()) {
        if (gdi::WritePngFile(user::ComposeScreen(), path, &why))
            return true;
    } else {
        win::HWND h = WindowTitled(title);
        const gdi::Bitmap* pixels = h ? user::TopLevelPixels(h) : nullptr;
        // Covers both a title that matches no window and a window for which there are no pixels.
        if (!pixels) {
            if (error)
                *error = "no window titled \"" + kernel::Cp1252ToUtf8(title) + "\"";
            return false;
        }
        if (gdi::WritePngFile(*pixels, path, &why))
            return true;
    }
    if (error)
        *error = "cannot write \"" + path + "\": " + why;
    return false;
}

bool SaveDump(const std::string& path, std::string* error)
{
    return WriteText(path, DumpWindowsJson(), error);
}

// The two parts are handled independently: a failed text file does not keep the picture from being
// tried. If both fail, *error holds the reason for the picture.
bool SaveClipboard(const std::string& path, std::string* error)
{
    bool ok = true;
    std::string textPath = path + ".txt";
    std::string picturePath = path + ".png";
    if (std::optional<std::string> text = user::ClipboardTextNow())
        ok = WriteText(textPath, kernel::Cp1252ToUtf8(*text), error) && ok;
    else
        std::remove(textPath.c_str());
    auto bitmap = reinterpret_cast<win::HBITMAP>(win::GetClipboardData(win::CF_BITMAP));
    if (const gdi::Bitmap* pixels = bitmap ? gdi::BitmapPixels(bitmap) : nullptr) {
        std::string why;
        if (!gdi::WritePngFile(*pixels, picturePath, &why)) {
            if (error)
                *error = "cannot write \"" + picturePath + "\": " + why;
            ok = false;
        }
    } else {
        std::remove(picturePath.c_str());
    }
    return ok;
}

} // namespace zf::headless
