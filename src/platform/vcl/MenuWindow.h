#pragma once
// The window of one open menu: the visible sub-items of a parent item, laid
// out by LayoutMenu and painted by PaintMenu, with the entry that is
// selected. It never takes the activation or the focus; the menu's modal
// loop (MenuTracker.h) feeds it the mouse and the keys. A `dump` lists it
// with its entries as named children, so scripts can click an item by name.

#include "platform/vcl/MenuGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TMenuItem;

class TMenuWindow {
public:
    // name: what `dump` calls the window (the menu's or the parent item's name).
    TMenuWindow(TMenuItem& parent, const std::string& name);
    ~TMenuWindow();
    TMenuWindow(const TMenuWindow&) = delete;
    TMenuWindow& operator=(const TMenuWindow&) = delete;

    TMenuItem& ParentItem() const { return parent_; }
    const TMenuGeometry& Geometry() const { return geometry_; }
    int Count() const { return static_cast<int>(geometry_.items.size()); }
    TMenuItem* Entry(int index) const;
    win::HWND Handle() const { return hwnd_; }

    // Shows the window with its top-left corner at a screen point.
    void ShowAt(win::POINT topLeft);
    win::RECT ScreenRect() const;
    bool Contains(win::POINT screen) const;
    // The entry under a screen point, -1 for none (a separator is an entry).
    int EntryAt(win::POINT screen) const;
    win::RECT EntryScreenRect(int index) const;

    // Enabled and not a separator.
    bool Selectable(int index) const;
    int Selected() const { return selected_; }
    void Select(int index);
    // The next selectable entry after `from` in direction +1 or -1, wrapping
    // round (from -1 starts at either end); -1 when there is none.
    int Step(int from, int direction) const;

    // Something asked the menu to go away (WM_CANCELMODE), or an item it
    // shows was freed meanwhile.
    bool Cancelled() const;

private:
    static win::LRESULT WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
    void Publish(const std::string& name);

    TMenuItem& parent_;
    TMenuGeometry geometry_;
    std::vector<std::weak_ptr<void>> alive_; // the parent and the entries
    win::HWND hwnd_ = nullptr;
    win::POINT origin_{};
    int selected_ = -1;
    bool cancelled_ = false;
};

} // namespace vcl
