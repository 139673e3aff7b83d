// The main window's pages: switching them by the page selector bar with the
// menu items following the page, the focus when a page opens, and the
// window's caption.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "pages/ChapterOfFigure.h"
#include "pages/ContentsPage.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "pages/PageBar.h"

#include "data/FigurePictures.h"
#include "data/NotesFile.h"
#include "data/Texts.h"
#include "legend/LegendModule.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"
#include "windows/StartupState.h"

#include <optional>

namespace zafirel {

namespace {

// ShowPage takes pages 0 to 3 and ignores any other number.
constexpr int kPageCount = 4;
constexpr int kMainCaptionText = 100;
constexpr int32_t kLargestZoom = 200;

// A state the page leaves alone is not given.
void SetItem(vcl::TMenuItem& item, std::optional<bool> checked, std::optional<bool> enabled,
             std::optional<bool> visible)
{
    if (checked)
        item.SetChecked(*checked);
    if (enabled)
        item.SetEnabled(*enabled);
    if (visible)
        item.SetVisible(*visible);
}

} // namespace

// The walk ends at the object that has no parent, so that one is not tested itself. A control on a
// page that is hidden or disabled fails at that page and the focus stays where it is.
void FocusIfShowing(vcl::TWinControl& control)
{
    // A hidden window refuses the focus; the form itself may still be
    // hidden, and then keeps the control for when it shows.
    for (vcl::TControl* c = &control; c && c->Parent(); c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return;
    control.SetFocus();
}

int16_t T_Main::PageIndex() const
{
    return static_cast<int16_t>(nbZafirel->PageIndex());
}

// The page is an argument because ShowPage calls this before it turns the notebook, while
// PageIndex() still gives the page being left.
void T_Main::UpdateCaption(int16_t page)
{
    // Left empty on the other pages and for a figure without a chapter; both then get the general
    // caption.
    std::optional<TChapterOfFigure> chapter;
    if (page == kIllustrationPage)
        chapter = FindChapterOfFigure(CurrentFigure());
    SetCaption(chapter ? FigureCaption(*chapter, legend::WinMinorVersion) : LoadText(kMainCaptionText));
}

void T_Main::SelectChapterOfFigure()
{
    // Tag is the figure of the first thumbnail and Col the offset in the row, so their sum is the
    // figure selected. If it is the current one already, the chapter and row stay as they are.
    if (dgIconInh->Tag() + dgIconInh->Col() == CurrentFigure())
        return;
    const std::optional<TChapterOfFigure> chapter = FindChapterOfFigure(CurrentFigure());
    if (!chapter)
        return;
    RequestedChapter = chapter->MainChapter;
    SetLastRow(chapter->MainChapter, static_cast<int16_t>(chapter->SubChapter + 1));
    pbInhClick(this);
    // With a first figure of 40 and a current figure of 43 the column is 3, chosen only if the row
    // has at least four columns.
    const int column = CurrentFigure() - chapter->FirstFigure;
    if (column < dgIconInh->ColCount())
        dgIconInh->SetCol(column);
}

// The page is filled first, then the notebook turned, then the menu set. A request for the page
// already shown does nothing, so a caller that needs a redraw there has to ask for it itself.
void T_Main::ShowPage(int16_t page)
{
    if (page < 0 || page >= kPageCount || page == PageIndex())
        return;
    SetCurrentPage(page);
    // A page switch needs a current figure: the first thumbnail of the
    // contents row, without a history entry.
    if (CurrentFigure() == -1)
        GotoFigure(dgIconInh->Tag() + dgIconInh->Col(), false, false);
    // Has to follow the choice of a figure above, as the illustration page's caption is built from
    // the current figure.
    UpdateCaption(page);
    switch (page) {
    case kContentsPage:
        SelectChapterOfFigure();
        break;
    case kIllustrationPage:
        LoadPicture(pbBild->Tag(), pbBild->Tag() == kLargestZoom);
        break;
    case kTablesPage:
        RefreshTablesPage();
        break;
    default:
        break;
    }
    nbZafirel->SetPageIndex(page);
    SetMenuStates(page);
}

// The item of the page shown is checked and disabled, the other page items are unchecked and
// enabled. Items that work on the picture are hidden away from the illustration page.
void T_Main::SetMenuStates(int16_t page)
{
    const bool illustration = page == kIllustrationPage;
    SetItem(*pmInhalt, page == kContentsPage, page != kContentsPage, {});
    SetItem(*pmAbbildung, illustration, !illustration, {});
    SetItem(*pmRegister, page == kIndexPage, page != kIndexPage, {});
    SetItem(*pmTabellen, page == kTablesPage, page != kTablesPage, {});
    SetItem(*pmKapitel, {}, page == kContentsPage, page == kContentsPage);
    for (vcl::TMenuItem* item : {pmAnsicht, pmEndpunkte, pmBeschriftung, pmBeschriftungsLeiste, pm100, pmNaechste,
                                 pmVorherige})
        SetItem(*item, {}, illustration, illustration);
    const bool stillPicture = CurrentFrame() == kStillPicture;
    // On the illustration page the item stays visible but goes grey once the picture's Tag is 200
    // or the current frame is not the still picture.
    SetItem(*pm200, {}, illustration && pbBild->Tag() != kLargestZoom && stillPicture, illustration);
    SetItem(*pmNotiz, {}, illustration || pmNotizLoeschen->Enabled(), {});
    // Figures count from 0 here, while the note lookup takes numbers from 1: figure 0 is asked for
    // as 1.
    SetItem(*pmNotizBearbeiten, {}, illustration && FigureCanHaveNote(CurrentFigure() + 1), {});
    for (vcl::TMenuItem* item : {pmWindrose, pmDrucken, pmKopieren, pmT1, pmT2, pmT3, pmT4})
        SetItem(*item, {}, {}, illustration);
    SetItem(*pmTabelle, {}, illustration && ubTab->Enabled(), {});
}

void T_Main::nbZafirelPageChanged(vcl::TObject*)
{
    switch (PageIndex()) {
    case kIndexPage:
        PreselectIndexHitOfFigure();
        break;
    case kTablesPage:
        FocusIfShowing(*dgTab);
        break;
    case kContentsPage:
        // Here, not while the thumbnails paint: a dialog over the page
        // must keep the focus.
        FocusIfShowing(*dgKapitel);
        break;
    case kIllustrationPage:
        // The label list gets the focus if it is visible, otherwise the other grid does.
        if (dgRundum->Visible())
            FocusIfShowing(*dgRundum);
        else
            FocusIfShowing(*dgFocus);
        break;
    default:
        break;
    }
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Main::pbLaeuferPaint(vcl::TObject*)
{
    PaintPageBar();
}

void T_Main::pbLaeuferMouseMove(vcl::TObject*, vcl::TShiftState, int x, int y)
{
    PageBarMouseMove(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void T_Main::pbLaeuferMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y)
{
    PageBarMouseUp(static_cast<int16_t>(x), static_cast<int16_t>(y));
    // Read after the bar has handled the click, so Current is its latest choice. If that is the
    // page already open, ShowPage returns at once.
    if (PageBar)
        ShowPage(PageBar->Current);
}

} // namespace zafirel
