// The main window's layout: every control of the four pages placed for the
// window's size, the size kept in the settings, the smallest window, the
// side bar's colours on a low-colour display and the height of edit lines.

#include "pages/Main.h"
#include "pages/MainLayout.h"

#include "controls/KSButton.h"
#include "pages/ContentsPage.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "pages/ZoomKnob.h"
#include "windows/StartupState.h"

#include "data/AtlasLanguage.h"
#include "data/FigurePictures.h"
#include "legend/LegendTypes.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/Painting.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StringGrid.h"
#include "platform/vcl/TabSet.h"
#include "viewer/LabelList.h"

#include <algorithm>

namespace zafirel {

namespace {

// The value of Language that hides the glossary on the index page and gives its column to the
// abbreviation tables.
constexpr int kEnglish = 2;
// The row of ubTab that stands for the table text in the legend area.
constexpr int16_t kTableShownRow = 2;
constexpr int kSideBarWidth = 25;
constexpr int kContentsLegendHeight = 58;
constexpr int kIndexLegendHeight = 58;
constexpr int kSeeAlsoHeight = 34;
constexpr int kAbbreviationsHeight = 158;
constexpr int kTableRows = 10;
constexpr int kLowColorBits = 8;

// Negative sizes (a window too small for a rule) count as 0.
void Place(vcl::TControl& c, int left, int top, int width, int height)
{
    // Just the size is cut to 0. The position goes through as it is, so a control in a very small
    // window may lie partly outside its parent.
    c.SetBounds(left, top, std::max(width, 0), std::max(height, 0));
}

} // namespace

// Used both by the full layout and by the table button's switch, so both arrive at the same height
// for the same legend.
int LegendAreaHeight(bool tableShown, uint32_t lineCount, uint32_t pitch, int notebookHeight, int windowHeight)
{
    if (tableShown) {
        // Widened to 64 bits before multiplying, since the product of two 32-bit counts could
        // wrap. 10 lines of pitch 16 give 162; in a notebook 500 high that is below the half, 250,
        // and is taken. 20 lines give 322 and are cut to 250. No lines at all give 2.
        const int64_t text = static_cast<int64_t>(lineCount) * pitch + 2;
        const int half = notebookHeight / 2;
        return text < half ? static_cast<int>(text) : half;
    }
    // The larger limit has to be tested first, as a window that reaches it reaches the medium one
    // too. A window 600 high gets 85, one of 500 gets 68 and one of 480 gets 51.
    if (windowHeight >= kLargeLegendWindowHeight)
        return 85;
    if (windowHeight >= kMediumLegendWindowHeight)
        return 68;
    return 51;
}

int WholeRowsHeight(int room, int rowHeight)
{
    // The division drops the part row: room 100 with rows of 16 gives 6 rows, 96 + 2 = 98. The 2
    // are added after rounding, so room 96 also gives 98, slightly more than the room. A row
    // height of 0 gives 2 instead of a division by zero.
    return rowHeight > 0 ? room / rowHeight * rowHeight + 2 : 2;
}

// Places all four pages, not just the shown one, so the hidden ones fit the window when their turn
// comes. The frame goes first because each page method reads the notebook's width and height. Runs
// on every resize that gets past the tests in FormResize and after a language switch; the sender
// is not used.
void T_Main::ArrangeControls(vcl::TObject*)
{
    // The frame.
    ubMenu->SetLeft(0);
    ubMenu->SetTop(0);
    nbZafirel->SetLeft(ubMenu->Width());
    // The notebook takes what the menu button leaves: with a button 25 wide and a client width of
    // 800 it is 775 wide.
    nbZafirel->SetWidth(ClientWidth() - nbZafirel->Left());
    nbZafirel->SetHeight(ClientHeight());
    // Fills the strip under the menu button down to the window's bottom; it needs the notebook
    // height set just before.
    pbLaeufer->SetBounds(0, ubMenu->Height(), ubMenu->Width(), nbZafirel->Height() - ubMenu->Height());

    ArrangeContentsPage();
    ArrangeIllustrationPage();
    ArrangeIndexPage();
    ArrangeTablesPage();
}

// Built from the bottom up: the legend frame 10 above the lower edge, the icon row above it, and
// the chapter list in what remains. The left edges of the legend frame and the chapter list are
// read here but not changed.
void T_Main::ArrangeContentsPage()
{
    const int width = nbZafirel->Width();
    const int height = nbZafirel->Height();
    // The contents picture centred left of the legend frame.
    pbInh->SetLeft(shLegInh->Left() / 2 - pbInh->Width() / 2);
    pbInh->SetTop(height / 2 - pbInh->Height() / 2);
    shLegInh->SetHeight(kContentsLegendHeight);
    shLegInh->SetTop(height - kContentsLegendHeight - 10);
    shLegInh->SetWidth(width - shLegInh->Left() - 9);
    ubIconInhLeft->SetLeft(shLegInh->Left() - 1);
    ubIconInhLeft->SetTop(shLegInh->Top() - dgIconInh->Height() - 10);
    ubIconInhRight->SetLeft(width - ubIconInhRight->Width() - 10);
    ubIconInhRight->SetTop(ubIconInhLeft->Top());
    dgIconInh->SetTop(ubIconInhLeft->Top());
    dgIconInh->SetLeft(ubIconInhLeft->Left() + ubIconInhLeft->Width() + 2);
    // The icon grid fills the gap between its two buttons, so both must be in place before its
    // width is worked out.
    dgIconInh->SetWidth(std::max(ubIconInhRight->Left() - dgIconInh->Left() - 4, 0));
    laHauptKap->SetWidth(std::max(width - laHauptKap->Left() - 6, 0));
    dgKapitel->SetWidth(std::max(width - dgKapitel->Left() - 10, 0));
    // With the icon row at 390 and the list starting at 40, the list is 320 high, which keeps 30
    // free between them.
    dgKapitel->SetHeight(std::max(dgIconInh->Top() - dgKapitel->Top() - 30, 0));
    // Read after the grid has its new width. The width of a vertical scroll bar is taken off, so
    // that the single column does not run under one.
    dgKapitel->SetDefaultColWidth(
        std::max(dgKapitel->ClientWidth() - win::GetSystemMetrics(win::SM_CXVSCROLL) - 2, 0));
    // Sits directly on the list's lower edge and so has to follow the list's height.
    paClearKapitel->SetTop(dgKapitel->Top() + dgKapitel->Height());
    paClearKapitel->SetLeft(dgKapitel->Left() + 7);
}

// The legend area's height decides nearly everything else here: the quiz panel, the label list and
// the picture all end or start at its top. It is therefore worked out first, and the side bar
// follows on its own.
void T_Main::ArrangeIllustrationPage()
{
    const int width = nbZafirel->Width();
    const int height = nbZafirel->Height();
    shLegAbb->SetWidth(width - shLegAbb->Left() + 1);

    // A disabled button counts as no table, even when its row still stands on the table from an
    // earlier figure.
    const bool tableShown = ubTab->Enabled() && ubTab->AktRow() == kTableShownRow;
    uint32_t lines = 0;
    uint32_t pitch = 0;
    if (tableShown) {
        // The line count and pitch belong to the text last laid out, so the table must be loaded
        // before they are read. Entries count from 1 and figures from 0: figure 0 is entry 1.
        ShowLegend(FigureLegend, static_cast<uint16_t>(CurrentFigure() + 1), kLegendModeTable);
        if (FigureLegend) {
            lines = FigureLegend->LineCount;
            pitch = FigureLegend->Pitch;
        }
    }
    // Two different heights go in: the notebook's limits the table, while the window's outer
    // height picks the step for the legend.
    const int legendHeight = LegendAreaHeight(tableShown, lines, pitch, height, Height());
    shLegAbb->SetHeight(legendHeight);
    // The extra 1 pushes the frame's lower border just out of view: in a notebook 500 high, a
    // legend of 68 starts at 433 and ends at 501. The width above does the same on the right.
    shLegAbb->SetTop(height - legendHeight + 1);

    // The quiz panel covers the legend area.
    Place(*paQuiz, 25, height - shLegAbb->Height() - 1, shLegAbb->Width() - 1, shLegAbb->Height() - 1);
    sbQuizNext->SetTop(-1);
    sbQuizNext->SetWidth(dgRundum->Width() + 1);
    sbQuizNext->SetLeft(paQuiz->Width() - sbQuizNext->Width() - 1);
    // The two buttons share the panel's height and overlap by 2. In a panel 67 high the upper one
    // is 33 high, and the lower one starts at 31 and is 35 high.
    sbQuizNext->SetHeight(paQuiz->Height() / 2);
    sbQuizBeenden->SetWidth(sbQuizNext->Width());
    sbQuizBeenden->SetLeft(sbQuizNext->Left());
    sbQuizBeenden->SetTop(sbQuizNext->Height() - 2);
    sbQuizBeenden->SetHeight(std::max(paQuiz->Height() - sbQuizBeenden->Top() - 1, 0));
    laQuiz1->SetWidth(std::max(sbQuizNext->Left() - laQuiz1->Left() - 5, 0));
    // The count label is set against the buttons first; laQuiz2 then gets the width left over
    // before it.
    laQuizAnz->SetLeft(sbQuizNext->Left() - laQuizAnz->Width() - 5);
    laQuiz2->SetWidth(std::max(laQuizAnz->Left() - laQuiz2->Left() - 5, 0));

    dgRundum->SetHeight(std::max(shLegAbb->Top() - dgRundum->Top(), 0));

    // The side bar, from the bottom up.
    ubAbbPrev->SetTop(height - ubAbbPrev->Height() - 2);
    ubAbbNext->SetTop(ubAbbPrev->Top() - ubAbbNext->Height());
    ubBack->SetTop(ubAbbNext->Top() - ubBack->Height());
    pbWindrose->SetTop(ubBack->Top() - pbWindrose->Height() - 2);
    // Each bevel takes its edge from a neighbour already placed, so the order is B4, B3, B1, B2.
    // This one starts 4 above the wind rose and reaches the notebook's bottom.
    Place(*beAbbB4, 0, pbWindrose->Top() - 4, kSideBarWidth, height - pbWindrose->Top() + 4);
    ubNotiz->SetTop(beAbbB4->Top() - ubNotiz->Height() - 4);
    ubTab->SetTop(ubNotiz->Top() - ubTab->Height() - 4);
    Place(*beAbbB3, 0, ubTab->Top() - 4, kSideBarWidth, beAbbB4->Top() - ubTab->Top() + 4);
    Place(*beAbbB1, 0, 0, kSideBarWidth, ubBeschriftungsLeiste->Top() + ubBeschriftungsLeiste->Height() + 2);
    // Fills whatever lies between B1 and B3. When the window is so low that they meet, the height
    // becomes 0.
    Place(*beAbbB2, 0, beAbbB1->Top() + beAbbB1->Height(), kSideBarWidth,
          beAbbB3->Top() - beAbbB1->Top() - beAbbB1->Height());
    // Centred in B2: a button 100 high in a bevel that starts at 80 and is 220 high lands at 140.
    ubZoom->SetTop((beAbbB2->Height() - ubZoom->Height()) / 2 + beAbbB2->Top());

    PlaceLabelList();
    pbStrich->SetLeft(dgRundum->Left());
    pbStrich->SetWidth(dgRundum->Width());

    // Starts 1 above the page and ends 1 below it, which keeps the upper and lower border lines
    // out of sight.
    shAbbBildL->SetTop(-1);
    shAbbBildL->SetHeight(nbZafirel->ClientHeight() + 2);
    shAbbBildR->SetHeight(height);
    pbBild->SetHeight(shLegAbb->Top());
}

// The tab set in the lower right corner is the anchor. The left column, from legend frame up to
// index grid, takes its width from it, and the abbreviation notebook stands on it. The glossary
// column comes last, as it fills the space above that notebook.
void T_Main::ArrangeIndexPage()
{
    const int width = nbZafirel->Width();
    const int height = nbZafirel->Height();
    // The glossary is not offered with the English texts and Latin terms.
    const bool glossary = Language != kEnglish;
    laGlos->SetVisible(glossary);
    edGlos->SetVisible(glossary);
    dgGlos->SetVisible(glossary);
    meGlos->SetVisible(glossary);

    tsAPS->SetLeft(width - tsAPS->Width() - 10);
    tsAPS->SetTop(height - tsAPS->Height() - 10);
    // The frame's final height, so that every pass gives the same place.
    Place(*shLegReg, 10, height - kIndexLegendHeight - 10, tsAPS->Left() - 30, kIndexLegendHeight);
    ubIconRegLeft->SetLeft(shLegReg->Left());
    ubIconRegLeft->SetTop(shLegReg->Top() - ubIconRegLeft->Height() - 10);
    // Ends 20 left of the tab set, which is also the frame's right edge: with the tab set at 500
    // both end at 480.
    ubIconRegRight->SetLeft(tsAPS->Left() - ubIconRegRight->Width() - 20);
    ubIconRegRight->SetTop(ubIconRegLeft->Top());
    dgIconReg->SetTop(ubIconRegLeft->Top());
    dgIconReg->SetLeft(ubIconRegLeft->Left() + ubIconRegLeft->Width() + 2);
    dgIconReg->SetWidth(std::max(ubIconRegRight->Left() - dgIconReg->Left() - 4, 0));

    // The list box keeps a whole number of items.
    lbSiehe->SetHeight(kSeeAlsoHeight);
    // Uses the height read back, not the one asked for: if 34 is cut to 32, the top moves down by
    // 2 and the gap of 4 to the icons stays.
    Place(*lbSiehe, shLegReg->Left(), dgIconReg->Top() - lbSiehe->Height() - 4, shLegReg->Width(), lbSiehe->Height());
    Place(*laReg, shLegReg->Left(), 10, shLegReg->Width(), laReg->Height());
    edReg->SetHeight(RowHeightFor(*edReg->Font()) + 1);
    Place(*edReg, laReg->Left(), laReg->Top() + laReg->Height() + 4, laReg->Width() - 1, edReg->Height());
    const int indexTop = edReg->Top() + edReg->Height() + 4;
    // The 8 are a gap of 4 above the grid and 4 below. With the edit ending at 60 and the list box
    // at 300, the room is 232; rows of 16 give 14 rows and a height of 226.
    Place(*dgReg, laReg->Left(), indexTop, laReg->Width() - 1,
          WholeRowsHeight(lbSiehe->Top() - edReg->Top() - edReg->Height() - 8, dgReg->DefaultRowHeight()));
    dgReg->SetDefaultColWidth(dgReg->Width());

    // Where the glossary edit and the prefix grid will be placed below, so
    // that the English layout does not depend on an earlier pass.
    const int glossaryEditTop = 10 + laGlos->Height() + 4;
    const int prefixGridTop = laPrae->Height() + 3;
    if (Language == kEnglish) {
        // The abbreviation tables take the place of the hidden glossary.
        Place(*nbAPS, tsAPS->Left(), glossaryEditTop - prefixGridTop - 1, tsAPS->Width(),
              tsAPS->Top() - glossaryEditTop + prefixGridTop + 1);
    } else {
        Place(*nbAPS, tsAPS->Left(), tsAPS->Top() - kAbbreviationsHeight, tsAPS->Width(), kAbbreviationsHeight);
    }
    const std::pair<vcl::TLabel*, vcl::TStringGrid*> tables[] = {{laAbk, sgAbk}, {laPrae, sgPrae}, {laSuff, sgSuff}};
    // The three label and grid pairs get the same places within the notebook; each grid ends 2
    // above its lower edge.
    for (const auto& [label, grid] : tables) {
        Place(*label, 0, 2, nbAPS->Width() - 4, label->Height());
        Place(*grid, 1, label->Height() + 3, nbAPS->Width() - 2, nbAPS->Height() - label->Height() - 5);
    }

    Place(*laGlos, nbAPS->Left(), 10, nbAPS->Width() - 1, laGlos->Height());
    // Takes the index edit's height, so the two edits match. The glossary controls are placed even
    // while hidden.
    Place(*edGlos, nbAPS->Left(), laGlos->Top() + laGlos->Height() + 4, nbAPS->Width() - 1, edReg->Height());
    const int glossaryHeight =
        WholeRowsHeight(nbAPS->Top() - edGlos->Top() - edGlos->Height() - 74, dgGlos->DefaultRowHeight());
    Place(*dgGlos, nbAPS->Left(), edGlos->Top() + edGlos->Height() + 4, nbAPS->Width() - 1, glossaryHeight);
    const int memoTop = dgGlos->Top() + glossaryHeight + 4;
    Place(*meGlos, nbAPS->Left(), memoTop, nbAPS->Width() - 1, nbAPS->Top() - 8 - memoTop);
}

// The grid's row height comes from its font and its height from ten such rows, so the legend frame
// below gets whatever the window has left, with 10 free at the bottom.
void T_Main::ArrangeTablesPage()
{
    const int width = nbZafirel->Width();
    const int height = nbZafirel->Height();
    dgIconTab->SetLeft(width - dgIconTab->Width() - 10);
    dgIconTab->SetTop(10);
    dgTab->SetLeft(10);
    dgTab->SetTop(10);
    dgTab->SetWidth(std::max(dgIconTab->Left() - 20, 0));
    dgTab->SetDefaultColWidth(std::max(dgTab->ClientWidth(), 0));
    dgTab->SetDefaultRowHeight(dgTab->Canvas()->TextHeight("A") + 2);
    // Fixed at ten rows whatever the window's height: rows of 16 give 162.
    dgTab->SetHeight(dgTab->DefaultRowHeight() * kTableRows + 2);
    dgIconTab->SetHeight(dgTab->Height());
    Place(*shLegTab, 10, dgTab->Top() + dgTab->Height() + 10, width - 20, height - dgTab->Height() - 30);
}

// Lays out all pages, then fills the shown one again for its new size, and saves the size last.
void T_Main::FormResize(vcl::TObject*)
{
    // Resizes can come while the window is still being built or is closing down; the controls are
    // left alone then.
    if (vcl::Application()->Terminated() || !Ready)
        return;
    // Minimised, the window has nothing to place, and it keeps the size and
    // state saved before: the next start opens it as it was, not maximised.
    if (WindowState() == vcl::wsMinimized)
        return;
    ArrangeControls(this);
    switch (PageIndex()) {
    case kContentsPage:
        // The click handler works on the requested chapter, so the current one is put there to
        // have the same chapter shown again.
        RequestedChapter = CurrentChapter;
        pbInhClick(this);
        break;
    case kIllustrationPage: {
        const bool tableShown = ubTab->Enabled() && ubTab->AktRow() == kTableShownRow;
        // With the table shown, the layout above already loaded it to count its lines, but before
        // the frame had its height. This call lays it out in the final frame.
        ShowLegend(FigureLegend, static_cast<uint16_t>(CurrentFigure() + 1),
                   tableShown ? kLegendModeTable : kLegendModeFigure);
        LoadPicture(pbBild->Tag(), true);
        if (CurrentFigure() >= 0)
            LoadFigureLabels(CurrentFigure(), *dgRundum);
        break;
    }
    case kIndexPage:
        ShowLegend(IndexLegend, 0, kLegendModeEmpty);
        break;
    case kTablesPage:
        RefreshTablesPage();
        break;
    default:
        break;
    }
    SaveWindowSize();
    // The contents legend again, in its own style.
    dgIconInhClick(nullptr);
}

void T_Main::SaveWindowSize()
{
    // Failed writes are not reported.
    Options.MaxSize = WindowState() == vcl::wsMaximized;
    IniFile->WriteBool(kSettingsSection, key::MaxSize, Options.MaxSize);
    if (!Options.MaxSize) {
        IniFile->WriteInteger(kSettingsSection, key::Width, Width());
        IniFile->WriteInteger(kSettingsSection, key::Height, Height());
    }
}

void T_Main::WMGetMinMaxInfo(vcl::TMessage& msg)
{
    // The inherited handling goes first, so that the minimum set below is the one that counts.
    Inherited(msg);
    auto* info = reinterpret_cast<win::MINMAXINFO*>(msg.LParam);
    if (!info)
        return;
    info->ptMinTrackSize.x = kMinMainWidth;
    info->ptMinTrackSize.y = kMinMainHeight;
}

// Background and both border colours become the same, so the button shows no raised edge against
// the bar.
void T_Main::SetLowColorButton(TKSButton& button)
{
    button.SetBackColor(LowColor);
    button.SetBorderColorLT(LowColor);
    button.SetBorderColorRB(LowColor);
}

void T_Main::UseLowColorSideBar()
{
    // Displays with more than 8 bits per pixel, such as 16 or 32, keep the colours they have;
    // nothing here sets them back once changed.
    if (win::GetDeviceCaps(pbLaeufer->Canvas()->Handle(), win::BITSPIXEL) > kLowColorBits)
        return;
    shAbbBildL->Brush()->SetColor(LowColor);
    for (TKSButton* b : {ubEndpunkte, ubBeschriftung, ubBeschriftungsLeiste, ubZoom, ubTab, ubNotiz})
        SetLowColorButton(*b);
    pbWindrose->SetColor(LowColor);
    for (TKSButton* b : {ubBack, ubAbbNext, ubAbbPrev})
        SetLowColorButton(*b);
}

// The font's own height plus a quarter of the smaller of it and the system font, plus four border
// widths. With a system font of 16, a font of 13 and borders of 1 this gives 3 + 13 + 4 = 20.
int16_t RowHeightFor(vcl::TFont& font)
{
    win::HDC dc = win::CreateCompatibleDC(nullptr); // measures only
    win::TEXTMETRIC screen{};
    win::TEXTMETRIC given{};
    win::HGDIOBJ old = win::SelectObject(dc, win::GetStockObject(win::SYSTEM_FONT));
    win::GetTextMetrics(dc, &screen);
    win::SelectObject(dc, font.Handle());
    win::GetTextMetrics(dc, &given);
    // The context's first font goes back in before the context is deleted, so the caller's font is
    // no longer selected. Neither font is deleted: one is a stock object and the other belongs to
    // the TFont.
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    const int smaller = std::min(screen.tmHeight, given.tmHeight);
    return static_cast<int16_t>(smaller / 4 + given.tmHeight + 4 * win::GetSystemMetrics(win::SM_CYBORDER));
}

} // namespace zafirel
