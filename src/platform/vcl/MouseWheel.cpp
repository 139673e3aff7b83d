/*
 * Turns wheel messages into whole lines to scroll, carrying the part of a notch left over in rest_
 * from one message to the next.
 */
#include "platform/vcl/MouseWheel.h"

#include "platform/user/Messages.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

bool TWheelScroll::Scrolls(const TMessage& msg)
{
    return (msg.WParamLo() & (win::MK_SHIFT | win::MK_CONTROL)) == 0;
}

int TWheelScroll::Lines(const TMessage& msg, int pageLines)
{
    const int delta = static_cast<int16_t>(msg.WParamHi());
    // A turn the other way starts afresh.
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0))
        rest_ = 0;
    rest_ += delta;
    const int notches = rest_ / win::WHEEL_DELTA;
    // With 120 to a notch, three turns of 50 give 0, 0 and 1 notch and leave 30 in rest_.
    rest_ -= notches * win::WHEEL_DELTA;
    return notches * std::min(WheelScrollLines, std::max(pageLines, 1));
}

bool TWheelScroll::Handle(TMessage& msg, int pageLines, const std::function<void(int lines)>& scroll)
{
    if (!Scrolls(msg))
        return false;
    if (int lines = Lines(msg, pageLines))
        scroll(lines);
    msg.Result = 0;
    return true;
}

} // namespace vcl
