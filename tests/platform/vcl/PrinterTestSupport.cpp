/*
 * Gives print tests a private output directory, a spooler that only records, and tools to look
 * into the PDFs made. SetUp points the environment and the shared printer at these, and TearDown
 * undoes it, so no test sees another's settings. Finished files are examined from outside:
 * poppler's commands run through the shell, their text is searched for fields, and their page
 * images are read back as bitmaps to be compared pixel by pixel.
 */
#include "PrinterTestSupport.h"

#include "platform/vcl/Printer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zf::test {

namespace fs = std::filesystem;

// One default printer with Letter paper at 300 dpi: 8.5 * 300 = 2550 by 11 * 300 = 3300. Its size
// differs from A4, so a test can tell whose paper was used.
FakeSpooler::FakeSpooler()
{
    vcl::TPrinterDestination laser;
    laser.name = "Laser";
    laser.queue = "laser";
    laser.isDefault = true;
    laser.pageWidth = 2550;
    laser.pageHeight = 3300;
    destinations.push_back(laser);
}

bool FakeSpooler::Submit(const std::string& queue, const std::string& pdfPath, const std::string& title, int copies,
                         std::string& error)
{
    // pdfinfo has to run now, since the file is removed after the job is handed over. The job is
    // recorded before the refusal, so tests can inspect refused jobs too.
    jobs.push_back({queue, pdfPath, title, copies, RunCommand("pdfinfo '" + pdfPath + "'")});
    if (refuse) {
        error = "the printer is out of paper";
        return false;
    }
    return true;
}

void PrinterTest::SetUp()
{
    ControlTest::SetUp();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    printDir = std::string(ZF_BUILD_DIR) + "/test-runtime/print-" + test->name();
    spoolDir = printDir + "-spool";
    // Emptied first, because files from an earlier run would change the counts and the numbered
    // names.
    for (const std::string& dir : {printDir, spoolDir}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    setenv("ZAFIREL_PRINT_DIR", printDir.c_str(), 1);
    // Files for the system's printers are made in the temporary directory:
    // one of the test's own, so that tests running at once do not meet.
    const char* tmp = std::getenv("TMPDIR");
    // Copied into a string before setenv, which may invalidate the pointer getenv gave. An empty
    // optional means the variable was not set, so TearDown can unset it again.
    savedTmpDir = tmp ? std::optional<std::string>(tmp) : std::nullopt;
    setenv("TMPDIR", spoolDir.c_str(), 1);
    auto fake = std::make_unique<FakeSpooler>();
    // Ownership moves to the printer code on the next line; this plain pointer is kept for the
    // tests and is valid until TearDown replaces the spooler.
    spooler = fake.get();
    vcl::SetPrintSpooler(std::move(fake));
    vcl::TPrinter* printer = vcl::Printer();
    // The printer outlives a single test, so its settings are put back here. Refresh comes after
    // the fake is installed, so that the list is read from it.
    printer->Refresh();
    printer->SetPrinterIndex(-1);
    printer->SetCopies(1);
    printer->SetTitle("");
    printer->SetAbortProc(nullptr);
}

void PrinterTest::TearDown()
{
    vcl::TPrinter* printer = vcl::Printer();
    // Comes first because SetPrinterIndex raises EPrinter while a job is running, as it may be
    // when a test failed halfway.
    printer->Abort();
    printer->SetAbortProc(nullptr);
    printer->SetPrinterIndex(-1);
    unsetenv("ZAFIREL_PRINT_DIR");
    if (savedTmpDir)
        setenv("TMPDIR", savedTmpDir->c_str(), 1);
    else
        unsetenv("TMPDIR");
    vcl::SetPrintSpooler(nullptr);
    spooler = nullptr;
    ControlTest::TearDown();
}

int PrinterTest::FilesIn(const std::string& dir)
{
    // Counts every entry directly in the directory, subdirectories included, without going into
    // them.
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++n;
    return n;
}

int PrinterTest::LeftoverTemporaries() const
{
    int n = 0;
    for (const std::string& dir : {printDir, spoolDir})
        for (const auto& entry : fs::directory_iterator(dir))
            n += entry.path().filename().string().starts_with(".zafirel-print-");
    return n;
}

std::string RunCommand(const std::string& command)
{
    std::string out;
    // Error output is merged in, so a failed command shows its message in the test's output. The
    // exit status is not reported, and if no pipe opens the result is empty. Callers quote paths,
    // as the shell splits at spaces.
    if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

namespace {

// A binary PPM ("P6") as pdftoppm writes it.
gdi::Bitmap ReadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0;
    int h = 0;
    int max = 0;
    in >> magic >> w >> h >> max;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more would eat
    // pixel bytes that happen to look like whitespace.
    in.get();
    if (magic != "P6" || max != 255 || !gdi::Bitmap::IsValidSize(w, h))
        return {};
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Widened before multiplying so that the product is not computed in int. A short file gives an
    // empty bitmap, which then differs in size from the expected page.
    if (bytes.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 3)
        return {};
    gdi::Bitmap b(w, h);
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3)
            b.Set(x, y, gdi::MakePixel(p[0], p[1], p[2]));
    return b;
}

} // namespace

std::vector<gdi::Bitmap> RenderPdf(const std::string& file, int dpi)
{
    std::string prefix = file + ".page";
    RunCommand("pdftoppm -r " + std::to_string(dpi) + " '" + file + "' '" + prefix + "'");
    std::vector<gdi::Bitmap> pages;
    // Pages are numbered from 1 without leading zeros, which fits documents of up to nine pages.
    // The first missing number ends the loop. Each image is removed once read, so it does not
    // count among the print directory's files.
    for (int page = 1;; ++page) {
        std::string path = prefix + "-" + std::to_string(page) + ".ppm";
        if (!fs::exists(path))
            break;
        pages.push_back(ReadPpm(path));
        fs::remove(path);
    }
    return pages;
}

int64_t CountDifferences(const gdi::Bitmap& a, const gdi::Bitmap& b)
{
    // One more than the pixels of a, so unequal sizes never pass as 0, even when a is empty.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return int64_t{a.Width()} * a.Height() + 1;
    int64_t n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += (a.At(x, y) & gdi::kPixelMask) != (b.At(x, y) & gdi::kPixelMask);
    return n;
}

std::string DescribeDifferences(const gdi::Bitmap& a, const gdi::Bitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return "sizes " + std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + " and " +
               std::to_string(b.Width()) + "x" + std::to_string(b.Height());
    // The box starts inside out, so the first difference sets all four sides. Right stays -1 if
    // there is none. The bounds are inclusive: one difference at 5,7 gives "within 5,7 - 5,7".
    int left = a.Width(), top = a.Height(), right = -1, bottom = -1;
    std::string first;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            gdi::Pixel pa = a.At(x, y) & gdi::kPixelMask;
            gdi::Pixel pb = b.At(x, y) & gdi::kPixelMask;
            if (pa == pb)
                continue;
            if (first.empty()) {
                char text[64];
                std::snprintf(text, sizeof text, " first at %d,%d: %06X / %06X", x, y, pa, pb);
                first = text;
            }
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return "none";
    return "within " + std::to_string(left) + "," + std::to_string(top) + " - " + std::to_string(right) + "," +
           std::to_string(bottom) + first;
}

namespace {

std::string Field(const std::string& info, const std::string& name)
{
    // The name counts only at the start of a line, or of the whole text. In "Title: x\nPages:
    // 2\n" the break is at 8, so the value starts at 8 + 1 + 6 = 15 and ends before 18; without
    // its spaces it is "2".
    size_t at = info.find("\n" + name);
    if (at == std::string::npos && info.compare(0, name.size(), name) != 0)
        return {};
    at = at == std::string::npos ? name.size() : at + 1 + name.size();
    size_t end = info.find('\n', at);
    std::string value = info.substr(at, end == std::string::npos ? std::string::npos : end - at);
    size_t start = value.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : value.substr(start);
}

} // namespace

int PdfPageCount(const std::string& info)
{
    // A missing field is an empty string, which atoi turns into 0, so a failed pdfinfo reads as no
    // pages.
    return std::atoi(Field(info, "Pages:").c_str());
}

std::string PdfPageSize(const std::string& info)
{
    return Field(info, "Page size:");
}

} // namespace zf::test
