/*
 * Answers metric queries from a fixed table, so sizes don't depend on the host system. Only the
 * full-screen, maximized and largest tracking sizes, like the screen size itself, are derived from
 * ScreenSize, which is asked anew on each call; nothing is cached.
 */
#include "platform/user/SystemMetrics.h"

#include "platform/user/internal/Internal.h"

namespace win {

int GetSystemMetrics(int index)
{
    SIZE screen = zf::user::detail::ScreenSize();
    // Frames: 4 pixels for a sizing frame, 3 for a fixed (dialog) frame.
    constexpr int kSizeFrame = 4;
    // Code that lays out or draws frames and captions has to agree with these numbers, since
    // programs use them to work out window sizes.
    switch (index) {
    case SM_CXSCREEN: return screen.cx;
    case SM_CYSCREEN: return screen.cy;
    case SM_CXVSCROLL: return 16;
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER: return 1;
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: return 3;
    case SM_CYDLGFRAME: return 3;
    case SM_CYVTHUMB: return 16;
    case SM_CXHTHUMB: return 16;
    case SM_CXICON: return 32;
    case SM_CYICON: return 32;
    case SM_CXCURSOR: return 32;
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXFULLSCREEN: return screen.cx;
    // The screen height less the 19 pixels of SM_CYCAPTION, so 480 gives 461; the two must change
    // together.
    case SM_CYFULLSCREEN: return screen.cy - 19;
    case SM_MOUSEPRESENT: return 1;
    case SM_CYVSCROLL: return 16;
    case SM_CXHSCROLL: return 16;
    case SM_DEBUG: return 0;
    case SM_SWAPBUTTON: return 0;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE: return 18;
    case SM_CYSIZE: return 18;
    case SM_CXFRAME: return kSizeFrame;
    case SM_CYFRAME: return kSizeFrame;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK: return 4;
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: return 75;
    case SM_CYICONSPACING: return 75;
    case SM_MENUDROPALIGNMENT: return 0;
    case SM_DBCSENABLED: return 0;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXEDGE: return 2;
    case SM_CYEDGE: return 2;
    case SM_CXSMICON: return 16;
    case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 16;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 15;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 24;
    // A sizing frame is added on both sides, so a maximized window can hang its frame outside the
    // screen: a width of 640 gives 640 + 2 * 4 = 648.
    case SM_CXMAXTRACK: return screen.cx + 2 * kSizeFrame;
    case SM_CYMAXTRACK: return screen.cy + 2 * kSizeFrame;
    case SM_CXMAXIMIZED: return screen.cx + 2 * kSizeFrame;
    case SM_CYMAXIMIZED: return screen.cy + 2 * kSizeFrame;
    case SM_NETWORK: return 1;
    case SM_CXDRAG: return 4;
    case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK: return 13;
    case SM_CYMENUCHECK: return 13;
    // An unknown index also gives 0, which a caller can't tell from a metric that is 0, such as
    // SM_SWAPBUTTON.
    default: return 0;
    }
}

} // namespace win
