// Copy and print from the illustration page: the clipboard's text and
// picture, and figure pages printed to PDF files (pages, columns, cancel,
// a page without room, a printer that refuses the job).

#include "MainWindowFixture.h"

#include "LegendPanesTestFile.h"

#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "pages/FigureCopy.h"
#include "pages/FigurePrint.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "windows/DruckAnzeige.h"

#include "platform/user/Clipboard.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Printer.h"
#include "platform/vcl/PrinterSpooler.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace zafirel {
namespace {

// Printers without the print system: "PDF file" and, when asked for, a
// small page that takes no text or a printer that refuses every job.
class TestSpooler : public vcl::TPrintSpooler {
public:
    // The list is handed out as a copy, so a change to destinations takes effect only after the
    // printer is refreshed.
    std::vector<vcl::TPrinterDestination> Destinations() override { return destinations; }
    // Refuses each job with an error text. Jobs printed to PDF files succeed in these tests all
    // the same, so they do not depend on it.
    bool Submit(const std::string&, const std::string&, const std::string&, int, std::string& error) override
    {
        error = "the printer went away";
        return false;
    }
    std::vector<vcl::TPrinterDestination> destinations;
};

std::string LongLegend(int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "Line " + std::to_string(i) + " of a legend that runs over several pages.\r\n";
    return text;
}

class OutputMainTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        printDir_ = dir_.MakeDirs("print");
        // Set before the printer is refreshed; the PDF files are then looked for in this
        // directory.
        setenv("ZAFIREL_PRINT_DIR", printDir_.c_str(), 1);
        auto spooler = std::make_unique<TestSpooler>();
        // Ownership moves to the print system on the next line. This pointer is kept to change the
        // destinations later and is valid until TearDown replaces the spooler.
        spooler_ = spooler.get();
        vcl::SetPrintSpooler(std::move(spooler));
        vcl::Printer()->Refresh();
        // As in the VCL, -1 selects the default printer, which with an empty destination list is
        // the PDF file.
        vcl::Printer()->SetPrinterIndex(-1);
        // The entries count from 0, but the figure number passed to Print counts from 1: Print(3)
        // prints the 300 lines and Print(4) the wide row.
        LegendTexts = test::Stream(test::TextFile({
            "Figure 0, \\fbold\\n and plain.",
            "Figure 1",
            LongLegend(300),
            // One table row wider than the page: it goes on in a second column.
            "\\>\\D10,200;a\tb\r\n\\<short",
        }));
        main_->ShowPage(kIllustrationPage);
        main_->GotoFigure(0, true, false);
        main_->ubTab->SetAktRow(1);
        ShowLegend(FigureLegend, 1, kLegendModeFigure);
        Idle();
    }
    void TearDown() override
    {
        vcl::SetPrintSpooler(nullptr);
        // Refreshed after the spooler is gone, so that a destination added by one test is not left
        // for the next.
        vcl::Printer()->Refresh();
        unsetenv("ZAFIREL_PRINT_DIR");
        MainWindowTest::TearDown();
    }

    // The picture and zoom are those of the figure on show, figure 0, whatever number is given;
    // the number selects the legend.
    void Print(int16_t figure)
    {
        PrintFigure("Abbildung", figure, 0, &main_->Illustration.PictureBmp,
                    static_cast<int16_t>(main_->Illustration.Zoom), true, true);
    }
    // Directory order is unspecified, so a caller with more than one file has to sort the result.
    std::vector<std::string> PrintFiles() const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(printDir_))
            files.push_back(entry.path().string());
        return files;
    }
    // Reads the count from the output of pdfinfo. The 6 skips "Pages:" and atoi skips the blanks
    // after it, so "Pages:   3" gives 3. Without the tool or that line the result is 0, which
    // fails the callers' checks.
    static int PageCount(const std::string& file)
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdfinfo '" + file + "'").c_str(), "r"), pclose);
        std::array<char, 256> line{};
        while (pipe && fgets(line.data(), line.size(), pipe.get()))
            if (std::string(line.data()).rfind("Pages:", 0) == 0)
                return std::atoi(line.data() + 6);
        return 0;
    }

    std::string printDir_;
    TestSpooler* spooler_ = nullptr;
};

TEST_F(OutputMainTest, CopyPutsTheTextWithTheLabelNamesAndThePicture)
{
    main_->pmKopierenClick(nullptr);
    // The formatting codes are gone, \fbold\n having become plain "bold", and the label names
    // follow after blank lines, one to a line.
    EXPECT_EQ(vcl::Clipboard()->AsText(), "Figure 0, bold and plain.\r\n\r\n\r\nOs\r\nNervus");
    auto handle = reinterpret_cast<win::HBITMAP>(win::GetClipboardData(win::CF_BITMAP));
    ASSERT_NE(handle, nullptr);
    vcl::TBitmap copy;
    // The bitmap only borrows the handle, which belongs to the clipboard. ReleaseHandle below
    // gives it up before the destructor could delete it.
    copy.SetHandle(handle);
    vcl::TBitmap& shown = main_->Illustration.PictureBmp;
    ASSERT_EQ(copy.Width(), shown.Width());
    ASSERT_EQ(copy.Height(), shown.Height());
    // Every seventh pixel in both directions is compared, a sample that keeps the loop short.
    for (int y = 0; y < shown.Height(); y += 7)
        for (int x = 0; x < shown.Width(); x += 7)
            ASSERT_EQ(copy.Canvas()->Pixels(x, y), shown.Canvas()->Pixels(x, y)) << x << "," << y;
    copy.ReleaseHandle();
    EXPECT_EQ(win::GetOpenClipboardWindow(), nullptr) << "the clipboard is closed again";
}

TEST_F(OutputMainTest, AFigurePageIsPrintedAndTheJobEnds)
{
    Print(1);
    const std::vector<std::string> files = PrintFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(PageCount(files[0]), 1);
    EXPECT_FALSE(vcl::Printer()->Printing());
    EXPECT_EQ(_DruckAnzeige, nullptr) << "the progress window is freed after the job";
    EXPECT_EQ(PrintLegend, nullptr);
}

TEST_F(OutputMainTest, ALongLegendRunsOverPagesAndAWideLineMakesASecondColumn)
{
    Print(3);
    Print(4);
    std::vector<std::string> files = PrintFiles();
    // After sorting, files[0] is the second job, Print(4), and files[1] the first, Print(3).
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    // "NAME (2).pdf" sorts before "NAME.pdf".
    EXPECT_GE(PageCount(files[1]), 3) << "300 lines and the picture";
    EXPECT_EQ(PageCount(files[0]), 2) << "the over-wide row's continuation on a page of its own";
}

TEST_F(OutputMainTest, EscInTheProgressWindowCancelsTheJob)
{
    // The progress window is made before the job so that there is a handle to post to. The Esc
    // character, 27, waits in the queue until the job handles messages.
    vcl::Application()->CreateForm(_DruckAnzeige);
    win::PostMessage(_DruckAnzeige->Handle(), win::WM_CHAR, 27, 0);
    Print(3);
    EXPECT_TRUE(PrintFiles().empty()) << "a cancelled job is discarded";
    EXPECT_FALSE(vcl::Printer()->Printing());
    EXPECT_EQ(_DruckAnzeige, nullptr);
    // The flag is global, so it is cleared here to let the following job start without the
    // cancellation.
    PrintCancel = false;
    Print(1);
    EXPECT_EQ(PrintFiles().size(), 1u) << "the next job prints";
}

TEST_F(OutputMainTest, MarginsWithoutRoomAndARefusingPrinterEndTheJobWithAMessage)
{
    vcl::TPrinterDestination small;
    small.name = "Small";
    small.queue = "small";
    small.pageWidth = 300;
    small.pageHeight = 300;
    spooler_->destinations = {small};
    vcl::Printer()->Refresh();
    vcl::Printer()->SetPrinterIndex(0);
    // The message text is checked as well as the exception, hence the explicit try. FAIL reports a
    // job that went through.
    try {
        Print(1);
        FAIL() << "no room on the page";
    } catch (const vcl::Exception& e) {
        EXPECT_EQ(e.Message(), test::Ansi("Die Druckränder lassen auf der Seite keinen Platz für den Text."));
    }
    EXPECT_FALSE(vcl::Printer()->Printing());
    EXPECT_EQ(_DruckAnzeige, nullptr);

    // The same printer now has a page with room, so the layout succeeds and the job gets as far as
    // Submit, whose refusal surfaces as EPrinter.
    spooler_->destinations[0].pageWidth = 2480;
    spooler_->destinations[0].pageHeight = 3508;
    vcl::Printer()->Refresh();
    vcl::Printer()->SetPrinterIndex(0);
    EXPECT_THROW(Print(1), vcl::EPrinter);
    EXPECT_FALSE(vcl::Printer()->Printing());
    EXPECT_EQ(_DruckAnzeige, nullptr);
    // The legend built for printing has to be released on the failing path too, just as after a
    // job that succeeds.
    EXPECT_EQ(PrintLegend, nullptr);
}

} // namespace
} // namespace zafirel
