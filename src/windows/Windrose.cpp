/*
 * Runs a modal picker whose grid rows stand one to one for the entries of WindroseTable. ShowAt
 * sizes the grid, makes the compass bitmap, places the window and blocks in ShowModal; meanwhile
 * the handlers paint cells from the table and end the dialog through its modal result. The table
 * has to stay unchanged until ShowAt has turned the chosen row into a figure.
 */
#include "windows/Windrose.h"

#include "windows/FormResource.h"

#include "controls/CaptionBar.h"
#include "controls/CaptionBarItems.h"
#include "controls/SystemButtons.h"
#include "data/Texts.h"
#include "data/Thumbnails.h"
#include "viewer/Windrose.h"

#include "platform/user/SystemMetrics.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/SpeedButton.h"

#include <algorithm>

namespace zafirel {

T_Windrose* _Windrose = nullptr;

namespace {

constexpr int kTitleText = 251;
constexpr int kCloseText = 109;

constexpr int kCompassColumn = 26;
constexpr int kCell = 68;
constexpr int kCloseHeight = 20;
constexpr int kShownRows = 5;
constexpr vcl::TColor kArrowOff = vcl::clSilver;

} // namespace

T_Windrose::T_Windrose(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_Windrose::FormShow);
    handlers.Add("FormKeyDown", this, &T_Windrose::FormKeyDown);
    handlers.Add("FormKeyUp", this, &T_Windrose::FormKeyUp);
    handlers.Add("sbCloseClick", this, &T_Windrose::sbCloseClick);
    handlers.Add("dgWindroseDrawCell", this, &T_Windrose::dgWindroseDrawCell);
    handlers.Add("dgWindroseDblClick", this, &T_Windrose::dgWindroseDblClick);
    // The order matters: the load takes the finished handler list, and the components can be
    // looked up only once the layout has been loaded.
    LoadFormResource(*this, "Windrose.txt", handlers);
    dgWindrose = LayoutComponent<vcl::TDrawGrid>(*this, "dgWindrose");
    sbClose = LayoutComponent<vcl::TSpeedButton>(*this, "sbClose");
    cbWindrose = LayoutComponent<TQVCaptionBar>(*this, "cbWindrose");
    bgWindrose = LayoutComponent<TQVCaptionBarGlyph>(*this, "bgWindrose");
    sbWindrose = LayoutComponent<TQVCaptionBarSystemButton>(*this, "sbWindrose");
}

T_Windrose::~T_Windrose()
{
    // Cleared only when it points here, so destroying one dialog leaves another's pointer alone.
    if (_Windrose == this)
        _Windrose = nullptr;
}

int32_t T_Windrose::ShowAt(int16_t x, int16_t y)
{
    bgWindrose->SetCaption(LoadText(kTitleText));
    SizeToRows();
    icon_ = std::make_unique<vcl::TBitmap>();
    // Made after SizeToRows, which may have widened column 0; the bitmap must be as wide as the
    // column it is drawn into.
    icon_->SetSize(dgWindrose->ColWidths(0), kCell);
    icon_->Canvas()->Brush()->SetColor(vcl::clWhite);
    PlaceAt(x, y);
    sbClose->SetCaption(LoadText(kCloseText));

    // The compass goes with the dialog, however it closes.
    struct TIconRelease {
        std::unique_ptr<vcl::TBitmap>& icon;
        ~TIconRelease() { icon.reset(); }
    } release{icon_};
    // A key-down left over from an earlier showing must not pair with the first key-up of this
    // one.
    keyDown_ = 0;
    if (ShowModal() != vcl::mrOk)
        return -1;
    // Only collected neighbours can be chosen: they are inside the atlas.
    const int row = dgWindrose->Row();
    // With an empty table the grid still has one row, so a double click there can give mrOk with
    // row 0 and no entry behind it.
    if (row < 0 || row >= WindroseCount)
        return -1;
    return WindroseTable[static_cast<size_t>(row)].Figure;
}

void T_Windrose::SizeToRows()
{
    dgWindrose->SetColWidths(0, kCompassColumn);
    dgWindrose->SetRowCount(std::max<int>(WindroseCount, 1));
    int width = kCell + kCompassColumn;
    if (dgWindrose->RowCount() > kShownRows) {
        // Three rows give a height of 3 * 68 + 20 = 224; from six rows on it stays at 5 * 68 + 20
        // = 360 and the width makes room for a scroll bar.
        SetClientHeight(kShownRows * kCell + kCloseHeight);
        width = kCell + 30 + win::GetSystemMetrics(win::SM_CXVSCROLL);
    } else {
        SetClientHeight(dgWindrose->RowCount() * kCell + kCloseHeight);
    }
    // A window manager's minimum width widens the compass column.
    SetClientWidth(width);
    // Asked for 94 and given 120, column 0 becomes 26 + 120 - 94 = 52.
    if (ClientWidth() != width)
        dgWindrose->SetColWidths(0, kCompassColumn + ClientWidth() - width);
    dgWindrose->SetBounds(0, 0, ClientWidth(), ClientHeight() - kCloseHeight);
    // The button's side borders lie outside the window.
    sbClose->SetBounds(-1, ClientHeight() - kCloseHeight, ClientWidth() + 2, kCloseHeight);
}

void T_Windrose::PlaceAt(int x, int y)
{
    // The bottom-left corner at (x, y), kept on the screen so that the
    // caption bar, the dialog's only handle, stays within reach.
    const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    // The inner max keeps the upper bound from falling below 0 when the window is larger than the
    // screen; std::clamp needs its bounds in order.
    SetLeft(std::clamp(x, 0, std::max(0, screenWidth - Width())));
    SetTop(std::clamp(y - Height(), 0, std::max(0, screenHeight - Height())));
}

void T_Windrose::FormShow(vcl::TObject*)
{
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Windrose::FormKeyDown(vcl::TObject*, win::WORD& key, vcl::TShiftState)
{
    if (key == win::VK_RETURN || key == win::VK_ESCAPE)
        keyDown_ = key;
}

void T_Windrose::FormKeyUp(vcl::TObject*, win::WORD& key, vcl::TShiftState)
{
    const bool pressedHere = keyDown_ == key;
    // Forgotten at the first key-up of any key: Enter down, Escape up, Enter up does nothing.
    keyDown_ = 0;
    if (!pressedHere)
        return;
    if (key == win::VK_RETURN)
        SetModalResult(vcl::mrOk);
    else if (key == win::VK_ESCAPE)
        Close();
}

void T_Windrose::sbCloseClick(vcl::TObject*)
{
    SetModalResult(vcl::mrCancel);
}

void T_Windrose::dgWindroseDblClick(vcl::TObject*)
{
    SetModalResult(vcl::mrOk);
}

void T_Windrose::dgWindroseDrawCell(vcl::TObject*, int col, int row, const win::RECT& rect,
                                    vcl::TGridDrawState state)
{
    vcl::TCanvas& canvas = *dgWindrose->Canvas();
    // The one row of a dialog without neighbours stays empty.
    if (row < 0 || row >= WindroseCount || (col == 0 && !icon_)) {
        // Column 0 also lands here when it is painted without a bitmap, which DrawCompass would
        // dereference.
        canvas.Brush()->SetStyle(vcl::bsSolid);
        canvas.Brush()->SetColor(vcl::clWhite);
        canvas.FillRect(rect);
        return;
    }
    const TWindroseEntry& entry = WindroseTable[static_cast<size_t>(row)];
    if (col == 1)
        DrawFigureThumb(canvas, entry.Figure, rect, state.Contains(vcl::gdSelected), 0);
    else
        DrawCompass(entry.Directions, rect);
}

void T_Windrose::DrawCompass(uint8_t directions, const win::RECT& rect)
{
    vcl::TCanvas& canvas = *icon_->Canvas();
    // One bitmap serves all rows, so the previous row's arrows are wiped first and the result is
    // copied to the cell before the next row is drawn.
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.FillRect({0, 0, icon_->Width(), icon_->Height()});
    const int width = dgWindrose->ColWidths(0);
    // Centres the compass in a widened column: 52 pixels give a shift of 13.
    const int shift = width > kCompassColumn ? (width - kCompassColumn) / 2 : 0;
    DrawWindrose(canvas, directions, shift, 0, kArrowOff);
    dgWindrose->Canvas()->Draw(rect.left, rect.top, icon_.get());
}

} // namespace zafirel
