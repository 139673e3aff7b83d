/*
 * Draws one run of text: it picks the reference point, fills the optional rectangle, lays out the
 * run, paints it, and then moves the current position if the DC's alignment asks for it. TextOut
 * takes the same path without rectangle, options or custom advances.
 */
#include "platform/gdi/TextOut.h"

#include <span>
#include <string_view>

#include "platform/gdi/TextPaint.h"

namespace win {

BOOL TextOut(HDC dc, int x, int y, const char* text, int count)
{
    // Checked before the cast, which would turn -1 into a huge unsigned count.
    if (count < 0)
        return FALSE;
    return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count, const INT* dx)
{
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    if (!dc || (!text && count > 0))
        return FALSE;
    gdi::DcState& s = dc->State();
    const bool updateCp = (s.textAlign & TA_UPDATECP) != 0;
    const POINT reference = updateCp ? s.currentPosition : POINT{x, y};

    RECT deviceRect{};
    if (rect)
        deviceRect = dc->ToDevice(*rect);
    const RECT* clip = rect && (options & ETO_CLIPPED) ? &deviceRect : nullptr;
    // Has to precede the text, which it would otherwise cover. A null text with count 0 still
    // fills the rectangle.
    if (rect && (options & ETO_OPAQUE))
        gdi::FillDeviceRect(*dc, deviceRect, s.bkColor);

    const gdi::FontObject& font = gdi::SelectedFont(*dc);
    const LOGFONT& lf = font.LogFont();
    const std::string_view bytes(text ? text : "", count);
    const gdi::TextRunLayout run =
        gdi::LayOutRun(font.Instance(), bytes, dc->ToDevice(reference), s.textAlign, lf.lfUnderline != 0,
                       lf.lfStrikeOut != 0, dx ? std::span<const int>(dx, count) : std::span<const int>());
    gdi::PaintRun(*dc, run, s.bkMode == OPAQUE, clip);
    // s is a reference, so the move stays in the DC for the next call.
    if (updateCp) {
        s.currentPosition.x += run.penAdvance.x;
        s.currentPosition.y += run.penAdvance.y;
    }
    return TRUE;
}

} // namespace win
