/*
 * Keeps the window classes as shared records in the window manager's state. RegisterClass copies a
 * WNDCLASS into a record that FindClassRecord later finds by name, while each window points to its
 * record through cls. The class longs are therefore read and written in one place for all windows
 * of the class.
 */
#include "platform/user/WindowClass.h"

#include "platform/user/internal/Internal.h"
#include "platform/user/internal/TextUtil.h"

#include <algorithm>

namespace zf::user::detail {

// Searches in order of registration; as RegisterClass refuses names that differ only in case,
// there is at most one match.
std::shared_ptr<ClassRecord> FindClassRecord(const char* name)
{
    if (!name)
        return nullptr;
    for (auto& c : S().classes) {
        if (EqualNoCase(c->name, name))
            return c;
    }
    return nullptr;
}

} // namespace zf::user::detail

namespace win {

using namespace zf::user::detail;

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || FindClassRecord(wc->lpszClassName))
        return 0;
    auto c = std::make_shared<ClassRecord>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    // Negative extra sizes count as 0, which also keeps the cast to size_t below from turning them
    // into huge values.
    c->wndExtra = std::max(0, wc->cbWndExtra);
    c->classExtra.assign(static_cast<size_t>(std::max(0, wc->cbClsExtra)), 0);
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    // An integer resource id travels in the pointer itself and must not be read as a string, so
    // only a real name is copied.
    if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName))
        c->menuName = wc->lpszMenuName;
    S().classes.push_back(c);
    // The count is taken after the push, so the first class gets 0xC001. The remainder keeps the
    // value within 0xC000 to 0xFFFE, never the 0 that means failure.
    return static_cast<ATOM>(0xC000 + S().classes.size() % 0x3FFF);
}

BOOL UnregisterClass(const char* className, HINSTANCE)
{
    auto c = FindClassRecord(className);
    if (!c)
        return FALSE;
    // A class stays registered as long as a window uses it; records are compared by identity, not
    // by name.
    for (auto& [h, w] : S().windows) {
        if (w->cls == c)
            return FALSE;
    }
    auto& v = S().classes;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* wc)
{
    auto c = FindClassRecord(className);
    if (!c || !wc)
        return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = static_cast<int>(c->classExtra.size());
    wc->cbWndExtra = c->wndExtra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = nullptr;
    // Points into the record, so the caller must not use it after the class has been unregistered.
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int size)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !buffer || size <= 0)
        return 0;
    return CopyToBuffer(w->cls->name, buffer, size);
}

LONG_PTR GetClassLong(HWND hwnd, int index)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return 0;
    ClassRecord& c = *w->cls;
    switch (index) {
    case GCL_HBRBACKGROUND: return reinterpret_cast<LONG_PTR>(c.background);
    case GCL_HCURSOR: return reinterpret_cast<LONG_PTR>(c.cursor);
    case GCL_HICON: return reinterpret_cast<LONG_PTR>(c.icon);
    case GCL_CBWNDEXTRA: return c.wndExtra;
    case GCL_CBCLSEXTRA: return static_cast<LONG_PTR>(c.classExtra.size());
    case GCL_WNDPROC: return reinterpret_cast<LONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    default:
        // The whole value must fit: with 16 extra bytes and an 8-byte LONG_PTR, index 8 is
        // accepted and 9 is not. The index counts bytes, so the value is copied bytewise, as it
        // may be unaligned.
        if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= c.classExtra.size()) {
            LONG_PTR v;
            std::copy_n(c.classExtra.data() + index, sizeof v, reinterpret_cast<uint8_t*>(&v));
            return v;
        }
        return 0;
    }
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return 0;
    // Read before the switch overwrites it, because the previous value is the result.
    LONG_PTR old = GetClassLong(hwnd, index);
    ClassRecord& c = *w->cls;
    switch (index) {
    case GCL_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCL_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCL_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCL_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: c.style = static_cast<UINT>(value); break;
    // The size entries can be read but not set; their negative indexes end here and return 0 with
    // nothing changed. A result of 0 can also be a previous value of 0.
    default:
        if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= c.classExtra.size())
            std::copy_n(reinterpret_cast<const uint8_t*>(&value), sizeof value, c.classExtra.data() + index);
        else
            return 0;
    }
    return old;
}

} // namespace win
