#include "platform/gdi/Blits.h"

#include "platform/gdi/BmpFile.h"
#include "platform/gdi/Painter.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace gdi {

using namespace win;

namespace {

// Source pixels lined up with the destination: target pixel (x, y) of the
// destination reads pixels->At(x + dx, y + dy), converted to the
// destination's format; valid, when given, marks the pixels that exist.
struct BlitSource {
    const Bitmap* pixels = nullptr;
    int dx = 0;
    int dy = 0;
    const std::vector<uint8_t>* valid = nullptr;
    Pixel srcBackground = 0; // colour -> monochrome: this becomes white
};

struct Conversion {
    bool monoToColour = false;
    bool colourToMono = false;
    Pixel text = 0;
    Pixel background = 0;
    Pixel srcBackground = 0;
    Pixel operator()(Pixel p) const
    {
        if (monoToColour)
            return p ? background : text;
        if (colourToMono)
            return p == srcBackground ? kWhitePixel : kBlackPixel;
        return p;
    }
};

// Applies rop over deviceRect of dst (device coordinates), clipped.
void Blit(DeviceContext& dst, const RECT& deviceRect, const BlitSource* source, DWORD rop)
{
    Bitmap* target = dst.Target();
    if (!target)
        return;
    const uint8_t index = Rop3Index(rop);
    const bool usesSource = Rop3UsesSource(index) && source;
    const bool usesPattern = Rop3UsesPattern(index);
    Region area = Region::FromRect(deviceRect);
    const POINT o = dst.DeviceOrigin();
    if (usesSource) {
        // Only where the source has pixels.
        Region have = Region::FromRect({0, 0, source->pixels->Width(), source->pixels->Height()});
        have.Offset(-source->dx - o.x, -source->dy - o.y);
        area = Region::Combine(area, have, RegionOp::And);
    } else if (Rop3UsesSource(index)) {
        return; // the operation needs a source and none was given
    }
    std::optional<BrushSampler> sampler;
    if (usesPattern) {
        if (!dst.State().brush)
            return;
        sampler.emplace(dst, *dst.State().brush);
        if (sampler->IsNull())
            return;
    }
    Conversion convert;
    if (usesSource) {
        convert.monoToColour = source->pixels->IsMonochrome() && !target->IsMonochrome();
        convert.colourToMono = !source->pixels->IsMonochrome() && target->IsMonochrome();
        convert.text = dst.ColorToPixel(dst.State().textColor);
        convert.background = dst.ColorToPixel(dst.State().bkColor);
        convert.srcBackground = source->srcBackground;
    }
    const bool simple = usesSource && !usesPattern && !source->valid && !convert.monoToColour && !convert.colourToMono;
    std::vector<Pixel> srcRow, patRow;
    std::vector<uint8_t> keep;
    ForEachClippedSpan(dst, area, [&](Pixel* row, int x1, int x2, int y) {
        const int n = x2 - x1;
        const Pixel* src = nullptr;
        if (simple) {
            src = source->pixels->Row(y + source->dy) + x1 + source->dx;
            ApplyRop3Row(index, row + x1, src, nullptr, n);
            return;
        }
        keep.assign(static_cast<size_t>(n), 1);
        if (usesSource) {
            srcRow.resize(static_cast<size_t>(n));
            const Pixel* in = source->pixels->Row(y + source->dy) + x1 + source->dx;
            const size_t validAt = static_cast<size_t>(y + source->dy) * static_cast<size_t>(source->pixels->Width()) +
                                   static_cast<size_t>(x1 + source->dx);
            for (int i = 0; i < n; ++i) {
                srcRow[static_cast<size_t>(i)] = convert(in[i]);
                if (source->valid && !(*source->valid)[validAt + static_cast<size_t>(i)])
                    keep[static_cast<size_t>(i)] = 0;
            }
            src = srcRow.data();
        }
        if (usesPattern) {
            patRow.resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                if (!sampler->At(x1 + i - o.x, y - o.y, patRow[static_cast<size_t>(i)]))
                    keep[static_cast<size_t>(i)] = 0; // a transparent hatch's gap
        }
        for (int i = 0; i < n; ++i)
            if (keep[static_cast<size_t>(i)])
                row[x1 + i] = target->Normalize(ApplyRop3(index, usesPattern ? patRow[static_cast<size_t>(i)] : 0,
                                                          src ? src[i] : 0, row[x1 + i]));
    });
}

RECT DeviceRect(const DeviceContext& dc, int x, int y, int w, int h)
{
    const POINT p = dc.ToDevice(POINT{x, y});
    return {p.x, p.y, p.x + w, p.y + h};
}

// The source's target pixel under its logical point.
POINT SourceTargetPoint(const DeviceContext& src, int x, int y)
{
    const POINT p = src.ToDevice(POINT{x, y});
    return {p.x + src.DeviceOrigin().x, p.y + src.DeviceOrigin().y};
}

struct Axis {
    int destStart = 0; // destination offset of the first output pixel
    int length = 0;    // output pixels
    int srcStart = 0;
    int srcLength = 0;
    bool mirror = false;
};

Axis MakeAxis(int destPos, int destLen, int srcPos, int srcLen)
{
    Axis a;
    a.mirror = (destLen < 0) != (srcLen < 0);
    a.destStart = destLen < 0 ? destPos + destLen + 1 : destPos;
    a.length = std::abs(destLen);
    a.srcStart = srcLen < 0 ? srcPos + srcLen + 1 : srcPos;
    a.srcLength = std::abs(srcLen);
    return a;
}

// Source pixels [first, last) that output pixel i covers (at least one).
std::pair<int, int> Covered(const Axis& a, int i)
{
    const int k = a.mirror ? a.length - 1 - i : i;
    int first = static_cast<int>(int64_t{k} * a.srcLength / a.length);
    int last = static_cast<int>(int64_t{k + 1} * a.srcLength / a.length);
    if (last <= first)
        last = first + 1;
    return {a.srcStart + first, a.srcStart + last};
}

Pixel Combine(int mode, const Pixel* pixels, size_t n, bool mono)
{
    if (mode == COLORONCOLOR || n == 1)
        return pixels[0];
    if (mode == BLACKONWHITE) {
        Pixel v = kPixelMask;
        for (size_t i = 0; i < n; ++i)
            v &= pixels[i];
        return v;
    }
    if (mode == WHITEONBLACK) {
        Pixel v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= pixels[i];
        return v;
    }
    uint64_t r = 0, g = 0, b = 0;
    for (size_t i = 0; i < n; ++i)
        r += PixelRed(pixels[i]), g += PixelGreen(pixels[i]), b += PixelBlue(pixels[i]);
    const Pixel average = MakePixel(static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                                    static_cast<uint8_t>((b + n / 2) / n));
    return mono ? MonochromeFromPixel(average) : average;
}

// The source scaled to the destination size (in the source's format), with
// the pixels that had no source pixel marked invalid.
void Stretch(const Bitmap& src, const Axis& ax, const Axis& ay, int mode, Bitmap& out, std::vector<uint8_t>& valid)
{
    out = Bitmap(ax.length, ay.length, src.Format());
    valid.assign(static_cast<size_t>(ax.length) * static_cast<size_t>(ay.length), 0);
    std::vector<Pixel> gathered;
    for (int j = 0; j < ay.length; ++j) {
        const auto [y0, y1] = Covered(ay, j);
        for (int i = 0; i < ax.length; ++i) {
            const auto [x0, x1] = Covered(ax, i);
            gathered.clear();
            const int firstY = mode == COLORONCOLOR ? y0 : std::max(y0, 0);
            const int lastY = mode == COLORONCOLOR ? y0 + 1 : std::min(y1, src.Height());
            for (int y = firstY; y < lastY; ++y) {
                if (y < 0 || y >= src.Height())
                    continue;
                const int firstX = mode == COLORONCOLOR ? x0 : std::max(x0, 0);
                const int lastX = mode == COLORONCOLOR ? x0 + 1 : std::min(x1, src.Width());
                for (int x = firstX; x < lastX; ++x)
                    if (x >= 0 && x < src.Width())
                        gathered.push_back(src.At(x, y));
            }
            if (gathered.empty())
                continue;
            out.Set(i, j, Combine(mode, gathered.data(), gathered.size(), src.IsMonochrome()));
            valid[static_cast<size_t>(j) * static_cast<size_t>(ax.length) + static_cast<size_t>(i)] = 1;
        }
    }
}

BOOL StretchFromBitmap(DeviceContext& dst, int x, int y, int w, int h, const Bitmap& src, Pixel srcBackground,
                       int sx, int sy, int sw, int sh, DWORD rop)
{
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return TRUE;
    const POINT d = dst.ToDevice(POINT{x, y});
    const Axis ax = MakeAxis(d.x, w, sx, sw), ay = MakeAxis(d.y, h, sy, sh);
    Bitmap scaled;
    std::vector<uint8_t> valid;
    Stretch(src, ax, ay, dst.State().stretchMode, scaled, valid);
    const POINT o = dst.DeviceOrigin();
    BlitSource source{&scaled, -(ax.destStart + o.x), -(ay.destStart + o.y), &valid, srcBackground};
    Blit(dst, {ax.destStart, ay.destStart, ax.destStart + ax.length, ay.destStart + ay.length}, &source, rop);
    return TRUE;
}

// A DIB in memory as a picture, read through the BMP decoder.
std::optional<DecodedBmp> DecodeDib(const DeviceContext& dc, const void* bits, const BITMAPINFO* info, UINT usage)
{
    if (!bits || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN ||
        !Bitmap::IsValidSize(h.biWidth, std::abs(h.biHeight)))
        return std::nullopt;
    const size_t entries = h.biBitCount <= 8 ? (h.biClrUsed ? std::min<size_t>(h.biClrUsed, 256) : size_t{1} << h.biBitCount) : 0;
    const size_t stride = ((static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    const size_t imageSize = stride * static_cast<size_t>(std::abs(h.biHeight));
    std::vector<uint8_t> file(14 + 40 + entries * 4 + imageSize);
    file[0] = 'B', file[1] = 'M';
    const uint32_t offBits = static_cast<uint32_t>(14 + 40 + entries * 4);
    std::memcpy(&file[10], &offBits, 4);
    BITMAPINFOHEADER header = h;
    header.biSize = 40;
    header.biClrUsed = static_cast<DWORD>(entries);
    std::memcpy(&file[14], &header, 40);
    const auto* table = reinterpret_cast<const uint8_t*>(info) + h.biSize;
    for (size_t i = 0; i < entries; ++i) {
        uint8_t* e = &file[54 + i * 4];
        if (usage == DIB_PAL_COLORS) {
            uint16_t index;
            std::memcpy(&index, table + i * 2, 2);
            const PaletteObject* palette = dc.State().palette.get();
            const COLORREF c = palette ? palette->Color(index) : 0;
            e[0] = GetBValue(c), e[1] = GetGValue(c), e[2] = GetRValue(c);
        } else {
            std::memcpy(e, table + i * 4, 4);
        }
    }
    std::memcpy(&file[offBits], bits, imageSize);
    return ReadBmp(file);
}

} // namespace

} // namespace gdi

namespace win {

using namespace gdi;

BOOL BitBlt(HDC hdst, int x, int y, int width, int height, HDC hsrc, int srcX, int srcY, DWORD rop)
{
    DeviceContext* dst = FindDC(hdst);
    if (!dst)
        return FALSE;
    if (width <= 0 || height <= 0)
        return TRUE;
    const RECT rect = DeviceRect(*dst, x, y, width, height);
    if (!Rop3UsesSource(Rop3Index(rop))) {
        Blit(*dst, rect, nullptr, rop);
        return TRUE;
    }
    DeviceContext* src = FindDC(hsrc);
    if (!src || !src->Target())
        return FALSE;
    const POINT s = SourceTargetPoint(*src, srcX, srcY);
    const POINT o = dst->DeviceOrigin();
    BlitSource source{src->Target(), s.x - (rect.left + o.x), s.y - (rect.top + o.y), nullptr,
                      src->ColorToPixel(src->State().bkColor)};
    Bitmap copy;
    if (src->Target() == dst->Target()) {
        // Overlapping copies read the source as it was before.
        copy = *src->Target();
        source.pixels = &copy;
    }
    Blit(*dst, rect, &source, rop);
    return TRUE;
}

BOOL PatBlt(HDC hdst, int x, int y, int width, int height, DWORD rop)
{
    DeviceContext* dst = FindDC(hdst);
    if (!dst || Rop3UsesSource(Rop3Index(rop)))
        return FALSE;
    if (width < 0)
        x += width, width = -width;
    if (height < 0)
        y += height, height = -height;
    Blit(*dst, DeviceRect(*dst, x, y, width, height), nullptr, rop);
    return TRUE;
}

BOOL StretchBlt(HDC hdst, int x, int y, int width, int height, HDC hsrc, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop)
{
    DeviceContext* dst = FindDC(hdst);
    if (!dst)
        return FALSE;
    if (width > 0 && height > 0 && width == srcWidth && height == srcHeight)
        return BitBlt(hdst, x, y, width, height, hsrc, srcX, srcY, rop);
    if (!Rop3UsesSource(Rop3Index(rop)))
        return PatBlt(hdst, x, y, width, height, rop);
    DeviceContext* src = FindDC(hsrc);
    if (!src || !src->Target())
        return FALSE;
    const POINT s = SourceTargetPoint(*src, srcX, srcY);
    Bitmap copy;
    const Bitmap* pixels = src->Target();
    if (pixels == dst->Target()) {
        copy = *pixels;
        pixels = &copy;
    }
    return StretchFromBitmap(*dst, x, y, width, height, *pixels, src->ColorToPixel(src->State().bkColor), s.x, s.y,
                             srcWidth, srcHeight, rop);
}

int StretchDIBits(HDC hdst, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    DeviceContext* dst = FindDC(hdst);
    if (!dst)
        return 0;
    const auto dib = DecodeDib(*dst, bits, info, usage);
    if (!dib)
        return 0;
    const int dibHeight = dib->bitmap.Height();
    // Bottom-up DIBs count source rows from the bottom.
    const int top = dib->topDown ? srcY : dibHeight - srcY - srcHeight;
    StretchFromBitmap(*dst, x, y, width, height, dib->bitmap, kWhitePixel, srcX, top, srcWidth, srcHeight, rop);
    return std::abs(srcHeight);
}

int SetDIBitsToDevice(HDC hdst, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    if (!info || startScan != 0 || lines < static_cast<UINT>(std::abs(info->bmiHeader.biHeight)))
        return 0;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    return StretchDIBits(hdst, x, y, w, h, srcX, srcY, w, h, bits, info, usage, SRCCOPY);
}

} // namespace win

namespace gdi {

bool BrushCopy(win::HDC hdst, const win::RECT& dest, win::HDC hsrc, const win::RECT& source, win::COLORREF transparent)
{
    DeviceContext* dst = FindDC(hdst);
    DeviceContext* src = FindDC(hsrc);
    if (!dst || !src || !src->Target() || !dst->Target())
        return false;
    const int w = dest.right - dest.left, h = dest.bottom - dest.top;
    const int sw = source.right - source.left, sh = source.bottom - source.top;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return true;
    // Stretch the source to the destination's size first, then choose per pixel.
    const win::POINT sd = src->ToDevice(win::POINT{source.left, source.top});
    const Axis ax = MakeAxis(0, w, sd.x + src->DeviceOrigin().x, sw), ay = MakeAxis(0, h, sd.y + src->DeviceOrigin().y, sh);
    Bitmap scaled;
    std::vector<uint8_t> valid;
    Stretch(*src->Target(), ax, ay, win::COLORONCOLOR, scaled, valid);
    const Pixel key = src->ColorToPixel(transparent);
    std::optional<BrushSampler> sampler;
    if (dst->State().brush)
        sampler.emplace(*dst, *dst->State().brush);
    const win::RECT d = dst->ToDevice(dest);
    const win::POINT o = dst->DeviceOrigin();
    ForEachClippedSpan(*dst, Region::FromRect(d), [&](Pixel* row, int x1, int x2, int y) {
        const int j = y - o.y - d.top;
        for (int x = x1; x < x2; ++x) {
            const int i = x - o.x - d.left;
            const size_t at = static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i);
            if (!valid[at])
                continue;
            const Pixel p = scaled.At(i, j);
            Pixel out = p;
            if (p == key && !(sampler && sampler->At(x - o.x, y - o.y, out)))
                continue;
            row[x] = dst->Target()->Normalize(out);
        }
    });
    return true;
}

} // namespace gdi
