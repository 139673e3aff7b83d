// The print dialog driven by keys and the mouse: the printer and the copies
// it gives the printer, and what Cancel leaves.

#include "PrinterTestSupport.h"

#include "platform/vcl/PrintDialog.h"
#include "platform/vcl/Printer.h"

#include "platform/user/Inspection.h"
#include "platform/user/VirtualKeys.h"

#include <optional>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

using PrintDialogTest = PrinterTest;

win::POINT PointIn(const std::string& name, int x, int y)
{
    std::optional<win::RECT> r = zf::user::FindNamedClientArea(name);
    EXPECT_TRUE(r.has_value()) << name;
    return r ? win::POINT{r->left + x, r->top + y} : win::POINT{-1, -1};
}

TEST_F(PrintDialogTest, KeysChooseThePrinterAndTheCopies)
{
    TPrintDialog dialog(nullptr);
    // The list holds the system's printer and the PDF file, the file chosen
    // (a print directory is set); Up chooses the printer, Tab goes to the
    // copies, whose text a digit replaces, Return is OK.
    Then([] {
        PostKey(win::VK_UP);
        PostKey(win::VK_TAB, "\t");
        PostKey('3', "3");
        PostKey('X', "x"); // not a digit: refused
        PostKey(win::VK_RETURN, "\r");
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(Printer()->PrinterIndex(), 0);
    EXPECT_EQ(Printer()->Copies(), 3);
    EXPECT_EQ(dialog.Copies(), 3);

    // Escape changes nothing.
    Then([] {
        PostKey(win::VK_DOWN);
        PostKey(win::VK_TAB, "\t");
        PostKey('7', "7");
        PostKey(win::VK_ESCAPE, "\x1b");
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Printer()->PrinterIndex(), 0);
    EXPECT_EQ(Printer()->Copies(), 3);
}

TEST_F(PrintDialogTest, ADoubleClickOnAPrinterIsOkAndCopiesStayInRange)
{
    TPrintDialog dialog(nullptr);
    dialog.SetCopies(5000);
    Then([&] {
        // The second row is the PDF file.
        win::POINT p = PointIn("lbPrinters", 20, 24);
        PostClick(p.x, p.y);
        PostClick(p.x, p.y);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(Printer()->PrinterIndex(), 1);
    EXPECT_EQ(Printer()->Copies(), 999);
}

} // namespace
} // namespace zf::test
