/*
 * Paints edges by filling one-pixel strips with system colour brushes, two nested rings to an
 * edge, and keeps two shared fonts.
 */
#include "platform/user/internal/FrameDrawing.h"

#include "platform/gdi/Font.h"
#include "platform/gdi/FontTypes.h"
#include "platform/gdi/Gdi.h"

namespace zf::user::detail {

using namespace win;

void FillSysRect(HDC dc, int left, int top, int right, int bottom, int sysColor)
{
    RECT rc{left, top, right, bottom};
    FillRect(dc, &rc, GetSysColorBrush(sysColor));
}

void Ring(HDC dc, const RECT& r, int topLeft, int bottomRight)
{
    // The first two strips stop one pixel short, leaving the top right and bottom left corners to
    // the bottomRight colour.
    FillSysRect(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
    FillSysRect(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
    FillSysRect(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
    FillSysRect(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

void RaisedEdge(HDC dc, RECT r)
{
    Ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    // The rectangle is a copy, so shrinking it for the inner ring leaves the caller's alone.
    InflateRect(&r, -1, -1);
    Ring(dc, r, COLOR_3DHILIGHT, COLOR_3DSHADOW);
}

void SunkenEdge(HDC dc, RECT r)
{
    Ring(dc, r, COLOR_3DSHADOW, COLOR_3DHILIGHT);
    InflateRect(&r, -1, -1);
    Ring(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

HFONT CaptionFont()
{
    // Created on first use and then shared by all callers, so none may delete it.
    static HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    return font;
}

HFONT MessageFont()
{
    static HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    return font;
}

} // namespace zf::user::detail
