/*
 * Lays out and paints a mark with a caption beside it. MarkRect places the mark from the client
 * area and the alignment, CaptionRect hangs the measured text off the mark, and Paint uses both,
 * leaving the mark itself to the derived class's PaintMark. The rectangles are worked out afresh
 * on each call, so no stored layout can go stale.
 */
#include "platform/vcl/CheckBoxBase.h"

#include "platform/vcl/ButtonAccelerator.h"
#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonPropertySetter.h"

#include "platform/gdi/TextDraw.h"

#include <cstring>

namespace vcl {

namespace {

constexpr int kMarkSize = 13;
constexpr int kCaptionGap = 4;
constexpr win::UINT kCaptionFormat = win::DT_SINGLELINE | win::DT_VCENTER | win::DT_LEFT;

} // namespace

TCheckBoxBase::TCheckBoxBase(TComponent* owner)
    : TButtonControl(owner)
{
    SetParentColor(true);
}

void TCheckBoxBase::SetAlignment(TAlignment alignment)
{
    if (SetIfChanged(alignment_, alignment))
        Invalidate();
}

win::RECT TCheckBoxBase::MarkRect()
{
    const win::RECT client = ClientRect();
    // In a client area 17 high the mark starts at (17 - 13) / 2 = 2 and ends at 15.
    const int top = (client.bottom - kMarkSize) / 2;
    const int left = alignment_ == taLeftJustify ? client.right - kMarkSize : 0;
    return {left, top, left + kMarkSize, top + kMarkSize};
}

win::RECT TCheckBoxBase::CaptionRect()
{
    const win::RECT client = ClientRect();
    const win::RECT mark = MarkRect();
    std::string caption = Caption();
    // An empty caption is measured as one blank, which keeps a line's height for the focus frame.
    win::SIZE text = MeasureCaption(*Canvas(), *Font(), caption.empty() ? " " : caption, 0, kCaptionFormat);
    const int top = (client.bottom - text.cy) / 2;
    int left = mark.right + kCaptionGap;
    // With a client width of 97 the mark starts at 84, so the text ends at 80.
    if (alignment_ == taLeftJustify)
        left = mark.left - kCaptionGap - text.cx;
    return {left, top, left + text.cx, top + text.cy};
}

bool TCheckBoxBase::DialogChar(char key)
{
    if (!IsAccelerator(key, Caption()) || !CanFocus())
        return TButtonControl::DialogChar(key);
    // Taking the focus can run handlers that free this control or move the focus on. The lifetime
    // must be tested before Focused(), which reads the object.
    std::weak_ptr<void> alive = Lifetime();
    SetFocus();
    if (!alive.expired() && Focused())
        Activate();
    return true;
}

void TCheckBoxBase::Paint()
{
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(ClientRect());
    PaintMark(canvas, MarkRect(), Pressed());
    std::string caption = Caption();
    win::RECT text = CaptionRect();
    if (!caption.empty()) {
        // Drawing works on a copy, so text keeps the measured rectangle for the focus frame.
        win::RECT place = text;
        if (Enabled())
            DrawCaption(canvas, *Font(), Font()->Color(), caption, place, kCaptionFormat);
        else
            DrawDisabledCaption(canvas, *Font(), caption, place, kCaptionFormat);
    }
    if (Focused()) {
        win::InflateRect(&text, 1, 1);
        canvas.DrawFocusRect(text);
    }
}

void DrawMarkArt(TCanvas& canvas, int x, int y, const TMarkArt& art,
                 const std::function<TColor(char key, int x, int y)>& colorOf)
{
    for (int row = 0; row < art.count; ++row) {
        const char* line = art.rows[row];
        const int length = static_cast<int>(std::strlen(line));
        for (int col = 0; col < length; ++col) {
            const char key = line[col];
            if (key != '.' && key != ' ')
                canvas.SetPixels(x + col, y + row, colorOf(key, col, row));
        }
    }
}

} // namespace vcl
