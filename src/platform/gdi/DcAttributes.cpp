/*
 * Reads and changes the state record a device context carries, and answers questions about its
 * device. The calls turn a handle into a DeviceContext with FindDC and return their failure value
 * when it gives null. Single attributes go through small helpers that take a pointer to a DcState
 * member, so a setter adds little beyond a range check. SaveDC copies the whole record onto the
 * context's stack, and RestoreDC brings one back, treating the bitmap apart because a bitmap also
 * records which context holds it.
 */
#include "platform/gdi/DcAttributes.h"

#include "platform/gdi/Colors.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/StockObjects.h"

namespace win {

using namespace gdi;

namespace {

// Sets one field of the DC's state, returning the old value (or failure).
template <class T, class Member>
T Exchange(HDC hdc, Member member, T value, T failure)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return failure;
    T old = dc->State().*member;
    // The value goes in unchecked, so setters with a limited range test it first; a refused mode
    // leaves the old one in place.
    dc->State().*member = value;
    return old;
}

template <class T, class Member>
T Read(HDC hdc, Member member, T failure)
{
    const DeviceContext* dc = FindDC(hdc);
    return dc ? dc->State().*member : failure;
}

BOOL MovePoint(HDC hdc, POINT DcState::*member, POINT value, bool relative, POINT* previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    POINT& p = dc->State().*member;
    // p refers into the state, so the old point is copied out before the change. From (10, 20), a
    // relative move by (5, -5) reports (10, 20) and leaves (15, 15).
    if (previous)
        *previous = p;
    p = relative ? POINT{p.x + value.x, p.y + value.y} : value;
    return TRUE;
}

BOOL ReadPoint(HDC hdc, POINT DcState::*member, POINT* out)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || !out)
        return FALSE;
    *out = dc->State().*member;
    return TRUE;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::textColor, c, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &DcState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Exchange(dc, &DcState::bkColor, c, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &DcState::bkColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &DcState::bkMode, 0); }

int SetROP2(HDC dc, int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return Exchange(dc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC dc) { return Read(dc, &DcState::rop2, 0); }

int SetStretchBltMode(HDC dc, int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return Exchange(dc, &DcState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return Read(dc, &DcState::stretchMode, 0); }

int SetPolyFillMode(HDC dc, int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return Exchange(dc, &DcState::polyFillMode, mode, 0);
}
int GetPolyFillMode(HDC dc) { return Read(dc, &DcState::polyFillMode, 0); }

int SetMapMode(HDC dc, int mode)
{
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    return Exchange(dc, &DcState::mapMode, mode, 0);
}
int GetMapMode(HDC dc) { return Read(dc, &DcState::mapMode, 0); }

UINT SetTextAlign(HDC dc, UINT flags) { return Exchange(dc, &DcState::textAlign, flags, GDI_ERROR); }
UINT GetTextAlign(HDC dc) { return Read(dc, &DcState::textAlign, GDI_ERROR); }

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) { return MovePoint(dc, &DcState::viewportOrg, {x, y}, false, previous); }
BOOL GetViewportOrgEx(HDC dc, POINT* origin) { return ReadPoint(dc, &DcState::viewportOrg, origin); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous) { return MovePoint(dc, &DcState::viewportOrg, {dx, dy}, true, previous); }
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) { return MovePoint(dc, &DcState::windowOrg, {x, y}, false, previous); }
BOOL GetWindowOrgEx(HDC dc, POINT* origin) { return ReadPoint(dc, &DcState::windowOrg, origin); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous) { return MovePoint(dc, &DcState::windowOrg, {dx, dy}, true, previous); }
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) { return MovePoint(dc, &DcState::brushOrg, {x, y}, false, previous); }
BOOL GetBrushOrgEx(HDC dc, POINT* origin) { return ReadPoint(dc, &DcState::brushOrg, origin); }
BOOL GetCurrentPositionEx(HDC dc, POINT* position) { return ReadPoint(dc, &DcState::currentPosition, position); }

BOOL LPtoDP(HDC hdc, POINT* points, int count)
{
    const DeviceContext* dc = FindDC(hdc);
    // A count of 0 succeeds even with null points; a negative count, or a positive one without an
    // array, fails before a point is touched.
    if (!dc || count < 0 || (count && !points))
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc->ToDevice(points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || count < 0 || (count && !points))
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc->ToLogical(points[i]);
    return TRUE;
}

int SaveDC(HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    // The copy shares its pen, brush, font, bitmap and palette, so they stay alive while saved
    // even if the DC selects others. The new size doubles as the level RestoreDC takes for this
    // state.
    dc->SavedStates().push_back(dc->State());
    return static_cast<int>(dc->SavedStates().size());
}

BOOL RestoreDC(HDC hdc, int level)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    auto& saved = dc->SavedStates();
    const int depth = static_cast<int>(saved.size());
    // Levels count from 1 at the bottom, negative ones from the top. With three saved states, -1
    // becomes 3 - 1 + 1 = 3 and -3 becomes 1, while 0 and -4 both end at 0 and fail.
    const int target = level < 0 ? depth + level + 1 : level;
    if (target < 1 || target > depth)
        return FALSE;
    DcState state = std::move(saved[static_cast<size_t>(target - 1)]);
    // States saved after the target are dropped along with it: restoring level 1 of three empties
    // the stack.
    saved.resize(static_cast<size_t>(target - 1));
    std::shared_ptr<BitmapObject> bitmap = std::move(state.bitmap);
    // The current bitmap stays in place across the assignment, which would otherwise change the
    // selection without updating SelectedInto. SelectBitmap then releases it and marks the saved
    // one; if that is not called, the current selection stands.
    state.bitmap = dc->State().bitmap;
    dc->State() = std::move(state);
    // The saved bitmap comes back unless another DC has taken it meanwhile.
    if (dc->DcKind() == DeviceContext::Kind::Memory && bitmap && (!bitmap->SelectedInto() || bitmap->SelectedInto() == dc))
        dc->SelectBitmap(std::move(bitmap));
    // Assigning State() does not touch the cached clip, and the restored clip may differ even when
    // no bitmap was selected again.
    dc->InvalidateClip();
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    const DeviceCaps& c = dc->Caps();
    // Comes from BitsPixel rather than c.bitsPixel, so a selected monochrome bitmap gives 1 and
    // also turns off the palette answers on an 8-bit display.
    const int bits = dc->BitsPixel();
    const bool palette = c.IsDisplay() && bits == 8;
    switch (index) {
    case DRIVERVERSION: return 0x400;
    case TECHNOLOGY: return c.technology;
    // Pixels to millimetres at 25.4 to the inch, with both factors times ten to stay in integers:
    // 1024 pixels at 96 dpi give 1024 * 254 / 960, rounded to 271.
    case HORZSIZE: return MulDiv(c.horzRes, 254, c.logPixelsX * 10);
    case VERTSIZE: return MulDiv(c.vertRes, 254, c.logPixelsY * 10);
    case HORZRES: return c.horzRes;
    case VERTRES: return c.vertRes;
    case BITSPIXEL: return bits;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return bits == 1 ? 2 : (palette ? kDefaultPaletteSize : -1);
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return c.logPixelsX;
    case LOGPIXELSY: return c.logPixelsY;
    case SIZEPALETTE: return palette ? 256 : 0;
    case NUMRESERVED: return palette ? kDefaultPaletteSize : 0;
    case COLORRES: return palette ? 18 : bits;
    case PHYSICALWIDTH: return c.IsDisplay() ? 0 : c.physicalWidth;
    case PHYSICALHEIGHT: return c.IsDisplay() ? 0 : c.physicalHeight;
    case PHYSICALOFFSETX: return c.IsDisplay() ? 0 : c.physicalOffsetX;
    case PHYSICALOFFSETY: return c.IsDisplay() ? 0 : c.physicalOffsetY;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
               (palette ? RC_PALETTE : 0);
    default: return 0;
    }
}

} // namespace win
