#pragma once
// How the class library tells the window manager what its windows are, for
// the headless `dump` and for script points given by control name.
//
// The class library calls SetWindowInspection once a window of one of its
// controls exists (again after the window is re-created). The record lives
// with the window and goes with it. Controls without a window (paint boxes,
// labels, shapes, speed buttons) are reported by their parent window's
// windowlessChildren callback, asked each time a dump or a lookup runs.

#include "platform/kernel/WinTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zf::user {

struct WindowlessControl {
    std::string className; // "TPaintBox"
    std::string name;      // the component name, "" when it has none
    std::string caption;   // Windows-1252
    win::RECT bounds;      // in the parent window's client coordinates
    bool visible = true;
    bool enabled = true;
};

struct WindowInspection {
    std::string className; // the class-library class; "" gives the window class name
    std::string name;      // the component name
    std::function<std::vector<WindowlessControl>()> windowlessChildren;
};

void SetWindowInspection(win::HWND hwnd, WindowInspection inspection);

// One window or windowless control as `dump` reports it; rectangles in
// screen coordinates, texts in Windows-1252.
struct InspectedControl {
    win::HWND handle = nullptr; // nullptr for a windowless control
    std::string className;
    std::string name;
    std::string caption;
    win::RECT rect;
    win::RECT client;
    bool visible = false;
    bool enabled = false;
    bool focused = false;
    std::vector<InspectedControl> children;
};

// The top-level windows in z-order, front first, each with its children.
std::vector<InspectedControl> InspectWindows();

// The client area (screen coordinates) of the frontmost visible window or
// windowless control named `name`, all of whose ancestors are visible.
std::optional<win::RECT> FindNamedClientArea(const std::string& name);

} // namespace zf::user
