/*
 * Walks the text from left to right, applies the escapes, adds up widths and appends a line record
 * whenever a line ends. After each token the pen is compared with the wrap limit; when it has gone
 * past, the line is cut at the last break point, the markup state saved there is put back and
 * reading resumes just behind it, so some bytes are read twice. Hard line ends and cuts both go
 * through EndLine, which writes the record and prepares the start of the next line. The markup
 * state and the canvas font are shared with the inline escapes, and the measured widths depend on
 * that font.
 */
#include "legend/LayoutScan.h"

#include "legend/CanvasText.h"
#include "legend/ColumnMarkup.h"
#include "legend/InlineEscape.h"
#include "legend/LegendView.h"
#include "legend/MarkupState.h"
#include "legend/Positions.h"

#include "platform/vcl/Canvas.h"

#include <cstdlib>

namespace legend {

namespace {

constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;

enum class Alignment { Left, Right, Centred };

// The markup state at a line start or at a break point.
struct TTextState {
    vcl::TFontStyles Style;
    vcl::TColor Color = 0;
    int16_t LinkStyle = 0;
    int16_t Underline = 0;
};

// The last place where the current line may be cut, with the markup state that held there, because
// the text behind it is read again from that state.
struct TBreakPoint {
    int Index = -1;                        // -1: none
    int Width = 0;
    bool KeepsByte = false;                // "-" and "/" stay on their line
    TTextState State;
};

// Half the ascent, made odd by taking one off: an ascent of 13 gives 6 and then 5, and 14 gives 7.
int SignHalf(const TLegend& view)
{
    const int n = view.Ascent / 2;
    return n % 2 == 0 ? n - 1 : n;
}

class TLayoutScan {
public:
    explicit TLayoutScan(PLegend& view)
        : view_(view)
        , canvas_(*view->DrawCanvas)
        , end_(TextEnd(*view))
        , x_(view->LeftMargin)
    {
        lineStartState_.Color = view->TextColor;
    }

    TLayoutResult Run();

private:
    TMarkupState& State() { return Markup(); }
    uint8_t At(int i) const { return TextByte(*view_, i); }
    TTextState CurrentState();
    void Restore(const TTextState& state);

    void Escape(int& i);
    void LayoutEscape(int& i, uint8_t letter);
    void PositionEscape(int& i);
    void Byte(int& i);
    void Tab();
    void HardLineEnd(int& i);
    bool WrapCheck(int& i);
    void EndLine(int i, bool keepsByte);
    void ResumeAt(int i);
    int LineOfIndex(int index) const;

    PLegend& view_;
    vcl::TCanvas& canvas_;
    const int end_;
    int x_;
    // An x from the view's left edge, not from the margin. It stays behind x_ after a space, so
    // that trailing blanks do not widen the line.
    int contentWidth_ = 0;
    int lineStart_ = 0;
    int firstMark_ = -1;
    int column_ = 0;
    int highestColumn_ = 0;
    TBreakPoint break_;
    TTextState lineStartState_;
    bool wrap_ = true;
    Alignment alignment_ = Alignment::Left;
    // Negative while the escape that set it stands on the current line; EndLine makes it positive
    // for the lines that continue it.
    int pendingIndent_ = 0;
    bool hanging_ = false;
    int lineStartIndent_ = 0;              // start x of a continuation line, else 0
    int tokenStart_ = 0;                   // where the byte or escape being read begins
    int charEscapeStart_ = -1;             // the "\y", "\h" or "\t" of the next byte
    bool linkStartPending_ = false;        // the open link's text has not begun yet
    int linkStartIndex_ = -1;
    int redIndex_ = -1;
    int headerIndex_ = -1;
    uint8_t headerLetter_ = 0;
};

// The font's name and size are not part of the state: Byte has put the base font back before it
// records a break point.
TTextState TLayoutScan::CurrentState()
{
    TTextState s;
    s.Style = canvas_.Font()->Style();
    s.Color = State().CurrentColor;
    s.LinkStyle = State().CurrentLinkStyle;
    s.Underline = State().UnderlineOn;
    return s;
}

void TLayoutScan::Restore(const TTextState& s)
{
    vcl::TFont& font = *canvas_.Font();
    font.SetStyle(s.Style);
    // The link colour goes to the font only; CurrentColor keeps the text colour for the "\!" that
    // ends the link.
    font.SetColor(s.LinkStyle > 0 ? LinkColor : s.Color);
    State().CurrentColor = s.Color;
    State().CurrentLinkStyle = s.LinkStyle;
    State().UnderlineOn = s.Underline;
}

TLayoutResult TLayoutScan::Run()
{
    int i = 0;
    while (i < end_) {
        tokenStart_ = i;
        if (At(i) == '\\') {
            Escape(i);
        } else {
            // A cut before this byte must take its font escape along to the next line, so the
            // token begins at the escape.
            if (charEscapeStart_ >= 0)
                tokenStart_ = charEscapeStart_;
            const uint8_t b = At(i);
            Byte(i);
            // Byte has already ended the line, and x_ belongs to the next one, so there is nothing
            // to wrap.
            if (b <= 13 && b != kTab) {
                ++i;
                continue;
            }
        }
        // After a cut, i already stands where reading resumes.
        if (!WrapCheck(i))
            ++i;
    }
    // The last line needs no end byte. A text that closes with a line end therefore gets one more,
    // empty line.
    if (end_ > 0)
        EndLine(end_, false);

    TLayoutResult result;
    result.HighestColumn = highestColumn_;
    // Only the index is kept during the scan, since a later cut can still move the escape to
    // another line.
    if (redIndex_ >= 0)
        result.FirstRedLine = LineOfIndex(redIndex_) + 1;
    if (headerIndex_ >= 0) {
        result.HeaderLine = LineOfIndex(headerIndex_);
        result.HeaderLetter = headerLetter_;
    }
    return result;
}

void TLayoutScan::Escape(int& i)
{
    if (firstMark_ == -1)
        firstMark_ = i;
    ++i;
    const uint8_t letter = At(i);
    if (letter == 'r' && redIndex_ < 0)
        redIndex_ = i - 1;
    const uint8_t flagsBefore = State().CharFontFlags;
    if (LegendInlineEscape(view_, i, x_)) {
        // The start recorded so far is where the escape stands; Byte moves it to the first visible
        // byte of the link's text.
        if (letter == '^') {
            linkStartPending_ = true;
            linkStartIndex_ = -1;
        }
        // Of several font escapes in a row the first is kept, so that a cut carries all of them
        // over.
        if (State().CharFontFlags != flagsBefore && charEscapeStart_ < 0)
            charEscapeStart_ = tokenStart_;
        return;
    }
    LayoutEscape(i, letter);
}

void TLayoutScan::LayoutEscape(int& i, uint8_t letter)
{
    switch (letter) {
    case '~':
        ++i;
        if (headerIndex_ < 0) {
            headerIndex_ = i - 1;
            headerLetter_ = At(i);
        }
        break;
    case '|':
    // Ends on the second byte after the letter; the step in Run then leaves the escape.
    case '-':
        i += 2;
        break;
    case '#':
        do
            ++i;
        while (i < end_ && At(i) != ';');
        break;
    case '&':
        ++i;
        break;
    case '{':
        while (i < end_ && At(i) != '}')
            ++i;
        break;
    case 'D':
        // The new stops hold at once, also for TABs later on the same line.
        i = ApplyColumnList(*view_, i);
        break;
    case kTab:
        PositionEscape(i);
        break;
    case 'L':
        alignment_ = Alignment::Left;
        break;
    case 'R':
        alignment_ = Alignment::Right;
        break;
    case 'Z':
        alignment_ = Alignment::Centred;
        break;
    case '<':
        wrap_ = true;
        break;
    case '>':
        wrap_ = false;
        break;
    case 'm':
        // The sign is drawn and not a byte of text, so its width has to be added here.
        x_ += MaleSignWidth(*view_);
        contentWidth_ = x_;
        break;
    case 'w':
        x_ += FemaleSignWidth(*view_);
        contentWidth_ = x_;
        break;
    case '=':
        x_ += CorrespondsSignWidth(canvas_);
        contentWidth_ = x_;
        break;
    default:
        break;
    }
}

void TLayoutScan::PositionEscape(int& i)
{
    const TPositionEscape escape = ReadPositionEscape(*view_, i);
    i = escape.End;
    switch (escape.Kind) {
    case PositionKind::HangingOnly:
        // The pen stays where it is and hanging_ is not touched; EndLine turns the negative value
        // into a hanging indent for the next line.
        pendingIndent_ = -PositionX(*view_, escape.Columns);
        break;
    case PositionKind::Absolute:
        // With LeftMargin 4, CharWidth 8 and N 10 the text goes on at 84, and so do the
        // continuation lines.
        x_ = PositionX(*view_, escape.Columns);
        pendingIndent_ = -x_;
        hanging_ = true;
        break;
    case PositionKind::Relative:
        x_ = ClampPosition(static_cast<long long>(x_) + 2 * view_->CharWidth);
        pendingIndent_ = -x_;
        hanging_ = true;
        break;
    case PositionKind::Ignored:
        break;
    }
}

void TLayoutScan::Byte(int& i)
{
    const uint8_t b = At(i);
    const int before = x_;
    // Measured before the base font comes back below, because this byte is shown in the
    // one-character font.
    x_ += ByteWidth(canvas_, b);
    TMarkupState& state = State();
    if (state.CharFontFlags != 0) {
        vcl::TFont& font = *canvas_.Font();
        font.SetName(view_->BaseFont->Name());
        font.SetSize(view_->BaseFont->Size());
        state.CharFontFlags = 0;
    }
    charEscapeStart_ = -1;
    // Blanks at the start of a link are passed over, so that its record begins at the left edge of
    // the first visible byte.
    if (b > 32 && linkStartPending_ && state.CurrentLink != kNoRecord) {
        TLegendLink& link = view_->Links[static_cast<std::size_t>(state.CurrentLink)];
        link.StartLine = view_->LineCount;
        link.StartX = ClampPosition(before);
        linkStartPending_ = false;
        linkStartIndex_ = i;
    }
    if (b == ' ') {
        // The width leaves out the space itself, which is dropped when the line is cut here.
        break_ = {i, contentWidth_, false, CurrentState()};
    } else if (b == '-' || b == '/') {
        // The byte stays on its line, so it must fit there itself. If it does not, the older break
        // point remains in force.
        if (x_ < view_->WrapLimit)
            break_ = {i, x_, true, CurrentState()};
        else
            contentWidth_ = x_;
    } else if (b == kTab) {
        if (firstMark_ == -1)
            firstMark_ = i;
        // Stops count from where the TAB stands, as drawing counts them.
        x_ = before;
        Tab();
        break_ = {i, contentWidth_, false, CurrentState()};
    } else if (b <= 13) {
        HardLineEnd(i);
    } else {
        contentWidth_ = x_;
    }
}

void TLayoutScan::Tab()
{
    // Beyond the last column a TAB goes to the next default stop.
    if (column_ < kMaxColumns) {
        ++column_;
        if (column_ > highestColumn_)
            highestColumn_ = column_;
        const int stop = view_->Tabs[static_cast<std::size_t>(column_)];
        // A stop of 0 counts as not set and falls through to the default stops.
        if (stop != 0) {
            x_ = stop;
            return;
        }
    }
    const int tab = view_->TabWidth > 0 ? view_->TabWidth : 1;
    const int lm = view_->LeftMargin;
    // Goes to the first stop strictly right of x_: with margin 4 and TabWidth 40, both 44 and 50
    // lead to 84.
    x_ = ClampPosition(lm + (static_cast<long long>(x_ - lm) / tab + 1) * tab);
}

void TLayoutScan::HardLineEnd(int& i)
{
    // Comes first because the record still needs the old alignment, indent and start state, all
    // replaced below.
    EndLine(i, false);
    TMarkupState& state = State();
    state.UnderlineOn = 0;
    // Style and underline end with the line; colour and an open link carry on.
    lineStartState_ = {vcl::TFontStyles(), state.CurrentColor, state.CurrentLinkStyle, 0};
    hanging_ = false;
    lineStartIndent_ = 0;
    x_ = view_->LeftMargin;
    // Takes the line feed along, so that a CR LF pair makes one line end and not two.
    if (At(i + 1) == kLineFeed && i + 1 < end_)
        ++i;
    lineStart_ = i + 1;
    LegendResetFont(view_);
    alignment_ = Alignment::Left;
}

bool TLayoutScan::WrapCheck(int& i)
{
    if (!wrap_ || x_ <= view_->WrapLimit)
        return false;
    if (break_.Index >= 0) {
        // Copied because EndLine clears break_.
        const TBreakPoint at = break_;
        contentWidth_ = at.Width;
        EndLine(at.Index, at.KeepsByte);
        Restore(at.State);
        lineStartState_ = at.State;
        ResumeAt(at.Index + 1);
        i = at.Index + 1;
        return true;
    }
    // A line keeps at least its first byte or escape, so that every cut
    // makes progress, however narrow the view.
    if (tokenStart_ <= lineStart_)
        return false;
    // Without a break point the line is cut in front of the token that went over the limit.
    contentWidth_ = view_->WrapLimit;
    EndLine(tokenStart_, false);
    // EndLine has set the start one further, as for a dropped blank, but here the token itself
    // opens the next line.
    lineStart_ = tokenStart_;
    lineStartState_ = CurrentState();
    ResumeAt(tokenStart_);
    i = tokenStart_;
    charEscapeStart_ = -1;
    return true;
}

void TLayoutScan::ResumeAt(int i)
{
    // A link whose text began in the part read again begins again.
    if (!linkStartPending_ && linkStartIndex_ >= i && State().CurrentLinkStyle > 0)
        linkStartPending_ = true;
}

void TLayoutScan::EndLine(int i, bool keepsByte)
{
    TLegend& view = *view_;
    view.LineCount = static_cast<uint16_t>(view.LineCount + 1);
    TLegendLine& line = LegendNewLine(view_);
    State().CurrentLine = static_cast<int>(view.Lines.size()) - 1;
    line.First = static_cast<uint16_t>(lineStart_);
    // A space, TAB or line end at i belongs to no line; only "-" and "/" are kept.
    line.Last = keepsByte ? i : i - 1;
    line.Style = lineStartState_.Style;
    line.Color = lineStartState_.Color;
    line.LinkStyle = lineStartState_.LinkStyle;
    line.Underlined = lineStartState_.Underline;
    line.Wraps = wrap_ ? 1 : 0;
    // A continuation line has a positive indent. A line that sets a hanging indent itself may get
    // a negative one, which drawing takes as the left margin.
    if (lineStartIndent_ > 0) {
        line.Indent = ClampPosition(lineStartIndent_);
    } else if (hanging_) {
        line.Indent = ClampPosition(pendingIndent_);
    } else {
        line.Indent = 0;
        hanging_ = pendingIndent_ < 0;
    }
    // A table line is at least as wide as the right edge of the column it ends in, even if that
    // cell is short.
    if (!wrap_ && column_ < kMaxColumns)
        contentWidth_ = std::max<int>(contentWidth_, view.Tabs[static_cast<std::size_t>(column_ + 1)]);
    line.Width = ClampPosition(contentWidth_);
    view.WidestLine = std::max<uint16_t>(view.WidestLine, ClampUnsigned(line.Width));
    if (pendingIndent_ <= 0 && !hanging_ && wrap_ && alignment_ != Alignment::Left) {
        // With 80 pixels of room, Right shifts the line by 80 and Centred by 40; a line that is
        // too wide is not shifted.
        const int room = view.WrapLimit - line.Width;
        const int shift = alignment_ == Alignment::Right ? room : room / 2;
        line.Shift = ClampPosition(shift > 0 ? shift : 0);
    }
    // A line of nothing but blanks ends with Last one below First, and drawing skips it.
    while (line.Last >= line.First && (TextByte(view, line.Last) <= 32 || TextByte(view, line.Last) == 160))
        --line.Last;
    // A mark in the part cut off does not count, so the line can still be drawn as one run.
    line.FirstMark = firstMark_ >= 0 && firstMark_ <= line.Last ? firstMark_ : -1;

    lineStart_ = i + 1;
    pendingIndent_ = hanging_ ? std::abs(pendingIndent_) : view.LeftMargin;
    x_ = pendingIndent_;
    lineStartIndent_ = hanging_ ? pendingIndent_ : 0;
    break_ = TBreakPoint();
    firstMark_ = -1;
    column_ = 0;
    // Zero makes the next raised or lowered character measure its offset again.
    view.RaiseOffset = 0;
    view.LowerOffset = 0;
}

// First rises from line to line, so the last line that starts at or before the index holds it.
int TLayoutScan::LineOfIndex(int index) const
{
    const auto& lines = view_->Lines;
    int found = 0;
    for (std::size_t k = 0; k < lines.size() && lines[k].First <= index; ++k)
        found = static_cast<int>(k);
    return found;
}

} // namespace

int MaleSignWidth(const TLegend& view)
{
    // An ascent of 14 gives a half of 7 and 10.15, so a width of 10.
    return static_cast<int>(RoundHalfEven(SignHalf(view) * 1.45));
}

int FemaleSignWidth(const TLegend& view)
{
    return SignHalf(view);
}

// Uses the font set on the canvas at the time, so the width follows the style in force, and is
// made odd like the other signs.
int CorrespondsSignWidth(vcl::TCanvas& canvas)
{
    const int n = ByteWidth(canvas, '=');
    return n % 2 == 0 ? n - 1 : n;
}

TLayoutResult ScanLegendText(PLegend& view)
{
    return TLayoutScan(view).Run();
}

} // namespace legend

