/*
 * Turns a text into measured lines. BreakLines cuts it at line ends and hands each paragraph to
 * BreakParagraph, which resolves the prefix marks first, so that they take up no width, and then
 * breaks between words if asked. Advance needs the x reached so far because a tab's width depends
 * on it. Each line is measured from x 0, so BytePositions on a finished line finds the same tab
 * stops.
 */
#include "platform/gdi/TextLines.h"

#include <algorithm>

namespace gdi {

namespace {

// A tab goes to the next stop strictly beyond x: with stops every 64 pixels, x 100 gives 28 and x
// 64 gives a full 64.
int Advance(char c, int x, const FontInstance& font, int tabWidth)
{
    if (c == '\t' && tabWidth > 0)
        return (x / tabWidth + 1) * tabWidth - x;
    return font.Advance(static_cast<uint8_t>(c));
}

// A paragraph with its prefix marks resolved.
struct Marked {
    std::string text;
    std::vector<bool> underline;
};

// text and underline grow together, one flag for each byte kept. "Save && E&xit" becomes "Save &
// Exit" with the flag set at index 8.
Marked ResolvePrefixes(std::string_view text, bool prefixes)
{
    Marked m;
    m.text.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        bool underline = false;
        if (prefixes && text[i] == '&') {
            if (++i == text.size())
                break; // a closing "&" marks nothing
            underline = text[i] != '&';
        }
        m.text += text[i];
        m.underline.push_back(underline);
    }
    return m;
}

TextLine MakeLine(const Marked& m, size_t begin, size_t end, int width)
{
    TextLine line;
    line.text = m.text.substr(begin, end - begin);
    line.width = width;
    for (size_t i = begin; i < end; ++i) {
        if (m.underline[i])
            line.underlined.push_back(i - begin);
    }
    return line;
}

void BreakParagraph(std::string_view paragraph, int maxWidth, const LineOptions& o, const FontInstance& font,
                    std::vector<TextLine>& lines)
{
    const Marked m = ResolvePrefixes(paragraph, o.prefixes);
    const std::string& t = m.text;
    const size_t n = t.size();
    if (!o.wordBreak) {
        // The last position is the width of the whole line, and 0 for an empty paragraph.
        lines.push_back(MakeLine(m, 0, n, BytePositions(t, font, o.tabWidth).back()));
        return;
    }
    size_t i = 0;
    bool first = true;
    // The test comes last so that an empty paragraph still yields one empty line.
    do {
        if (!first) {
            while (i < n && t[i] == ' ')
                ++i; // the blanks where a line breaks are not drawn
            if (i == n)
                break;
        }
        first = false;
        // Whole words while they fit; the width up to the last one's end.
        size_t end = i;
        int endWidth = 0;
        size_t j = i;
        int x = 0;
        while (j < n) {
            size_t k = j;
            int wordEnd = x;
            while (k < n && t[k] != ' ')
                wordEnd += Advance(t[k++], wordEnd, font, o.tabWidth);
            // An empty word, found before leading blanks, does not stop the loop. A tab is not a
            // blank here and belongs to its word.
            if (wordEnd > maxWidth && k > j)
                break;
            // end and endWidth stay at the word's end while x runs on over the blanks, so blanks
            // add to the width only when another word follows on the line.
            end = k;
            endWidth = wordEnd;
            x = wordEnd;
            while (k < n && t[k] == ' ')
                x += Advance(t[k++], x, font, o.tabWidth);
            j = k;
        }
        if (j == n) {
            end = n; // the rest fits; its closing blanks stay on the line
        } else if (end == i) {
            // Not even one word fits: cut it where it passes the edge, after
            // one character at least.
            x = 0;
            end = i;
            // Taking one character before testing guarantees progress even if maxWidth is 0. With
            // characters of 10 pixels and a maxWidth of 25, two are taken and endWidth is 20.
            do {
                x += Advance(t[end++], x, font, o.tabWidth);
            } while (end < n && x + Advance(t[end], x, font, o.tabWidth) <= maxWidth);
            endWidth = x;
        }
        lines.push_back(MakeLine(m, i, end, endWidth));
        i = end;
    } while (i < n);
}

} // namespace

std::vector<int> BytePositions(std::string_view text, const FontInstance& font, int tabWidth)
{
    std::vector<int> x(text.size() + 1, 0);
    for (size_t i = 0; i < text.size(); ++i)
        x[i + 1] = x[i] + Advance(text[i], x[i], font, tabWidth);
    return x;
}

std::vector<TextLine> BreakLines(std::string_view text, int maxWidth, const LineOptions& options,
                                 const FontInstance& font)
{
    std::vector<TextLine> lines;
    if (options.singleLine) {
        if (!text.empty())
            BreakParagraph(text, maxWidth, {true, false, options.prefixes, options.tabWidth}, font, lines);
        return lines;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        BreakParagraph(text.substr(start, end - start), maxWidth, options, font, lines);
        // A carriage return and line feed together count as one line end.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        // A line end that closes the text adds no empty line, but two in a row leave an empty line
        // between them.
        start = end + 1;
    }
    return lines;
}

} // namespace gdi
