#pragma once
// The value types of controls: shift states, mouse buttons, cursors,
// alignment, control styles, and the shapes of the control events.

#include "platform/vcl/Set.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <functional>

namespace vcl {

class TObject;

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateFlag>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Screen cursor ids: 0 and below are the standard cursors, positive ids
// the program's own slots (TScreen::SetCursors).
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSize = -5;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TControlStyleFlag {
    csAcceptsControls, // may be the parent of other controls
    csCaptureMouse,    // holds the mouse from a press to the release
    csClickEvents,     // a left press and release on it is a click
    csDoubleClicks,    // a second press is a double click, not a click
    csOpaque,          // paints all of itself: the parent erases nothing under it
};
using TControlStyle = Set<TControlStyleFlag>;

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Where text lines up in a control (labels, memos).
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// WM_GETDLGCODE answers: the keys a focused control handles itself, so that
// the form does not move the focus or press a button with them.
constexpr win::LRESULT DLGC_WANTARROWS = 0x0001;
constexpr win::LRESULT DLGC_WANTTAB = 0x0002;
constexpr win::LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr win::LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr win::LRESULT DLGC_HASSETSEL = 0x0008;
constexpr win::LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr win::LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr win::LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr win::LRESULT DLGC_WANTCHARS = 0x0080;
constexpr win::LRESULT DLGC_STATIC = 0x0100;
constexpr win::LRESULT DLGC_BUTTON = 0x2000;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
// Key is the virtual key; setting it to 0 consumes the key.
using TKeyEvent = std::function<void(TObject* sender, win::WORD& key, TShiftState shift)>;
// Key is the Windows-1252 character; setting it to 0 consumes it.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

// Drag and drop between controls: over a target (entering, moving over,
// leaving it), the drop on it, and the end told to the dragged control
// (target null when nothing took it).
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent =
    std::function<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, int x, int y)>;

// The mouse buttons and modifier keys of a mouse message's wParam (Alt from
// the key state).
TShiftState KeysToShiftState(win::WPARAM keys);
// The modifier keys of a key message (Alt from its lParam).
TShiftState KeyDataToShiftState(win::LPARAM keyData);

} // namespace vcl
