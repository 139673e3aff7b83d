/*
 * Fills the legend panes with text and turns mouse and scroll bar events into scrolling, link
 * hover and requests to go to a figure or select a label. A text goes from its stream through
 * EntryText into the view's buffer, has its label links resolved in place, and is then laid out
 * and painted. Mouse handling runs through the shared LegendDragState: a press stores the starting
 * point, moves scroll from it, and the release clears it. The two action functions at the end
 * touch no view and only translate a link into what the main window should do.
 */
#include "pages/LegendPanes.h"

#include "data/AtlasStore.h"
#include "data/ByteView.h"
#include "legend/ColumnMarkup.h"
#include "legend/Legend.h"
#include "legend/MarkupState.h"
#include "viewer/ProgramCursors.h"
#include "windows/StartupState.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/ScrollBar.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace zafirel {

namespace {

using legend::NoLink;
using legend::PLegend;

// The directory follows 4 leading bytes, with 6 bytes an entry: a 4-byte offset and a 2-byte
// length. Entry 3 has its offset at 4 + 6 * 2 = 16 and its length at 20.
constexpr int kDirectoryStart = 4;
constexpr int kDirectoryEntrySize = 6;

// ---- Reading an entry ----

// The text of entry k; nothing when the directory slot lies beyond the file
// or the text does not lie wholly inside it (a damaged entry).
std::optional<std::span<const uint8_t>> EntryText(const vcl::TMemoryStream* stream, uint16_t k)
{
    // Entry 0 is refused here, which is how kLegendModeEmpty comes to an empty pane.
    if (!stream || k < 1 || k > FigureCount)
        return std::nullopt;
    const ByteView file = ViewOf(stream);
    const int64_t slot = kDirectoryStart + int64_t{kDirectoryEntrySize} * (k - 1);
    const std::optional<int32_t> offset = file.I32(slot);
    const std::optional<uint16_t> length = file.U16(slot + 4);
    // An offset of 0 or less means no entry, while a length of 0 passes as an empty text.
    if (!offset || !length || *offset <= 0 || !file.Has(*offset, *length))
        return std::nullopt;
    return file.Bytes(*offset, *length);
}

// ---- Label links ----

// The view's text as an editable run of bytes.
class TTextRun {
public:
    TTextRun(uint8_t* bytes, int length) : bytes_(bytes), length_(length) {}

    int Length() const { return length_; }
    // Gives 0 outside the run, so Holds may compare across the end; Bytes, Remove and Write leave
    // the range to the caller.
    uint8_t At(int i) const { return i >= 0 && i < length_ ? bytes_[i] : 0; }
    bool Holds(int p, std::string_view what) const
    {
        for (std::size_t i = 0; i < what.size(); ++i)
            if (At(p + static_cast<int>(i)) != static_cast<uint8_t>(what[i]))
                return false;
        return true;
    }
    std::string_view Bytes(int from, int to) const
    {
        return {reinterpret_cast<const char*>(bytes_) + from, static_cast<std::size_t>(to - from)};
    }
    int Find(uint8_t b, int from) const
    {
        for (int i = from; i < length_; ++i)
            if (bytes_[i] == b)
                return i;
        return length_;
    }
    // Removes the bytes from .. to - 1.
    void Remove(int from, int to)
    {
        std::memmove(bytes_ + from, bytes_ + to, static_cast<std::size_t>(length_ - to));
        length_ -= to - from;
    }
    void Write(int at, std::string_view text) { std::memcpy(bytes_ + at, text.data(), text.size()); }

private:
    uint8_t* bytes_;
    int length_;
};

// The replacement of the item for figure k - 1, with its leading "-".
// A number field that is no decimal integer matches no figure.
std::optional<std::string> ChosenTarget(std::string_view content, uint16_t k)
{
    // The construct names its figures with a minus sign. For k = 8, figure 7, wanted is -7, and
    // "-5 12,-7 3" gives "-3"; the first matching item decides, and items without a blank are
    // passed over.
    const int32_t wanted = 1 - static_cast<int32_t>(k);
    content = content.substr(0, kLabelLinkContentMax);
    while (true) {
        const std::size_t comma = content.find(',');
        std::string_view item = content.substr(0, comma).substr(0, kLabelLinkItemMax);
        const std::size_t blank = item.find(' ');
        if (blank != std::string_view::npos) {
            const std::optional<int32_t> number = legend::ParseDecimal(item.substr(0, blank));
            if (number && *number == wanted)
                return "-" + std::string(item.substr(blank + 1));
        }
        if (comma == std::string_view::npos)
            return std::nullopt;
        content.remove_prefix(comma + 1);
    }
}

// One pass from the start. A construct "\^-" .. ";" becomes the label link
// of figure k - 1, or goes together with the next link end "\!". After a
// removal the byte that moved into place is not looked at.
int ResolveLabelLinks(uint8_t* bytes, int length, uint16_t k, uint8_t mode)
{
    // Only the illustration pane's modes select labels.
    const bool labels = mode < kLegendSmall;
    TTextRun text(bytes, length);
    bool pendingLinkEnd = false;
    for (int p = 0; p < text.Length(); ++p) {
        if (text.Holds(p, "\\^-")) {
            const int e = text.Find(';', p + 2);
            const std::optional<std::string> target =
                labels ? ChosenTarget(text.Bytes(p + 2, e), k) : std::nullopt;
            if (target) {
                const int end = p + 2 + static_cast<int>(target->size());
                if (end < e) {
                    // The target drops the item's number and blank, so it is shorter than what it
                    // overwrites. For k = 6, "\^-5 12,-7 3;Muskel\!" becomes "\^-12;Muskel\!", and
                    // p then stands on the ";".
                    text.Write(p + 2, *target);
                    text.Remove(end, e);
                    p = end;
                } else {
                    p = e;
                }
            } else {
                // With nothing chosen the words lose their link and stay as plain text: for k = 8,
                // "\^-5 12;Muskel\!" becomes "Muskel", the "\!" going later through
                // pendingLinkEnd.
                text.Remove(p, std::min(e + 1, text.Length()));
                pendingLinkEnd = true;
            }
        } else if (pendingLinkEnd && text.Holds(p, "\\!")) {
            text.Remove(p, p + 2);
            pendingLinkEnd = false;
        }
    }
    return text.Length();
}

// Cuts blanks, control bytes and byte 160 from the end; a text of nothing else comes to length 0.
int TrimmedLength(const uint8_t* bytes, int length)
{
    while (length > 0 && (bytes[length - 1] <= 32 || bytes[length - 1] == 160))
        --length;
    return length;
}

// ---- The pane ----

bool InsideVisibleArea(const legend::TLegend& view, int x, int y)
{
    if (!view.PaintBox)
        return false;
    const win::RECT clip = view.PaintBox->Canvas()->ClipRect();
    return win::PtInRect(&clip, {x, y}) != 0;
}

void SetPaneCursor(const legend::TLegend& view, vcl::TCursor cursor)
{
    if (view.PaintBox)
        view.PaintBox->SetCursor(cursor);
}

void SendLinkHover(win::HWND target, win::WPARAM wParam, win::LPARAM lParam)
{
    if (target)
        win::SendMessage(target, WM_LINKHOVER, wParam, lParam);
}

int16_t ToInt16(long value)
{
    return static_cast<int16_t>(
        std::clamp<long>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// n / d to the nearest whole number, halves to the even one; d > 0.
int RoundedQuotient(int n, int d)
{
    // Division cuts toward zero, so a negative remainder is first turned into the quotient below.
    // For -25 / 10, -2 rest -5 becomes -3 rest 5; that is a half, and the odd -3 goes up to -2.
    int q = n / d;
    int r = n % d;
    if (r < 0) {
        --q;
        r += d;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

void HoverAt(PLegend& view, int16_t x, int16_t y)
{
    legend::TLegend& v = *view;
    if (v.PaintBox)
        v.PaintBox->SetHint("");
    const int32_t link = InsideVisibleArea(v, x, y) ? legend::LegendLinkAt(view, x, y) : NoLink;
    if (link == NoLink) {
        SetPaneCursor(v, cuDefault);
        SendLinkHover(MainHandle, 0, 0);
        return;
    }
    SetPaneCursor(v, cuHand);
    // Label links and figure 0 show the hand but are sent as 0, the same message as for no link.
    if (link <= 0) {
        SendLinkHover(MainHandle, 0, 0);
        return;
    }
    const int pitch = std::max<int>(v.Pitch, 1);
    // Snapped to a grid of one row pitch, so small moves over a link report the same point: with
    // pitch 16, x = 37 becomes 32. The paint box exists here, as InsideVisibleArea finds nothing
    // without one.
    const win::POINT at = v.PaintBox->ClientToScreen({x / pitch * pitch, y / pitch * pitch});
    SendLinkHover(MainHandle, static_cast<win::WPARAM>(link & 0xFFFF),
                  win::MAKELPARAM(static_cast<win::WORD>(at.x), static_cast<win::WORD>(at.y)));
}

void DragTo(PLegend& view, int16_t y)
{
    legend::TLegend& v = *view;
    const int pitch = std::max<int>(v.Pitch, 1);
    const int max = v.VertBar ? v.VertBar->Max() : 0;
    // Counted from where the drag began and not from the last move, so rounding does not add up.
    // From row 10 at y = 200, moving up to 150 with pitch 16 gives 50 / 16, rounded 3, so row 13.
    const int row =
        std::clamp(LegendDragState.DragStartRow + RoundedQuotient(LegendDragState.DragStartY - y, pitch), 0,
                   std::max(max, 0));
    // SetLegendRow moves the bar, whose OnChange leads through LegendPaneScrollV back to this
    // function; the comparison ends that circle once the bar stands at the wanted row.
    if (row != GetLegendRow(view)) {
        // A drag that scrolls is no click on the pressed link.
        LegendDragState.PressedLink = NoLink;
        SetLegendRow(view, static_cast<int16_t>(row));
        if (v.PaintBox && v.PaintBox->Cursor() != cuGreif)
            v.PaintBox->SetCursor(cuGreif);
    }
    SendLinkHover(v.OwnerWindow, 0, 0);
}

// After scrolling, another link may lie under a pointer that has not moved, so the position is
// asked for and handled like a mouse move.
void HoverAtPointer(PLegend& view)
{
    if (!view->PaintBox)
        return;
    win::GetCursorPos(&legend::MousePoint);
    legend::MousePoint = view->PaintBox->ScreenToClient(legend::MousePoint);
    LegendPaneMouseMove(view, {}, ToInt16(legend::MousePoint.x), ToInt16(legend::MousePoint.y));
}

void SetBarPosition(vcl::TScrollBar* bar, int position)
{
    if (bar)
        bar->SetPosition(position);
}

// A figure of the atlas (so never 65535, which the tables page passes over).
bool IsFigure(int32_t link, int32_t lowest, int32_t figureCount)
{
    return link != NoLink && link >= lowest && link < figureCount;
}

} // namespace

void ResetLegendDragState()
{
    LegendDragState = TLegendDragState{};
}

void LoadLegendText(PLegend& view, uint16_t k, uint8_t mode)
{
    if (!view)
        return;
    legend::TLegend& v = *view;
    const std::unique_ptr<vcl::TMemoryStream>& stream = (mode & kLegendFromTables) ? TableTexts : LegendTexts;
    int length = 0;
    const std::optional<std::span<const uint8_t>> entry = EntryText(stream.get(), k);
    // A text longer than the view holds shows what fits.
    if (entry) {
        length = static_cast<int>(std::min<std::size_t>(entry->size(), std::size_t{v.Capacity}));
        if (length > 0)
            std::memcpy(v.Text.data(), entry->data(), static_cast<std::size_t>(length));
        // Trimmed before the links are resolved; both steps only shorten, so length stays within
        // Capacity. Text needs one byte beyond Capacity for the closing zero of a full view.
        length = TrimmedLength(v.Text.data(), length);
        length = ResolveLabelLinks(v.Text.data(), length, k, mode);
    }
    v.Text[static_cast<std::size_t>(length)] = 0;
    v.TextLength = static_cast<uint16_t>(length);
    // The old lines and links index bytes that are gone: until the next
    // layout the bars' scrolling draws an empty pane.
    legend::LegendFreeLines(view);
    legend::LegendFreeLinks(view);
    v.LineCount = 0;
    v.HeaderLines = 0;
    SetBarPosition(v.HorzBar, 0);
    SetBarPosition(v.VertBar, 0);
}

void ShowLegend(PLegend& view, uint16_t k, uint8_t mode)
{
    if (!view)
        return;
    LoadLegendText(view, k, mode);
    const legend::TLegend& v = *view;
    win::RECT bounds{};
    if (v.Frame)
        bounds = v.Frame->BoundsRect();
    else if (v.PaintBox)
        bounds = v.PaintBox->BoundsRect();
    // Mode 33 has the table bit but not this one, so the tables page gets margin 2 and 9 points;
    // 80 and 90 below are tenths of a point.
    const bool small = (mode & kLegendSmall) != 0;
    const int16_t margin = small ? 0 : 2;
    legend::LegendLayout(view, bounds, margin, margin, 100, small ? 80 : 90, "Arial");
    legend::LegendPaint(view);
}

void PaintLegendPane(PLegend& view)
{
    if (!view)
        return;
    // A view is given its colours by its first layout; until then the pane
    // shows its own.
    if (view->Pitch == 0 && view->PaintBox) {
        vcl::TCanvas& canvas = *view->PaintBox->Canvas();
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(view->PaintBox->Color());
        canvas.FillRect({0, 0, view->PaintBox->Width(), view->PaintBox->Height()});
        return;
    }
    legend::LegendPaint(view);
}

void LegendPaneMouseMove(PLegend& view, vcl::TShiftState, int16_t x, int16_t y)
{
    if (!view)
        return;
    if (LegendDragState.DragStartY == kNoDrag)
        HoverAt(view, x, y);
    else
        DragTo(view, y);
}

void LegendPaneMouseDown(PLegend& view, vcl::TMouseButton, vcl::TShiftState shift, int16_t x, int16_t y,
                         int32_t& link)
{
    link = NoLink;
    if (!view)
        return;
    // Comes before DragStartY is set, so that the press is still handled as hovering and not as a
    // drag.
    LegendPaneMouseMove(view, shift, x, y);
    link = legend::LegendLinkAt(view, x, y);
    if (link == NoLink)
        SetPaneCursor(*view, cuDefault);
    LegendDragState.DragStartY = y;
    LegendDragState.DragStartRow = GetLegendRow(view);
    LegendDragState.PressedLink = link;
}

void LegendPaneMouseUp(PLegend& view, vcl::TMouseButton, vcl::TShiftState, int16_t x, int16_t y, int32_t& link)
{
    link = NoLink;
    if (!view)
        return;
    link = legend::LegendLinkAt(view, x, y);
    if (link == NoLink)
        SetPaneCursor(*view, cuDefault);
    const TLegendDragState& drag = LegendDragState;
    if (drag.DragStartY != kNoDrag && InsideVisibleArea(*view, x, y) && drag.PressedLink != NoLink
        && link != drag.PressedLink)
        link = NoLink;
    // drag refers to the shared state itself, so the reset must wait until the comparison is done.
    ResetLegendDragState();
}

void LegendPaneScrollV(PLegend& view)
{
    if (!view)
        return;
    legend::LegendScrollV(view);
    HoverAtPointer(view);
}

void LegendPaneScrollH(PLegend& view)
{
    if (!view)
        return;
    legend::LegendScrollH(view);
    HoverAtPointer(view);
}

int16_t GetLegendRow(PLegend& view)
{
    return view && view->VertBar ? ToInt16(view->VertBar->Position()) : 0;
}

void SetLegendRow(PLegend& view, int16_t row)
{
    if (!view || !view->VertBar)
        return;
    view->VertBar->SetPosition(row);
    // Called even though the bar's OnChange may have scrolled already, since a bar set to the row
    // it has reports no change.
    legend::LegendScrollV(view);
}

int16_t GetLegendColumn(PLegend& view)
{
    return view && view->HorzBar ? ToInt16(view->HorzBar->Position()) : 0;
}

void SetLegendColumn(PLegend& view, int16_t column)
{
    if (!view || !view->HorzBar)
        return;
    view->HorzBar->SetPosition(column);
    // The bar's OnChange scrolled the columns; this brings the rows up to date.
    legend::LegendScrollV(view);
}

std::string_view GetLegendPlainText(PLegend& view)
{
    if (!view || !legend::TextBuffer)
        return {};
    // The result points into the shared TextBuffer, so the next conversion overwrites it; a caller
    // that keeps the text needs a copy.
    legend::LegendToText(view, 0, -1);
    return legend::TextBuffer;
}

bool HasTableText(uint16_t k)
{
    const std::optional<std::span<const uint8_t>> entry = EntryText(TableTexts.get(), k);
    return entry && !entry->empty();
}

bool LabelLinkAt(PLegend& view, int16_t x, int16_t y)
{
    if (!view || legend::LegendLinkAt(view, x, y) == NoLink)
        return false;
    // The hit test leaves the link it found as the current one.
    const int index = legend::Markup().CurrentLink;
    if (index < 0 || index >= static_cast<int>(view->Links.size()))
        return false;
    // ResolveLabelLinks keeps the leading "-" on the targets it chooses, and this test depends on
    // it.
    return legend::TextByte(*view, view->Links[static_cast<std::size_t>(index)].TargetStart) == '-';
}

TLegendPaneAction LegendPaneDownAction(TLegendPaneId pane, TLegendPaneLink link, int32_t labelRows)
{
    if (pane != TLegendPaneId::Illustration || !link.Label || link.Link == NoLink || link.Link > 0)
        return {};
    // Label links carry their row negated: -3 is row 3 and 0 is row 0. With 3 label rows, row 3 is
    // refused.
    const int32_t row = -link.Link;
    if (row >= labelRows)
        return {};
    return {.Kind = TLegendPaneAction::SelectLabel, .Row = row};
}

TLegendPaneAction LegendPaneUpAction(TLegendPaneId pane, TLegendPaneLink link, int32_t figureCount)
{
    if (link.Label)
        return {};
    // With 500 figures the contents pane reaches 1 to 499 and the index pane 0 to 499.
    const int32_t lowest = pane == TLegendPaneId::Contents || pane == TLegendPaneId::Illustration ? 1 : 0;
    if (!IsFigure(link.Link, lowest, figureCount))
        return {};
    return {.Kind = TLegendPaneAction::GotoFigure,
            .Figure = link.Link,
            .ShowTable = pane == TLegendPaneId::Tables,
            .ShowFigurePage = pane != TLegendPaneId::Illustration};
}

} // namespace zafirel
