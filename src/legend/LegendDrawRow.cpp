/*
 * Draws a laid-out row by walking its line's bytes. Text and TABs move the canvas pen, and
 * LegendUnderline then underlines from RunStartX to the pen and makes the pen's x the next start,
 * so it is called even with no underline on. Link and underline state lives in the shared Markup()
 * record and is loaded from the line, so a row can be drawn without the rows before it. A table
 * row scrolled by columns is drawn into LineBitmap first and then copied to the pane.
 */
#include "legend/LegendDrawRow.h"

#include "legend/CanvasText.h"
#include "legend/ColumnMarkup.h"
#include "legend/InlineEscape.h"
#include "legend/LegendMarks.h"
#include "legend/LegendPane.h"
#include "legend/LegendView.h"
#include "legend/MarkupState.h"
#include "legend/Positions.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/Shapes.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <optional>

namespace legend {

namespace {

constexpr uint8_t kTab = 9;

// The region a row's clip is saved in: every row of a page saves the clip,
// so one serves them all (a save inside another makes its own).
struct SpareRegion {
    win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
    bool inUse = false;
};

SpareRegion& Spare()
{
    static SpareRegion spare;
    return spare;
}

// On paper nothing of a row is drawn left of the left margin or right of the
// wrap limit: the next strip of the page shows it.
class PaperClip {
public:
    PaperClip(vcl::TCanvas& canvas, const TLegend& view, bool paper)
    {
        if (!paper)
            return;
        dc_ = canvas.Handle();
        SpareRegion& spare = Spare();
        ownsSaved_ = spare.inUse;
        saved_ = ownsSaved_ ? win::CreateRectRgn(0, 0, 0, 0) : spare.region;
        spare.inUse = true;
        // A result of 1 means a region was copied; otherwise the destructor selects null, which
        // leaves the DC without a clip.
        hadClip_ = win::GetClipRgn(dc_, saved_) == 1;
        win::IntersectClipRect(dc_, view.LeftMargin, -kMaxPosition, view.WrapLimit, 2 * kMaxPosition);
    }
    ~PaperClip()
    {
        if (!dc_)
            return;
        win::SelectClipRgn(dc_, hadClip_ ? saved_ : nullptr);
        if (ownsSaved_)
            win::DeleteObject(saved_);
        else
            Spare().inUse = false;
    }
    PaperClip(const PaperClip&) = delete;
    PaperClip& operator=(const PaperClip&) = delete;

private:
    win::HDC dc_ = nullptr;
    win::HRGN saved_ = nullptr;
    bool hadClip_ = false;
    bool ownsSaved_ = false;
};

void FillBackground(vcl::TCanvas& canvas, const TLegend& view, const win::RECT& r)
{
    vcl::TBrush& brush = *canvas.Brush();
    brush.SetStyle(vcl::bsSolid);
    brush.SetColor(view.Background);
    canvas.FillRect(r);
}

// Restores only name and size: bold, italic and colour come from other markup and must outlast a
// one-character font.
void ResetCharFont(TLegend& view, vcl::TCanvas& canvas)
{
    TMarkupState& state = Markup();
    if (state.CharFontFlags == 0)
        return;
    vcl::TFont& font = *canvas.Font();
    font.SetName(view.BaseFont->Name());
    font.SetSize(view.BaseFont->Size());
    state.CharFontFlags = 0;
}

const uint8_t* Bytes(const TLegend& view, int first)
{
    return view.Text.data() + first;
}

int Baseline(const TRowContext& row)
{
    return row.Y + row.V().Ascent;
}

int RunTop(TRowContext& row)
{
    return Baseline(row) - FontAscent(row.Canvas);
}

// One run of text from the run start, first to last; its top is top when
// given, else where the font's ascent puts it on the row's baseline.
void DrawRun(TRowContext& row, int first, int last, std::optional<int> top)
{
    TLegend& view = row.V();
    const int count = last - first + 1;
    if (row.Paper) {
        // A shifted strip can start a run left of the margin: a start of -20 with margin 10 clips
        // from 10, while the pen still travels the full width.
        const TRunClip clip{std::max<int>(row.RunStartX, view.LeftMargin), view.WrapLimit, view.Pitch};
        DrawRunAt(row.Canvas, row.RunStartX, Baseline(row), top, Bytes(view, first), count, &clip);
    } else {
        DrawRunAt(row.Canvas, row.RunStartX, Baseline(row), top, Bytes(view, first), count, nullptr);
    }
}

void DrawTab(TRowContext& row)
{
    TLegend& view = row.V();
    // A TAB ends a one-character font, as it does in layout.
    ResetCharFont(view, row.Canvas);
    int x = 0;
    bool fromTable = false;
    // Tabs[0] holds the count, so columns start at 1; testing before the increment keeps the index
    // at 64, the last entry, or below.
    if (row.Column < kMaxColumns) {
        ++row.Column;
        const int stop = view.Tabs[static_cast<std::size_t>(row.Column)];
        if (stop != 0) {
            x = stop + row.XShift;
            fromTable = true;
        }
    }
    if (!fromTable) {
        const int tab = view.TabWidth > 0 ? view.TabWidth : 1;
        const int lm = view.LeftMargin;
        // Works in layout positions, so the strip shift is taken off first and added last. With
        // margin 10, tab width 40 and x 90 this gives (80 / 40 + 1) * 40 + 10 = 130: a start
        // already on a stop goes to the next one.
        x = ClampPosition(lm + (static_cast<long long>(row.RunStartX - row.XShift - lm) / tab + 1) * tab) + row.XShift;
    }
    row.Canvas.MoveTo(x, row.Y);
    LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
}

// "\" TAB N ";": to the position layout gave it.
void DrawPositionEscape(TRowContext& row, int& i)
{
    const TPositionEscape escape = ReadPositionEscape(row.V(), i);
    i = escape.End;
    // An absolute position needs the strip shift added; a relative one starts from the pen, which
    // already includes it. Other kinds leave the pen alone.
    if (escape.Kind == PositionKind::Absolute)
        row.Canvas.MoveTo(PositionX(row.V(), escape.Columns) + row.XShift, row.Y);
    else if (escape.Kind == PositionKind::Relative)
        row.Canvas.MoveTo(row.Canvas.PenPos().x + 2 * row.V().CharWidth, row.Y);
    LegendUnderline(row, Markup().UnderlineOn, Markup().CurrentLinkStyle);
}

int SkipTo(const TLegend& view, int i, uint8_t stop)
{
    while (i < TextEnd(view) && TextByte(view, i) != stop)
        ++i;
    return i;
}

void DrawEscape(TRowContext& row, int& i)
{
    const int backslash = i;
    ++i;
    // Inline escapes are tried first and may move i to the end of a longer one; kDrawing keeps
    // link records from being made again.
    if (LegendInlineEscape(row.View, i, kDrawing))
        return;
    const uint8_t letter = TextByte(row.V(), i);
    if (letter == '{')
        i = SkipTo(row.V(), i, '}');
    else if (letter == 'D')
        i = SkipTo(row.V(), i, ';');
    else if (letter == kTab)
        DrawPositionEscape(row, i);
    else
        DrawMark(row, i, backslash);
}

// Leaves i on the last byte drawn. A one-character font takes a single byte; other text runs up to
// the next backslash or TAB, so from 5 with a backslash at 9 it draws 5 to 8.
void DrawTextRun(TRowContext& row, int& i)
{
    TLegend& view = row.V();
    TMarkupState& state = Markup();
    const int last = row.Line.Last;
    std::optional<int> top;
    int end = i;
    if (state.CharFontFlags != 0) {
        if (state.CharFontFlags & kRaised)
            top = row.Y + view.RaiseOffset;
        else if (state.CharFontFlags & kLowered)
            top = row.Y + view.LowerOffset;
    } else {
        while (end < last && TextByte(view, end + 1) != '\\' && TextByte(view, end + 1) != kTab)
            ++end;
    }
    DrawRun(row, i, end, top);
    LegendUnderline(row, state.UnderlineOn, state.CurrentLinkStyle);
    ResetCharFont(view, row.Canvas);
    i = end;
}

void DrawLineText(TRowContext& row)
{
    TLegend& view = row.V();
    const TLegendLine& line = row.Line;
    // Acts on DrawCanvas, which must already be the row's canvas. The line's own style and colour
    // are set afterwards, or the base font would overwrite them.
    LegendResetFont(row.View);
    vcl::TFont& font = *row.Canvas.Font();
    font.SetStyle(line.Style);
    font.SetColor(line.LinkStyle > 0 ? LinkColor : line.Color);
    if (line.FirstMark == -1) {
        DrawRun(row, line.First, line.Last, std::nullopt);
        LegendUnderline(row, line.Underlined, line.LinkStyle);
        return;
    }
    // A line may open with an escape that reads the pen before any run has placed it.
    row.Canvas.MoveTo(row.RunStartX, RunTop(row));
    TMarkupState& state = Markup();
    state.CurrentLinkStyle = line.LinkStyle;
    state.UnderlineOn = line.Underlined;
    // The handlers leave i on the last byte they used, and the loop steps past it.
    for (int i = line.First; i <= line.Last; ++i) {
        const uint8_t b = TextByte(view, i);
        if (b == '\\')
            DrawEscape(row, i);
        else if (b == kTab)
            DrawTab(row);
        else
            DrawTextRun(row, i);
    }
}

// A table row scrolled by columns: its frozen columns in place, then the
// columns from the scroll position on.
void CopyScrolledRow(TLegend& view, int row)
{
    const int frozen = std::clamp<int>(view.FrozenColumns, 0, kMaxColumns);
    // With one frozen column, offset 2, Tabs[1] = 80 and Tabs[3] = 200, the pane's first 80 pixels
    // come from the bitmap's start and the rest from its x 200 on.
    const int from = std::clamp<int>(view.ColumnOffset + frozen, 0, kMaxColumns);
    const int w = frozen > 0 ? view.Tabs[static_cast<std::size_t>(frozen)] : 0;
    const int s = view.Tabs[static_cast<std::size_t>(from)];
    const int top = (row - 1) * view.Pitch;
    const int width = row <= view.HeaderLines ? view.TargetCanvas->ClipRect().Width() - w
                                              : view.ViewWidth + view.LeftMargin - w;
    win::HDC pane = view.TargetCanvas->Handle();
    win::HDC bitmap = view.LineBitmap->Canvas()->Handle();
    if (w > 0)
        win::BitBlt(pane, 0, top, w, view.Pitch, bitmap, 0, 0, win::SRCCOPY);
    if (width > 0)
        win::BitBlt(pane, w, top, width, view.Pitch, bitmap, s, 0, win::SRCCOPY);
}

} // namespace

int TRowContext::ColumnStart(int k) const
{
    return View->Tabs[static_cast<std::size_t>(std::clamp(k, 0, kMaxColumns))] + XShift;
}

int TRowContext::ColumnEdge(int k) const
{
    return ColumnStart(k) - View->HalfCharWidth;
}

int LineOfRow(const TLegend& view, int row)
{
    int line;
    if (view.Mode == kScreenView)
        line = row <= view.HeaderLines ? row - 1 : row - 1 + VertPosition(view);
    else
        line = row - 1 + view.PaintedTop;
    return line;
}

void LegendUnderline(TRowContext& row, int underline, int linkStyle)
{
    vcl::TCanvas& canvas = row.Canvas;
    const win::POINT p = canvas.PenPos();
    if (underline <= 0 && linkStyle <= 0) {
        row.RunStartX = p.x;
        return;
    }
    TLegend& view = row.V();
    vcl::TPen& pen = *canvas.Pen();
    // Masking combines the pen with the pixels already there, so black descenders crossed by the
    // underline stay black.
    pen.SetMode(vcl::pmMask);
    pen.SetColor(linkStyle > 0 ? LinkColor : view.TextColor);
    row.RunStartX = std::max<int>(row.RunStartX, view.LeftMargin);
    const int y = row.Y + view.TextHeight;
    canvas.MoveTo(row.RunStartX, y);
    if (p.x >= view.LeftMargin && p.x > row.RunStartX) {
        if (linkStyle == 2) {
            // A dot on every other column. The canvas draws the first, which
            // selects its pen, and the last, which reports the change; the
            // dots between go straight to the DC.
            const win::HDC dc = canvas.Handle();
            bool penSelected = false;
            // LineTo leaves out its end pixel, so with a pen one pixel wide a step from an even x
            // to the next odd one sets just the even pixel: from 10 to 15 the dots fall on 10, 12
            // and 14.
            for (int x = row.RunStartX; x <= p.x; ++x) {
                if (x % 2 == 0) {
                    win::MoveToEx(dc, x, y, nullptr);
                } else if (!penSelected || x + 2 > p.x) {
                    canvas.LineTo(x, y);
                    penSelected = true;
                } else {
                    win::LineTo(dc, x, y);
                }
            }
        } else {
            canvas.LineTo(p.x, y);
        }
    }
    pen.SetMode(vcl::pmCopy);
    row.RunStartX = p.x;
}

void LegendDrawRow(PLegend& view, uint16_t rowNumber, int16_t yOffset, bool onlyNoWrap)
{
    TLegend& v = *view;
    if (v.Lines.empty())
        return;
    const int lineIndex = std::clamp(LineOfRow(v, rowNumber), 0, static_cast<int>(v.Lines.size()) - 1);
    const TLegendLine& line = v.Lines[static_cast<std::size_t>(lineIndex)];
    TMarkupState& state = Markup();
    state.CurrentLine = lineIndex;
    state.CurrentColor = v.TextColor;
    state.CharFontFlags = 0;
    if (onlyNoWrap && line.Wraps)
        return;
    v.RaiseOffset = 0;
    v.LowerOffset = 0;

    const bool paper = v.Mode != kScreenView;
    const bool scrolled = !paper && !line.Wraps && v.ColumnOffset > 0 && v.LineBitmap;
    int y;
    int rowWidth;
    int xShift = 0;
    if (scrolled) {
        v.DrawCanvas = v.LineBitmap->Canvas();
        y = 0;
        rowWidth = v.LineBitmap->Width();
    } else {
        v.DrawCanvas = v.TargetCanvas;
        y = (rowNumber - 1) * v.Pitch;
        rowWidth = paper ? v.ViewWidth : PaneWidth(v);
        // An offset of -300 brings content laid out at x 500 to 200 on this strip.
        if (paper && v.ColumnOffset < 0)
            xShift = v.ColumnOffset;
    }
    y += yOffset;
    vcl::TCanvas& canvas = *v.DrawCanvas;
    TRowContext row{view, canvas, line};
    row.Row = rowNumber;
    row.Y = y;
    row.RowWidth = rowWidth;
    row.XShift = xShift;
    row.Paper = paper;
    // A positive Indent is a full start x and replaces the margin; a negative one only records a
    // hanging position and is not used here.
    row.RunStartX = (line.Indent > 0 ? line.Indent : v.LeftMargin) + line.Shift + xShift;

    if (!paper) {
        FillBackground(canvas, v, {0, y, rowWidth, y + v.Pitch});
        // The last row also clears the pane below it, on TargetCanvas even when the row itself
        // goes to the bitmap.
        if (lineIndex == static_cast<int>(v.Lines.size()) - 1 || rowNumber == v.VisibleLines)
            FillBackground(*v.TargetCanvas, v, {0, rowNumber * v.Pitch, PaneWidth(v), PaneHeight(v)});
    }
    vcl::TPen& pen = *canvas.Pen();
    // At 600 dots per inch this gives 6; below 96 the division gives 0, so 1 is the least.
    pen.SetWidth(paper ? std::max(1, canvas.Font()->PixelsPerInch() / 96) : 1);
    pen.SetMode(vcl::pmCopy);
    pen.SetStyle(vcl::psSolid);

    // An empty line has Last = First - 1 and shows just its background.
    if (line.First <= line.Last && line.Last < TextEnd(v)) {
        PaperClip clip(canvas, v, paper);
        DrawLineText(row);
    }
    if (scrolled)
        CopyScrolledRow(v, rowNumber);
}

} // namespace legend
