#pragma once
// Routines the window manager's parts call on each other.

#include "platform/user/internal/State.h"

namespace zf::user::detail {

// Internal WINDOWPOS flags: set by SetWindowPos when the client area kept
// its size or its place, read by the default WM_WINDOWPOSCHANGED.
constexpr win::UINT SWP_NOCLIENTSIZE = 0x0800;
constexpr win::UINT SWP_NOCLIENTMOVE = 0x1000;
// A size/state change that must report WM_SIZE even at the same size.
constexpr win::UINT SWP_STATECHANGED = 0x8000;

std::shared_ptr<ClassRecord> FindClassRecord(const char* name);

win::SIZE ScreenSize();

// Activation and focus (Activation.cpp).
void ActivateWindow(win::HWND hwnd, win::WORD how);
// After hwnd stops being eligible (hidden, minimised, destroyed, disabled):
// activates the next window when hwnd was the active one.
void ActivateNextAfter(win::HWND hwnd);
void DeactivateAll();
// Forgets focus, capture and activation inside a window that is going.
void ForgetWindow(win::HWND hwnd);

// Painting (Painting.cpp).
// Invalidates the part of a window tree under rect (coordinates of the
// window `hwnd` itself, not its client), every showing descendant included.
void InvalidateArea(win::HWND hwnd, const win::RECT& windowRect, bool erase);
void InvalidateWholeWindow(win::HWND hwnd);
// Draws the frame at once when it is pending and the window is showing.
void PaintFrameNow(win::HWND hwnd);
bool HasPendingPaint();
win::HWND FindWindowToPaint(win::HWND filter);
void ResizeSurface(WindowRecord& w);
// The window DCs given out for the tree of top (nullptr: every tree) follow
// a change of places, sizes, visibility, z-order, parents or styles: each
// draws where its window now is and on what of it now shows.
void FollowWindowChanges(win::HWND top);

// Timers (Timers.cpp).
void KillWindowTimers(win::HWND hwnd);
bool NextTimerDue(uint64_t& due);

// Minimum and maximum tracking sizes (NonClient.cpp).
win::MINMAXINFO QueryMinMaxInfo(win::HWND hwnd);

// The state a restore brings back (WindowPos.cpp).
win::WPARAM SizeKind(const WindowRecord& w);

} // namespace zf::user::detail

namespace zf::user::detail {

// Input (InputRouting.cpp, KeyboardRouting.cpp): turns the next raw input
// into messages on S().convertedInput; false when there was none.
bool ConvertNextInput();
void ConvertKeyInput(const RawInput& raw);
void ConvertWheel(const RawInput& raw);
void UpdateAsyncState(const RawInput& raw);
// The characters a key stroke gives when the backend did not say.
std::string DerivedKeyText(win::UINT vk, bool shift, bool ctrl, bool alt);
// The MK_ flags of the input converted so far.
win::WPARAM MouseKeyFlags();

// The message loop's wait (MessageLoop.cpp).
void WaitForWork(bool mayBlock);
// The next message matching the filter, as PeekMessage finds it.
bool PeekInternal(win::MSG* msg, win::HWND filter, win::UINT filterMin, win::UINT filterMax, win::UINT remove);

} // namespace zf::user::detail

namespace zf::user::detail {

// The point held to the ClipCursor rectangle (Mouse.cpp).
win::POINT ClipToCursorRect(win::POINT pt);

} // namespace zf::user::detail

namespace zf::user::detail {

// The key state as of the input converted so far (InputRouting.cpp).
void UpdateConvertedKeyState(win::UINT vk, bool down);

} // namespace zf::user::detail

namespace zf::user::detail {

// Non-client behaviour (NonClient.cpp, MoveSizeLoop.cpp).
win::LRESULT DefNcCalcSize(win::HWND hwnd, win::WPARAM wParam, win::LPARAM lParam);
win::LRESULT DefNcHitTest(win::HWND hwnd, win::POINT screenPt);
void DefNcLButtonDown(win::HWND hwnd, win::LRESULT hit, win::POINT screenPt);
void DefNcLButtonDblClk(win::HWND hwnd, win::LRESULT hit);
void DefSysCommand(win::HWND hwnd, win::WPARAM command, win::LPARAM lParam);
void DefWindowPosChanging(win::HWND hwnd, win::WINDOWPOS& wp);
void DefSetCursor(win::HWND hwnd, win::LRESULT hit, win::UINT mouseMessage);
// The modal loop of the move and size commands; hit is HTCAPTION for a move
// or the frame code of the edge being dragged.
void RunMoveSizeLoop(win::HWND hwnd, win::LRESULT hit, win::POINT startScreenPt);
// Holds a caption button down until the mouse is released; true when it
// was released over the button.
bool TrackCaptionButton(win::HWND hwnd, win::LRESULT hit);

// Painting of the frame (NonClientPainter.cpp).
void PaintNonClient(win::HWND hwnd);

} // namespace zf::user::detail

namespace zf::user::detail {

// The default WM_ERASEBKGND: the class background brush (Painting.cpp).
win::LRESULT EraseWithClassBrush(win::HWND hwnd, win::HDC dc);
// Paints every invalid window of a tree at once, frames included.
void UpdateTree(win::HWND hwnd);
void ReleaseSurface(WindowRecord& w);
win::HBITMAP DesktopSurface();

} // namespace zf::user::detail

namespace zf::user::detail {

// The caret is taken off while its window paints (Caret.cpp).
void HideCaretForPaint(win::HWND hwnd);
void ShowCaretAfterPaint(win::HWND hwnd);
void ForgetCaretOf(win::HWND hwnd);

} // namespace zf::user::detail
