#pragma once
// The wheel in the controls that scroll by lines (grids, list boxes,
// memos), by the system's rule: each notch scrolls WheelScrollLines lines,
// or a page when that is more than a page shows; turns of less than a notch
// add up until they make one. With Shift or Ctrl held the wheel is not for
// scrolling: the message goes on to the default handling.

#include "platform/vcl/Message.h"

#include <functional>

namespace vcl {

// The system's wheel setting (SPI_GETWHEELSCROLLLINES) at its default.
constexpr int WheelScrollLines = 3;

class TWheelScroll {
public:
    // Whether a WM_MOUSEWHEEL is one to scroll by.
    static bool Scrolls(const TMessage& msg);
    // The lines to scroll for msg: positive towards the start (the wheel
    // turned away from the user), negative towards the end. pageLines is
    // how many lines show.
    int Lines(const TMessage& msg, int pageLines);
    // A WM_MOUSEWHEEL handled: scroll gets the lines (when there are any)
    // and the message its answer. False for one not to scroll by, which
    // the caller passes on.
    bool Handle(TMessage& msg, int pageLines, const std::function<void(int lines)>& scroll);

private:
    int rest_ = 0;
};

} // namespace vcl
