// The edit's view: the lines laid out in its font, the scroll position, the
// caret's place, and points turned into text positions.

#include "platform/vcl/Edit.h"

#include "platform/user/Caret.h"

#include <algorithm>
#include <utility>

namespace vcl {

const TTextMeasure& TCustomEdit::Measure(std::string_view chars)
{
    if (!measure_)
        measure_ = TTextMeasure::OfFont(Font()->Handle());
    measure_->Cover(Font()->Handle(), chars);
    return *measure_;
}

const TEditLayout& TCustomEdit::Layout()
{
    if (!layoutValid_) {
        const std::string text = DisplayText();
        layout_.Build(text, Measure(text), WrapWidth());
        layoutValid_ = true;
    }
    return layout_;
}

win::RECT TCustomEdit::TextArea()
{
    win::RECT r = ClientRect();
    r.left += 1;
    r.top += 1;
    // The limits keep a tiny box from giving a reversed rectangle: a client area 0 wide yields
    // left 1 and right 1.
    r.right = std::max(r.left, r.right - 1);
    r.bottom = std::max(r.top, r.bottom);
    return r;
}

int TCustomEdit::VisibleLineCount()
{
    win::RECT area = TextArea();
    return std::max(1, (area.bottom - area.top) / LineHeight());
}

void TCustomEdit::SetTopLine(int line)
{
    if (line == topLine_)
        return;
    // Taken as given; UpdateView holds it to the range.
    topLine_ = line;
    UpdateView(false);
}

void TCustomEdit::SetScrollX(int x)
{
    if (x == scrollX_)
        return;
    scrollX_ = x;
    UpdateView(false);
}

int TCustomEdit::AlignOffset(int line)
{
    TAlignment alignment = LineAlignment();
    if (alignment == taLeftJustify)
        return 0;
    win::RECT area = TextArea();
    // Room for the caret after the last character.
    int room = area.right - area.left - 1 - Layout().Line(line).width;
    // In an area 100 wide a line of 59 leaves 40, so it starts at 40 when right-aligned and at 20
    // when centred. A line too wide starts at 0, where scrolling can reach its beginning.
    if (room <= 0)
        return 0;
    return alignment == taRightJustify ? room : room / 2;
}

int TCustomEdit::LineOffset(int line)
{
    return TextArea().left - scrollX_ + AlignOffset(line);
}

int TCustomEdit::CaretLine()
{
    return Layout().LineOf(buffer_.Caret(), caretAtLineEnd_);
}

int TCustomEdit::PositionAtPoint(int x, int y, bool& atLineEnd)
{
    const TEditLayout& layout = Layout();
    win::RECT area = TextArea();
    int height = LineHeight();
    int dy = y - area.top;
    int row = dy >= 0 ? dy / height : -((-dy + height - 1) / height);
    int line = std::clamp(topLine_ + row, 0, layout.LineCount() - 1);
    int pos = layout.PositionAt(line, x - LineOffset(line));
    const TEditLayout::TLine& l = layout.Line(line);
    atLineEnd = l.wrapped && pos == l.end;
    return pos;
}

void TCustomEdit::ScrollCaretIntoView()
{
    const TEditLayout& layout = Layout();
    int line = CaretLine();
    int visible = VisibleLineCount();
    // The fields are written directly, since SetTopLine and SetScrollX would call UpdateView,
    // which calls this.
    if (line < topLine_)
        topLine_ = line;
    else if (line >= topLine_ + visible)
        topLine_ = line - visible + 1;
    if (WrapWidth() > 0)
        return;
    win::RECT area = TextArea();
    int width = std::max(1, static_cast<int>(area.right - area.left));
    // With a width of 100, no scroll and the caret at 120, the scroll becomes 46. Results below 0
    // or too far right are put right by UpdateView.
    int x = AlignOffset(line) + layout.XOf(line, buffer_.Caret());
    // A quarter of the box comes along, so that the caret does not stick to the edge.
    if (x < scrollX_)
        scrollX_ = x - width / 4;
    else if (x >= scrollX_ + width)
        scrollX_ = x - width + 1 + width / 4;
}

void TCustomEdit::Relayout()
{
    InvalidateLayout();
    UpdateView(false);
}

void TCustomEdit::UpdateView(bool followCaret)
{
    if (ComponentState().Contains(csLoading)) {
        viewPending_ = true;
        followPending_ = followPending_ || followCaret;
        return;
    }
    if (followCaret)
        ScrollCaretIntoView();
    const TEditLayout& layout = Layout();
    topLine_ = std::clamp(topLine_, 0, std::max(0, layout.LineCount() - VisibleLineCount()));
    win::RECT area = TextArea();
    int width = static_cast<int>(area.right - area.left);
    int widest = WrapWidth() > 0 ? 0 : layout.MaxWidth() + 1;
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, widest - width));
    UpdateCaret();
    Invalidate();
    ViewChanged();
}

void TCustomEdit::Loaded()
{
    TCustomControl::Loaded();
    if (viewPending_) {
        viewPending_ = false;
        UpdateView(std::exchange(followPending_, false));
    }
}

void TCustomEdit::UpdateCaret()
{
    if (!caretCreated_)
        return;
    int line = CaretLine();
    int x = LineOffset(line) + Layout().XOf(line, buffer_.Caret());
    int y = TextArea().top + (line - topLine_) * LineHeight();
    win::SetCaretPos(x, y);
}

} // namespace vcl
