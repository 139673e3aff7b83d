// The main window's output commands on the illustration page: copy to the
// clipboard and print the figure page.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "pages/FigureCopy.h"
#include "pages/FigurePrint.h"
#include "pages/MainLegends.h"

#include "data/Texts.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/PrintDialog.h"
#include "platform/vcl/Screen.h"

#include <exception>

namespace zafirel {

namespace {

// Copies the current figure to the clipboard or prints its page. Both commands work on
// Illustration.PictureBmp, the picture on screen, and both restore the cursor even on failure.
// Printing also disables the window, and holds back an error until the picture is loaded again and
// the window is usable.
constexpr int kPrintTitleText = 250;
constexpr uint8_t kPrintTableFlag = 17;

} // namespace

void T_Main::AddOutputHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pmKopierenClick", this, &T_Main::pmKopierenClick);
    handlers.Add("pmDruckenClick", this, &T_Main::pmDruckenClick);
}

void T_Main::pmKopierenClick(vcl::TObject*)
{
    vcl::Screen()->SetCursor(vcl::crHourGlass);
    // The destructor resets the cursor when CopyFigure throws, too.
    struct Restore {
        ~Restore() { vcl::Screen()->SetCursor(vcl::crDefault); }
    } restore;
    CopyFigure(FigureLegend, CurrentFigure(), Illustration.PictureBmp);
}

void T_Main::pmDruckenClick(vcl::TObject*)
{
    if (!PrintDialog->Execute())
        return;
    // Keeps the reader from changing the figure or zoom while the job uses the picture.
    SetEnabled(false);
    SetCursor(vcl::crHourGlass);
    // Row 1 of the button gives 0 and row 2 gives 17.
    const uint8_t tableFlag = static_cast<uint8_t>((ubTab->GetAktRow() - 1) * kPrintTableFlag);
    std::exception_ptr failure;
    try {
        PrintFigure(LoadText(kPrintTitleText), static_cast<int16_t>(CurrentFigure() + 1), tableFlag,
                    &Illustration.PictureBmp, static_cast<int16_t>(Illustration.Zoom), !ubEndpunkte->Down(),
                    dgRundum->Visible());
    } catch (...) {
        failure = std::current_exception();
    }
    // Printing drew into the picture: it is loaded again, and the window
    // comes back whatever the job did.
    try {
        LoadPicture(Illustration.Zoom, true);
    } catch (...) {
        // The first failure wins: a reload error is kept only if printing itself succeeded.
        if (!failure)
            failure = std::current_exception();
    }
    SetCursor(vcl::crDefault);
    SetEnabled(true);
    BringToFront();
    if (failure) {
        try {
            // Rethrown only now, so that the error message appears over a window that is enabled
            // and in front again.
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            vcl::Application()->HandleException(e);
        }
    }
}

} // namespace zafirel
