/*
 * Prepares a view for drawing: it drops the old lines and links, sets colours, base font and
 * metrics, and then has ScanLegendText break the text into lines. The order matters, because the
 * font takes its colour from SetColors, the tabs need the measured character width, and the scan
 * needs tabs, pitch and wrap limit. What depends on the scan's result, such as header rows, scroll
 * bars and the line bitmap, follows it. Screen and print views share these steps but differ in
 * colours and in where width and visible lines come from.
 */
#include "legend/LegendLayout.h"

#include "legend/CanvasText.h"
#include "legend/InlineEscape.h"
#include "legend/LayoutScan.h"
#include "legend/LegendMarks.h"
#include "legend/LegendPane.h"
#include "legend/LegendView.h"
#include "legend/MarkupState.h"
#include "legend/Positions.h"
#include "legend/ScreenSetup.h"

#include "platform/user/SystemMetrics.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <algorithm>
#include <string>

namespace legend {

namespace {

constexpr std::size_t kFontNameBytes = 31;

void ResetMarkup(TLegend& view)
{
    TMarkupState& state = Markup();
    state = TMarkupState();
    state.CurrentColor = view.TextColor;
}

void SetColors(TLegend& view)
{
    if (view.Mode == kScreenView) {
        view.Background = PaneColor(view);
        view.TextColor = PaneFontColor(view);
        view.LightEdge = vcl::clWhite;
        view.DarkEdge = vcl::clSilver;
    } else {
        view.Background = vcl::clWhite;
        view.TextColor = vcl::clBlack;
        view.LightEdge = vcl::clSilver;
        view.DarkEdge = vcl::clGray;
    }
}

void SetBaseFont(PLegend& view, uint16_t sizeTenths, std::string_view fontName)
{
    view->SizeTenths = sizeTenths;
    vcl::TFont& base = *view->BaseFont;
    // The font gets whole points: 105 tenths give size 10, while SizeTenths keeps the 105.
    base.SetSize(sizeTenths / 10);
    base.SetName(std::string(fontName.substr(0, kFontNameBytes)));
    base.SetStyle({});
    base.SetColor(view->TextColor);
    LegendResetFont(view);
}

// Must follow SetBaseFont, since the figures are those of the canvas font. An average width of 7
// gives a TabWidth of 42 and a HalfCharWidth of 3.
void SetMetrics(TLegend& view)
{
    const win::TEXTMETRIC tm = FontMetrics(*view.TargetCanvas);
    view.Ascent = ClampPosition(tm.tmAscent);
    view.Descent = ClampPosition(tm.tmDescent);
    view.CharWidth = ClampPosition(tm.tmAveCharWidth);
    view.TabWidth = ClampPosition(6LL * view.CharWidth);
    view.HalfCharWidth = static_cast<int16_t>(view.CharWidth / 2);
    view.TextHeight = ClampPosition(tm.tmHeight - 1);
}

// Tabs[0] is no position: it holds the highest column, 0 until the scan has run. With LeftMargin
// 10 and TabWidth 42, Tabs[1] is 52 and Tabs[2] is 94.
void SetDefaultTabs(TLegend& view)
{
    view.FrozenColumns = 0;
    view.Tabs[0] = 0;
    for (int i = 1; i <= kMaxColumns; ++i)
        view.Tabs[static_cast<std::size_t>(i)] = ClampPosition(view.LeftMargin + static_cast<long long>(i) * view.TabWidth);
}

void TrimText(TLegend& view)
{
    view.TextLength = TextEnd(view);
    // The limit of 32 takes CRs and tabs as well as spaces, so a text of nothing but blanks ends
    // with length 0.
    while (view.TextLength > 0 && view.Text[view.TextLength - 1u] <= 32)
        --view.TextLength;
}

// An unclosed link runs to the end of the text.
void CloseOpenLinks(TLegend& view)
{
    for (TLegendLink& link : view.Links) {
        if (link.EndLine == kOpenLink) {
            link.EndLine = static_cast<uint16_t>(view.LineCount > 0 ? view.LineCount - 1 : 0);
            // The largest x, so that a point anywhere right of the link's start still hits it on
            // its last line.
            link.EndX = INT16_MAX;
        }
    }
}

void MakeLineBitmap(TLegend& view)
{
    // Without wide lines there is no bitmap, and LineBitmap stays null from the reset in
    // LegendLayout.
    if (view.WidestLine <= view.ViewWidth)
        return;
    // Wide enough that the copy of the scrolled part never reads beyond it.
    const int width = view.ViewWidth + std::max<int>(0, view.Tabs[static_cast<std::size_t>(view.Tabs[0])]) + view.LeftMargin;
    view.LineBitmap = std::make_unique<vcl::TBitmap>();
    view.LineBitmap->SetSize(std::max(1, width), std::max<int>(1, view.Pitch));
}

} // namespace

void LegendLayout(PLegend& view, const win::RECT& rect, int16_t leftMargin, int16_t rightMargin, int16_t spacing,
                  uint16_t sizeTenths, std::string_view fontName)
{
    TLegend& v = *view;
    LegendFreeLines(view);
    LegendFreeLinks(view);
    SetColors(v);
    ResetMarkup(v);
    v.DrawCanvas = v.TargetCanvas;
    v.LineBitmap.reset();
    SetBaseFont(view, sizeTenths, fontName);
    SetMetrics(v);
    v.LeftMargin = static_cast<uint16_t>(std::max<int>(0, leftMargin));
    SetDefaultTabs(v);
    TrimText(v);
    // TextHeight 16 with spacing 150 gives a Pitch of 25. The minimum of 1 matters because heights
    // are divided by Pitch below.
    v.Pitch = ClampUnsigned(std::max<long long>(1, static_cast<long long>(v.TextHeight) * spacing / 100 + 1));

    win::RECT r = rect;
    if (v.Mode == kScreenView) {
        PlacePane(v, r);
        v.ViewWidth = ClampUnsigned(PaneWidth(v) - win::GetSystemMetrics(win::SM_CXVSCROLL));
        v.VisibleLines = ClampUnsigned(PaneHeight(v) / v.Pitch);
    } else {
        v.ViewWidth = ClampUnsigned(r.right - r.left);
    }
    v.WrapLimit = ClampUnsigned(static_cast<long long>(v.ViewWidth) - rightMargin);
    v.WidestLine = v.LeftMargin;
    v.HeaderLines = 0;
    v.LineCount = 0;
    v.RaiseOffset = 0;
    v.LowerOffset = 0;
    v.PaintedTop = 0;
    v.ColumnOffset = 0;

    const TLayoutResult scan = ScanLegendText(view);
    // An empty text still counts as one line; this comes before CloseOpenLinks, which reads
    // LineCount.
    if (v.TextLength == 0)
        v.LineCount = 1;
    CloseOpenLinks(v);
    Markup().CurrentLine = kNoRecord;
    Markup().CurrentLink = kNoRecord;
    // MakeLineBitmap and the drawing of marks read the column count from here, so it has to be
    // stored before them.
    v.Tabs[0] = static_cast<int16_t>(scan.HighestColumn);

    if (v.Mode == kScreenView) {
        int ruleOffset = 0;
        if (scan.HeaderLine >= 0) {
            // HeaderLine is an index from 0, negative without a header: index 2 means three header
            // rows.
            v.HeaderLines = static_cast<uint16_t>(scan.HeaderLine + 1);
            ruleOffset = RuleOffset(v, scan.HeaderLetter);
        }
        SetUpScrollBars(v, r, ruleOffset, scan.FirstRedLine);
        MakeLineBitmap(v);
    } else {
        v.VisibleLines = ClampUnsigned((rect.bottom - rect.top) / v.Pitch);
    }
}

} // namespace legend
