#pragma once
// A fixture for print jobs: jobs to the "PDF file" printer go to a
// directory of the test's own, and the system's printers are a fake
// spooler's (one Letter printer, "Laser", the default) that records the
// jobs handed to it. Also: running a command, and reading a PDF's pages
// back as pictures with pdftoppm.

#include "ControlTestSupport.h"

#include "platform/vcl/PrinterSpooler.h"

#include "platform/gdi/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace zf::test {

class FakeSpooler : public vcl::TPrintSpooler {
public:
    struct Job {
        std::string queue;
        std::string path;
        std::string title;
        int copies = 0;
        std::string info; // pdfinfo of the file as it was handed over
    };

    FakeSpooler();
    std::vector<vcl::TPrinterDestination> Destinations() override { return destinations; }
    bool Submit(const std::string& queue, const std::string& pdfPath, const std::string& title, int copies,
                std::string& error) override;

    std::vector<vcl::TPrinterDestination> destinations;
    std::vector<Job> jobs;
    bool refuse = false;
};

class PrinterTest : public ControlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files in dir, hidden ones too.
    static int FilesIn(const std::string& dir);
    // Temporary print files left in the print or the spool directory.
    int LeftoverTemporaries() const;

    std::string printDir;
    std::string spoolDir; // TMPDIR meanwhile
    std::optional<std::string> savedTmpDir;
    FakeSpooler* spooler = nullptr;
};

// The command's standard output.
std::string RunCommand(const std::string& command);
// The pages of a PDF as pdftoppm draws them at dpi.
std::vector<gdi::Bitmap> RenderPdf(const std::string& file, int dpi);
// Pixels that differ (every pixel when the sizes differ).
int64_t CountDifferences(const gdi::Bitmap& a, const gdi::Bitmap& b);
// Where they differ, for a failure message.
std::string DescribeDifferences(const gdi::Bitmap& a, const gdi::Bitmap& b);
// "Pages:" and "Page size:" of pdfinfo's report; 0 / "" when missing.
int PdfPageCount(const std::string& info);
std::string PdfPageSize(const std::string& info);

} // namespace zf::test
