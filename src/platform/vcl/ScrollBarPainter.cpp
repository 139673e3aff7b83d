/*
 * Builds a scroll bar from one-pixel rings, filled rectangles and a pattern brush, in system
 * colours read at paint time. PaintScrollBar takes the rectangles of the parts from the layout and
 * the held part from the look, then paints the arrows, the two halves of the track and last the
 * thumb. The helpers keep no state between calls. The right and bottom of a rectangle are
 * exclusive throughout, as FillRect has them.
 */
#include "platform/vcl/ScrollBarPainter.h"

#include "platform/gdi/Gdi.h"

#include <algorithm>
#include <array>

namespace vcl {

namespace {

using namespace win;

void FillSys(HDC dc, const RECT& r, int sysColor)
{
    // Empty and inverted rectangles are skipped, so Ring may pass the zero-length edges of a tiny
    // box. The system owns the brush from GetSysColorBrush, so it is not deleted.
    if (r.right > r.left && r.bottom > r.top)
        FillRect(dc, &r, GetSysColorBrush(sysColor));
}

// One ring: top and left edges in one colour, bottom and right in another.
void Ring(HDC dc, const RECT& r, int topLeft, int bottomRight)
{
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
        return;
    // The strips do not overlap: the bottom one takes both lower corners and the right one the
    // upper right corner. In a box from 0,0 to 4,4 the top strip covers x 0 to 2 and the bottom
    // strip x 0 to 3.
    FillSys(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillSys(dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, topLeft);
    FillSys(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillSys(dc, {r.right - 1, r.top, r.right, r.bottom - 1}, bottomRight);
}

// A raised button face: light and dark outer ring, highlight and shadow inner ring.
void RaisedFace(HDC dc, const RECT& r)
{
    FillSys(dc, r, COLOR_3DFACE);
    Ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    // A face at most two pixels wide or high leaves an empty inner box, which Ring ignores.
    RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    Ring(dc, inner, COLOR_3DHILIGHT, COLOR_3DSHADOW);
}

// A pressed arrow button is flat, framed in the shadow colour.
void PressedFace(HDC dc, const RECT& r)
{
    FillSys(dc, r, COLOR_3DFACE);
    Ring(dc, r, COLOR_3DSHADOW, COLOR_3DSHADOW);
}

enum class Direction { Up, Down, Left, Right };

void Triangle(HDC dc, const RECT& r, Direction d, int dx, int dy, int sysColor)
{
    int size = std::min(r.right - r.left, r.bottom - r.top);
    // The base is odd so that the tip is a single centred pixel. An arrow button of 16 by 16 gives
    // height 4 and base 7; pointing up, its box starts at x 4, y 6 and its rows are 1, 3, 5 and 7
    // pixels wide. Boxes under 7 pixels still get a one-pixel triangle.
    int height = std::max(1, (size - 4) / 3);
    int base = 2 * height - 1;
    bool vertical = d == Direction::Up || d == Direction::Down;
    int boxWidth = vertical ? base : height;
    int boxHeight = vertical ? height : base;
    int x0 = r.left + (r.right - r.left - boxWidth) / 2 + dx;
    int y0 = r.top + (r.bottom - r.top - boxHeight) / 2 + dy;
    for (int i = 0; i < height; ++i) {
        // Row i from the tip: 2i + 1 pixels wide.
        int half = i;
        switch (d) {
        case Direction::Up:
            FillSys(dc, {x0 + height - 1 - half, y0 + i, x0 + height + half, y0 + i + 1}, sysColor);
            break;
        // Down and Right count from the far side of the box, since their tip lies there.
        case Direction::Down:
            FillSys(dc, {x0 + height - 1 - half, y0 + height - 1 - i, x0 + height + half, y0 + height - i}, sysColor);
            break;
        case Direction::Left:
            FillSys(dc, {x0 + i, y0 + height - 1 - half, x0 + i + 1, y0 + height + half}, sysColor);
            break;
        case Direction::Right:
            FillSys(dc, {x0 + height - 1 - i, y0 + height - 1 - half, x0 + height - i, y0 + height + half}, sysColor);
            break;
        }
    }
}

void Arrow(HDC dc, const RECT& r, Direction d, bool pressed, bool enabled)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    if (pressed)
        PressedFace(dc, r);
    else
        RaisedFace(dc, r);
    if (enabled) {
        int shift = pressed ? 1 : 0;
        Triangle(dc, r, d, shift, shift, COLOR_BTNTEXT);
    } else {
        // The greyed look is a highlight copy one pixel down and right with the shadow copy over
        // it; in the other order the highlight would cover part of the arrow.
        Triangle(dc, r, d, 1, 1, COLOR_3DHILIGHT);
        Triangle(dc, r, d, 0, 0, COLOR_3DSHADOW);
    }
}

// The track: a checkerboard of the highlight and the scroll-bar colour
// (dark where the mouse holds a page), its first pixel in the highlight.
void Track(HDC dc, const RECT& r, int second)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    COLORREF a = GetSysColor(COLOR_3DHILIGHT);
    COLORREF b = GetSysColor(second);
    std::array<uint32_t, 64> pixels{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A COLORREF has red in its low byte and the bitmap wants blue there, so the two
            // change places: 0x00C08040 is stored as 0x004080C0.
            COLORREF c = ((x + y) % 2 == 0) ? a : b;
            // 32-bit rows: blue, green, red, unused.
            pixels[static_cast<size_t>(y * 8 + x)] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
        }
    }
    HBITMAP pattern = CreateBitmap(8, 8, 1, 32, pixels.data());
    HBRUSH brush = CreatePatternBrush(pattern);
    // The brush origin counts in device units, while r is in logical ones. Tying it to the corner
    // of r keeps the pattern's first pixel there wherever the bar is drawn; the old origin is put
    // back after the fill.
    POINT origin{r.left, r.top};
    LPtoDP(dc, &origin, 1);
    POINT oldOrigin;
    SetBrushOrgEx(dc, origin.x, origin.y, &oldOrigin);
    FillRect(dc, &r, brush);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    DeleteObject(brush);
    DeleteObject(pattern);
}

} // namespace

void PaintScrollBar(HDC dc, const TScrollBarLayout& layout, const TScrollBarLook& look)
{
    bool vertical = layout.Kind() == sbVertical;
    bool enabled = layout.Scrollable();
    // A bar that cannot scroll shows no part as held, whatever the look says.
    TScrollBarPart pressed = enabled ? look.Pressed : TScrollBarPart::None;
    Arrow(dc, layout.LineUp(), vertical ? Direction::Up : Direction::Left, pressed == TScrollBarPart::LineUp, enabled);
    Arrow(dc, layout.LineDown(), vertical ? Direction::Down : Direction::Right, pressed == TScrollBarPart::LineDown,
          enabled);
    RECT pageUp = layout.PageUp();
    RECT pageDown = layout.PageDown();
    Track(dc, pageUp, pressed == TScrollBarPart::PageUp ? COLOR_3DDKSHADOW : COLOR_SCROLLBAR);
    Track(dc, pageDown, pressed == TScrollBarPart::PageDown ? COLOR_3DDKSHADOW : COLOR_SCROLLBAR);
    if (!layout.HasThumb())
        return;
    RECT thumb = layout.Thumb();
    RaisedFace(dc, thumb);
    // The focus frame is inset by 3 on each side, so a thumb must be at least 7 pixels in both
    // directions to leave one pixel for it.
    if (look.Focused && thumb.right - thumb.left > 6 && thumb.bottom - thumb.top > 6) {
        RECT focus{thumb.left + 3, thumb.top + 3, thumb.right - 3, thumb.bottom - 3};
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        DrawFocusRect(dc, &focus);
    }
}

void PaintScrollBarCorner(HDC dc, const RECT& r)
{
    FillSys(dc, r, COLOR_3DFACE);
}

void PaintFrameBorder(HDC dc, const RECT& r, TFrameBorder border)
{
    switch (border) {
    case TFrameBorder::Flat: Ring(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME); break;
    case TFrameBorder::Sunken: Ring(dc, r, COLOR_3DSHADOW, COLOR_3DHILIGHT); break;
    case TFrameBorder::None: break;
    }
}

} // namespace vcl
