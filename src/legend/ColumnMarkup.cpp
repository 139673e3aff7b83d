/*
 * Turns the parameters of the column and position escapes from text bytes into numbers and x
 * positions. A column list is applied straight to the view: each accepted width is added to the
 * stop before it, and the stops left over are filled at TabWidth steps. A position escape is only
 * parsed into a small result, which layout and drawing both read so that they place text alike.
 * Both readers leave the index on the closing ";" or at the end of the text, for the caller to
 * step over.
 */
#include "legend/ColumnMarkup.h"

#include "legend/LegendView.h"
#include "legend/Positions.h"

#include <string>

namespace legend {

namespace {

constexpr int kItemBytes = 6;

bool IsDigit(uint8_t b)
{
    return b >= '0' && b <= '9';
}

// One item of a "\D" list; false when it is dropped.
bool ApplyColumnItem(TLegend& view, std::string_view item, int n)
{
    // The sign counts among the six bytes: "-1234567" is read as "-12345".
    item = item.substr(0, kItemBytes);
    if (!item.empty() && item.front() == '-') {
        item.remove_prefix(1);
        // Only the first minus counts. It is noted before the width is parsed, so a dropped item
        // such as "-x" still sets it.
        if (view.FrozenColumns == 0)
            view.FrozenColumns = static_cast<int16_t>(n);
    }
    const std::optional<int32_t> width = ParseDecimal(item);
    if (!width)
        return false;
    // A second minus would make a column end before it starts.
    const long long w = *width < 0 ? 0 : *width;
    // Widths add up: with LeftMargin 4 and CharWidth 8, "5,10" gives the stops 44 and 124.
    const long long from = n > 1 ? view.Tabs[static_cast<std::size_t>(n - 1)] : view.LeftMargin;
    view.Tabs[static_cast<std::size_t>(n)] = ClampPosition(w * view.CharWidth + from);
    return true;
}

} // namespace

std::optional<int32_t> ParseDecimal(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (!IsDigit(b))
            return std::nullopt;
        value = value * 10 + (b - '0');
        // Tested at each digit so that a long number cannot overflow. 2147483648 passes here
        // because it is valid after a minus; the range test below drops it without one.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int ApplyColumnList(TLegend& view, int index)
{
    const int end = TextEnd(view);
    const auto* text = reinterpret_cast<const char*>(view.Text.data());
    int n = 0;
    int j = index + 1;
    for (;;) {
        const int itemStart = j;
        while (j < end && TextByte(view, j) != ',' && TextByte(view, j) != ';')
            ++j;
        if (n < kMaxColumns) {
            ++n;
            const std::string_view item(text + itemStart, static_cast<std::size_t>(j - itemStart));
            // A dropped item gives its number back: "5,x,7" sets columns 1 and 2.
            if (!ApplyColumnItem(view, item, n))
                --n;
            view.Tabs[0] = static_cast<int16_t>(n);
        }
        if (j >= end || TextByte(view, j) == ';')
            break;
        ++j;
    }
    // Overwrites whatever an earlier list left in the higher stops.
    for (int k = n + 1; k <= kMaxColumns; ++k) {
        const int from = k == 1 ? view.LeftMargin : view.Tabs[static_cast<std::size_t>(k - 1)];
        view.Tabs[static_cast<std::size_t>(k)] = ClampPosition(static_cast<long long>(from) + view.TabWidth);
    }
    return j < end ? j : end;
}

TPositionEscape ReadPositionEscape(const TLegend& view, int index)
{
    const int end = TextEnd(view);
    std::string collected;
    int j = index + 1;
    for (; j < end && TextByte(view, j) != ';'; ++j) {
        const uint8_t b = TextByte(view, j);
        // Other bytes are skipped rather than ending the number, so "1a2" reads as 12. The length
        // limit also keeps the value within what std::stoi can return.
        if (collected.size() < kItemBytes && (IsDigit(b) || (b == '-' && collected.empty())))
            collected.push_back(static_cast<char>(b));
    }
    TPositionEscape escape;
    escape.End = j;
    if (collected.empty()) {
        escape.Kind = PositionKind::Relative;
    } else if (collected == "-") {
        // Not a number: the escape does nothing.
        escape.Kind = PositionKind::Ignored;
    } else {
        escape.Kind = collected.front() == '-' ? PositionKind::HangingOnly : PositionKind::Absolute;
        const std::string digits = collected.front() == '-' ? collected.substr(1) : collected;
        escape.Columns = std::stoi(digits);
    }
    return escape;
}

int PositionX(const TLegend& view, int columns)
{
    return ClampPosition(static_cast<long long>(view.LeftMargin) + static_cast<long long>(columns) * view.CharWidth);
}

} // namespace legend
