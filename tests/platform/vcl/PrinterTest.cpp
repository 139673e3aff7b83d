// Print jobs: the PDF they give (pages, size, pixels, checked with
// poppler's pdfinfo and pdftoppm), the abort procedure, aborted jobs, file
// names, the printer's capabilities and jobs for the system's printers.

#include "PrinterTestSupport.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Printer.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/WindowsDirectory.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;
namespace fs = std::filesystem;

// The pixels the printer's DC holds now.
gdi::Bitmap CapturePage()
{
    // The memory bitmap gets the page's full size, so a later comparison covers the margins too.
    // It is deselected before its pixels are read, and the pixels are taken into the result before
    // the handle is deleted.
    win::HDC printerDC = Printer()->Handle();
    int w = win::GetDeviceCaps(printerDC, win::HORZRES);
    int h = win::GetDeviceCaps(printerDC, win::VERTRES);
    win::HBITMAP copy = win::CreateBitmap(w, h, 1, 32, nullptr);
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, copy);
    win::BitBlt(dc, 0, 0, w, h, printerDC, 0, 0, win::SRCCOPY);
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    gdi::Bitmap pixels = *gdi::BitmapPixels(copy);
    win::DeleteObject(copy);
    return pixels;
}

// Gives each page a look of its own: page 1 has a navy box and an ellipse from x 300 to 1200, page
// 2 a maroon box and an ellipse from 600 to 1500. Swapped or repeated pages therefore show up in a
// pixel comparison.
void DrawPage(TCanvas& canvas, int page)
{
    canvas.Brush()->SetColor(page == 1 ? clNavy : clMaroon);
    canvas.FillRect({100, 100, 1200, 600});
    canvas.Brush()->SetColor(clLime);
    canvas.Pen()->SetColor(clRed);
    canvas.Pen()->SetWidth(3);
    canvas.Ellipse(300 * page, 800, 300 * page + 900, 1500);
    canvas.Font()->SetName("Arial");
    canvas.Font()->SetSize(10);
    // A clear brush keeps the text from painting a background box. It is set back to solid at the
    // end so that the canvas is not left with it.
    canvas.Brush()->SetStyle(bsClear);
    // The literal is split after \xE4 because a hex escape takes every hex digit that follows, and
    // the d and e of "del" would be read as part of it.
    canvas.TextOut(200, 1700, page == 1 ? "Abbildung 1: Sch\xE4" "del" : "Seite 2");
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(clBlack);
    // Row 3400 is near the foot of an A4 page of 3508 rows. On the Letter page of 3300 rows, which
    // this function also draws on, the line falls outside the page.
    canvas.MoveTo(0, 3400);
    canvas.LineTo(2479, 3400);
    canvas.Brush()->SetStyle(bsSolid);
}

TEST_F(PrinterTest, ATwoPageJobGivesATwoPageA4PdfWithTheCanvasPixels)
{
    TPrinter* printer = Printer();
    printer->SetTitle("Zafirel");
    printer->BeginDoc();
    EXPECT_TRUE(printer->Printing());
    EXPECT_EQ(printer->PageNumber(), 1);
    DrawPage(*printer->Canvas(), 1);
    // Must be captured before NewPage, which leaves the canvas white for the next page.
    gdi::Bitmap first = CapturePage();
    printer->NewPage();
    EXPECT_EQ(printer->PageNumber(), 2);
    // A new page starts white.
    EXPECT_EQ(printer->Canvas()->Pixels(150, 150), clWhite);
    DrawPage(*printer->Canvas(), 2);
    gdi::Bitmap second = CapturePage();
    printer->EndDoc();
    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(printer->PageNumber(), 0);

    std::string file = printer->LastFile();
    EXPECT_EQ(file, printDir + "/Zafirel.pdf");
    std::string info = RunCommand("pdfinfo '" + file + "'");
    EXPECT_EQ(PdfPageCount(info), 2) << info;
    // 2480 pixels at 300 per inch are 2480 * 72 / 300 = 595.2 points, and 3508 pixels are 841.92.
    EXPECT_EQ(PdfPageSize(info), "595.2 x 841.92 pts (A4)") << info;

    // Rendering at the canvas's own 300 dpi gives one rendered pixel for each canvas pixel, so the
    // comparisons below can ask for no difference at all.
    std::vector<gdi::Bitmap> pages = RenderPdf(file, 300);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(CountDifferences(pages[0], first), 0) << DescribeDifferences(pages[0], first);
    EXPECT_EQ(CountDifferences(pages[1], second), 0) << DescribeDifferences(pages[1], second);
    EXPECT_GT(CountDifferences(pages[0], pages[1]), 1000); // the pages do differ
    EXPECT_EQ(LeftoverTemporaries(), 0);
}

TEST_F(PrinterTest, EveryJobStartsOnWhitePaperAndABlankPageStaysWhite)
{
    TPrinter* printer = Printer();
    const gdi::Bitmap white(2480, 3508, gdi::BitmapFormat::Rgb32, gdi::kWhitePixel);
    printer->BeginDoc();
    DrawPage(*printer->Canvas(), 1);
    printer->EndDoc();
    // A page whose job was cancelled half drawn, then a job drawing nothing.
    printer->BeginDoc();
    DrawPage(*printer->Canvas(), 2);
    printer->Abort();
    printer->BeginDoc();
    // Captured before anything is drawn, so a remnant of the aborted page would be seen here, and
    // not only in the PDF. A count of 0 also proves the size, since bitmaps of unequal size never
    // count as 0.
    EXPECT_EQ(CountDifferences(CapturePage(), white), 0);
    printer->EndDoc();
    std::vector<gdi::Bitmap> pages = RenderPdf(printer->LastFile(), 300);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(CountDifferences(pages[0], white), 0) << DescribeDifferences(pages[0], white);
}

TEST_F(PrinterTest, ThePrinterCanvasIsAt300PixelsPerInchOnA4)
{
    TPrinter* printer = Printer();
    // The device context and its capabilities are available with no job running; BeginDoc comes
    // only further down.
    win::HDC dc = printer->Handle();
    EXPECT_EQ(win::GetDeviceCaps(dc, win::LOGPIXELSX), 300);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::LOGPIXELSY), 300);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::HORZRES), 2480);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::VERTRES), 3508);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::TECHNOLOGY), win::DT_RASPRINTER);
    EXPECT_EQ(printer->PageWidth(), 2480);
    EXPECT_EQ(printer->PageHeight(), 3508);
    printer->BeginDoc();
    TFont* font = printer->Canvas()->Font();
    EXPECT_EQ(font->PixelsPerInch(), 300);
    EXPECT_EQ(font->Size(), 8); // the default font keeps its points on paper
    font->SetName("Arial");
    font->SetSize(10);
    // 10 points at 300 pixels per inch are 10 * 300 / 72 = 41.67, rounded to 42. The minus sign
    // marks a character height, without the internal leading, which is why TextHeight may be
    // somewhat larger.
    EXPECT_EQ(font->Height(), -42);
    int h = printer->Canvas()->TextHeight("A");
    EXPECT_GE(h, 42);
    EXPECT_LE(h, 52);
    printer->Abort();
}

TEST_F(PrinterTest, TheAbortProcedureHandlesMessagesWhileAPageSpools)
{
    TPrinter* printer = Printer();
    int handled = 0;
    THostWindow window(nullptr);
    window.SetMessageHandler(win::WM_USER, [&](TMessage&) { ++handled; });
    printer->BeginDoc();
    // PostMessage only queues the message and the test runs no message loop itself, so the count
    // can rise only if the printer's own call dispatches it.
    win::PostMessage(window.Handle(), win::WM_USER, 0, 0);
    printer->NewPage(); // the message is handled in here
    EXPECT_EQ(handled, 1);
    win::PostMessage(window.Handle(), win::WM_USER, 0, 0);
    printer->EndDoc();
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(printer->LastFile().empty());
}

TEST_F(PrinterTest, AnAbortedJobLeavesNoFileAndLaterCallsDoNothing)
{
    TPrinter* printer = Printer();
    // Abort from the program.
    printer->BeginDoc();
    printer->Abort();
    EXPECT_FALSE(printer->Printing());
    EXPECT_TRUE(printer->Aborted());
    // After an abort these calls are silently ignored, so a drawing loop may run on to its end.
    // After a job that finished normally, NewPage and EndDoc raise EPrinter instead.
    EXPECT_NO_THROW(printer->NewPage());
    EXPECT_NO_THROW(printer->EndDoc());
    EXPECT_NO_THROW(printer->Abort());

    // The abort procedure answering false, and Abort called while a page
    // spools (as a cancel key handled there would).
    int calls = 0;
    // Answers true twice and false on the third call. The count is still 3 after NewPage, so the
    // procedure is not asked again once it has refused.
    printer->SetAbortProc([&] { return ++calls < 3; });
    printer->BeginDoc();
    EXPECT_FALSE(printer->Aborted());
    printer->NewPage();
    EXPECT_FALSE(printer->Printing());
    EXPECT_TRUE(printer->Aborted());
    EXPECT_EQ(calls, 3);
    // This one answers true, so the job can end as aborted only through the Abort call made inside
    // it.
    printer->SetAbortProc([&] {
        printer->Abort();
        return true;
    });
    printer->BeginDoc();
    printer->EndDoc();
    EXPECT_TRUE(printer->Aborted());
    // The lambda holds a reference to a local variable, so it is removed before the test returns.
    printer->SetAbortProc(nullptr);

    EXPECT_EQ(FilesIn(printDir), 0);
    EXPECT_EQ(LeftoverTemporaries(), 0);
}

TEST_F(PrinterTest, JobsInTheWrongStateRaiseEPrinter)
{
    TPrinter* printer = Printer();
    printer->BeginDoc(); // a finished job, not an aborted one
    printer->EndDoc();
    EXPECT_THROW(printer->NewPage(), EPrinter);
    EXPECT_THROW(printer->EndDoc(), EPrinter);
    printer->BeginDoc();
    EXPECT_THROW(printer->BeginDoc(), EPrinter);
    // Index 0 is a valid printer; the call is refused because a job is running. After the Abort
    // below, 5 and -2 are refused for their range: the list has two entries, and -1 stands for the
    // default.
    EXPECT_THROW(printer->SetPrinterIndex(0), EPrinter);
    printer->Abort();
    EXPECT_THROW(printer->SetPrinterIndex(5), EPrinter);
    EXPECT_THROW(printer->SetPrinterIndex(-2), EPrinter);
}

TEST_F(PrinterTest, FilesGetNamesOfTheirOwnFromTheTitle)
{
    struct Case {
        const char* title; // Windows-1252
        const char* file;  // UTF-8
    };
    // The order matters, as each job's file stays in the directory and takes its name from the
    // next. In the fourth title the leading dots go and each slash becomes an underscore. The last
    // title has nothing usable left, falls back to "Print" and finds that taken by the job before
    // it.
    const Case cases[] = {
        {"Abbildung", "Abbildung.pdf"},
        {"Abbildung", "Abbildung (2).pdf"},
        {"Abbildung", "Abbildung (3).pdf"},
        {"../Sch\xE4" "del/Kopf", "_Schädel_Kopf.pdf"}, // not hidden, in no other directory
        {"", "Print.pdf"},
        {" . ", "Print (2).pdf"},
    };
    TPrinter* printer = Printer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        printer->SetTitle(c.title);
        printer->BeginDoc();
        printer->EndDoc();
        EXPECT_EQ(printer->LastFile(), printDir + "/" + c.file);
        EXPECT_TRUE(fs::exists(printer->LastFile()));
    }
    // One file per job: none was overwritten and nothing else was left behind.
    EXPECT_EQ(FilesIn(printDir), 6);
}

TEST_F(PrinterTest, ASystemPrinterGetsThePdfWithItsPaperAndCopies)
{
    TPrinter* printer = Printer();
    // The system's printers come first and the PDF file last, so here index 0 is the laser and 1
    // the file.
    ASSERT_EQ(printer->Printers(), (std::vector<std::string>{"Laser", "PDF file"}));
    printer->SetPrinterIndex(0);
    printer->SetCopies(2);
    EXPECT_EQ(printer->PageWidth(), 2550); // Letter
    EXPECT_EQ(printer->PageHeight(), 3300);
    printer->SetTitle("Zafirel");
    printer->BeginDoc();
    DrawPage(*printer->Canvas(), 1);
    printer->EndDoc();
    ASSERT_EQ(spooler->jobs.size(), 1u);
    // Not to be used once another job is submitted, because the vector may then move its elements.
    const FakeSpooler::Job& job = spooler->jobs[0];
    EXPECT_EQ(job.queue, "laser");
    EXPECT_EQ(job.title, "Zafirel");
    EXPECT_EQ(job.copies, 2);
    // A single page although two copies are set: copies go to the spooler as a number, not as
    // repeated pages.
    EXPECT_EQ(PdfPageCount(job.info), 1) << job.info;
    // 2550 * 72 / 300 = 612 and 3300 * 72 / 300 = 792.
    EXPECT_EQ(PdfPageSize(job.info), "612 x 792 pts (letter)") << job.info;
    EXPECT_EQ(fs::path(job.path).parent_path(), spoolDir); // spooled in the temporary directory
    EXPECT_FALSE(fs::exists(job.path));                   // handed over, then removed
    EXPECT_EQ(FilesIn(printDir), 0);
    EXPECT_TRUE(printer->LastFile().empty());

    // A refused job is an error, and leaves the printer ready.
    spooler->refuse = true;
    printer->BeginDoc();
    EXPECT_THROW(printer->EndDoc(), EPrinter);
    EXPECT_FALSE(printer->Printing());
    // The fake records a job before it refuses it, so the last entry is the refused one. Its file
    // must be gone as well.
    EXPECT_FALSE(fs::exists(spooler->jobs.back().path));
}

TEST_F(PrinterTest, TheDefaultPrinterIsThePdfFileWhileAPrintDirectoryIsSet)
{
    TPrinter* printer = Printer();
    // SetUp chose -1, and the index read back is the default that this resolves to.
    EXPECT_EQ(printer->PrinterIndex(), 1);
    EXPECT_EQ(PrintFileDirectory(), printDir);
    // Takes effect with no Refresh, so the variable must not be cached by the printer.
    unsetenv("ZAFIREL_PRINT_DIR");
    EXPECT_EQ(printer->PrinterIndex(), 0); // the system's default printer
    EXPECT_EQ(PrintFileDirectory(), kernel::ConfigDirectory());
    spooler->destinations[0].isDefault = false;
    printer->Refresh();
    EXPECT_EQ(printer->PrinterIndex(), 1);
}

TEST(PrinterMediaTest, MediaNamesGiveTheirPageSizes)
{
    struct Case {
        const char* media;
        int dpi;
        bool known;
        int width;
        int height;
    };
    // Sizes in millimetres are rounded to the nearest pixel: 210 * 300 / 25.4 = 2480.3 gives 2480,
    // and 297 gives 3507.9, so 3508. Inches are multiplied directly, 8.5 * 600 = 5100. The refused
    // names lack a unit, have a zero or far too large side, or are not known.
    const Case cases[] = {
        {"A4", 300, true, 2480, 3508},
        {"iso_a4_210x297mm", 300, true, 2480, 3508},
        {"iso_a5_148x210mm", 300, true, 1748, 2480},
        {"letter", 300, true, 2550, 3300},
        {"na_legal_8.5x14in", 600, true, 5100, 8400},
        {"iso_a4_210x297", 300, false, 0, 0},
        {"custom_0x0mm", 300, false, 0, 0},
        {"custom_99999x10mm", 300, false, 0, 0},
        {"Tabloid", 300, false, 0, 0},
        {"", 300, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media);
        int w = 0;
        int h = 0;
        EXPECT_EQ(PageSizeOfMedia(c.media, c.dpi, w, h), c.known);
        // For a refused name only the result counts; the test asks nothing of the width and
        // height.
        if (c.known) {
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        }
    }
}

} // namespace
} // namespace zf::test
