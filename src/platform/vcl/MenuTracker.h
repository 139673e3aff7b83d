#pragma once
// The modal loop of a popup menu and its sub-menus.
//
// The menu takes the mouse (the window that held it gets WM_CANCELMODE
// first) and every key while it is open. Mouse: pointing selects, resting
// on an item with a sub-menu opens it after a moment, a press or release on
// it opens it at once, a release on any other enabled item chooses it, a
// press outside every menu closes them all. Keys: Up and Down (wrapping),
// Home and End move the selection; Right or Return opens a sub-menu; Left
// and Escape close the innermost menu (Escape the last one too); Return
// chooses; a "&" letter chooses its item (or cycles among several with the
// same letter); Alt closes everything. Disabled items and separators are
// never selected. Other messages are handled as usual meanwhile; the menu
// closes when its window is told to (WM_CANCELMODE), loses the mouse, or
// another window becomes active.

#include "platform/vcl/PopupMenu.h"

#include "platform/kernel/WinTypes.h"

#include <string>

namespace vcl {

class TMenuItem;

// Where a menu of size w x h goes for a point, kept on a screen of
// screen.cx x screen.cy: flipped to the other side of the point when it does
// not fit, then moved inside.
win::POINT PopupOrigin(win::POINT p, win::SIZE size, TPopupAlignment alignment, win::SIZE screen);
// Where a sub-menu goes: right of its parent menu beside the item, or left
// of the parent when there is no room on the right.
win::POINT SubMenuOrigin(const win::RECT& parentMenu, const win::RECT& item, win::SIZE size, win::SIZE screen);

// Runs the menu of root's visible sub-items popped up at p until it closes;
// returns the item chosen, nullptr when it was cancelled or had nothing to
// show. name: what `dump` calls the top menu.
TMenuItem* TrackPopupMenu(TMenuItem& root, win::POINT p, TPopupAlignment alignment, const std::string& name);

} // namespace vcl
