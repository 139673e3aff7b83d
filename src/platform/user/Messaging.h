#pragma once
// Sending and posting messages, the message queue and message loops.

#include "platform/user/MessageStructs.h"
#include "platform/user/UserTypes.h"

namespace win {

inline HWND const HWND_BROADCAST = reinterpret_cast<HWND>(0xFFFF);

// Synchronous and re-entrant: the window procedure runs before it returns,
// and an exception thrown there travels back to the caller. 0 for a window
// that does not exist.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues the message; hwnd nullptr posts a thread message (dispatched to
// no window). HWND_BROADCAST posts to every top-level window.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// Messages come in this order: posted messages, input, WM_QUIT, WM_PAINT,
// WM_TIMER. GetMessage waits for one and answers FALSE for WM_QUIT.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
// Waits until the queue holds a message.
BOOL WaitMessage();
// WM_KEYDOWN / WM_SYSKEYDOWN post WM_CHAR / WM_SYSCHAR with the key's
// Windows-1252 character(s).
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

DWORD GetMessageTime();
DWORD GetMessagePos();

// The same name (without regard to case) gives the same number, from $C000;
// 0 for an empty name.
UINT RegisterWindowMessage(const char* name);

} // namespace win
