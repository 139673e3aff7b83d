/*
 * Works out where a glyph and a caption go inside a rectangle and paints both for a given button
 * state. Draw measures the caption, takes the size of one cell from CellSize, passes both to
 * PlaceButtonContent and paints the result moved by the offset. PlaceButtonContent is plain
 * arithmetic and touches no canvas; DrawGlyph picks the part of the strip that suits the state. A
 * change to the bitmap or to a property ends in the same OnChange callback.
 */
#include "platform/vcl/SpeedButtonGlyph.h"

#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Font.h"

#include "platform/gdi/TextDraw.h"

#include <algorithm>

namespace vcl {

namespace {

constexpr win::UINT kCaptionFormat = win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE;

} // namespace

TButtonPlacement PlaceButtonContent(const win::RECT& client, win::SIZE glyph, win::SIZE caption, TButtonLayout layout,
                                    int margin, int spacing)
{
    // The sums below are done once, along the axis on which glyph and caption follow each other
    // and across it, and turned back into x and y at the end.
    const bool across = layout == blGlyphLeft || layout == blGlyphRight;
    const int clientAlong = across ? client.right - client.left : client.bottom - client.top;
    const int clientCross = across ? client.bottom - client.top : client.right - client.left;
    const int glyphAlong = across ? glyph.cx : glyph.cy;
    const int glyphCross = across ? glyph.cy : glyph.cx;
    const int textAlong = across ? caption.cx : caption.cy;
    const int textCross = across ? caption.cy : caption.cx;
    // With only one of the two there is nothing to space.
    if (glyphAlong == 0 || textAlong == 0)
        spacing = 0;

    if (margin < 0) {
        if (spacing < 0) {
            // With both values free, the slack is cut in three, before, between and after: client
            // 100, glyph 16 and text 40 leave 44, so 14 each.
            margin = (clientAlong - glyphAlong - textAlong) / 3;
            spacing = margin;
        } else {
            // The + 1 rounds an odd rest up: client 75, glyph 16, spacing 4 and text 30 leave 25,
            // so the margin is 13.
            margin = (clientAlong - glyphAlong - spacing - textAlong + 1) / 2;
        }
    } else if (spacing < 0) {
        // Half of the space left beyond the glyph goes before the caption, which centres it there.
        spacing = (clientAlong - margin - glyphAlong - textAlong) / 2;
    }

    // Offsets along the layout's axis from its starting edge.
    int glyphAt = margin;
    int textAt = margin + glyphAlong + spacing;
    // Here the margin counts from the far edge and the caption comes first: client 100, margin 4,
    // glyph 16, spacing 4 and text 40 put the glyph at 80 and the text at 36.
    if (layout == blGlyphRight || layout == blGlyphBottom) {
        glyphAt = clientAlong - margin - glyphAlong;
        textAt = glyphAt - spacing - textAlong;
    }
    const int glyphCrossAt = (clientCross - glyphCross + 1) / 2;
    const int textCrossAt = (clientCross - textCross + 1) / 2;

    TButtonPlacement p;
    if (across) {
        p.glyph = {client.left + glyphAt, client.top + glyphCrossAt};
        p.caption = {client.left + textAt, client.top + textCrossAt, client.left + textAt + caption.cx,
                     client.top + textCrossAt + caption.cy};
    } else {
        p.glyph = {client.left + glyphCrossAt, client.top + glyphAt};
        p.caption = {client.left + textCrossAt, client.top + textAt, client.left + textCrossAt + caption.cx,
                     client.top + textAt + caption.cy};
    }
    return p;
}

TButtonGlyph::TButtonGlyph()
{
    // OnChange is looked up when the bitmap changes, so it may be set after construction.
    glyph_.OnChange = [this](TObject*) {
        if (OnChange)
            OnChange();
    };
}

void TButtonGlyph::SetNumGlyphs(int count)
{
    // The lower bound of 1 also keeps the division in CellSize valid.
    Change(numGlyphs_, std::clamp(count, 1, 4));
}

win::SIZE TButtonGlyph::CellSize() const
{
    if (glyph_.Empty())
        return {0, 0};
    // Columns left over by the division belong to no cell: a width of 50 with 4 cells gives 12,
    // and the last 2 columns are not drawn.
    return {glyph_.Width() / numGlyphs_, glyph_.Height()};
}

void TButtonGlyph::Draw(TCanvas& canvas, const win::RECT& client, win::POINT offset, const std::string& caption,
                        TFont& font, TButtonState state)
{
    win::SIZE text{0, 0};
    if (!caption.empty())
        text = MeasureCaption(canvas, font, caption, 0, kCaptionFormat);
    // Placement ignores the offset, which is added afterwards, so a pressed face shifts as a
    // whole.
    TButtonPlacement p = PlaceButtonContent(client, CellSize(), text, layout_, margin_, spacing_);
    win::OffsetRect(&p.caption, offset.x, offset.y);
    DrawGlyph(canvas, {p.glyph.x + offset.x, p.glyph.y + offset.y}, state);
    if (caption.empty())
        return;
    if (state == bsDisabled)
        DrawDisabledCaption(canvas, font, caption, p.caption, kCaptionFormat);
    else
        DrawCaption(canvas, font, font.Color(), caption, p.caption, kCaptionFormat);
}

void TButtonGlyph::DrawGlyph(TCanvas& canvas, win::POINT at, TButtonState state)
{
    win::SIZE cell = CellSize();
    if (cell.cx <= 0 || cell.cy <= 0)
        return;
    // The enum values double as cell numbers. With 3 cells, bsExclusive (3) becomes bsDown (2);
    // with 2 cells that is missing as well and the up cell (0) is used.
    int index = state;
    if (index >= numGlyphs_ && state == bsExclusive)
        index = bsDown;
    // -1 stands for the embossed up cell.
    if (index >= numGlyphs_)
        index = state == bsDisabled ? -1 : bsUp;
    // Read from the whole strip, so every cell shares the key colour of the first one.
    const TColor transparent = glyph_.Canvas()->Pixels(0, glyph_.Height() - 1);
    if (index < 0) {
        DrawEmbossedCell(canvas, at.x, at.y, glyph_, {0, 0, cell.cx, cell.cy}, transparent);
        return;
    }
    const win::RECT source{index * cell.cx, 0, (index + 1) * cell.cx, cell.cy};
    DrawTransparentCell(canvas, at.x, at.y, glyph_, source, transparent);
}

} // namespace vcl
