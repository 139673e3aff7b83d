/*
 * Implements the logical palette calls over the GDI object table and the DC state. A palette
 * starts as a copied list of entries, is selected into a DC, and is put into the system palette by
 * RealizePalette on an 8-bit display, so selecting has to come before realising. The query calls
 * read either the palette object or the system palette, and failures are reported through the
 * return value.
 */
#include "platform/gdi/Palettes.h"

#include "platform/gdi/ColorDistance.h"
#include "platform/gdi/Colors.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/SystemPalette.h"

#include <algorithm>

namespace win {

using namespace gdi;

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0)
        return nullptr;
    // palPalEntry is the trailing array of a variable-length structure, so the caller must have
    // allocated palNumEntries entries behind it.
    std::vector<PALETTEENTRY> entries(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(AddObject(std::make_shared<PaletteObject>(std::move(entries))));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground)
{
    DeviceContext* dc = FindDC(hdc);
    auto selected = FindShared<PaletteObject>(palette);
    // Both lookups come before any change, so a bad handle leaves the DC's palette and background
    // flag as they were.
    if (!dc || !selected)
        return nullptr;
    HPALETTE old = static_cast<HPALETTE>(HandleOf(dc->State().palette.get()));
    dc->State().palette = std::move(selected);
    dc->SetPaletteInBackground(forceBackground != FALSE);
    return old;
}

UINT RealizePalette(HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !dc->State().palette)
        return GDI_ERROR;
    if (!dc->Caps().IsDisplay() || DisplayDepth() != 8 || dc->State().palette->IsStock())
        return 0;
    // The background flag passed on is the one the last SelectPalette stored in the DC.
    return static_cast<UINT>(RealizeIntoSystemPalette(*dc->State().palette, dc->PaletteInBackground()));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    const PaletteObject* p = FindAs<PaletteObject>(palette);
    if (!p)
        return 0;
    const auto& all = p->Entries();
    if (!entries)
        return static_cast<UINT>(all.size());
    if (start >= all.size())
        return 0;
    // Subtracting from the size avoids the overflow that start + count could have: with 256
    // entries, start 250 and count 20 give 6.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(all.size()) - start);
    std::copy_n(all.begin() + start, n, entries);
    return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries)
{
    PaletteObject* p = FindAs<PaletteObject>(palette);
    if (!p || !entries || p->IsStock())
        return 0;
    auto& all = p->Entries();
    if (start >= all.size())
        return 0;
    const UINT n = std::min<UINT>(count, static_cast<UINT>(all.size()) - start);
    std::copy_n(entries, n, all.begin() + start);
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color)
{
    const PaletteObject* p = FindAs<PaletteObject>(palette);
    if (!p || p->Entries().empty())
        return CLR_INVALID;
    UINT best = 0;
    int64_t bestDistance = INT64_MAX;
    for (UINT i = 0; i < p->Entries().size(); ++i) {
        const int64_t d = ColorDistance(color & 0xFFFFFF, p->Color(i));
        // The strict comparison keeps the lowest index when several entries are equally near.
        if (d < bestDistance)
            bestDistance = d, best = i;
    }
    return best;
}

UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* entries)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || !dc->Caps().IsDisplay() || DisplayDepth() != 8)
        return 0;
    if (!entries)
        return 256;
    UINT n = 0;
    // A start of 256 or more copies nothing; start 250 with count 10 copies 6.
    for (UINT i = start; i < 256 && n < count; ++i, ++n) {
        const COLORREF c = SystemPaletteColor(static_cast<int>(i));
        entries[n] = {GetRValue(c), GetGValue(c), GetBValue(c), 0};
    }
    return n;
}

COLORREF GetNearestColor(HDC hdc, COLORREF color)
{
    const DeviceContext* dc = FindDC(hdc);
    return dc ? ColorRefFromPixel(dc->ColorToPixel(color)) : CLR_INVALID;
}

} // namespace win
