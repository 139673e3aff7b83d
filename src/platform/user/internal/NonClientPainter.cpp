// The frame of a window in the Windows-95 look: raised edges, the caption
// in the active or inactive colour with the system-menu icon, the title
// and the minimise, maximise and close buttons.

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/Cursors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/internal/FrameDrawing.h"
#include "platform/user/internal/Internal.h"
#include "platform/user/internal/NonClientGeometry.h"

namespace zf::user::detail {

using namespace win;

namespace {

// Draws from the outside in, in coordinates relative to the window's corner. A frame 4 wide gets a
// raised edge on its outer two pixels, then flat rings at 2 and 3. Kind None has width 0 and draws
// nothing here.
void PaintFrame(HDC dc, const WindowRecord& w)
{
    RECT r{0, 0, w.rect.Width(), w.rect.Height()};
    FrameKind kind = FrameKindFor(w.style, w.exStyle);
    int width = FrameWidth(kind);
    if (kind == FrameKind::Thin) {
        Ring(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    } else if (width >= 2) {
        RaisedEdge(dc, r);
        // Only the sizing border follows the activation state; a fixed frame is always in the face
        // colour.
        int border = kind == FrameKind::Sizing ? (w.nonClientActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE;
        for (int i = 2; i < width; ++i) {
            RECT ring{i, i, r.right - i, r.bottom - i};
            Ring(dc, ring, border, border);
        }
    }
    if (w.exStyle & WS_EX_CLIENTEDGE) {
        // The sunken edge lies in the two pixels just outside the client area. A copy is inflated
        // so that the record's own rectangle stays as it was.
        RECT edge = w.client;
        InflateRect(&edge, 2, 2);
        SunkenEdge(dc, edge);
    }
}

// Glyphs of the caption buttons, drawn in a 16 x 14 cell.
using GlyphRows = const char* const*;
const char* const kCloseGlyph[] = {"", "", "", "    ##    ##", "     ##  ##", "      ####", "       ##", "      ####",
                                   "     ##  ##", "    ##    ##", nullptr};
const char* const kMinimizeGlyph[] = {"", "", "", "", "", "", "", "", "", "    ######", "    ######", nullptr};
const char* const kMaximizeGlyph[] = {"", "", "  #########", "  #########", "  #       #", "  #       #",
                                      "  #       #", "  #       #", "  #       #", "  #       #", "  #########", nullptr};
const char* const kRestoreGlyph[] = {"", "", "    ######", "    ######", "    #    #", "  ###### #", "  ###### #",
                                     "  #    ###", "  #    #", "  #    #", "  ######", nullptr};

// Each '#' becomes one filled pixel. Rows are read up to the closing nullptr and each row up to
// its own end, so they may differ in length, but the nullptr must stay last. With the origin at
// (100, 10), a '#' in row 3, column 4 fills the pixel (104, 13).
void DrawGlyph(HDC dc, GlyphRows glyph, int x0, int y0, int sysColor)
{
    // System colour brushes belong to the system, so this one is not deleted.
    HBRUSH brush = GetSysColorBrush(sysColor);
    for (int y = 0; glyph[y]; ++y) {
        for (int x = 0; glyph[y][x]; ++x) {
            if (glyph[y][x] == '#') {
                RECT px{x0 + x, y0 + y, x0 + x + 1, y0 + y + 1};
                FillRect(dc, &px, brush);
            }
        }
    }
}

// An empty rectangle is how the caption layout says that there is no such button. When pressed,
// the dark edges move to the top left and the glyph shifts by one pixel, so that the button looks
// pushed in.
void PaintButton(HDC dc, const RECT& r, GlyphRows glyph, bool pressed, bool enabled)
{
    if (IsRectEmpty(&r))
        return;
    FillSysRect(dc, r.left, r.top, r.right, r.bottom, COLOR_3DFACE);
    if (pressed) {
        Ring(dc, r, COLOR_3DDKSHADOW, COLOR_3DHILIGHT);
        RECT inner = r;
        InflateRect(&inner, -1, -1);
        Ring(dc, inner, COLOR_3DSHADOW, COLOR_3DLIGHT);
    } else {
        RaisedEdge(dc, r);
    }
    int shift = pressed ? 1 : 0;
    if (enabled) {
        DrawGlyph(dc, glyph, r.left + shift, r.top + shift, COLOR_BTNTEXT);
    } else {
        // The light copy goes first, one pixel down and right, and the dark one over it. This
        // order gives the engraved look; reversed, the highlight would cover the glyph.
        DrawGlyph(dc, glyph, r.left + 1, r.top + 1, COLOR_3DHILIGHT);
        DrawGlyph(dc, glyph, r.left, r.top, COLOR_3DSHADOW);
    }
}

void PaintCaption(HDC dc, const WindowRecord& w)
{
    CaptionLayout l = LayoutCaption(w.style, w.exStyle, w.rect.Width(), w.rect.Height());
    if (!l.present)
        return;
    bool active = w.nonClientActive;
    FillSysRect(dc, l.caption.left, l.caption.top, l.caption.right, l.caption.bottom, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The caption rectangle stops one row short of the caption's full height. This fills that last
    // row, which would otherwise keep its old pixels.
    FillSysRect(dc, l.caption.left, l.caption.bottom, l.caption.right, l.caption.bottom + 1, COLOR_3DFACE);
    if (!IsRectEmpty(&l.icon)) {
        HICON icon = w.cls->icon ? w.cls->icon : LoadIcon(nullptr, IDI_APPLICATION);
        DrawIconEx(dc, l.icon.left, l.icon.top, icon, l.icon.Width(), l.icon.Height(), 0, nullptr, 0);
    }
    if (!w.text.empty() && l.text.right > l.text.left) {
        // The old font is kept and selected back before the DC is released. DT_NOPREFIX shows an
        // '&' in a title as it stands.
        HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        SetBkMode(dc, TRANSPARENT);
        RECT text = l.text;
        DrawText(dc, w.text.c_str(), static_cast<int>(w.text.size()), &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, oldFont);
    }
    LRESULT pressed = w.pressedCaptionButton;
    // A window can carry both state bits, and then it counts as minimised, so the restore glyph
    // needs WS_MAXIMIZE alone.
    bool maximized = (w.style & WS_MAXIMIZE) && !(w.style & WS_MINIMIZE);
    PaintButton(dc, l.minimize, kMinimizeGlyph, pressed == HTMINBUTTON, l.minimizeEnabled);
    PaintButton(dc, l.maximize, maximized ? kRestoreGlyph : kMaximizeGlyph, pressed == HTMAXBUTTON, l.maximizeEnabled);
    // CS_NOCLOSE greys the close button but does not remove it, so the other buttons keep their
    // places.
    PaintButton(dc, l.close, kCloseGlyph, pressed == HTCLOSE, !(w.cls->style & CS_NOCLOSE));
}

} // namespace

// Windows without a frame, caption or client edge leave before a DC is taken, and so do minimised
// ones. Past that point GetWindowDC must be paired with ReleaseDC.
void PaintNonClient(HWND hwnd)
{
    WindowRecord* w = Find(hwnd);
    if (!w || (w->style & WS_MINIMIZE))
        return;
    if (FrameKindFor(w->style, w->exStyle) == FrameKind::None && !HasCaption(w->style) && !(w->exStyle & WS_EX_CLIENTEDGE))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    PaintFrame(dc, *w);
    PaintCaption(dc, *w);
    ReleaseDC(hwnd, dc);
}

} // namespace zf::user::detail
