/*
 * Copies, fills and scales pixels under ternary raster operations. BitBlt, PatBlt, StretchBlt and
 * StretchDIBits end in Blit, which clips, converts between monochrome and colour and combines the
 * pixels row by row; the stretching calls first have Stretch make a scaled copy of the part that
 * can show. DIBs are wrapped as a BMP file in memory and decoded before that. BrushCopy shares the
 * scaling but runs its own pixel loop. Coordinates come in three kinds: logical, device (after
 * ToDevice) and target pixels, which are device coordinates plus DeviceOrigin().
 */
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
// destination's format.
struct BlitSource {
    // Borrowed: the bitmap must outlive the call to Blit.
    const Bitmap* pixels = nullptr;
    // Source position minus target position: when target column 100 shows source column 30, dx is
    // -70.
    int dx = 0;
    int dy = 0;
    Pixel srcBackground = 0; // colour -> monochrome: this becomes white
};

// How a source pixel becomes a destination pixel when one side is monochrome. Black and white take
// the destination's text and background colours; in the other direction only the source's
// background colour turns white. With both flags false a pixel passes unchanged.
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
        // Subtracting dx turns source columns into target columns, and subtracting the origin
        // turns those into the device coordinates of area. With dx = -70 and an origin of 20, a
        // source 50 wide covers device columns 50 to 99. The row pointers below are not checked,
        // so this cut is what keeps them inside the source.
        have.Offset(-source->dx - o.x, -source->dy - o.y);
        area = Region::Combine(area, have, RegionOp::And);
    } else if (Rop3UsesSource(index)) {
        return; // the operation needs a source and none was given
    }
    std::optional<BrushSampler> sampler;
    if (usesPattern) {
        // A pattern operation without a brush, or with a null one, draws nothing.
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
        // Text and background colours come from the destination's DC, but the colour that turns
        // white belongs to the source's, which is why it travels in BlitSource.
        convert.text = dst.ColorToPixel(dst.State().textColor);
        convert.background = dst.ColorToPixel(dst.State().bkColor);
        convert.srcBackground = source->srcBackground;
    }
    // With no pattern and equal formats the source row can be combined in place, without the
    // buffers below.
    const bool simple = usesSource && !usesPattern && !convert.monoToColour && !convert.colourToMono;
    // Kept outside the lambda so that their memory is reused from one span to the next.
    std::vector<Pixel> srcRow, patRow;
    std::vector<uint8_t> keep;
    // The spans arrive in target pixels: the source is reached by adding dx and dy, the brush by
    // taking the origin off again.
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
            for (int i = 0; i < n; ++i)
                srcRow[static_cast<size_t>(i)] = convert(in[i]);
            src = srcRow.data();
        }
        if (usesPattern) {
            patRow.resize(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                if (!sampler->At(x1 + i - o.x, y - o.y, patRow[static_cast<size_t>(i)]))
                    keep[static_cast<size_t>(i)] = 0; // a transparent hatch's gap
        }
        // An operand the operation does not use is passed as 0. Normalize keeps a monochrome
        // target to pure black and white.
        for (int i = 0; i < n; ++i)
            if (keep[static_cast<size_t>(i)])
                row[x1 + i] = target->Normalize(ApplyRop3(index, usesPattern ? patRow[static_cast<size_t>(i)] : 0,
                                                          src ? src[i] : 0, row[x1 + i]));
    });
}

RECT DeviceRect(const DeviceContext& dc, int x, int y, int w, int h)
{
    // Only the corner goes through ToDevice; width and height are added unchanged, as device
    // pixels.
    const POINT p = dc.ToDevice(POINT{x, y});
    return {p.x, p.y, p.x + w, p.y + h};
}

// The source's target pixel under its logical point.
POINT SourceTargetPoint(const DeviceContext& src, int x, int y)
{
    // With the origin added, the result indexes the source's bitmap directly.
    const POINT p = src.ToDevice(POINT{x, y});
    return {p.x + src.DeviceOrigin().x, p.y + src.DeviceOrigin().y};
}

// One direction of a stretch with the signs taken out: starts are the lowest coordinates, lengths
// are not negative, and the direction is left to mirror.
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
    // Two negative lengths cancel out; only one of them alone mirrors.
    a.mirror = (destLen < 0) != (srcLen < 0);
    // A negative length runs towards lower coordinates and includes the given position: destPos 10
    // with destLen -4 covers 7 to 10, so the start is 10 - 4 + 1 = 7.
    a.destStart = destLen < 0 ? destPos + destLen + 1 : destPos;
    a.length = std::abs(destLen);
    a.srcStart = srcLen < 0 ? srcPos + srcLen + 1 : srcPos;
    a.srcLength = std::abs(srcLen);
    return a;
}

// Source pixels [first, last) that output pixel i covers (at least one).
std::pair<int, int> Covered(const Axis& a, int i)
{
    // Mirrored output is counted from the far end: of 10 output pixels, pixel 0 takes what pixel 9
    // would take otherwise.
    const int k = a.mirror ? a.length - 1 - i : i;
    int first = StretchPick(k, a.length, a.srcLength);
    // The product is made in 64 bits, as two large lengths would overflow an int. Shrinking 10
    // source pixels to 4, output pixel 1 ends before 2 * 10 / 4 = 5. Enlarging 2 to 6, the formula
    // gives 0 for pixel 0, so the range is widened to one pixel.
    int last = static_cast<int>(int64_t{k + 1} * a.srcLength / a.length);
    if (last <= first)
        last = first + 1;
    return {a.srcStart + first, a.srcStart + last};
}

// For the output pixels [from, to) along an axis, the source pixels each
// covers that lie inside [0, limit); those with any form one run
// [validFirst, validLast).
struct AxisMap {
    int from = 0;
    std::vector<int> first, last; // indexed by output pixel - from
    int validFirst = 0, validLast = 0;
    int First(int i) const { return first[static_cast<size_t>(i - from)]; }
    int Last(int i) const { return last[static_cast<size_t>(i - from)]; }
};

AxisMap MapAxis(const Axis& a, int limit, bool single, int from, int to)
{
    AxisMap m;
    // Both ends are clamped to the output, and to is never below from, so a window wholly outside
    // gives an empty map. The clamped from is stored because First and Last index relative to it.
    m.from = from = std::clamp(from, 0, a.length);
    to = std::clamp(to, from, a.length);
    m.first.resize(static_cast<size_t>(to - from));
    m.last.resize(static_cast<size_t>(to - from));
    m.validFirst = to;
    for (int i = from; i < to; ++i) {
        auto [f, l] = Covered(a, i);
        // COLORONCOLOR drops pixels instead of merging them, so the first one covered stands for
        // the rest.
        if (single)
            l = f + 1;
        // Cut to the bitmap, a range may end up with f >= l; it is still stored, but stays outside
        // the valid run.
        f = std::max(f, 0);
        l = std::min(l, limit);
        m.first[static_cast<size_t>(i - from)] = f;
        m.last[static_cast<size_t>(i - from)] = l;
        if (f < l) {
            m.validFirst = std::min(m.validFirst, i);
            m.validLast = i + 1;
        }
    }
    // With no valid pixel at all both ends become 0, so that Stretch gets a size of 0 and not a
    // negative one.
    if (m.validFirst >= m.validLast)
        m.validFirst = m.validLast = 0;
    return m;
}

// The source scaled to the destination size (in the source's format), over
// the output pixels within wanted that have source pixels: valid (in output
// coordinates).
void Stretch(const Bitmap& src, const Axis& ax, const Axis& ay, int mode, const RECT& wanted, Bitmap& out, RECT& valid)
{
    const bool single = mode == COLORONCOLOR;
    const AxisMap mx = MapAxis(ax, src.Width(), single, wanted.left, wanted.right);
    const AxisMap my = MapAxis(ay, src.Height(), single, wanted.top, wanted.bottom);
    valid = {mx.validFirst, my.validFirst, mx.validLast, my.validLast};
    // Only the valid part is stored: pixel (0, 0) of out is output pixel (valid.left, valid.top),
    // and the loops subtract that corner on each access.
    out = Bitmap(valid.right - valid.left, valid.bottom - valid.top, src.Format());
    // When neither axis shrinks there is nothing to merge, so the remaining modes can also take
    // one source pixel each.
    const bool nearest = single || (ax.srcLength <= ax.length && ay.srcLength <= ay.length);
    for (int j = valid.top; j < valid.bottom; ++j) {
        const int y0 = my.First(j), y1 = my.Last(j);
        Pixel* row = out.Row(j - valid.top);
        if (nearest) {
            // Enlarging repeats source rows, so a row that reads the same one as the row above is
            // copied from it.
            if (j > valid.top && my.First(j - 1) == y0) {
                std::memcpy(row, out.Row(j - 1 - valid.top), static_cast<size_t>(out.Width()) * sizeof(Pixel));
                continue;
            }
            const Pixel* in = src.Row(y0);
            for (int i = valid.left; i < valid.right; ++i)
                row[i - valid.left] = in[mx.First(i)];
            continue;
        }
        for (int i = valid.left; i < valid.right; ++i) {
            const int x0 = mx.First(i), x1 = mx.Last(i);
            if (x1 - x0 == 1 && y1 - y0 == 1) {
                row[i - valid.left] = src.At(x0, y0);
                continue;
            }
            // These start as the neutral values of AND and OR. Under BLACKONWHITE a black pixel
            // wins over white ones, while the OR lets white win.
            Pixel all = kPixelMask, any = 0;
            uint64_t r = 0, g = 0, b = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Pixel p = src.At(x, y);
                    all &= p, any |= p;
                    r += PixelRed(p), g += PixelGreen(p), b += PixelBlue(p);
                }
            const uint64_t n = static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
            Pixel v = mode == BLACKONWHITE ? all : any;
            // The mean of each channel, rounded by adding n / 2: a sum of 10 over 4 pixels gives
            // (10 + 2) / 4 = 3. A monochrome source has to be brought back to black or white,
            // since the mean is grey.
            if (mode == HALFTONE) {
                v = MakePixel(static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                              static_cast<uint8_t>((b + n / 2) / n));
                if (src.IsMonochrome())
                    v = MonochromeFromPixel(v);
            }
            row[i - valid.left] = v;
        }
    }
}

// Here x and y are logical coordinates of dst, while sx and sy are already pixels of src. An empty
// rectangle is a success with nothing drawn.
BOOL StretchFromBitmap(DeviceContext& dst, int x, int y, int w, int h, const Bitmap& src, Pixel srcBackground,
                       int sx, int sy, int sw, int sh, DWORD rop)
{
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return TRUE;
    constexpr int kMaxExtent = 1 << 28; // beyond any device; keeps the arithmetic in range
    for (const int v : {w, h, sw, sh, x, y, sx, sy})
        if (v < -kMaxExtent || v > kMaxExtent)
            return FALSE;
    const POINT d = dst.ToDevice(POINT{x, y});
    const Axis ax = MakeAxis(d.x, w, sx, sw), ay = MakeAxis(d.y, h, sy, sh);
    // Only the part that can show is scaled.
    RECT wanted = dst.DeviceBounds();
    // From device coordinates to output pixels: bounds of 0 to 800 with a destStart of -100 become
    // 100 to 900.
    OffsetRect(&wanted, -ax.destStart, -ay.destStart);
    Bitmap scaled;
    RECT valid;
    Stretch(src, ax, ay, dst.State().stretchMode, wanted, scaled, valid);
    const POINT o = dst.DeviceOrigin();
    const int left = ax.destStart + valid.left, top = ay.destStart + valid.top;
    // The scaled bitmap is now copied one to one, with its corner at target pixel (left + o.x, top
    // + o.y). Mirroring is already in its pixels.
    BlitSource source{&scaled, -(left + o.x), -(top + o.y), srcBackground};
    Blit(dst, {left, top, left + scaled.Width(), top + scaled.Height()}, &source, rop);
    return TRUE;
}

// A DIB in memory as a picture, read through the BMP decoder.
std::optional<DecodedBmp> DecodeDib(const DeviceContext& dc, const void* bits, const BITMAPINFO* info, UINT usage)
{
    if (!bits || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // The order matters: INT32_MIN has no positive counterpart and must be ruled out before
    // std::abs. A negative height is accepted and marks a top-down picture.
    if (h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN ||
        !Bitmap::IsValidSize(h.biWidth, std::abs(h.biHeight)))
        return std::nullopt;
    // Only depths up to 8 bits have a colour table; at 8 bits a biClrUsed of 0 means the full 256
    // entries.
    const size_t entries = h.biBitCount <= 8 ? (h.biClrUsed ? std::min<size_t>(h.biClrUsed, 256) : size_t{1} << h.biBitCount) : 0;
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 =
    // 16 bytes.
    const size_t stride = ((static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    const size_t imageSize = stride * static_cast<size_t>(std::abs(h.biHeight));
    std::vector<uint8_t> file(14 + 40 + entries * 4 + imageSize);
    file[0] = 'B', file[1] = 'M';
    // The file header takes 14 bytes and the info header 40, so with 256 entries the pixels start
    // at 14 + 40 + 1024 = 1078.
    const uint32_t offBits = static_cast<uint32_t>(14 + 40 + entries * 4);
    std::memcpy(&file[10], &offBits, 4);
    BITMAPINFOHEADER header = h;
    // A longer header is cut to its first 40 bytes in the file, while the caller's table still
    // begins after the header's original size.
    header.biSize = 40;
    header.biClrUsed = static_cast<DWORD>(entries);
    std::memcpy(&file[14], &header, 40);
    const auto* table = reinterpret_cast<const uint8_t*>(info) + h.biSize;
    for (size_t i = 0; i < entries; ++i) {
        uint8_t* e = &file[54 + i * 4];
        // The table then holds 16-bit indices into the palette selected in the DC, not colours;
        // without a palette the entries come out black.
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
    // The caller's bits must span the whole picture, stride times height, even if only a part of
    // it will be drawn.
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
    // Operations without a source are settled first, so hsrc is not looked at for them.
    if (!Rop3UsesSource(Rop3Index(rop))) {
        Blit(*dst, rect, nullptr, rop);
        return TRUE;
    }
    DeviceContext* src = FindDC(hsrc);
    if (!src || !src->Target())
        return FALSE;
    const POINT s = SourceTargetPoint(*src, srcX, srcY);
    const POINT o = dst->DeviceOrigin();
    // Source target point minus destination target point: a source column of 30 and a left edge of
    // 80 with an origin of 20 give 30 - 100 = -70.
    BlitSource source{src->Target(), s.x - (rect.left + o.x), s.y - (rect.top + o.y),
                      src->ColorToPixel(src->State().bkColor)};
    // Declared at this level because source.pixels may point to it until Blit returns.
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
    // The position moves before the sign is turned: x 10 with width -4 becomes x 6 with width 4,
    // columns 6 to 9.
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
    // Equal positive sizes need no scaling. Negative ones are left to the stretch, since BitBlt
    // draws nothing for them.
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
    // The decoded rows run from the top. In a bottom-up DIB 100 high, srcY 10 with srcHeight 20
    // means rows 10 to 29 from the bottom, which start at row 100 - 10 - 20 = 70 from the top.
    const int dibHeight = dib->bitmap.Height();
    // Bottom-up DIBs count source rows from the bottom.
    const int top = dib->topDown ? srcY : dibHeight - srcY - srcHeight;
    // There is no source DC to give a background colour, so on a monochrome target only white
    // pixels stay white.
    StretchFromBitmap(*dst, x, y, width, height, dib->bitmap, kWhitePixel, srcX, top, srcWidth, srcHeight, rop);
    return std::abs(srcHeight);
}

int SetDIBitsToDevice(HDC hdst, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    // The whole picture has to come in one call: bands, with a later startScan or fewer lines than
    // the height, return 0.
    if (!info || startScan != 0 || lines < static_cast<UINT>(std::abs(info->bmiHeader.biHeight)))
        return 0;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    return StretchDIBits(hdst, x, y, w, h, srcX, srcY, w, h, bits, info, usage, SRCCOPY);
}

} // namespace win

namespace gdi {

// Pixels of the transparent colour show the destination's brush, or leave the destination as it is
// where there is no brush or the brush has a gap.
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
    // The destination starts at 0, so output pixels count from the corner of dest; d is added
    // again once the scaling is done.
    const Axis ax = MakeAxis(0, w, sd.x + src->DeviceOrigin().x, sw), ay = MakeAxis(0, h, sd.y + src->DeviceOrigin().y, sh);
    Bitmap scaled;
    win::RECT valid;
    win::RECT wanted = dst->DeviceBounds();
    const win::RECT d = dst->ToDevice(dest);
    win::OffsetRect(&wanted, -d.left, -d.top);
    // COLORONCOLOR whatever mode the DC has: a merged pixel would mix the key colour with its
    // neighbours and no longer equal it.
    Stretch(*src->Target(), ax, ay, win::COLORONCOLOR, wanted, scaled, valid);
    const Pixel key = src->ColorToPixel(transparent);
    Conversion convert;
    convert.monoToColour = scaled.IsMonochrome() && !dst->Target()->IsMonochrome();
    convert.colourToMono = !scaled.IsMonochrome() && dst->Target()->IsMonochrome();
    convert.text = dst->ColorToPixel(dst->State().textColor);
    convert.background = dst->ColorToPixel(dst->State().bkColor);
    convert.srcBackground = src->ColorToPixel(src->State().bkColor);
    std::optional<BrushSampler> sampler;
    if (dst->State().brush)
        sampler.emplace(*dst, *dst->State().brush);
    // Now in device coordinates, as the clipping expects. With an origin of 20 and valid.top at
    // 50, target row 75 reads row 75 - 20 - 50 = 5 of scaled.
    win::OffsetRect(&valid, d.left, d.top);
    const win::POINT o = dst->DeviceOrigin();
    ForEachClippedSpan(*dst, Region::FromRect(valid), [&](Pixel* row, int x1, int x2, int y) {
        const Pixel* in = scaled.Row(y - o.y - valid.top);
        for (int x = x1; x < x2; ++x) {
            const Pixel p = in[x - o.x - valid.left];
            Pixel out = convert(p);
            // The key is compared with the source pixel before conversion. Where the brush has a
            // colour, At puts it in out in place of the converted pixel.
            if (p == key && !(sampler && sampler->At(x - o.x, y - o.y, out)))
                continue;
            row[x] = dst->Target()->Normalize(out);
        }
    });
    return true;
}

} // namespace gdi
