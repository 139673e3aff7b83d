// What GetObject reports for pens, brushes, bitmaps and palettes.
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BrushObject.h"
#include "platform/gdi/PaletteObject.h"
#include "platform/gdi/PenObject.h"

#include <algorithm>
#include <cstring>

namespace gdi {

namespace {

template <class T>
int CopyOut(const T& value, int size, void* out)
{
    // A null out asks for the full size, so a caller can learn how large a buffer to bring; size
    // plays no part then.
    if (!out)
        return static_cast<int>(sizeof(T));
    // Clamping keeps the copy within value: for a two-byte WORD, size 10 copies 2 bytes, size 1
    // copies 1, and a negative size copies nothing and returns 0.
    const int n = std::clamp(size, 0, static_cast<int>(sizeof(T)));
    std::memcpy(out, &value, static_cast<size_t>(n));
    return n;
}

} // namespace

int PenObject::Describe(int size, void* out) const { return CopyOut(pen_, size, out); }

int BrushObject::Describe(int size, void* out) const { return CopyOut(brush_, size, out); }

int BitmapObject::Describe(int size, void* out) const
{
    win::BITMAP bm;
    bm.bmWidth = pixels_.Width();
    bm.bmHeight = pixels_.Height();
    bm.bmBitsPixel = pixels_.IsMonochrome() ? 1 : 32;
    // Rows are padded to whole 16-bit words, the same stride LoadDeviceBits reads by: 17
    // monochrome pixels give (17 + 15) / 16 = 2 words, so 4 bytes.
    bm.bmWidthBytes = ((bm.bmWidth * bm.bmBitsPixel + 15) / 16) * 2;
    return CopyOut(bm, size, out);
}

int PaletteObject::Describe(int size, void* out) const
{
    const auto count = static_cast<win::WORD>(entries_.size());
    return CopyOut(count, size, out);
}

win::COLORREF PaletteObject::Color(unsigned i) const
{
    if (i >= entries_.size())
        return 0;
    return win::RGB(entries_[i].peRed, entries_[i].peGreen, entries_[i].peBlue);
}

bool HatchBit(int hatch, int x, int y)
{
    // The mask wraps negative coordinates too, so the 8x8 cell repeats without a seam across the
    // origin: x = -1 becomes 7.
    x &= 7;
    y &= 7;
    switch (hatch) {
    case 0: return y == 0;                      // HS_HORIZONTAL
    case 1: return x == 0;                      // HS_VERTICAL
    case 2: return x == y;                      // HS_FDIAGONAL
    case 3: return x + y == 7;                  // HS_BDIAGONAL
    case 4: return x == 0 || y == 0;            // HS_CROSS
    case 5: return x == y || x + y == 7;        // HS_DIAGCROSS
    default: return false;
    }
}

Bitmap* BitmapPixels(win::HBITMAP bitmap)
{
    // The result points into the object and does not keep it alive, so it must not be held past
    // the bitmap's lifetime.
    BitmapObject* object = FindAs<BitmapObject>(bitmap);
    return object ? &object->Pixels() : nullptr;
}

win::HBITMAP BitmapOfPixels(Bitmap pixels)
{
    if (pixels.IsEmpty())
        return nullptr;
    return static_cast<win::HBITMAP>(AddObject(std::make_shared<BitmapObject>(std::move(pixels))));
}

} // namespace gdi
