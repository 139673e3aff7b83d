/*
 * Copies a bitmap's scan lines into caller memory as an uncompressed DIB. GetDIBits first
 * completes the caller's header, then for depths up to 24 bits encodes the whole picture with
 * EncodeBmp and copies the colour table and rows out of that result; 32-bit rows are written
 * straight from the pixels. The colour table comes from the palette selected in the DC.
 */
#include "platform/gdi/DibExport.h"

#include "platform/gdi/BmpFile.h"
#include "platform/gdi/Colors.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cstring>

namespace win {

using namespace gdi;

namespace {

std::vector<Pixel> ColorTable(const DeviceContext& dc, int bits)
{
    if (bits == 1)
        return {kBlackPixel, kWhitePixel};
    std::vector<Pixel> table;
    const PaletteObject* palette = dc.State().palette.get();
    // Skipping entries 8 to 11 leaves 20 - 4 = 16 colours, exactly what 4 bits can index.
    if (palette && palette->IsStock() && bits == 4) {
        // The 16 colours of the default palette without its four extras.
        for (int i = 0; i < kDefaultPaletteSize; ++i)
            if (i < 8 || i >= 12)
                table.push_back(PixelFromColorRef(kDefaultPaletteColors[static_cast<size_t>(i)]));
        return table;
    }
    const size_t capacity = size_t{1} << bits;
    for (unsigned i = 0; palette && i < palette->Entries().size() && table.size() < capacity; ++i)
        table.push_back(PixelFromColorRef(palette->Color(i)));
    // Without a palette, or with an empty one, the encoder still gets one colour to match against.
    if (table.empty())
        table.push_back(kBlackPixel);
    return table;
}

} // namespace

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT startScan, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    const DeviceContext* dc = FindDC(hdc);
    const Bitmap* pixels = BitmapPixels(bitmap);
    if (!dc || !pixels || !info || usage != DIB_RGB_COLORS)
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    const int width = pixels->Width(), height = pixels->Height();
    if (!bits && h.biBitCount == 0) {
        h = BITMAPINFOHEADER{};
        h.biWidth = width;
        h.biHeight = height;
        h.biBitCount = 32;
        h.biSizeImage = static_cast<DWORD>(width * 4 * height);
        return height;
    }
    const int bpp = h.biBitCount;
    if ((bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) || h.biCompression != BI_RGB)
        return 0;
    const bool topDown = h.biHeight < 0;
    // The caller's size is overwritten by the bitmap's own; only the sign of biHeight is kept, as
    // it sets the row order.
    h.biWidth = width;
    h.biHeight = topDown ? -height : height;
    h.biPlanes = 1;
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so (120 + 31) / 32
    // = 4 words, or 16 bytes.
    const size_t stride = ((static_cast<size_t>(width) * static_cast<size_t>(bpp) + 31) / 32) * 4;
    h.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(height));
    std::vector<uint8_t> file;
    size_t pixelStart = 0;
    if (bpp <= 8) {
        const std::vector<Pixel> table = ColorTable(*dc, bpp);
        file = EncodeBmp(*pixels, bpp, table);
        const size_t entries = size_t{1} << bpp;
        // The table follows the 14-byte file header and 40-byte info header, hence 54. The
        // caller's info needs room for the full 2, 16 or 256 entries, however few colours the
        // palette has.
        std::memcpy(info->bmiColors, file.data() + 54, entries * 4);
        h.biClrUsed = 0;
        pixelStart = 54 + entries * 4;
    } else if (bpp == 24) {
        file = EncodeBmp(*pixels, 24);
        pixelStart = 54;
    }
    // With null bits the call ends here, after the header and any colour table are filled, so a
    // caller can read biSizeImage before allocating.
    if (!bits)
        return height;
    if (startScan >= static_cast<UINT>(height))
        return 0;
    const UINT count = std::min<UINT>(lines, static_cast<UINT>(height) - startScan);
    auto* out = static_cast<uint8_t*>(bits);
    for (UINT k = 0; k < count; ++k) {
        const UINT scan = startScan + k;
        const int row = topDown ? static_cast<int>(scan) : height - 1 - static_cast<int>(scan); // picture row
        // The first requested scan lands at the start of bits, whatever startScan is.
        uint8_t* dst = out + stride * k;
        if (bpp == 32) {
            const Pixel* src = pixels->Row(row);
            for (int x = 0; x < width; ++x) {
                dst[4 * x] = PixelBlue(src[x]), dst[4 * x + 1] = PixelGreen(src[x]), dst[4 * x + 2] = PixelRed(src[x]);
                dst[4 * x + 3] = 0;
            }
        } else {
            // The encoded file is bottom-up: its first row is the picture's last.
            std::memcpy(dst, file.data() + pixelStart + stride * static_cast<size_t>(height - 1 - row), stride);
        }
    }
    return static_cast<int>(count);
}

} // namespace win
