#include "platform/vcl/TextEditingLayout.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextMetrics.h"

#include <algorithm>

namespace vcl {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TTextMeasure TTextMeasure::OfFont(win::HFONT font)
{
    TTextMeasure m;
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    if (!dc)
        return m;
    win::HGDIOBJ old = win::SelectObject(dc, font);
    win::TEXTMETRIC tm{};
    if (win::GetTextMetrics(dc, &tm)) {
        m.lineHeight = std::max(1, static_cast<int>(tm.tmHeight));
        m.ascent = tm.tmAscent;
        m.tabWidth = 8 * std::max(1, static_cast<int>(tm.tmAveCharWidth));
    }
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    return m;
}

void TTextMeasure::Cover(win::HFONT font, std::string_view text)
{
    std::bitset<256> missing;
    for (char c : text)
        missing.set(static_cast<uint8_t>(c));
    missing &= ~known_;
    if (missing.none())
        return;
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    if (!dc)
        return;
    win::HGDIOBJ old = win::SelectObject(dc, font);
    for (unsigned ch = 0; ch < 256; ++ch) {
        win::INT width = 0;
        if (missing.test(ch) && win::GetCharWidth(dc, ch, ch, &width)) {
            advance[ch] = std::max(0, static_cast<int>(width));
            known_.set(ch);
        }
    }
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
}

int TEditLayout::Advance(char c, int x) const
{
    if (c == '\t') {
        int tab = std::max(1, measure_.tabWidth);
        // With tabs of 56, x = 60 gives 56 - 4 = 52 and lands on 112; x = 56 gives a full 56.
        return tab - x % tab;
    }
    return measure_.advance[static_cast<uint8_t>(c)];
}

void TEditLayout::Build(std::string_view text, const TTextMeasure& measure, int wrapWidth)
{
    text_ = text;
    measure_ = measure;
    lines_.clear();
    maxWidth_ = 0;
    const int n = static_cast<int>(text_.size());
    // Blanks at the end of a line do not count, so those hanging past the wrap width leave
    // maxWidth_ alone.
    auto widthOf = [this](int start, int end) {
        int x = 0;
        int shown = 0; // up to the last character that is not a blank
        for (int i = start; i < end; ++i) {
            x += Advance(text_[static_cast<size_t>(i)], x);
            if (!IsBlank(text_[static_cast<size_t>(i)]))
                shown = x;
        }
        return shown;
    };
    auto add = [&](int start, int end, int next, bool wrapped) {
        TLine line{start, end, next, widthOf(start, end), wrapped};
        maxWidth_ = std::max(maxWidth_, line.width);
        lines_.push_back(line);
    };
    int pos = 0;
    while (true) {
        int end = pos;
        while (end < n && !IsBreak(text_[static_cast<size_t>(end)]))
            ++end;
        int next = end;
        if (end < n)
            next = (text_[static_cast<size_t>(end)] == '\r' && end + 1 < n && text_[static_cast<size_t>(end) + 1] == '\n')
                       ? end + 2
                       : end + 1;
        int start = pos;
        if (wrapWidth > 0) {
            int x = 0;
            int lastBreak = -1; // where a wrap may put the next line: after a blank
            for (int i = start; i < end; ++i) {
                char c = text_[static_cast<size_t>(i)];
                int advance = Advance(c, x);
                if (!IsBlank(c)) {
                    if (i > start && IsBlank(text_[static_cast<size_t>(i) - 1]))
                        lastBreak = i;
                    // Requiring i > start leaves at least one character on each line, so even a
                    // width too narrow for one moves on.
                    if (i > start && x + advance > wrapWidth) {
                        // At 10 per character and a width of 50, "aaa bbb" overflows at 5 and
                        // wraps at 4, after the blank; without such a blank the word is cut at i.
                        int wrap = lastBreak > start ? lastBreak : i;
                        add(start, wrap, wrap, true);
                        start = wrap;
                        lastBreak = -1;
                        x = 0;
                        // The loop's ++i returns to start, and the characters carried over are
                        // measured afresh from x = 0.
                        i = start - 1;
                        continue;
                    }
                }
                x += advance;
            }
        }
        // Adds empty lines too: an empty text has one line, and a text ending in a break gets one
        // after it.
        add(start, end, next, false);
        if (end >= n)
            break;
        pos = next;
    }
}

int TEditLayout::LineOf(int pos, bool atLineEnd) const
{
    auto it = std::upper_bound(lines_.begin(), lines_.end(), pos, [](int p, const TLine& l) { return p < l.start; });
    int index = std::max(0, static_cast<int>(it - lines_.begin()) - 1);
    if (atLineEnd && index > 0) {
        const TLine& before = lines_[static_cast<size_t>(index) - 1];
        if (before.wrapped && before.end == pos)
            --index;
    }
    return index;
}

int TEditLayout::XOf(int line, int pos) const
{
    const TLine& l = Line(line);
    int stop = std::clamp(pos, l.start, l.end);
    int x = 0;
    for (int i = l.start; i < stop; ++i)
        x += Advance(text_[static_cast<size_t>(i)], x);
    return x;
}

void TEditLayout::XPositions(int line, std::vector<int>& xs) const
{
    const TLine& l = Line(line);
    xs.clear();
    xs.reserve(static_cast<size_t>(l.end - l.start) + 1);
    int x = 0;
    xs.push_back(0);
    for (int i = l.start; i < l.end; ++i) {
        x += Advance(text_[static_cast<size_t>(i)], x);
        xs.push_back(x);
    }
}

int TEditLayout::PositionAt(int line, int x) const
{
    const TLine& l = Line(line);
    int cur = 0;
    for (int i = l.start; i < l.end; ++i) {
        int advance = Advance(text_[static_cast<size_t>(i)], cur);
        // Picks the nearer side, doubled to avoid halves: for a character 7 wide at 10, x = 13
        // gives 26 < 27 and falls before it, x = 14 gives 28 and falls after.
        if (2 * x < 2 * cur + advance)
            return i;
        cur += advance;
    }
    return l.end;
}

} // namespace vcl
