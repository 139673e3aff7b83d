/*
 * Prints one figure as a single printer job: first the laid-out text, strip by strip, then the
 * picture with its overlay. PrintFigure opens the job, measures the page, builds a print view in
 * PrintLegend and moves that view's PaintedTop and ColumnOffset to choose what the next page
 * shows. A TJobEnd object cleans up on whichever way the function is left. The abort procedure and
 * the loops both look at the shared PrintCancel, so a cancel takes effect between rows as well as
 * inside the printer's work.
 */
#include "pages/FigurePrint.h"

#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "viewer/OverlayDrawing.h"
#include "viewer/PrintPage.h"
#include "windows/DruckAnzeige.h"
#include "windows/StartupState.h"

#include "data/AtlasLanguage.h"
#include "data/PictureView.h"
#include "data/Texts.h"
#include "legend/Legend.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Printer.h"

#include <ctime>

namespace zafirel {

namespace {

constexpr int kTitleText = 100;
constexpr int kPrintingText = 301;
constexpr int kNoRoomText = 302;
constexpr int kPictureCanvasPpi = 96;
constexpr uint16_t kPrintSizeTenths = 100;
constexpr int16_t kPrintSpacing = 100;

std::tm LocalNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    return now;
}

// What every job leaves behind, however it ends: no open job, the view
// freed, the progress window closed and freed, the standard abort
// procedure back.
struct TJobEnd {
    // Runs after a throw as well. Printing still true here means that neither Abort nor EndDoc was
    // reached, so the half-made job is discarded; after a normal end that branch is passed over.
    ~TJobEnd()
    {
        vcl::TPrinter& printer = *vcl::Printer();
        printer.SetAbortProc(nullptr);
        if (printer.Printing())
            printer.Abort();
        legend::LegendFree(PrintLegend);
        PrintMayClose = true;
        if (_DruckAnzeige) {
            _DruckAnzeige->Close();
            _DruckAnzeige->Free();
        }
    }
};

void ShowPage(int page)
{
    if (_DruckAnzeige) {
        _DruckAnzeige->laDruckStatus->SetCaption(std::to_string(page));
        _DruckAnzeige->laDruckStatus->Repaint();
    }
}

void SetBar(int32_t pos)
{
    if (_DruckAnzeige)
        _DruckAnzeige->setBalken(pos);
}

// The overlay at the picture's own pixels: the geometry takes the bitmap's
// size for this one drawing.
void DrawOverlayIntoPicture(vcl::TBitmap& picture, int16_t zoom)
{
    // DrawOverlay works from the shared PictureView, so the saved copy has to go back on both ways
    // out; otherwise the screen would go on with the bitmap's size.
    const TPictureView shown = PictureView;
    PictureView.PicWidth = picture.Width();
    PictureView.PicHeight = picture.Height();
    vcl::TCanvas& canvas = *picture.Canvas();
    canvas.Font()->SetName("Arial");
    canvas.Font()->SetHeight(-11);
    canvas.Font()->SetColor(vcl::clBlack);
    try {
        DrawOverlay(canvas, zoom, 0, 0);
    } catch (...) {
        PictureView = shown;
        throw;
    }
    PictureView = shown;
}

} // namespace

void PrintFigure(const std::string& title, int16_t figure, uint8_t tableFlag, vcl::TBitmap* picture, int16_t zoom,
                 bool showMarkers, bool showLabels)
{
    vcl::TPrinter& printer = *vcl::Printer();
    // Stands before BeginDoc, so that exceptions thrown further down, such as the one for missing
    // room, still close the job.
    TJobEnd end;
    printer.SetTitle(LoadText(kTitleText));
    // The job's pages also carry the cancel: Esc seen while one spools ends it.
    printer.SetAbortProc([] {
        vcl::Application()->ProcessMessages();
        return !PrintCancel;
    });
    printer.BeginDoc();
    int page = 1;
    vcl::TCanvas& canvas = *printer.Canvas();
    const int ppi = canvas.Font()->PixelsPerInch();
    const TPrintMargins margins{Options.MarginLeft, Options.MarginTop, Options.MarginRight, Options.MarginBottom};
    const TPrintGeometry g =
        PrintPageGeometry(printer.PageWidth(), printer.PageHeight(), ppi, canvas.TextHeight("A"), margins);
    if (g.W <= 0 || g.BottomY <= g.TopY)
        throw vcl::Exception(LoadText(kNoRoomText));

    PrintLegend = legend::LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &canvas, -1,
                                       legend::kPrintView);
    // The order matters: loading replaces the text and drops the old lines, the header and labels
    // then extend it, and the layout counts the rows of the whole. A tableFlag of 17 combines
    // kLegendFromTables and kLegendSmall, so label links are taken out of the text.
    LoadLegendText(PrintLegend, static_cast<uint16_t>(figure), tableFlag);
    InsertPrintHeader(*PrintLegend, LoadText(kTitleText));
    AppendPrintLabels(*PrintLegend, showLabels && zoom > 0);
    legend::LegendLayout(PrintLegend, {0, g.TopY, g.PageWidth, g.BottomY}, static_cast<int16_t>(g.ML),
                         static_cast<int16_t>(g.MR), kPrintSpacing, kPrintSizeTenths, "Arial");
    legend::TLegend& view = *PrintLegend;
    const int linesPerPage = LinesPerPage(g, view.Pitch);
    if (linesPerPage <= 0)
        throw vcl::Exception(LoadText(kNoRoomText));
    const int columns = ExtraStrips(view.WidestLine, g.ML, g.W) + 1;
    view.PaintedTop = 0;
    view.ColumnOffset = 0;

    if (!_DruckAnzeige)
        vcl::Application()->CreateForm(_DruckAnzeige);
    _DruckAnzeige->Show();
    const std::tm now = LocalNow();
    int rowOnPage = 1;
    if (!PrintCancel) {
        for (int column = 0; column < columns && !PrintCancel; ++column) {
            view.PaintedTop = 0;
            _DruckAnzeige->laDruckt->SetCaption(title + LoadText(kPrintingText));
            // The row number starts again in each column while the maximum shrinks: with 3 columns
            // of 40 rows it is 120, 80 and 40, so the bar ends at a third, a half and the full
            // length.
            _DruckAnzeige->setBalkenMax((columns - column) * view.LineCount);
            ShowPage(page);
            int row = 1;
            rowOnPage = 1;
            while (row <= view.LineCount && !PrintCancel) {
                // The text's last row never opens a page of its own.
                if (rowOnPage > linesPerPage && row < view.LineCount) {
                    // With 40 rows a page, 41 rows stay on one page, while 42 rows put the last
                    // two on a second.
                    PrintFooter(canvas, g, now, Language);
                    printer.NewPage();
                    if (!printer.Printing())
                        break;
                    rowOnPage = 1;
                    ++page;
                    // Moves on as rowOnPage goes back to 1, so their sum stays the row of the
                    // text: row 41 is 40 + 1.
                    view.PaintedTop = static_cast<int16_t>(view.PaintedTop + linesPerPage);
                    ShowPage(page);
                }
                SetBar(row);
                legend::LegendDrawRow(PrintLegend, static_cast<uint16_t>(rowOnPage), static_cast<int16_t>(g.TopY),
                                      false);
                ++row;
                ++rowOnPage;
            }
            // Shifts the text left by one usable page width for the next strip: 0, -W, -2W.
            view.ColumnOffset = static_cast<int16_t>(view.ColumnOffset - g.W);
            if (column + 1 < columns && !PrintCancel && printer.Printing()) {
                PrintFooter(canvas, g, now, Language);
                printer.NewPage();
                ++page;
            }
        }
        if (!PrintCancel && printer.Printing() && zoom > 0 && picture && !picture->Empty()) {
            double scale = PrintPictureScale(ppi, kPictureCanvasPpi, picture->Width(), picture->Height(),
                                             g.BottomY - g.TopY, g.W);
            // rowOnPage is already one past the last row drawn: after 10 rows the picture starts
            // 11 pitches below TopY.
            int y = g.TopY + rowOnPage * view.Pitch;
            if (y + ScaledExtent(picture->Height(), scale) > g.BottomY) {
                PrintFooter(canvas, g, now, Language);
                printer.NewPage();
                y = g.TopY;
                ++page;
                ShowPage(page);
            }
            DrawOverlayIntoPicture(*picture, zoom);
            if (showMarkers)
                DrawNumberedMarkers(*picture->Canvas());
            if (printer.Printing())
                PrintDib(canvas, *picture, g.ML, y, scale);
        }
    }
    if (PrintCancel) {
        printer.Abort();
    } else if (printer.Printing()) {
        // Footers are otherwise printed just before NewPage, so the last page still needs its own.
        PrintFooter(canvas, g, now, Language);
        printer.EndDoc();
    }
}

} // namespace zafirel
