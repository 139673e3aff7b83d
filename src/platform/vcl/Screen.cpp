/*
 * Holds what the program shares about the screen: one cursor that overrides the controls' own, a
 * table of cursor slots, and the list of forms with the active one. SetCursor either shows the
 * chosen cursor at once or, on a return to crDefault, has the window under the pointer pick again.
 * The form list stores plain pointers, so a form has to be removed before it goes away.
 */
#include "platform/vcl/Screen.h"

#include "platform/vcl/List.h"

#include "platform/user/Cursors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"

#include <algorithm>

namespace vcl {

namespace {

// Several ids share a shape, such as crVSplit with crSizeNS; an unlisted id gets the arrow.
const char* StandardCursorId(int index)
{
    switch (index) {
    case crCross: return win::IDC_CROSS;
    case crIBeam: return win::IDC_IBEAM;
    case crSize: return win::IDC_SIZEALL;
    case crSizeNESW: return win::IDC_SIZENESW;
    case crSizeNS:
    case crVSplit: return win::IDC_SIZENS;
    case crSizeNWSE: return win::IDC_SIZENWSE;
    case crSizeWE:
    case crHSplit: return win::IDC_SIZEWE;
    case crUpArrow: return win::IDC_UPARROW;
    case crHourGlass:
    case crSQLWait: return win::IDC_WAIT;
    case crNoDrop:
    case crNo: return win::IDC_NO;
    case crAppStart: return win::IDC_APPSTARTING;
    case crHelp: return win::IDC_HELP;
    case crHandPoint: return win::IDC_HAND;
    default: return win::IDC_ARROW;
    }
}

} // namespace

TScreen::TScreen()
    : TComponent(nullptr)
{
}

TScreen* Screen()
{
    static TScreen screen;
    return &screen;
}

int TScreen::Width() const
{
    return win::GetSystemMetrics(win::SM_CXSCREEN);
}

int TScreen::Height() const
{
    return win::GetSystemMetrics(win::SM_CYSCREEN);
}

void TScreen::SetCursor(TCursor cursor)
{
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    if (cursor_ != crDefault)
        win::SetCursor(Cursors(cursor_));
    else
        RefreshCursor();
}

void TScreen::RefreshCursor()
{
    win::POINT p;
    win::GetCursorPos(&p);
    win::HWND hwnd = win::WindowFromPoint(p);
    if (!hwnd) {
        win::SetCursor(Cursors(crDefault));
        return;
    }
    win::LPARAM packed = win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y));
    win::LRESULT hit = win::SendMessage(hwnd, win::WM_NCHITTEST, 0, packed);
    // WM_SETCURSOR carries the hit code in the low word and the mouse message in the high one;
    // WM_MOUSEMOVE makes this look like ordinary pointer movement, so the window answers as it
    // would for that.
    win::SendMessage(hwnd, win::WM_SETCURSOR, reinterpret_cast<win::WPARAM>(hwnd),
                     win::MAKELPARAM(static_cast<win::WORD>(hit), static_cast<win::WORD>(win::WM_MOUSEMOVE)));
}

win::HCURSOR TScreen::Cursors(int index) const
{
    // Needs its own test: StandardCursorId has no case for crNone and would answer with the arrow.
    if (index == crNone)
        return nullptr;
    if (index > crDefault) {
        auto it = slots_.find(index);
        if (it != slots_.end() && it->second)
            return it->second;
        index = crDefault;
    }
    return win::LoadCursor(nullptr, StandardCursorId(index));
}

void TScreen::SetCursors(int index, win::HCURSOR cursor)
{
    // Standard ids cannot be replaced; the handle is not stored and stays the caller's.
    if (index <= crDefault)
        return;
    win::HCURSOR& slot = slots_[index];
    const win::HCURSOR replaced = slot;
    slot = cursor;
    // The screen owns the cursors given to it: one replaced goes, unless
    // another slot still shows it (standard cursors are never destroyed).
    if (!replaced || replaced == cursor)
        return;
    // The slot already has its new cursor, so this finds only the remaining holders. With one
    // cursor in slots 5 and 6, replacing slot 5 keeps it alive and replacing slot 6 then destroys
    // it.
    for (const auto& [other, held] : slots_) {
        if (held == replaced)
            return;
    }
    win::DestroyCursor(replaced);
}

TForm* TScreen::Forms(int index) const
{
    if (index < 0 || index >= FormCount())
        RaiseListIndexError(index);
    return forms_[static_cast<size_t>(index)];
}

void TScreen::AddForm(TForm* form)
{
    // Adding a form twice keeps one entry, so FormCount counts it once.
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end())
        forms_.push_back(form);
}

void TScreen::RemoveForm(TForm* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    // The active control is dropped along with its form, so neither pointer outlives the removal.
    if (activeForm_ == form) {
        activeForm_ = nullptr;
        activeControl_ = nullptr;
    }
}

void TScreen::SetActiveForm(TForm* form)
{
    activeForm_ = form;
}

} // namespace vcl
