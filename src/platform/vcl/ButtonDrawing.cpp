/*
 * Draws the glyphs and captions of buttons with GDI raster operations. Both glyph routines start
 * from a TMask, made by having GDI compare the source's pixels with a colour, and differ in what
 * they paint through it. TMonoColors and TTextState change a DC for one scope and put its settings
 * back, so later drawing finds them as they were. DrawCaption also serves the disabled caption,
 * which is drawn twice, and the measuring.
 */
#include "platform/vcl/ButtonDrawing.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Font.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/TextDraw.h"

#include <initializer_list>

namespace vcl {

namespace {

constexpr win::COLORREF kBlack = win::RGB(0, 0, 0);
constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);
// Destination AND NOT source; pattern where the source is 0, else destination.
constexpr win::DWORD kDSna = 0x00220326;
constexpr win::DWORD kPSDPxax = 0x00B8074A;

// A monochrome bitmap in a memory DC of its own, freed with the object.
class TMask {
public:
    // The bits start undefined, so the first Take on a mask has to be SRCCOPY; SRCPAINT would add
    // to chance contents.
    TMask(int width, int height)
        : dc_(win::CreateCompatibleDC(nullptr)), bitmap_(win::CreateBitmap(width, height, 1, 1, nullptr))
    {
        old_ = win::SelectObject(dc_, bitmap_);
    }
    ~TMask()
    {
        // The DC's own bitmap goes back first, as GDI does not delete one that is still selected.
        win::SelectObject(dc_, old_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }
    // A copy would free the same DC and bitmap a second time.
    TMask(const TMask&) = delete;
    TMask& operator=(const TMask&) = delete;

    win::HDC Dc() const { return dc_; }

    // 1 where the source pixel is the colour, else 0 (op SRCCOPY), or
    // those 1 bits added to what the mask holds (op SRCPAINT).
    void Take(win::HDC source, int x, int y, int width, int height, win::COLORREF color, win::DWORD op)
    {
        // When GDI copies colour to monochrome, it writes 1 where a pixel equals the source DC's
        // background colour and 0 elsewhere. Setting that colour is the whole comparison.
        win::COLORREF oldBk = win::SetBkColor(source, color);
        if (op == win::SRCCOPY) {
            win::BitBlt(dc_, 0, 0, width, height, source, x, y, win::SRCCOPY);
        } else {
            // The comparison is a plain copy into a mask of its own; the OR then joins two
            // monochrome bitmaps and involves no colour conversion.
            TMask part(width, height);
            win::BitBlt(part.dc_, 0, 0, width, height, source, x, y, win::SRCCOPY);
            win::BitBlt(dc_, 0, 0, width, height, part.dc_, 0, 0, win::SRCPAINT);
        }
        win::SetBkColor(source, oldBk);
    }

private:
    win::HDC dc_;
    win::HBITMAP bitmap_;
    win::HGDIOBJ old_;
};

// Mask bits become black (0) and white (1) on a colour DC.
struct TMonoColors {
    explicit TMonoColors(win::HDC dc) : dc_(dc), text_(win::SetTextColor(dc, kBlack)), bk_(win::SetBkColor(dc, kWhite)) {}
    ~TMonoColors()
    {
        win::SetTextColor(dc_, text_);
        win::SetBkColor(dc_, bk_);
    }
    win::HDC dc_;
    win::COLORREF text_;
    win::COLORREF bk_;
};

// A font selected into a DC, with its colour and a clear background, put
// back as they were afterwards.
class TTextState {
public:
    TTextState(win::HDC dc, TFont& font, TColor color)
        : dc_(dc), oldFont_(win::SelectObject(dc, font.Handle())), oldColor_(win::SetTextColor(dc, ColorToGdi(color))),
          oldMode_(win::SetBkMode(dc, win::TRANSPARENT))
    {
    }
    ~TTextState()
    {
        win::SetBkMode(dc_, oldMode_);
        win::SetTextColor(dc_, oldColor_);
        win::SelectObject(dc_, oldFont_);
    }
    TTextState(const TTextState&) = delete;
    TTextState& operator=(const TTextState&) = delete;

private:
    win::HDC dc_;
    win::HGDIOBJ oldFont_;
    win::COLORREF oldColor_;
    int oldMode_;
};

} // namespace

void DrawTransparentCell(TCanvas& canvas, int x, int y, TBitmap& bitmap, const win::RECT& source, TColor transparent)
{
    const int w = source.right - source.left;
    const int h = source.bottom - source.top;
    if (w <= 0 || h <= 0 || bitmap.Empty())
        return;
    win::HDC src = bitmap.Canvas()->Handle();
    win::HDC dst = canvas.Handle();
    TMask mask(w, h);
    mask.Take(src, source.left, source.top, w, h, ColorToRGB(transparent), win::SRCCOPY);

    // The cell with its transparent pixels made black, ORed onto a
    // destination whose pixels under the glyph were made black.
    TBitmap cell;
    cell.SetSize(w, h);
    win::HDC cellDc = cell.Canvas()->Handle();
    win::BitBlt(cellDc, 0, 0, w, h, src, source.left, source.top, win::SRCCOPY);
    {
        // The mask has to arrive as pure black and white for the operation to work. A transparent
        // fuchsia pixel gives FF00FF AND NOT FFFFFF = 0, while a glyph pixel, where the mask is
        // black, keeps its colour.
        TMonoColors colors(cellDc);
        win::BitBlt(cellDc, 0, 0, w, h, mask.Dc(), 0, 0, kDSna);
    }
    // The mask is white where the cell is transparent, so the AND keeps the destination there and
    // blackens it under the glyph. The OR then fills in the glyph, and the cell's black pixels
    // leave the surroundings alone. The order of the two blits matters.
    TMonoColors colors(dst);
    win::BitBlt(dst, x, y, w, h, mask.Dc(), 0, 0, win::SRCAND);
    win::BitBlt(dst, x, y, w, h, cellDc, 0, 0, win::SRCPAINT);
}

void DrawEmbossedCell(TCanvas& canvas, int x, int y, TBitmap& bitmap, const win::RECT& source, TColor transparent)
{
    const int w = source.right - source.left;
    const int h = source.bottom - source.top;
    if (w <= 0 || h <= 0 || bitmap.Empty())
        return;
    win::HDC src = bitmap.Canvas()->Handle();
    // Collects what is not to be drawn: transparent, white and silver pixels become 1. The darker
    // ones stay 0 and form the embossed shape.
    TMask light(w, h);
    light.Take(src, source.left, source.top, w, h, ColorToRGB(transparent), win::SRCCOPY);
    for (win::COLORREF c : {kWhite, ColorToRGB(clSilver)})
        light.Take(src, source.left, source.top, w, h, c, win::SRCPAINT);

    win::HDC dst = canvas.Handle();
    TMonoColors colors(dst);
    struct Pass {
        TColor color;
        int offset;
    };
    // The highlight goes one pixel down and right, then the shadow covers the shape's own place,
    // so the highlight shows only along the lower right edges. In the other order it would
    // overwrite the shadow.
    for (Pass pass : {Pass{clBtnHighlight, 1}, Pass{clBtnShadow, 0}}) {
        win::HBRUSH brush = win::CreateSolidBrush(ColorToRGB(pass.color));
        win::HGDIOBJ old = win::SelectObject(dst, brush);
        win::BitBlt(dst, x + pass.offset, y + pass.offset, w, h, light.Dc(), 0, 0, kPSDPxax);
        // The brush must leave the DC before it is deleted.
        win::SelectObject(dst, old);
        win::DeleteObject(brush);
    }
}

void FillDithered(TCanvas& canvas, const win::RECT& r, TColor first, TColor second)
{
    TBitmap pattern;
    // With an even side the chequers join across tiles: in row 0 the pixel at x = 7 has the second
    // colour and the next tile starts with the first.
    pattern.SetSize(8, 8);
    TCanvas* p = pattern.Canvas();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            p->SetPixels(x, y, (x + y) % 2 == 0 ? ColorToRGB(first) : ColorToRGB(second));
    TBrush* brush = canvas.Brush();
    // The brush only borrows its bitmap and pattern ends with this function, so the earlier bitmap
    // is put back before returning. Colour and style are not touched.
    TBitmap* oldBitmap = brush->Bitmap();
    brush->SetBitmap(&pattern);
    canvas.FillRect(r);
    brush->SetBitmap(oldBitmap);
}

int DrawCaption(TCanvas& canvas, TFont& font, TColor color, std::string_view text, win::RECT& r, win::UINT format)
{
    win::HDC dc = canvas.Handle();
    TTextState state(dc, font, color);
    // The length is passed because a string_view need not end in a zero.
    return win::DrawText(dc, text.data(), static_cast<int>(text.size()), &r, format);
}

void DrawDisabledCaption(TCanvas& canvas, TFont& font, std::string_view text, const win::RECT& r, win::UINT format)
{
    // The light text goes down first, one pixel lower and further right, and the shadow text over
    // it, which gives the engraved look. Both calls get a copy, as DrawText may change its
    // rectangle.
    win::RECT shifted = r;
    win::OffsetRect(&shifted, 1, 1);
    DrawCaption(canvas, font, clBtnHighlight, text, shifted, format);
    win::RECT place = r;
    DrawCaption(canvas, font, clBtnShadow, text, place, format);
}

win::SIZE MeasureCaption(TCanvas& canvas, TFont& font, std::string_view text, int width, win::UINT format)
{
    // DT_CALCRECT draws nothing and fits r to the text. The width limits the lines if the format
    // breaks words, and the height starts at 0 because it is computed. The colour has no effect on
    // the result.
    win::RECT r{0, 0, width, 0};
    DrawCaption(canvas, font, font.Color(), text, r, format | win::DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace vcl
