/*
 * Composes a caption and a glyph into an off-screen bitmap for each state, then copies that bitmap
 * to the canvas. Paint goes through DrawState, which fetches the bitmap from Drawing; a missing
 * one is made by CreateDrawing, and both it and RefreshDrawings leave the composing to
 * RenderDrawing. Background pixels in a drawing carry transparentColor_ and are dropped only when
 * it is copied out. The blit helpers build monochrome masks and rely on scoped objects to put
 * device context state back.
 */
#include "controls/GlyphEngine.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/user/MessageBox.h"

#include <algorithm>

namespace zafirel {

using namespace vcl;

namespace {

// (b - a) div 2, truncated toward zero.
int Half(int a, int b)
{
    return (b - a) / 2;
}

int Width(const win::RECT& r)
{
    return r.right - r.left;
}

int Height(const win::RECT& r)
{
    return r.bottom - r.top;
}

// A memory context with its own bitmap, released together.
struct ScratchDC {
    ScratchDC(win::HDC like, win::HBITMAP bitmap) : dc(win::CreateCompatibleDC(like)), bitmap(bitmap)
    {
        old = win::SelectObject(dc, bitmap);
    }
    ~ScratchDC()
    {
        // GDI will not delete a bitmap that is still selected into a context, so the old one goes
        // back in first.
        win::SelectObject(dc, old);
        win::DeleteObject(bitmap);
        win::DeleteDC(dc);
    }
    ScratchDC(const ScratchDC&) = delete;
    ScratchDC& operator=(const ScratchDC&) = delete;
    win::HDC dc;
    win::HBITMAP bitmap;
    win::HGDIOBJ old;
};

// Colours a monochrome source takes when blitted onto a colour context:
// set bits in `set`, clear bits in `clear`; put back afterwards.
struct MonoColors {
    // In a blit from monochrome to colour, GDI gives 1 bits the destination's background colour
    // and 0 bits its text colour, hence set goes to SetBkColor and clear to SetTextColor.
    MonoColors(win::HDC dc, win::COLORREF set, win::COLORREF clear)
        : dc(dc), bk(win::SetBkColor(dc, set)), text(win::SetTextColor(dc, clear))
    {
    }
    ~MonoColors()
    {
        win::SetBkColor(dc, bk);
        win::SetTextColor(dc, text);
    }
    MonoColors(const MonoColors&) = delete;
    MonoColors& operator=(const MonoColors&) = delete;
    win::HDC dc;
    win::COLORREF bk;
    win::COLORREF text;
};

constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kWhite = 0xFFFFFF;

} // namespace

// An inner rectangle larger than the outer one gets a negative offset: width 13 in width 10 starts
// at -3 / 2 = -1.
win::RECT CenterRect(const win::RECT& outer, const win::RECT& inner)
{
    win::RECT r;
    r.left = outer.left + (Width(outer) - Width(inner)) / 2;
    r.top = outer.top + (Height(outer) - Height(inner)) / 2;
    r.right = r.left + Width(inner);
    r.bottom = r.top + Height(inner);
    return r;
}

// Works with two masks: the canvas copy is blacked out where the bitmap is opaque, the bitmap
// where it is transparent, and OR joins the two. The bitmap is changed on the way and restored at
// the end.
void DrawTransparentBitmap(TCanvas& canvas, TBitmap& bitmap, int x, int y, TColor color)
{
    int w = bitmap.Width();
    int h = bitmap.Height();
    if (w <= 0 || h <= 0)
        return;
    win::HDC dst = canvas.Handle();
    win::HDC src = bitmap.Canvas()->Handle();
    int oldMode = win::SetMapMode(src, win::GetMapMode(dst));
    ScratchDC mask(dst, win::CreateBitmap(w, h, 1, 1, nullptr));
    ScratchDC inverse(dst, win::CreateBitmap(w, h, 1, 1, nullptr));
    ScratchDC work(dst, win::CreateCompatibleBitmap(dst, w, h));
    ScratchDC save(dst, win::CreateCompatibleBitmap(dst, w, h));
    // The source is masked in place further down, so its pixels are kept here for the last blit.
    win::BitBlt(save.dc, 0, 0, w, h, src, 0, 0, win::SRCCOPY);
    {
        // 1 in the mask exactly where the source has the colour.
        win::COLORREF old = win::SetBkColor(src, ColorToRGB(color));
        win::BitBlt(mask.dc, 0, 0, w, h, src, 0, 0, win::SRCCOPY);
        win::SetBkColor(src, old);
    }
    win::BitBlt(inverse.dc, 0, 0, w, h, mask.dc, 0, 0, win::NOTSRCCOPY);
    win::BitBlt(work.dc, 0, 0, w, h, dst, x, y, win::SRCCOPY);
    {
        // Mask bits of 1 become white and keep the background under AND; 0 bits become black and
        // clear room for the opaque pixels.
        MonoColors workColors(work.dc, kWhite, kBlack);
        win::BitBlt(work.dc, 0, 0, w, h, mask.dc, 0, 0, win::SRCAND);
    }
    {
        // The inverse mask blackens the transparent pixels of the source, since black adds nothing
        // in the OR that follows.
        MonoColors srcColors(src, kWhite, kBlack);
        win::BitBlt(src, 0, 0, w, h, inverse.dc, 0, 0, win::SRCAND);
    }
    win::BitBlt(work.dc, 0, 0, w, h, src, 0, 0, win::SRCPAINT);
    // The canvas is written once, with the finished result, so no half-masked stage shows.
    win::BitBlt(dst, x, y, w, h, work.dc, 0, 0, win::SRCCOPY);
    win::BitBlt(src, 0, 0, w, h, save.dc, 0, 0, win::SRCCOPY);
    win::SetMapMode(src, oldMode);
}

// Reduces the bitmap to a mask of its black pixels, fills it with the face colour and stamps the
// mask back twice, as highlight and as shadow. Other colours in the original are lost.
void EmbossBitmap(TBitmap& bitmap, TColor faceColor)
{
    int w = bitmap.Width();
    int h = bitmap.Height();
    if (w <= 0 || h <= 0)
        return;
    TCanvas* canvas = bitmap.Canvas();
    win::HDC dc = canvas->Handle();
    ScratchDC mask(dc, win::CreateBitmap(w, h, 1, 1, nullptr));
    if (bitmap.Monochrome()) {
        win::BitBlt(mask.dc, 0, 0, w, h, dc, 0, 0, win::NOTSRCCOPY); // black is 0 there
    } else {
        // A colour to monochrome blit sets a bit where the pixel equals the source's background
        // colour, so black here marks the black pixels.
        win::COLORREF old = win::SetBkColor(dc, kBlack);
        win::BitBlt(mask.dc, 0, 0, w, h, dc, 0, 0, win::SRCCOPY);
        win::SetBkColor(dc, old);
    }
    canvas->Brush()->SetColor(faceColor);
    canvas->FillRect({0, 0, w, h});
    // The handle is fetched again after the canvas has drawn, before raw GDI calls use it.
    dc = canvas->Handle();
    {
        // The mask drawn with its set pixels black and the others white.
        MonoColors colors(dc, kBlack, kWhite);
        // MERGEPAINT ORs in the inverted source: set pixels, black here, turn white at the offset,
        // and the rest stay as they are.
        win::BitBlt(dc, 1, 1, w, h, mask.dc, 0, 0, win::MERGEPAINT);
        // Set pixels go to black first, so that the OR below leaves exactly the shadow colour
        // there, even where the highlight overlaps.
        win::BitBlt(dc, 0, 0, w, h, mask.dc, 0, 0, win::SRCAND);
    }
    {
        MonoColors colors(dc, ColorToRGB(clBtnShadow), kBlack);
        win::BitBlt(dc, 0, 0, w, h, mask.dc, 0, 0, win::SRCPAINT);
    }
    canvas->SetCopyMode(win::SRCCOPY);
}

void ShowControlMessage(const std::string& text)
{
    // With no owner window the box disables none of the program's windows, but the call still
    // returns only once it is closed.
    win::MessageBox(nullptr, text.c_str(), "", win::MB_OK);
}

TQVGlyphEngine::TQVGlyphEngine(TComponent* owner)
    : TComponent(owner)
{
}

TQVGlyphEngine::~TQVGlyphEngine() = default;

void TQVGlyphEngine::SetCaption(const std::string& caption)
{
    caption_ = caption.substr(0, 255);
}

bool TQVGlyphEngine::OwnerLoading() const
{
    return Owner() && Owner()->ComponentState().Contains(csLoading);
}

void TQVGlyphEngine::DetectNumGlyphs()
{
    if (picture_.Empty()) {
        numGlyphs_ = 0;
        return;
    }
    int n = picture_.Width() / std::max(picture_.Height(), 1);
    n = std::max(n, 1);
    // A 48 by 16 strip gives 3 cells. An 80 by 16 one gives 5, which is over the limit and counts
    // as a single wide glyph; a picture taller than wide also gives 1.
    numGlyphs_ = static_cast<int16_t>(n > 4 ? 1 : n);
}

void TQVGlyphEngine::UpdateCellSize()
{
    if (picture_.Empty()) {
        glyphWidth_ = 0;
        glyphHeight_ = 0;
    } else {
        // The division drops any remainder: 50 pixels in 3 cells make cells of 16, and the last 2
        // columns go unused.
        glyphWidth_ = picture_.Width() / std::max<int>(numGlyphs_, 1);
        glyphHeight_ = picture_.Height();
    }
}

void TQVGlyphEngine::RefreshDrawings()
{
    // While the owner loads, its properties are still arriving one by one, so rendering waits for
    // a later call.
    if (OwnerLoading())
        return;
    // The handler runs before anything is rendered, so changes it makes to the engine's properties
    // are already in these drawings.
    if (OnRefreshDrawings)
        OnRefreshDrawings(this);
    UpdateCellSize();
    for (TQVGlyphState s : {gsUp, gsDisabled, gsDown})
        if (drawings_[s])
            RenderDrawing(s, *drawings_[s]);
}

TBitmap& TQVGlyphEngine::Drawing(TQVGlyphState state)
{
    if (!drawings_[state])
        CreateDrawing(state);
    return *drawings_[state];
}

void TQVGlyphEngine::CreateDrawing(TQVGlyphState state)
{
    drawings_[state] = std::make_unique<TBitmap>();
    RenderDrawing(state, *drawings_[state]);
}

void TQVGlyphEngine::RenderDrawing(TQVGlyphState state, TBitmap& drawing)
{
    TCanvas* canvas = drawing.Canvas();
    canvas->SetFont(font_);
    // Measure.
    // No caption takes no room at all, across or down.
    win::SIZE extent = caption_.empty() ? win::SIZE{0, 0} : canvas->TextExtent(caption_);
    int textW = extent.cx;
    int textH = extent.cy;
    int glyphW = 0;
    int glyphH = 0;
    if (!picture_.Empty()) {
        glyphW = picture_.Width() / std::max<int>(numGlyphs_, 1);
        glyphH = picture_.Height();
    }
    bool sideBySide = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    // For a 16 by 16 glyph, 40 by 13 text and spacing and margin of 2, blGlyphLeft gives w = 16 +
    // 40 + 2 + 4 = 62 and h = 16 + 4 = 20. The glyph lands at (2, 2) and the text at (20, 3).
    int w = sideBySide ? glyphW + textW + spacing_ : std::max(glyphW, textW);
    int h = sideBySide ? std::max(glyphH, textH) : glyphH + textH + spacing_;
    w += 2 * margin_;
    h += 2 * margin_;
    // Margin and spacing may be negative, so the size is held at zero or above.
    drawing.SetSize(std::max(w, 0), std::max(h, 0));
    canvas = drawing.Canvas();
    canvas->SetFont(font_);

    int gx = 0, gy = 0, tx = 0, ty = 0;
    switch (layout_) {
    case blGlyphLeft:
        gx = margin_;
        gy = Half(glyphH, h);
        tx = gx + glyphW + spacing_;
        ty = Half(textH, h);
        break;
    case blGlyphRight:
        tx = margin_;
        ty = Half(textH, h);
        gx = tx + textW + spacing_;
        gy = Half(glyphH, h);
        break;
    case blGlyphTop:
        gx = Half(glyphW, w);
        gy = margin_;
        tx = Half(textW, w);
        ty = gy + glyphH + spacing_;
        break;
    case blGlyphBottom:
        tx = Half(textW, w);
        ty = margin_;
        gx = Half(glyphW, w);
        gy = ty + textH + spacing_;
        break;
    }

    canvas->Brush()->SetColor(transparentColor_);
    canvas->FillRect({0, 0, w, h});
    // Embossing repaints the background too, so this colour ends up behind disabled text and
    // glyphs.
    TColor disabledFill = button_ && transparent_ ? clBtnFace : transparentColor_;
    if (!caption_.empty()) {
        canvas->Brush()->SetColor(transparentColor_);
        canvas->TextOut(tx, ty, caption_);
        // The caption is embossed before the glyph is drawn, so a disabled cell supplied by the
        // picture keeps its own colours.
        if (state == gsDisabled)
            EmbossBitmap(drawing, disabledFill);
    }
    if (picture_.Empty())
        return;

    // The cell size is worked out here from the picture as it is, so that a
    // drawing made before any refresh still cuts a whole cell.
    UpdateCellSize();
    // Cells follow the enum order: up 0, disabled 1, down 2. With two glyphs, gsDown has no cell
    // and falls back to the up cell.
    int cell = HasGlyphCell(state) ? state : gsUp;
    win::RECT cellRect{cell * glyphWidth_, 0, cell * glyphWidth_ + glyphWidth_, glyphHeight_};
    TBitmap glyph;
    glyph.SetSize(glyphW, glyphH);
    glyph.Canvas()->CopyRect({0, 0, glyphW, glyphH}, *picture_.Canvas(), cellRect);
    if (state == gsDisabled && !HasGlyphCell(state))
        EmbossBitmap(glyph, disabledFill);
    // The top-left pixel of the cell, read after any embossing, is taken as the glyph's background
    // colour.
    DrawTransparentBitmap(*drawing.Canvas(), glyph, gx, gy, glyph.Canvas()->Pixels(0, 0));
}

win::POINT TQVGlyphEngine::GetDrawingSize()
{
    TBitmap& d = Drawing(state_);
    return {d.Width(), d.Height()};
}

win::RECT TQVGlyphEngine::GetDrawingRect()
{
    win::POINT size = GetDrawingSize();
    return {0, 0, size.x, size.y};
}

win::POINT TQVGlyphEngine::GetButtonSize()
{
    win::POINT size = GetDrawingSize();
    // The bevel counts on both sides: a 62 by 20 drawing with a bevel of 2 needs 66 by 24.
    return {size.x + 2 * bevelWidth_, size.y + 2 * bevelWidth_};
}

void TQVGlyphEngine::Paint(TCanvas& canvas, TQVGlyphState state, const win::RECT& r)
{
    if (!button_) {
        DrawState(canvas, state, r);
        return;
    }
    if (r.right <= 0 || r.bottom <= 0)
        return;
    TBitmap face;
    // Sized to the right and bottom edges rather than to the width and height, so r means the same
    // place in the face bitmap and on the canvas.
    face.SetSize(r.right, r.bottom);
    win::RECT inner = DrawButtonFace(*face.Canvas(), r, bevelWidth_, buttonStyle_, false, state == gsDown, false);
    DrawState(*face.Canvas(), state, inner);
    canvas.CopyRect(r, *face.Canvas(), r);
}

void TQVGlyphEngine::DrawState(TCanvas& canvas, TQVGlyphState state, const win::RECT& dest)
{
    TBitmap& drawing = Drawing(state);
    win::RECT whole = GetDrawingRect();
    // The part of the drawing that fits dest, in drawing coordinates.
    win::RECT part{0, 0, std::min<int>(whole.right, std::max<int>(Width(dest), 0)),
                   std::min<int>(whole.bottom, std::max<int>(Height(dest), 0))};
    if (part.right <= 0 || part.bottom <= 0)
        return;
    win::RECT place = CenterRect(dest, part);
    if (state == gsDown && !button_) {
        // Without a button face nothing else shows the press, so the drawing itself moves one
        // pixel. Only left and top are used below.
        place.left += 1;
        place.top += 1;
    }
    // DrawTransparentBitmap draws whole bitmaps, so the fitting part is cut out first; what does
    // not fit is lost at the right and bottom.
    TBitmap piece;
    piece.SetSize(part.right, part.bottom);
    piece.Canvas()->CopyRect(part, *drawing.Canvas(), part);
    if (transparent_)
        DrawTransparentBitmap(canvas, piece, place.left, place.top, transparentColor_);
    else
        canvas.CopyRect({place.left, place.top, place.left + part.right, place.top + part.bottom}, *piece.Canvas(),
                        part);
}

} // namespace zafirel
