/*
 * Computes the frame, caption and button rectangles of a window from its style bits, and tells
 * which part a point falls on. Everything builds on the frame kind and its width, to which the
 * insets add the client edge and caption. The hit test asks the same caption layout that the
 * painter draws from, so a change to the layout moves the drawn buttons and their clickable areas
 * together. Nothing is stored here: the results depend on the arguments and the system metrics.
 */
#include "platform/user/internal/NonClientGeometry.h"

#include "platform/user/HitTest.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowStyles.h"

namespace zf::user::detail {

using namespace win;

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;
constexpr int kSmallButtonWidth = 12;
constexpr int kSmallButtonHeight = 10;
constexpr int kIconSize = 16;

// Tool windows have the small caption.
int CaptionHeight(DWORD exStyle)
{
    return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

} // namespace

// The heaviest border wins. WS_CAPTION contains WS_DLGFRAME, so a captioned window without
// WS_THICKFRAME is Fixed, not Thin.
FrameKind FrameKindFor(DWORD style, DWORD exStyle)
{
    if (style & WS_THICKFRAME)
        return FrameKind::Sizing;
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        return FrameKind::Fixed;
    if (style & WS_BORDER)
        return FrameKind::Thin;
    return FrameKind::None;
}

int FrameWidth(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Sizing: return GetSystemMetrics(SM_CXFRAME);
    case FrameKind::Fixed: return GetSystemMetrics(SM_CXDLGFRAME);
    case FrameKind::Thin: return GetSystemMetrics(SM_CXBORDER);
    case FrameKind::None: return 0;
    }
    return 0;
}

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared. A plain
// non-zero test would give every bordered window a caption.
bool HasCaption(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION;
}

// With a frame of 4, an edge of 2 and a caption of 19, the sides and bottom get 6 and the top gets
// 25. Scroll bars are not counted.
FrameInsets FrameInsetsFor(DWORD style, DWORD exStyle)
{
    int frame = FrameWidth(FrameKindFor(style, exStyle));
    int edge = (exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0;
    FrameInsets f{frame + edge, frame + edge, frame + edge, frame + edge};
    if (HasCaption(style))
        f.top += CaptionHeight(exStyle);
    return f;
}

// Places the buttons from the right edge inwards and gives the title what is left. For a normal
// window 200 wide with a frame of 4 and all buttons, close spans 178 to 194, maximize 160 to 176,
// minimize 144 to 160, and the text runs from 24 to 142.
CaptionLayout LayoutCaption(DWORD style, DWORD exStyle, int width, int height)
{
    CaptionLayout l;
    if (!HasCaption(style))
        return l;
    l.present = true;
    int frame = FrameWidth(FrameKindFor(style, exStyle));
    int captionHeight = CaptionHeight(exStyle) - 1; // the last row is the line below
    l.caption = {frame, frame, width - frame, frame + captionHeight};
    RECT& c = l.caption;
    int textLeft = c.left + 2;
    if ((style & WS_SYSMENU) && !(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW))) {
        l.icon = {c.left + 2, c.top + 1, c.left + 2 + kIconSize, c.top + 1 + kIconSize};
        textLeft = l.icon.right + 2;
    }
    int right = c.right - 2;
    if (style & WS_SYSMENU) {
        int top = c.top + 2;
        bool small = (exStyle & WS_EX_TOOLWINDOW) != 0;
        l.close = {right - (small ? kSmallButtonWidth : kButtonWidth), top, right,
                   top + (small ? kSmallButtonHeight : kButtonHeight)};
        right = l.close.left - 2;
        // Either style brings both buttons. The one whose style is missing keeps its place and is
        // only marked disabled.
        if ((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && !(exStyle & WS_EX_TOOLWINDOW)) {
            l.maximize = {right - kButtonWidth, top, right, top + kButtonHeight};
            l.minimize = {l.maximize.left - kButtonWidth, top, l.maximize.left, top + kButtonHeight};
            l.maximizeEnabled = (style & WS_MAXIMIZEBOX) != 0;
            l.minimizeEnabled = (style & WS_MINIMIZEBOX) != 0;
            right = l.minimize.left - 2;
        }
    }
    // In a very narrow window the buttons pass the start of the text, so the right side is held at
    // textLeft and the rectangle is empty, not inverted.
    l.text = {textLeft, c.top, right > textLeft ? right : textLeft, c.bottom};
    (void)height;
    return l;
}

// The tests run from the most general to the most specific, and the first match wins. An iconic
// window is all caption, and the client area is tested before the frame.
LRESULT HitTestFrame(DWORD style, DWORD exStyle, int width, int height, const RECT& client, POINT pt, bool iconic,
                     bool maximized)
{
    RECT window{0, 0, width, height};
    if (!PtInRect(&window, pt))
        return HTNOWHERE;
    if (iconic)
        return HTCAPTION;
    if (PtInRect(&client, pt))
        return HTCLIENT;
    FrameKind kind = FrameKindFor(style, exStyle);
    int frame = FrameWidth(kind);
    bool inFrame = pt.x < frame || pt.y < frame || pt.x >= width - frame || pt.y >= height - frame;
    if (inFrame) {
        if (kind != FrameKind::Sizing || maximized)
            return HTBORDER;
        // The diagonal zones reach past the frame's thickness along each edge. With a frame of 4
        // and a caption of 19, corner is 23, so in a window 200 wide the point (10, 1) gives
        // HTTOPLEFT and (100, 1) gives HTTOP.
        int corner = GetSystemMetrics(SM_CYCAPTION) + frame;
        bool left = pt.x < corner;
        bool right = pt.x >= width - corner;
        bool top = pt.y < corner;
        bool bottom = pt.y >= height - corner;
        if (pt.x < frame)
            return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        if (pt.x >= width - frame)
            return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
        if (pt.y < frame)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    }
    CaptionLayout l = LayoutCaption(style, exStyle, width, height);
    // Parts the layout left empty contain no point, so they need no test of their own. The enabled
    // flags are not looked at: a greyed button still returns its own code.
    if (l.present && pt.y >= l.caption.top && pt.y < l.caption.bottom) {
        if (PtInRect(&l.icon, pt))
            return HTSYSMENU;
        if (PtInRect(&l.close, pt))
            return HTCLOSE;
        if (PtInRect(&l.maximize, pt))
            return HTMAXBUTTON;
        if (PtInRect(&l.minimize, pt))
            return HTMINBUTTON;
        return HTCAPTION;
    }
    // The bars occupy the space beside and below the client rectangle. The corner where they meet
    // belongs to neither and falls to the last return.
    if (style & WS_VSCROLL) {
        if (pt.x >= client.right && pt.y >= client.top && pt.y < client.bottom)
            return HTVSCROLL;
    }
    if (style & WS_HSCROLL) {
        if (pt.y >= client.bottom && pt.x >= client.left && pt.x < client.right)
            return HTHSCROLL;
    }
    return (exStyle & WS_EX_CLIENTEDGE) ? HTBORDER : HTNOWHERE;
}

} // namespace zf::user::detail
