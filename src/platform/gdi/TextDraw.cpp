/*
 * Breaks text into lines against a rectangle's width, then either measures the block or paints it
 * line by line. Layout works in logical coordinates, and each line's start is converted to device
 * coordinates just before painting. The same tab width has to reach both the line breaker and the
 * painter, or measured widths and drawn positions would disagree.
 */
#include "platform/gdi/TextDraw.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/TextLines.h"
#include "platform/gdi/TextPaint.h"

namespace win {

namespace {

// Tab stops of DT_EXPANDTABS: every eight average characters.
constexpr int kTabStopChars = 8;

void DrawLine(gdi::DeviceContext& dc, const gdi::FontObject& font, const gdi::TextLine& line, POINT at,
              int tabWidth, const RECT* clip)
{
    const gdi::FontInstance& instance = font.Instance();
    std::string shown = line.text;
    std::vector<int> advances;
    if (tabWidth > 0 && shown.find('\t') != std::string::npos) {
        // Expanded tabs draw nothing: blanks, advanced to the stops.
        const std::vector<int> x = gdi::BytePositions(shown, instance, tabWidth);
        // The positions include one past the last byte, so x[i + 1] is valid for the last i. With
        // 7-pixel characters and stops every 56, the tab in "a\tb" advances 49.
        for (size_t i = 0; i < shown.size(); ++i)
            advances.push_back(x[i + 1] - x[i]);
        // Done only after measuring, which needs the tabs. Swapping byte for byte keeps the
        // advances and the underlined indices valid.
        std::replace(shown.begin(), shown.end(), '\t', ' ');
    }
    const LOGFONT& lf = font.LogFont();
    gdi::TextRunLayout run = gdi::LayOutRun(instance, shown, dc.ToDevice(at), TA_LEFT | TA_TOP, lf.lfUnderline != 0,
                                            lf.lfStrikeOut != 0, advances);
    for (size_t i : line.underlined)
        run.bars.push_back(gdi::UnderlineBar(run, instance, run.positions[i], run.positions[i + 1]));
    gdi::PaintRun(dc, run, dc.State().bkMode == OPAQUE, clip);
}

} // namespace

int DrawText(HDC hdc, const char* text, int count, RECT* rect, UINT format)
{
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    if (!dc || !rect || (!text && count != 0))
        return 0;
    // A null text gets here only with count 0, so strlen never sees null. Any negative count means
    // NUL-terminated.
    const std::string_view bytes(text ? text : "", count < 0 ? std::strlen(text) : static_cast<size_t>(count));

    const gdi::FontObject& font = gdi::SelectedFont(*dc);
    const TEXTMETRIC& tm = font.Instance().Metrics();
    gdi::LineOptions options;
    options.singleLine = (format & DT_SINGLELINE) != 0;
    options.wordBreak = (format & DT_WORDBREAK) != 0;
    options.prefixes = (format & DT_NOPREFIX) == 0;
    options.tabWidth = (format & DT_EXPANDTABS) ? kTabStopChars * tm.tmAveCharWidth : 0;
    const std::vector<gdi::TextLine> lines = gdi::BreakLines(bytes, rect->right - rect->left, options, font.Instance());
    const int lineHeight = tm.tmHeight;
    const int height = static_cast<int>(lines.size()) * lineHeight;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const gdi::TextLine& line : lines)
            widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int y = rect->top;
    if (options.singleLine && (format & DT_VCENTER))
        y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (options.singleLine && (format & DT_BOTTOM))
        y = rect->bottom - lineHeight;
    const RECT deviceRect = dc->ToDevice(*rect);
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : &deviceRect;
    for (size_t i = 0; i < lines.size(); ++i) {
        const gdi::TextLine& line = lines[i];
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - line.width;
        DrawLine(*dc, font, line, {x, y + static_cast<int>(i) * lineHeight}, options.tabWidth, clip);
    }
    if (options.singleLine && (format & (DT_VCENTER | DT_BOTTOM)))
        return y + height - rect->top;
    return height;
}

} // namespace win
