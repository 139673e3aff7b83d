#pragma once
// Where print jobs can go: the system's printers (CUPS destinations) and
// what hands a finished PDF to one of them. The printer asks the spooler
// installed here; tests install one of their own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

struct TPrinterDestination {
    std::string name;  // as the print dialog lists it (Windows-1252)
    std::string queue; // the CUPS destination; "" for the PDF file
    bool isDefault = false;
    // The page in pixels at dpi; A4 at 300 dpi unless the destination says otherwise.
    int pageWidth = 2480;
    int pageHeight = 3508;
    int dpi = 300;
};

class TPrintSpooler {
public:
    virtual ~TPrintSpooler() = default;
    // The printers there are now (none when the print system cannot be reached).
    virtual std::vector<TPrinterDestination> Destinations() = 0;
    // Queues the PDF file on a printer; false with a message when it was refused.
    virtual bool Submit(const std::string& queue, const std::string& pdfPath, const std::string& title, int copies,
                        std::string& error) = 0;
};

// The page size of a media name as the print system gives it ("A4",
// "Letter", or the standard "iso_a5_148x210mm", "na_legal_8.5x14in"), in
// pixels at dpi; false for a name it does not know.
bool PageSizeOfMedia(std::string_view media, int dpi, int& width, int& height);

// The spooler of the print system (libcups).
std::unique_ptr<TPrintSpooler> MakeCupsSpooler();

// nullptr puts the print system's spooler back.
void SetPrintSpooler(std::unique_ptr<TPrintSpooler> spooler);
TPrintSpooler& PrintSpooler();

} // namespace vcl
