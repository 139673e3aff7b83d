/*
 * Finds which link lies under a point of the pane and reads the number its target text stands for.
 * LegendLinkAt turns the pixel into a line and an x in layout coordinates, undoing scrolling and
 * alignment, and compares them with the spans recorded in Links. LegendParseLink then decodes the
 * target. The result relies on PaintedTop and ColumnOffset matching what the pane shows.
 */
#include "legend/LegendLinks.h"

#include "legend/ColumnMarkup.h"
#include "legend/LegendView.h"
#include "legend/MarkupState.h"

#include <algorithm>
#include <string_view>

namespace legend {

namespace {

constexpr int kTargetBytes = 10;

bool IsLetter(uint8_t b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// Both ends of a span are inclusive. On a link over several lines, the first line counts from
// StartX on, the last up to EndX, and lines between at any x.
bool Hits(const TLegendLink& link, int line, int x)
{
    if (line == link.StartLine && line == link.EndLine)
        return link.StartX <= x && x <= link.EndX;
    if (line == link.StartLine)
        return x >= link.StartX;
    if (line == link.EndLine)
        return x <= link.EndX;
    return link.StartLine < line && line < link.EndLine;
}

// The x of a pane point as layout placed that line's text: without its
// alignment shift, and for a table row scrolled by columns, from the
// columns it shows.
int LayoutX(const TLegend& view, int line, int x)
{
    if (line < 0 || line >= static_cast<int>(view.Lines.size()))
        return x;
    const TLegendLine& record = view.Lines[static_cast<std::size_t>(line)];
    if (!record.Wraps && view.ColumnOffset > 0) {
        const int frozen = std::clamp<int>(view.FrozenColumns, 0, kMaxColumns);
        const int w = frozen > 0 ? view.Tabs[static_cast<std::size_t>(frozen)] : 0;
        const int from = std::clamp<int>(view.ColumnOffset + frozen, 0, kMaxColumns);
        // Frozen columns keep their x. With one frozen column, ColumnOffset 2, Tabs[1] 50 and
        // Tabs[3] 150, an x of 80 becomes 180.
        if (x >= w)
            x = x - w + view.Tabs[static_cast<std::size_t>(from)];
    }
    return x - record.Shift;
}

} // namespace

int32_t LegendParseLink(const TLegend& view, const TLegendLink& link)
{
    // TargetEnd is the last byte, not one past it, so equal positions mean a target of one byte.
    if (link.TargetStart > link.TargetEnd || link.TargetEnd >= TextEnd(view))
        return NoLink;
    const int count = std::min(kTargetBytes, link.TargetEnd - link.TargetStart + 1);
    const std::string_view target(reinterpret_cast<const char*>(view.Text.data()) + link.TargetStart,
                                  static_cast<std::size_t>(count));
    const auto last = static_cast<uint8_t>(target.back());
    if (last >= 'A') {
        // Only a letter names a part of a figure; other bytes make no link.
        if (!IsLetter(last))
            return NoLink;
        const std::optional<int32_t> number = ParseDecimal(target.substr(0, target.size() - 1));
        if (!number)
            return NoLink;
        const uint8_t upper = last >= 'a' ? static_cast<uint8_t>(last - 32) : last;
        // Computed in 64 bits, as nine digits and a letter can exceed 32: "123456789a" would be
        // 12345678901 and gives NoLink.
        const long long value = static_cast<long long>(*number) * 100 + (upper - 64);
        if (value > INT32_MAX || value <= NoLink)
            return NoLink;
        return static_cast<int32_t>(value);
    }
    const std::optional<int32_t> number = ParseDecimal(target);
    if (!number || *number == NoLink || *number == INT32_MIN)
        return NoLink;
    return *number;
}

int32_t LegendLinkAt(PLegend& view, int16_t x, int16_t y)
{
    const TLegend& v = *view;
    if (TextEnd(v) == 0 || v.Pitch == 0)
        return NoLink;
    // Only what the pane shows can be pointed at.
    if (x < 0 || x >= v.ViewWidth || y < 0 || y >= v.VisibleLines * v.Pitch)
        return NoLink;
    int line = y / v.Pitch;
    if (line >= v.HeaderLines)
        line += v.PaintedTop;
    const int layoutX = LayoutX(v, line, x);
    TMarkupState& state = Markup();
    for (std::size_t k = 0; k < v.Links.size(); ++k) {
        // The shared markup state keeps the index of the last link tried, which after a hit is the
        // link found.
        state.CurrentLink = static_cast<int>(k);
        const TLegendLink& link = v.Links[k];
        if (!Hits(link, line, layoutX))
            continue;
        const int32_t value = LegendParseLink(v, link);
        // A link whose target cannot be read does not end the search; a later one over the same
        // point may still answer.
        if (value != NoLink)
            return value;
    }
    return NoLink;
}

} // namespace legend
