/*
 * Routes the messages of one hidden window through a map of handlers keyed by message number, kept
 * apart from the window so that they stay installed when UtilityWindow makes a new one.
 */
#include "platform/vcl/UtilityWindow.h"

#include "platform/user/WindowClass.h"
#include "platform/user/WindowProc.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <map>

namespace vcl {

namespace {

constexpr const char* kClassName = "TPUtilWindow";

std::map<win::UINT, TUtilityHandler>& Handlers()
{
    static std::map<win::UINT, TUtilityHandler> handlers;
    return handlers;
}

win::LRESULT UtilityProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    auto it = Handlers().find(msg);
    if (it == Handlers().end())
        return win::DefWindowProc(hwnd, msg, wParam, lParam);
    TUtilityHandler handler = it->second; // the handler may replace itself
    return handler(msg, wParam, lParam);
}

} // namespace

win::HWND UtilityWindow()
{
    static win::HWND window = nullptr;
    // The remembered handle may be stale, so it is checked on each call before it is reused.
    if (window && win::IsWindow(window))
        return window;
    win::WNDCLASS existing;
    // The class can outlast the window, so it is registered only when the lookup fails.
    if (!win::GetClassInfo(nullptr, kClassName, &existing)) {
        win::WNDCLASS wc;
        wc.lpfnWndProc = win::WindowProcFromFunction(&UtilityProc);
        wc.lpszClassName = kClassName;
        win::RegisterClass(&wc);
    }
    window = win::CreateWindowEx(0, kClassName, "", win::WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return window;
}

void SetUtilityHandler(win::UINT msg, TUtilityHandler handler)
{
    // Replaces an earlier handler for the same message.
    Handlers()[msg] = std::move(handler);
}

} // namespace vcl
