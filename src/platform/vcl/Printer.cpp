/*
 * Runs print jobs: BeginDoc makes a PDF document and a white page bitmap with a DC for the canvas,
 * NewPage and EndDoc turn that bitmap into a PDF page, and EndDoc then keeps the file or submits
 * it to the print system. The chosen destination's empty queue name stands for printing to a file.
 * One bitmap serves all pages of a job and may be handed on to the next job. The flags printing_,
 * spooling_ and aborted_ decide which calls are allowed, since program code can call back in while
 * a page spools.
 */
#include "platform/vcl/Printer.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Cp1252.h"
#include "platform/kernel/WindowsDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vcl {

namespace {

constexpr int kMaxCopies = 999;
constexpr size_t kMaxStem = 80;

// The job's title as a file name: no directories, no control characters,
// not hidden.
std::string FileStem(const std::string& title)
{
    // Cut while the title still has one byte a character, so the limit cannot split a UTF-8
    // sequence made by the conversion below.
    std::string stem = title.substr(0, kMaxStem);
    for (char& c : stem)
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\')
            c = '_';
    // Leading dots and blanks go after the separators are replaced: "../a/b" becomes ".._a_b" and
    // then "_a_b". A title of only dots or blanks ends up as "Print".
    size_t start = stem.find_first_not_of(" .");
    stem = start == std::string::npos ? std::string() : stem.substr(start);
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    return stem.empty() ? "Print" : kernel::Cp1252ToUtf8(stem);
}

std::string EnsureDirectory(const std::string& dir)
{
    std::error_code error;
    // The error is not looked at here; the test below decides, so a directory that already exists
    // is accepted too.
    std::filesystem::create_directories(dir, error);
    if (!std::filesystem::is_directory(dir, error))
        throw EPrinter("Cannot print to " + dir + ": the directory cannot be made");
    return dir;
}

std::string SpoolDirectory()
{
    std::error_code error;
    std::filesystem::path dir = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : dir.string();
}

} // namespace

std::string PrintFileDirectory()
{
    const char* dir = std::getenv("ZAFIREL_PRINT_DIR");
    // A variable that is set but empty counts as not set, as it does in PrinterIndex.
    return dir && *dir ? std::string(dir) : kernel::ConfigDirectory();
}

TPrinter::TPrinter()
    : canvas_(std::make_unique<TCanvas>())
{
}

TPrinter::~TPrinter()
{
    // ReleaseDC may move the job's page into sparePage_, so the spare is freed after it and not
    // before.
    document_.reset();
    ReleaseDC();
    if (sparePage_)
        win::DeleteObject(sparePage_);
}

const std::vector<TPrinterDestination>& TPrinter::Destinations()
{
    if (!listed_) {
        destinations_ = PrintSpooler().Destinations();
        // The file printer keeps an empty queue, which is how the rest of the class recognises it.
        // It is always the last entry, so the list is never empty.
        TPrinterDestination file;
        file.name = "PDF file";
        destinations_.push_back(file);
        listed_ = true;
    }
    return destinations_;
}

std::vector<std::string> TPrinter::Printers()
{
    std::vector<std::string> names;
    for (const TPrinterDestination& d : Destinations())
        names.push_back(d.name);
    return names;
}

void TPrinter::Refresh()
{
    // An index means nothing once the list is read again, so the choice is carried over by queue
    // name. A printer that moved from place 2 to 0 stays chosen; one that is gone leaves -1, the
    // default.
    std::string queue = printerIndex_ >= 0 ? Chosen().queue : std::string();
    bool wasFile = printerIndex_ >= 0 && queue.empty();
    listed_ = false;
    const std::vector<TPrinterDestination>& list = Destinations();
    printerIndex_ = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if ((wasFile || !queue.empty()) && list[i].queue == queue)
            printerIndex_ = static_cast<int>(i);
    if (!printing_)
        ReleaseDC();
}

int TPrinter::PrinterIndex()
{
    const std::vector<TPrinterDestination>& list = Destinations();
    int file = static_cast<int>(list.size()) - 1;
    // An explicit choice wins; -1 falls through to the default.
    if (printerIndex_ >= 0 && printerIndex_ <= file)
        return printerIndex_;
    const char* printDir = std::getenv("ZAFIREL_PRINT_DIR");
    if (printDir && *printDir)
        return file;
    for (int i = 0; i < file; ++i)
        if (list[static_cast<size_t>(i)].isDefault)
            return i;
    return file;
}

void TPrinter::SetPrinterIndex(int index)
{
    if (printing_)
        throw EPrinter("Printing in progress");
    if (index < -1 || index >= static_cast<int>(Destinations().size()))
        throw EPrinter("Printer index out of range");
    printerIndex_ = index;
    // The next Handle call then makes a DC with the new printer's resolution and page size.
    ReleaseDC();
}

void TPrinter::SetCopies(int copies)
{
    copies_ = std::clamp(copies, 1, kMaxCopies);
}

const TPrinterDestination& TPrinter::Chosen()
{
    // A running job answers from its own copy, so Refresh cannot change its page size or queue.
    // Otherwise the reference points into destinations_ and lasts only until the list is read
    // again.
    if (printing_)
        return jobDestination_;
    return Destinations()[static_cast<size_t>(PrinterIndex())];
}

int TPrinter::PageWidth()
{
    return Chosen().pageWidth;
}

int TPrinter::PageHeight()
{
    return Chosen().pageHeight;
}

TCanvas* TPrinter::Canvas()
{
    // Makes the DC if there is none, so that the canvas has a handle to draw on.
    Handle();
    return canvas_.get();
}

win::HDC TPrinter::Handle()
{
    if (!dc_) {
        // Outside a job nothing is drawn: a pixel stands in for the page.
        const TPrinterDestination& d = Chosen();
        UseDC(1, 1, d.dpi);
    }
    return dc_;
}

void TPrinter::UseDC(int width, int height, int dpi)
{
    ReleaseDC();
    const TPrinterDestination& d = Chosen();
    page_ = BlankPage(width, height);
    if (!page_)
        throw EPrinter("Printing failed: not enough memory for a page");
    dc_ = gdi::CreateSurfaceDC(page_, {0, 0}, gdi::Region::FromRect({0, 0, width, height}),
                               gdi::PrinterCaps(d.pageWidth, d.pageHeight, dpi, dpi));
    dcDpi_ = dpi;
    canvas_->SetHandle(dc_);
    // Fonts keep their point size on paper.
    TFont* font = canvas_->Font();
    if (font->PixelsPerInch() != dpi) {
        // The size in points is read before the resolution changes and set again after it: 8
        // points are about 11 pixels at 96 per inch and about 33 at 300.
        int size = font->Size();
        font->SetPixelsPerInch(dpi);
        font->SetSize(size);
    }
}

win::HBITMAP TPrinter::BlankPage(int width, int height)
{
    if (sparePage_) {
        win::HBITMAP page = sparePage_;
        gdi::Bitmap* pixels = gdi::BitmapPixels(page);
        if (pixels && pixels->Width() == width && pixels->Height() == height) {
            sparePage_ = nullptr;
            // The reused page still shows the last job's drawing.
            pixels->Fill(gdi::kWhitePixel);
            return page;
        }
        // The placeholder outside a job leaves a job's page for the next job.
        if (width * height > 1) {
            // A spare of the wrong size is freed before the new page is made, so that the two
            // large bitmaps are not held together.
            win::DeleteObject(sparePage_);
            sparePage_ = nullptr;
        }
    }
    if (!gdi::Bitmap::IsValidSize(width, height))
        return nullptr;
    return gdi::BitmapOfPixels(gdi::Bitmap(width, height, gdi::BitmapFormat::Rgb32, gdi::kWhitePixel));
}

void TPrinter::ReleaseDC()
{
    // Taken apart from the outside in: the canvas lets go of the DC, the DC is deleted, and only
    // then is its bitmap freed or kept.
    if (canvas_)
        canvas_->SetHandle(nullptr);
    if (dc_) {
        win::DeleteDC(dc_);
        dc_ = nullptr;
    }
    if (page_) {
        // A job's page is kept for the next job: a page made afresh (tens of
        // megabytes the system must hand over and clear) costs more than
        // printing one.
        const gdi::Bitmap* pixels = gdi::BitmapPixels(page_);
        if (!sparePage_ && pixels && pixels->Width() * pixels->Height() > 1)
            sparePage_ = page_;
        else
            win::DeleteObject(page_);
        page_ = nullptr;
    }
}

void TPrinter::BeginDoc()
{
    if (printing_)
        throw EPrinter("Printing in progress");
    TPrinterDestination d = Chosen();
    std::string dir = d.queue.empty() ? EnsureDirectory(PrintFileDirectory()) : SpoolDirectory();
    // Held in a local until the page exists: if anything up to UseDC throws, the file object is
    // dropped and no job has begun.
    auto document = std::make_unique<TPdfDocument>(dir);
    // Every job starts with the canvas's defaults, whatever the last one left.
    canvas_->SetFont(TFont());
    canvas_->SetPen(TPen());
    canvas_->SetBrush(TBrush());
    // Comes after the font is reset, because it fits the canvas's current font to the page's
    // resolution.
    UseDC(d.pageWidth, d.pageHeight, d.dpi);
    jobDestination_ = d;
    jobDirectory_ = dir;
    document_ = std::move(document);
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
}

void TPrinter::StartPage()
{
    // Only the pixels are cleared; DC and canvas stay, so pen, brush and font carry over to the
    // next page.
    if (gdi::Bitmap* pixels = gdi::BitmapPixels(page_))
        std::fill(pixels->Pixels().begin(), pixels->Pixels().end(), gdi::kWhitePixel);
}

bool TPrinter::ContinueJob()
{
    bool goOn = true;
    if (abortProc_)
        goOn = abortProc_();
    else
        Application()->ProcessMessages();
    // aborted_ is read after the callback, because Abort may have been called in it; a procedure
    // that answers true does not undo that.
    return goOn && !aborted_;
}

bool TPrinter::SpoolPage()
{
    gdi::Bitmap* pixels = gdi::BitmapPixels(page_);
    if (!pixels || !document_)
        throw EPrinter("Printing failed: the page is gone");
    // Abort from the abort procedure only marks the job; it is discarded
    // here, once the document is no longer in use.
    struct Spooling {
        // Resets the flag on every way out, also when AddPage or the abort procedure throws.
        bool& flag;
        explicit Spooling(bool& f) : flag(f) { flag = true; }
        ~Spooling() { flag = false; }
    };
    bool spooled = false;
    {
        Spooling guard(spooling_);
        // ContinueJob is asked once more after the page is added, so an abort at the very end
        // still counts.
        spooled = document_->AddPage(*pixels, dcDpi_, dcDpi_, [this] { return ContinueJob(); }) && ContinueJob();
    }
    if (spooled)
        return true;
    aborted_ = true;
    EndJob();
    return false;
}

bool TPrinter::FinishPage()
{
    // Reached when the abort procedure, or a message it handles, calls NewPage or EndDoc while
    // AddPage is still at work.
    if (spooling_)
        throw EPrinter("Printing in progress");
    if (!printing_) {
        if (aborted_)
            return false; // the job is gone already
        throw EPrinter("Printer is not currently printing");
    }
    return SpoolPage();
}

void TPrinter::NewPage()
{
    if (!FinishPage())
        return;
    StartPage();
    ++pageNumber_;
}

void TPrinter::EndDoc()
{
    if (!FinishPage())
        return;
    // Taken out of the member first, since EndJob would destroy it. The job is closed before the
    // file is delivered, so an exception below leaves the printer ready for another BeginDoc.
    std::unique_ptr<TPdfDocument> document = std::move(document_);
    TPrinterDestination d = jobDestination_;
    EndJob();
    lastFile_.clear();
    if (d.queue.empty()) {
        lastFile_ = document->KeepAs(jobDirectory_, FileStem(title_));
        return;
    }
    document->Finish();
    std::string error;
    if (!PrintSpooler().Submit(d.queue, document->TempPath(), title_, copies_, error))
        throw EPrinter("Printing on " + d.name + " failed: " + error);
}

void TPrinter::Abort()
{
    // Without a job aborted_ stays as it was, so a stray Abort does not silence the error from a
    // later NewPage.
    if (!printing_)
        return;
    aborted_ = true;
    if (!spooling_)
        EndJob();
}

void TPrinter::EndJob()
{
    // aborted_ is left alone: Aborted and FinishPage still need it until the next BeginDoc clears
    // it.
    printing_ = false;
    pageNumber_ = 0;
    document_.reset();
    ReleaseDC();
}

TPrinter* Printer()
{
    // Never freed: a job's DC must not outlive the graphics layer at exit.
    static TPrinter* printer = new TPrinter;
    return printer;
}

} // namespace vcl
