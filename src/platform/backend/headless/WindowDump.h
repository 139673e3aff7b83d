#pragma once
// The `dump` of the headless script: every window and control as JSON,
//   {"windows": [W, ...]}  top-level windows in z-order, front first;
//   W = {"handle": N, "class": "TForm", "name": "_Main", "caption": "...",
//        "rect": [l, t, r, b], "client": [l, t, r, b], "visible": true,
//        "enabled": true, "focused": false, "children": [W, ...]}
// with screen rectangles, texts in UTF-8 and handle 0 for controls without
// a window.

#include <string>

namespace zf::headless {

std::string DumpWindowsJson();

} // namespace zf::headless
