#pragma once
// TPrinter: print jobs drawn on a canvas at the printer's resolution (300
// pixels per inch on A4, 2480 x 3508, unless the printer's paper says
// otherwise). Each page becomes a page of a PDF; EndDoc hands the PDF to
// the chosen printer, or for the "PDF file" printer keeps it in
// ZAFIREL_PRINT_DIR (the configuration directory when that is not set)
// under a name of its own.
//
// While a page spools (NewPage, EndDoc) the printer calls its abort
// procedure between bands and pages; the standard one handles the waiting
// messages (so a progress window sees its keys) and answers whether the job
// goes on. A job aborted (Abort, or the procedure answering false) is
// discarded; NewPage and EndDoc after it do nothing.
//
// One instance, Printer().

#include "platform/vcl/PrinterPdf.h"
#include "platform/vcl/PrinterSpooler.h"

#include "platform/kernel/WinTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TCanvas;

// Answers whether the job goes on.
using TPrinterAbortProc = std::function<bool()>;

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The printers: the system's, then "PDF file". Read at first use and by Refresh.
    const std::vector<TPrinterDestination>& Destinations();
    std::vector<std::string> Printers();
    void Refresh();
    // The printer jobs go to; -1 chooses the default one: "PDF file" when
    // ZAFIREL_PRINT_DIR is set, else the system's default printer, else
    // "PDF file". EPrinter for another index outside the list, or while printing.
    int PrinterIndex();
    void SetPrinterIndex(int index);
    int Copies() const { return copies_; }
    // Held to 1 .. 999.
    void SetCopies(int copies);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    bool Printing() const { return printing_; }
    bool Aborted() const { return aborted_; }
    int PageNumber() const { return pageNumber_; }
    // Of the chosen printer's page, in its pixels.
    int PageWidth();
    int PageHeight();

    // The canvas draws on the page being printed; outside a job on a DC
    // that answers the printer's capabilities.
    TCanvas* Canvas();
    win::HDC Handle();

    // EPrinter while a job runs. The canvas starts with the default pen,
    // brush and font (8 points).
    void BeginDoc();
    // EPrinter when no job runs (and none was aborted).
    void NewPage();
    void EndDoc();
    void Abort();

    // nullptr puts the standard procedure back.
    void SetAbortProc(TPrinterAbortProc proc) { abortProc_ = std::move(proc); }
    // The PDF kept by the last job printed to a file, "" when none.
    const std::string& LastFile() const { return lastFile_; }

private:
    const TPrinterDestination& Chosen();
    void UseDC(int width, int height, int dpi);
    // A white page, the last job's when it has the size.
    win::HBITMAP BlankPage(int width, int height);
    void ReleaseDC();
    void StartPage();
    // Spools the page; false when the job was aborted meanwhile.
    bool SpoolPage();
    // What NewPage and EndDoc share: the state checked, the page spooled;
    // false when there is no job to go on with.
    bool FinishPage();
    bool ContinueJob();
    void EndJob();

    std::vector<TPrinterDestination> destinations_;
    bool listed_ = false;
    int printerIndex_ = -1;
    int copies_ = 1;
    std::string title_;
    bool printing_ = false;
    bool aborted_ = false;
    bool spooling_ = false; // a page is being spooled: the abort procedure runs
    int pageNumber_ = 0;
    std::unique_ptr<TCanvas> canvas_;
    win::HDC dc_ = nullptr;
    win::HBITMAP page_ = nullptr;
    win::HBITMAP sparePage_ = nullptr; // the last job's page, for the next job
    int dcDpi_ = 0;
    std::unique_ptr<TPdfDocument> document_;
    TPrinterDestination jobDestination_;
    std::string jobDirectory_; // where the job's file is written
    TPrinterAbortProc abortProc_;
    std::string lastFile_;
};

TPrinter* Printer();

// Where the "PDF file" printer keeps its files.
std::string PrintFileDirectory();

} // namespace vcl
