/*
 * Applies one inline escape to the shared markup state and to the font of the view's DrawCanvas.
 * Layout and drawing run the same code, told apart by x: with a real position, link records are
 * started and closed, with kDrawing they are left alone. Colour letters are tried first, then the
 * switch; a letter known to neither changes nothing, so the caller can go on to its own escapes.
 * The one-character fonts are only switched on here, and the callers switch them off after the
 * next byte, going by CharFontFlags.
 */
#include "legend/InlineEscape.h"

#include "legend/CanvasText.h"
#include "legend/LegendView.h"
#include "legend/MarkupState.h"

#include "platform/vcl/Canvas.h"

namespace legend {

namespace {

constexpr vcl::TColor kRed = vcl::clRed;

void AddStyle(vcl::TFont& font, vcl::TFontStyles styles)
{
    font.SetStyle(font.Style() + styles);
}

// "\h" and "\t": "Small Fonts" at seven tenths of the base size.
void UseSmallFont(const TLegend& view, vcl::TFont& font)
{
    font.SetName("Small Fonts");
    // Integer division cuts the result: SizeTenths 100 gives 7, and 85 gives 5.
    font.SetSize(view.SizeTenths * 7 / 100);
}

int LinkTargetEnd(const TLegend& view, int targetStart)
{
    int i = targetStart;
    while (i < TextEnd(view) && TextByte(view, i) != ';')
        ++i;
    return i;
}

// A link met again after a line break is the same link: its record is
// found by its target, not made twice.
int FindLinkByTarget(const TLegend& view, int targetStart)
{
    // Layout adds links in text order, so TargetStart rises with the index and the search from the
    // newest can stop at the first smaller one.
    for (int k = static_cast<int>(view.Links.size()) - 1; k >= 0; --k) {
        const int start = view.Links[static_cast<std::size_t>(k)].TargetStart;
        if (start == targetStart)
            return k;
        if (start < targetStart)
            break;
    }
    return kNoRecord;
}

void CloseLink(TLegend& view, int link, int x)
{
    TLegendLink& record = view.Links[static_cast<std::size_t>(link)];
    // LineCount goes up only when a line ends, so here it is the index of the line still being
    // laid out.
    record.EndLine = view.LineCount;
    record.EndX = static_cast<int16_t>(x);
}

void StartLinkRecord(PLegend& view, int targetStart, int targetEnd, int x)
{
    TMarkupState& state = Markup();
    int link = FindLinkByTarget(*view, targetStart);
    // A link that starts inside another ends the other.
    if (state.CurrentLinkStyle > 0 && state.CurrentLink != kNoRecord && state.CurrentLink != link
        && view->Links[static_cast<std::size_t>(state.CurrentLink)].EndLine == kOpenLink)
        CloseLink(*view, state.CurrentLink, x);
    if (link == kNoRecord) {
        LegendNewLink(view);
        link = static_cast<int>(view->Links.size()) - 1;
    }
    // A record that was found is filled in again too: its start moves to the new place and its end
    // is open once more.
    TLegendLink& record = view->Links[static_cast<std::size_t>(link)];
    record.StartLine = view->LineCount;
    record.StartX = static_cast<int16_t>(x);
    record.TargetStart = static_cast<uint16_t>(targetStart);
    record.TargetEnd = static_cast<uint16_t>(targetEnd < 0 ? 0 : targetEnd);
    record.EndLine = kOpenLink;
    record.EndX = 0;
    state.CurrentLink = link;
}

} // namespace

bool ColorOfEscape(const TLegend& view, uint8_t letter, vcl::TColor& color)
{
    if (letter == 'r')
        color = kRed;
    else if (letter == '0')
        color = view.Background;
    else if (letter == '1')
        color = view.TextColor;
    else if (letter >= '2' && letter <= '9')
        color = vcl::PaletteIndexColor(static_cast<uint16_t>(letter - '2'));
    else
        return false;
    return true;
}

bool LegendInlineEscape(PLegend& view, int& index, int x)
{
    TMarkupState& state = Markup();
    vcl::TCanvas& canvas = *view->DrawCanvas;
    vcl::TFont& font = *canvas.Font();
    const uint8_t letter = TextByte(*view, index);
    vcl::TColor color;
    if (ColorOfEscape(*view, letter, color)) {
        // Kept apart from the font's colour because a link paints over the font colour, and "\!"
        // needs this one to go back to.
        state.CurrentColor = color;
        font.SetColor(color);
        return true;
    }
    switch (letter) {
    case 'f':
        AddStyle(font, vcl::fsBold);
        return true;
    case 'k':
        AddStyle(font, vcl::fsItalic);
        return true;
    case 'K':
        font.SetStyle({vcl::fsBold, vcl::fsItalic});
        return true;
    case 'U':
        // Replaces the style, so an italic set before is lost, whereas "\f" and "\k" add to it.
        font.SetStyle(vcl::fsBold);
        state.UnderlineOn = 1;
        return true;
    case 'u':
        state.UnderlineOn = 1;
        return true;
    case 'n':
        font.SetStyle({});
        state.UnderlineOn = 0;
        return true;
    case '^': {
        const int targetStart = index + 1;
        const int end = LinkTargetEnd(*view, targetStart);
        // The end passed on is the last byte of the target, so an empty target has its end before
        // its start.
        if (x != kDrawing)
            StartLinkRecord(view, targetStart, end - 1, x);
        // A target that begins with "-" gives link style 2, which is underlined with dots.
        state.CurrentLinkStyle = TextByte(*view, targetStart) == '-' && targetStart < end ? 2 : 1;
        font.SetColor(LinkColor);
        // Left on the ";", so that the caller's next step lands on the link's text.
        index = end;
        return true;
    }
    case '!':
        if (x != kDrawing && state.CurrentLinkStyle > 0 && state.CurrentLink != kNoRecord)
            CloseLink(*view, state.CurrentLink, x);
        state.CurrentLinkStyle = 0;
        font.SetColor(state.CurrentColor);
        return true;
    case 'y':
        state.CharFontFlags |= kSymbol;
        font.SetName("Symbol");
        return true;
    case 'h':
        state.CharFontFlags |= kRaised;
        UseSmallFont(*view, font);
        // Zero means not measured yet. The small font must already be set here, as its descent is
        // what counts: a descent of 3 gives -2, two pixels above the top of the row.
        if (view->RaiseOffset == 0)
            view->RaiseOffset = static_cast<int16_t>(1 - FontMetrics(canvas).tmDescent);
        return true;
    case 't':
        state.CharFontFlags |= kLowered;
        UseSmallFont(*view, font);
        // Puts the bottom of the small font's ascent at TextHeight: a height of 16 and an ascent
        // of 9 give 7.
        if (view->LowerOffset == 0)
            view->LowerOffset = static_cast<int16_t>(view->TextHeight - FontMetrics(canvas).tmAscent);
        return true;
    default:
        return false;
    }
}

} // namespace legend
