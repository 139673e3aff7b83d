// Painting the edit: the background in its colour, each line shown in the
// font, the selection in the highlight colours. TABs are gaps.

#include "platform/vcl/Edit.h"

#include <algorithm>
#include <vector>

namespace vcl {

// Draws each visible line in runs of equal state, cut at TABs and at the selection's edges. With
// "ab", a TAB and "cd", and 1 to 4 selected, the runs are a, b, the TAB, c and d.
void TCustomEdit::Paint()
{
    TCanvas* canvas = Canvas();
    // The canvas gets a copy of the font, so the colour changes made per run do not reach the
    // box's own font.
    canvas->Font()->Assign(*Font());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());

    const TEditLayout& layout = Layout();
    const std::string& shown = layout.Text();
    const win::RECT area = TextArea();
    const int height = LineHeight();
    const bool selection = SelectionShown() && buffer_.HasSelection();
    // Selection positions index the shown text directly, so DisplayText must keep one character
    // for each one in the buffer.
    const int selStart = buffer_.SelStart();
    const int selEnd = buffer_.SelEnd();
    const TColor textColor = Enabled() ? Font()->Color() : clGrayText;
    std::vector<int> xs;

    for (int line = topLine_; line < layout.LineCount(); ++line) {
        int top = area.top + (line - topLine_) * height;
        if (top >= area.bottom)
            break;
        const TEditLayout::TLine& l = layout.Line(line);
        layout.XPositions(line, xs);
        int x0 = LineOffset(line);
        int i = l.start;
        while (i < l.end) {
            bool selected = selection && i >= selStart && i < selEnd;
            bool tab = shown[static_cast<size_t>(i)] == '\t';
            int j = i + 1;
            while (j < l.end && !tab && shown[static_cast<size_t>(j)] != '\t' &&
                   (selection && j >= selStart && j < selEnd) == selected)
                ++j;
            // xs is relative to the line's start and needs an entry for the line's end too, as j
            // may equal l.end.
            int left = x0 + xs[static_cast<size_t>(i - l.start)];
            // Only the rectangle is clipped. The text is still drawn from the unclipped left, so a
            // run that is partly scrolled out keeps its place.
            win::RECT r{std::max(left, static_cast<int>(area.left)), top,
                        std::min(x0 + xs[static_cast<size_t>(j - l.start)], static_cast<int>(area.right)),
                        std::min(top + height, static_cast<int>(area.bottom))};
            if (r.left < r.right && r.top < r.bottom) {
                canvas->Brush()->SetColor(selected ? clHighlight : Color());
                canvas->Font()->SetColor(selected ? clHighlightText : textColor);
                if (tab) {
                    // An unselected TAB needs no drawing, since the background is already filled.
                    if (selected)
                        canvas->FillRect(r);
                } else {
                    canvas->TextRect(r, left, top, std::string_view(shown).substr(static_cast<size_t>(i), static_cast<size_t>(j - i)));
                }
            }
            i = j;
        }
    }
}

} // namespace vcl
