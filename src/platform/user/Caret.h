#pragma once
// The caret: one per program, owned by a window (the one with the focus),
// drawn by inverting its rectangle in the window and blinking on the
// platform clock. It is taken away while its window paints.

#include "platform/user/UserTypes.h"

namespace win {

// bitmap: nullptr for a solid caret (the only kind drawn); width or height
// 0 gives a system-border-wide one. Destroys any caret there was.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
// Client coordinates of the caret's window.
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* pt);
// Hiding nests: the caret shows when every HideCaret has its ShowCaret.
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT ms);

} // namespace win
