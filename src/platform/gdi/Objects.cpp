/*
 * Creates GDI objects and memory DCs, hands them out as handles and looks them up again by handle.
 * The creators check their arguments, build a shared object and register it with AddObject;
 * failure is a null handle. SelectObject puts the shared pointer into the DC's state, so a
 * selected object lives on after its handle is deleted. The queries find the object and let it
 * answer for itself through its virtual methods.
 */
#include "platform/gdi/Objects.h"

#include "platform/gdi/Colors.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/RegionObject.h"
#include "platform/gdi/StockObjects.h"

#include <array>
#include <mutex>

namespace win {

using namespace gdi;

namespace {

template <class H, class T, class... Args>
H Make(Args&&... args)
{
    return static_cast<H>(AddObject(std::make_shared<T>(std::forward<Args>(args)...)));
}

HBITMAP MakeBitmap(int width, int height, BitmapFormat format)
{
    if (!Bitmap::IsValidSize(width, height))
        return nullptr;
    // The size has been checked by now, so the constructor is not asked for pixels of an invalid
    // size.
    return Make<HBITMAP, BitmapObject>(Bitmap(width, height, format));
}

void LoadDeviceBits(Bitmap& b, UINT bitsPerPixel, const uint8_t* bits)
{
    // Widening to size_t before multiplying keeps wide rows from overflowing int. Five 24-bit
    // pixels take (120 + 15) / 16 = 8 words, so 16 bytes a row, one of them padding.
    const size_t stride = ((static_cast<size_t>(b.Width()) * bitsPerPixel + 15) / 16) * 2;
    for (int y = 0; y < b.Height(); ++y) {
        const uint8_t* row = bits + stride * static_cast<size_t>(y);
        for (int x = 0; x < b.Width(); ++x) {
            // For one bit a pixel, x >> 3 picks the byte and 7 - (x & 7) the bit from the top: x =
            // 10 reads bit 5 of byte 1.
            if (bitsPerPixel == 1)
                b.Set(x, y, ((row[x >> 3] >> (7 - (x & 7))) & 1) ? kWhitePixel : kBlackPixel);
            else if (bitsPerPixel == 24)
                b.Set(x, y, MakePixel(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
            else
                b.Set(x, y, MakePixel(row[4 * x + 2], row[4 * x + 1], row[4 * x]));
        }
    }
}

} // namespace

HPEN CreatePen(int style, int width, COLORREF color)
{
    const LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    // The style sits in the low four bits, so flags above them do not affect this check and stay
    // in the stored pen.
    if (!pen || (pen->lopnStyle & 0xF) > static_cast<UINT>(PS_INSIDEFRAME))
        return nullptr;
    return Make<HPEN, PenObject>(*pen);
}

HBRUSH CreateSolidBrush(COLORREF color) { return Make<HBRUSH, BrushObject>(LOGBRUSH{BS_SOLID, color, 0}); }

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    // HatchBit draws nothing for an index outside this range, so such a brush is refused here.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return nullptr;
    return Make<HBRUSH, BrushObject>(LOGBRUSH{BS_HATCHED, color, static_cast<uintptr_t>(hatch)});
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    const Bitmap* pixels = BitmapPixels(bitmap);
    if (!pixels || pixels->IsEmpty())
        return nullptr;
    // lbHatch merely records the handle as a number for Describe; painting uses the pixels passed
    // beside it.
    return Make<HBRUSH, BrushObject>(LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<uintptr_t>(bitmap)}, *pixels);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return nullptr;
    // lbHatch changes meaning with the style: a hatch index for BS_HATCHED, a bitmap handle for
    // BS_PATTERN. Going through the other creators applies their checks here as well.
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return Make<HBRUSH, BrushObject>(LOGBRUSH{BS_NULL, brush->lbColor, 0});
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default: return nullptr;
    }
}

HBRUSH GetSysColorBrush(int index)
{
    // One brush per element, made with the colour of the time and kept.
    static std::mutex mutex;
    static std::array<HBRUSH, kSysColorCount> brushes{};
    static std::array<COLORREF, kSysColorCount> colors{};
    if (index < 0 || index >= kSysColorCount)
        return nullptr;
    std::lock_guard lock(mutex);
    const auto i = static_cast<size_t>(index);
    // The null test is needed besides the colour test: colors starts as zeros, and zero is also
    // black, so a black element would otherwise look cached before it had a brush.
    if (!brushes[i] || colors[i] != GetSysColor(index)) {
        colors[i] = GetSysColor(index);
        auto brush = std::make_shared<BrushObject>(LOGBRUSH{BS_SOLID, colors[i], 0});
        // Marked as stock before it gets a handle, since callers share this brush and must not be
        // able to delete it. A changed colour makes a new brush; the earlier one is not removed
        // here.
        brush->MarkStock();
        brushes[i] = static_cast<HBRUSH>(AddObject(brush));
    }
    return brushes[i];
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || bitsPerPixel == 0 || bitsPerPixel > 32)
        return nullptr;
    // This comes before the size check in MakeBitmap, so a zero dimension yields the shared
    // default bitmap and not a failure.
    if (width == 0 || height == 0)
        return static_cast<HBITMAP>(HandleOf(DefaultBitmap().get()));
    HBITMAP handle = MakeBitmap(width, height, bitsPerPixel == 1 ? BitmapFormat::Monochrome : BitmapFormat::Rgb32);
    // For these three depths bits must hold height rows of the padded stride; LoadDeviceBits has
    // no length to check against.
    if (handle && bits && (bitsPerPixel == 1 || bitsPerPixel == 24 || bitsPerPixel == 32))
        LoadDeviceBits(*BitmapPixels(handle), bitsPerPixel, static_cast<const uint8_t*>(bits));
    return handle;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    const DeviceContext* context = dc ? FindDC(dc) : nullptr;
    // A null dc is allowed and means colour, while a handle that is not null but names no DC is an
    // error.
    if (dc && !context)
        return nullptr;
    if (width == 0 || height == 0)
        return static_cast<HBITMAP>(HandleOf(DefaultBitmap().get()));
    const bool mono = context && context->Target() && context->Target()->IsMonochrome();
    return MakeBitmap(width, height, mono ? BitmapFormat::Monochrome : BitmapFormat::Rgb32);
}

HDC CreateCompatibleDC(HDC dc)
{
    const DeviceContext* like = dc ? FindDC(dc) : nullptr;
    if (dc && !like)
        return nullptr;
    return Make<HDC, DeviceContext>(DeviceContext::Kind::Memory, like ? like->Caps() : DisplayCaps());
}

BOOL DeleteDC(HDC dc)
{
    // The lookup comes first so that a handle which is not a DC's never reaches RemoveObject.
    if (!FindDC(dc))
        return FALSE;
    return RemoveObject(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    DeviceContext* dc = FindDC(hdc);
    std::shared_ptr<GdiObject> found = FindObject(object);
    if (!dc || !found)
        return nullptr;
    DcState& s = dc->State();
    // ObjectType decides the static casts below, so a class reporting the wrong type would be cast
    // to something it is not.
    switch (found->ObjectType()) {
    case OBJ_PEN: {
        // The old handle is read before the assignment, because letting go of the DC's reference
        // may free the old object.
        HGDIOBJ old = HandleOf(s.pen.get());
        s.pen = std::static_pointer_cast<PenObject>(found);
        return old;
    }
    case OBJ_BRUSH: {
        HGDIOBJ old = HandleOf(s.brush.get());
        s.brush = std::static_pointer_cast<BrushObject>(found);
        return old;
    }
    case OBJ_FONT: {
        HGDIOBJ old = HandleOf(s.font.get());
        s.font = found;
        return old;
    }
    case OBJ_BITMAP: {
        auto bitmap = std::static_pointer_cast<BitmapObject>(found);
        if (dc->DcKind() != DeviceContext::Kind::Memory)
            return nullptr;
        // Selecting a bitmap again into the DC that already holds it is allowed; another DC has to
        // release it first.
        if (bitmap->SelectedInto() && bitmap->SelectedInto() != dc)
            return nullptr;
        HGDIOBJ old = HandleOf(s.bitmap.get());
        // The change goes through the DC and not straight into s.bitmap, unlike the pen, brush and
        // font.
        dc->SelectBitmap(std::move(bitmap));
        return old;
    }
    case OBJ_REGION: {
        const Region& r = static_cast<RegionObject&>(*found).Shape();
        s.clip = r;
        // The clip derived from s.clip is stale after the copy, so it has to be invalidated before
        // anything is painted.
        dc->InvalidateClip();
        const int kind = r.IsEmpty() ? NULLREGION : (r.IsRect() ? SIMPLEREGION : COMPLEXREGION);
        return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(kind));
    }
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    return DeleteFromTable(object) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, void* out)
{
    // The raw pointer is used within this call alone and takes no share in ownership.
    const GdiObject* found = FindObjectRaw(object);
    return found ? found->Describe(size, out) : 0;
}

DWORD GetObjectType(HGDIOBJ object)
{
    const GdiObject* found = FindObjectRaw(object);
    return found ? found->ObjectType() : 0;
}

HGDIOBJ GetStockObject(int id)
{
    switch (id) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: return GetStockFont(id);
    default: return StockHandle(id);
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return nullptr;
    const DcState& s = dc->State();
    switch (type) {
    case OBJ_PEN: return HandleOf(s.pen.get());
    case OBJ_BRUSH: return HandleOf(s.brush.get());
    case OBJ_PAL: return HandleOf(s.palette.get());
    case OBJ_FONT: return HandleOf(s.font.get());
    case OBJ_BITMAP: return HandleOf(s.bitmap.get());
    default: return nullptr;
    }
}

} // namespace win
