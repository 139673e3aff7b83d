/*
 * Reads and changes the values kept in a window's record: the longs and extra bytes, the text and
 * a list of named properties. Longs and properties are accessed directly in the record that Find
 * returns, while the text functions send messages, so the window's procedure supplies or takes the
 * text. SetWindowLong gets the old value through GetWindowLong, so both must accept the same
 * indexes.
 */
#include "platform/user/WindowData.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/WindowProc.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/TextUtil.h"

#include <algorithm>
#include <cstring>

namespace win {

using namespace zf::user::detail;

namespace {

struct STYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
};

bool ExtraInRange(const WindowRecord& w, int index)
{
    // The sign test comes first because a negative index would wrap to a huge size_t. The whole
    // value must fit: with an 8-byte LONG_PTR and 8 extra bytes, index 0 passes (0 + 8 <= 8) and
    // index 1 fails.
    return index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w.extra.size();
}

} // namespace

LONG_PTR GetWindowLong(HWND hwnd, int index)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWL_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWL_USERDATA: return w->userData;
    default:
        if (ExtraInRange(*w, index)) {
            LONG_PTR v;
            // An index need not be a multiple of the value's size, so the bytes are copied rather
            // than read through a cast pointer.
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            return v;
        }
        return 0;
    }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value)
{
    WindowRecord* w = Find(hwnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLong(hwnd, index);
    switch (index) {
    case GWL_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWL_HWNDPARENT:
        // A child keeps its parent and the value is ignored; only a top-level window takes a new
        // owner, raised to the top-level window of the handle given.
        if (!w->parent)
            w->owner = TopLevelOf(reinterpret_cast<HWND>(value));
        break;
    case GWL_ID:
        w->id = value;
        break;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        STYLESTRUCT ss{static_cast<DWORD>(old), static_cast<DWORD>(value)};
        WPARAM which = static_cast<WPARAM>(static_cast<intptr_t>(index));
        SendMessage(hwnd, WM_STYLECHANGING, which, reinterpret_cast<LPARAM>(&ss));
        // The handler of WM_STYLECHANGING may edit ss.styleNew or destroy the window, so the
        // record is looked up again and the style is stored from ss, not from value.
        w = Find(hwnd);
        if (!w)
            return old;
        if (index == GWL_STYLE) {
            w->style = ss.styleNew;
            // Visibility and child clipping change what its DCs may draw on.
            FollowWindowChanges(TopLevelOf(hwnd));
        } else {
            w->exStyle = ss.styleNew;
        }
        SendMessage(hwnd, WM_STYLECHANGED, which, reinterpret_cast<LPARAM>(&ss));
        break;
    }
    case GWL_USERDATA:
        w->userData = value;
        break;
    default:
        if (!ExtraInRange(*w, index))
            return 0;
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        break;
    }
    return old;
}

int GetWindowText(HWND hwnd, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // Leaves a valid empty string when the procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd)
{
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowText(HWND hwnd, const char* text)
{
    if (!Find(hwnd))
        return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

BOOL SetProp(HWND hwnd, const char* name, HANDLE data)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !name)
        return FALSE;
    // Names match without regard to case, so setting "Foo" and then "FOO" replaces the data of one
    // entry and keeps the first spelling.
    for (auto& [key, value] : w->props) {
        if (EqualNoCase(key, name)) {
            value = data;
            return TRUE;
        }
    }
    w->props.emplace_back(name, data);
    return TRUE;
}

HANDLE GetProp(HWND hwnd, const char* name)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !name)
        return nullptr;
    for (auto& [key, value] : w->props) {
        if (EqualNoCase(key, name))
            return value;
    }
    // Null also comes back for a property stored with null data.
    return nullptr;
}

HANDLE RemoveProp(HWND hwnd, const char* name)
{
    WindowRecord* w = Find(hwnd);
    if (!w || !name)
        return nullptr;
    auto it = std::find_if(w->props.begin(), w->props.end(), [&](const auto& p) { return EqualNoCase(p.first, name); });
    if (it == w->props.end())
        return nullptr;
    // Read before the erase, which invalidates the iterator.
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

} // namespace win
