/*
 * Answers size and name queries from the font selected into a DC, without drawing or changing the
 * DC's state. Each query looks up the DC first and reports failure if there is none, leaving the
 * output untouched.
 */
#include "platform/gdi/TextMetrics.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/FontFaceMap.h"
#include "platform/gdi/TextPaint.h"

namespace win {

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics)
{
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    if (!dc || !metrics)
        return FALSE;
    *metrics = gdi::SelectedFont(*dc).Metrics();
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, const char* text, int count, SIZE* size)
{
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    if (!dc || !size || count < 0 || (!text && count > 0))
        return FALSE;
    const gdi::FontInstance& font = gdi::SelectedFont(*dc).Instance();
    size->cx = font.Extent(text, static_cast<size_t>(count));
    size->cy = font.Metrics().tmHeight;
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size)
{
    return GetTextExtentPoint(dc, text, count, size);
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, INT* widths)
{
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    // The bound of 255 keeps the cast below from wrapping. widths needs last - first + 1 entries:
    // 65 to 67 fills widths[0] to widths[2].
    if (!dc || !widths || first > last || last > 255)
        return FALSE;
    const gdi::FontInstance& font = gdi::SelectedFont(*dc).Instance();
    for (UINT ch = first; ch <= last; ++ch)
        widths[ch - first] = font.Advance(static_cast<uint8_t>(ch));
    return TRUE;
}

int GetTextFace(HDC hdc, int count, char* name)
{
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    if (!dc)
        return 0;
    const std::string_view face = gdi::ReportedFaceName(gdi::SelectedFont(*dc).LogFont().lfFaceName);
    // Tested before count, so a size query works with count 0. It includes the terminator, unlike
    // the copy's result: a 5-byte name gives 6 here, 5 when copied whole, and 3 with count 4.
    if (!name)
        return static_cast<int>(face.size()) + 1;
    if (count <= 0)
        return 0;
    const size_t n = std::min(face.size(), static_cast<size_t>(count - 1));
    std::memcpy(name, face.data(), n);
    name[n] = '\0';
    return static_cast<int>(n);
}

} // namespace win
