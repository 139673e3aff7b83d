/*
 * Paints one list row in layers: background, separating line, then wrapped text. The text goes
 * straight to the device context at LabelTextWidth, so LoadFigureLabels must have set that width
 * first.
 */
#include "viewer/LabelListCell.h"

#include "data/LabelRecord.h"
#include "viewer/LabelList.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/TextDraw.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"

#include <string>

namespace zafirel {

namespace {

constexpr vcl::TColor kRowText = 0x00800000; // navy
constexpr vcl::TColor kRowLine = 0x00008000; // green
constexpr int kTextLeft = 2;
// Rows are measured with 6 pixels of padding; starting 3 down leaves the other 3 below the text.
constexpr int kTextTop = 3;

} // namespace

void DrawLabelCell(vcl::TDrawGrid& grid, int16_t index, const win::RECT& rect, vcl::TGridDrawState state)
{
    vcl::TCanvas& canvas = *grid.Canvas();
    if (LabelCount <= 0 || LabelFigure < 0) {
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(vcl::clWhite);
        canvas.FillRect(rect);
        return;
    }
    if (index < 1 || index > LabelCount)
        return;
    const std::string text = LabelText(index);
    const bool selected = state.Contains(vcl::gdSelected);
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(selected ? LabelHintColor : vcl::clWhite);
    canvas.FillRect(rect);
    canvas.Pen()->SetColor(kRowLine);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(vcl::psSolid);
    // The bottom edge of a rectangle is exclusive, so bottom - 1 is the row's last pixel line.
    canvas.MoveTo(0, rect.bottom - 1);
    canvas.LineTo(grid.Width(), rect.bottom - 1);

    const win::HDC dc = canvas.Handle();
    const win::HGDIOBJ oldFont = win::SelectObject(dc, canvas.Font()->Handle());
    const win::COLORREF oldColor = win::SetTextColor(dc, static_cast<win::COLORREF>(selected ? vcl::clBlack : kRowText));
    const int oldMode = win::SetBkMode(dc, win::TRANSPARENT);
    // The right edge includes kTextLeft, which keeps the wrapping width at exactly LabelTextWidth.
    win::RECT r{kTextLeft, rect.top + kTextTop, LabelTextWidth + kTextLeft, rect.bottom};
    win::DrawText(dc, text.data(), static_cast<int>(text.size()), &r,
                  win::DT_WORDBREAK | win::DT_NOCLIP | win::DT_NOPREFIX);
    // The earlier mode, colour and font go back, so the canvas finds its device context as it left
    // it.
    win::SetBkMode(dc, oldMode);
    win::SetTextColor(dc, oldColor);
    win::SelectObject(dc, oldFont);
}

} // namespace zafirel
