// The main window's layout for its size: the controls of every page placed
// by the rules, the legend area by the window's height, the glossary left
// out with the English texts, the smallest window, the size kept in the
// settings, and the side bar on a low-colour display.

#include "MainWindowFixture.h"

#include "controls/KSButton.h"
#include "pages/MainLayout.h"

#include "data/AtlasLanguage.h"
#include "platform/gdi/Bitmap.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/Screen.h"
#include "platform/user/Messaging.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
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

#include <array>
#include <string>
#include <vector>

namespace zafirel {
namespace {

using Bounds = std::array<int, 4>;

// The order is left, top, width, height, not right and bottom. Every expected value in this file
// is written that way, with the position relative to the control's parent.
Bounds BoundsOf(const vcl::TControl& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

class MainLayoutTest : public MainWindowTest {
protected:
    // The size is that of the whole window, frame included, so 640 x 480 leaves a client area of
    // 632 x 453.
    void SizeWindow(int width, int height)
    {
        main_->SetBounds(0, 0, width, height);
        Idle();
    }
    // Looks a control up by its component name, so that a table of cases can name it as text. A
    // component that is not a control gives null here, as a missing one does.
    vcl::TControl& Control(const std::string& name)
    {
        auto* c = dynamic_cast<vcl::TControl*>(main_->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // Every control's bounds, to compare two passes.
    std::vector<Bounds> AllBounds()
    {
        // Components that are not controls have no bounds and are skipped. The order is that of
        // the component list, so two results can be compared item by item.
        std::vector<Bounds> all;
        for (int i = 0; i < main_->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<vcl::TControl*>(main_->Components(i)))
                all.push_back(BoundsOf(*c));
        return all;
    }
};

TEST_F(MainLayoutTest, EveryPageIsPlacedForTheWindowsSize)
{
    // The columns of the illustration page add up to the notebook's width. At 640 the picture
    // starts at 26 and is 441 wide, the line stands at 467, and the list takes 468 to 607. At 800
    // the 160 extra pixels all go to the picture, 441 to 601, and the list keeps its 139.
    struct Case {
        int windowWidth, windowHeight;
        const char* control;
        Bounds bounds;
    };
    // The frame is 8 pixels wider and 27 higher than the client area.
    const Case cases[] = {
        // The smallest window: client 632 x 453, notebook 607 x 453.
        {640, 480, "nbZafirel", {25, 0, 607, 453}},
        {640, 480, "pbLaeufer", {0, 32, 25, 421}},
        {640, 480, "pbInh", {50, 25, 210, 402}},
        {640, 480, "shLegInh", {310, 385, 288, 58}},
        {640, 480, "ubIconInhLeft", {309, 307, 15, 68}},
        {640, 480, "ubIconInhRight", {582, 307, 15, 68}},
        {640, 480, "dgIconInh", {326, 307, 252, 68}},
        {640, 480, "dgKapitel", {307, 40, 290, 237}},
        {640, 480, "paClearKapitel", {314, 277, 7, 1}},
        {640, 480, "shLegAbb", {25, 403, 583, 51}},
        {640, 480, "paQuiz", {25, 401, 582, 50}},
        {640, 480, "pbBild", {26, 0, 441, 403}},
        {640, 480, "shAbbBildR", {467, 0, 1, 453}},
        {640, 480, "dgRundum", {468, 4, 139, 399}}, // below the figure's 8 x 3 strip
        {640, 480, "pbStrich", {468, 0, 139, 4}},
        {640, 480, "shAbbBildL", {-1, -1, 27, 455}},
        {640, 480, "ubAbbPrev", {1, 427, 23, 24}},
        {640, 480, "ubAbbNext", {1, 403, 23, 24}},
        {640, 480, "ubBack", {1, 379, 23, 24}},
        {640, 480, "pbWindrose", {1, 353, 23, 24}},
        {640, 480, "beAbbB4", {0, 349, 25, 104}},
        {640, 480, "ubNotiz", {1, 321, 23, 24}},
        {640, 480, "ubTab", {1, 293, 23, 24}},
        {640, 480, "beAbbB3", {0, 289, 25, 60}},
        {640, 480, "beAbbB1", {0, 0, 25, 76}},
        {640, 480, "beAbbB2", {0, 76, 25, 213}},
        {640, 480, "ubZoom", {5, 144, 14, 76}},
        {640, 480, "tsAPS", {347, 422, 250, 21}},
        {640, 480, "shLegReg", {10, 385, 317, 58}},
        {640, 480, "ubIconRegLeft", {10, 307, 15, 68}},
        {640, 480, "ubIconRegRight", {312, 307, 15, 68}},
        {640, 480, "dgIconReg", {27, 307, 281, 68}},
        {640, 480, "nbAPS", {347, 264, 250, 158}},
        {640, 480, "dgIconTab", {508, 10, 89, -1}},
        // 800 x 600: client 792 x 573, notebook 767 x 573, the legend area 85 high.
        {800, 600, "nbZafirel", {25, 0, 767, 573}},
        {800, 600, "shLegInh", {310, 505, 448, 58}},
        {800, 600, "dgIconInh", {326, 427, 412, 68}},
        {800, 600, "shLegAbb", {25, 489, 743, 85}},
        {800, 600, "pbBild", {26, 0, 601, 489}},
        {800, 600, "dgRundum", {628, 4, 139, 485}},
        {800, 600, "pbStrich", {628, 0, 139, 4}},
        {800, 600, "ubAbbPrev", {1, 547, 23, 24}},
        {800, 600, "tsAPS", {507, 542, 250, 21}},
        {800, 600, "shLegReg", {10, 505, 477, 58}},
        {800, 600, "nbAPS", {507, 384, 250, 158}},
        {800, 600, "dgIconTab", {668, 10, 89, -1}},
    };
    // Figure 0 has labels: the label list takes its room.
    main_->GotoFigure(0, false, false);
    // Each case sizes the window anew and checks one control, so a case does not depend on those
    // before it.
    for (const Case& c : cases) {
        SizeWindow(c.windowWidth, c.windowHeight);
        // A window that did not take the size would make each comparison below misleading, so the
        // test stops here.
        ASSERT_EQ(main_->Width(), c.windowWidth);
        ASSERT_EQ(main_->Height(), c.windowHeight);
        Bounds bounds = BoundsOf(Control(c.control));
        // Only the height is treated this way; a left or top of -1, as in shAbbBildL, is a real
        // position and is compared.
        if (c.bounds[3] < 0)
            bounds[3] = -1; // a height that follows the font: below
        EXPECT_EQ(bounds, c.bounds) << c.control << " at " << c.windowWidth << " x " << c.windowHeight;
    }
}

TEST_F(MainLayoutTest, AFigureWithoutLabelsOrStripGivesThePictureTheListsRoom)
{
    // The figure is chosen before the window is sized, so both widths are laid out without a label
    // list.
    main_->GotoFigure(2, false, false);
    for (const int width : {640, 800}) {
        SizeWindow(width, 600);
        const int notebook = main_->nbZafirel->Width();
        // The picture runs from 26 to the notebook's right edge. Its height of 489 is that of the
        // client area, 573, less the legend's 85 plus 1.
        EXPECT_EQ(BoundsOf(*main_->pbBild), (Bounds{26, 0, notebook - 26, 489}));
        // The list is not hidden but placed beyond the notebook's right edge, and the line before
        // it as well.
        EXPECT_EQ(main_->dgRundum->Left(), notebook + 2) << "out of sight";
        EXPECT_EQ(main_->shAbbBildR->Left(), notebook + 1);
    }
    // Going back to a figure with labels must bring the list back at once, without a change of the
    // window's size.
    main_->GotoFigure(0, false, false);
    EXPECT_EQ(main_->dgRundum->Left(), main_->nbZafirel->Width() - 139);
}

TEST_F(MainLayoutTest, ListsAndGridsTakeWholeRowsAndFollowTheirNeighbours)
{
    // All positions are checked against the neighbouring controls and not as fixed numbers, since
    // several heights depend on the font.
    for (const int height : {480, 600, 768}) {
        SizeWindow(800, height);
        const auto& edReg = *main_->edReg;
        const auto& laReg = *main_->laReg;
        const auto& lbSiehe = *main_->lbSiehe;
        const auto& dgReg = *main_->dgReg;
        EXPECT_EQ(edReg.Top(), laReg.Top() + laReg.Height() + 4);
        EXPECT_EQ(edReg.Height(), RowHeightFor(*main_->edReg->Font()) + 1);
        EXPECT_EQ(lbSiehe.Top() + lbSiehe.Height() + 4, main_->dgIconReg->Top());
        // An item is 16 pixels high, so the height must be a multiple of 16 for the last one not
        // to be cut.
        EXPECT_EQ(lbSiehe.Height() % 16, 0) << "whole items";
        EXPECT_EQ(dgReg.Top(), edReg.Top() + edReg.Height() + 4);
        // The loaded index's rows: its 13-pixel font and 40 %.
        const int indexRow = dgReg.DefaultRowHeight();
        // 13 x 1.4 = 18.2, cut to 18.
        EXPECT_EQ(indexRow, 18);
        // The 2 pixels of the frame are taken off first. With 100 pixels of room, 98 / 18 gives 5
        // rows and a height of 92.
        EXPECT_EQ((dgReg.Height() - 2) % indexRow, 0) << "whole rows plus the frame";
        EXPECT_LE(dgReg.Top() + dgReg.Height(), lbSiehe.Top() - 4);
        // Together with the check above this fixes the number of rows: the list fits, and one row
        // more would not. In the example 92 + 18 = 110 is over 100.
        EXPECT_GT(dgReg.Top() + dgReg.Height() + indexRow, lbSiehe.Top() - 4) << "no room for a further row";
        EXPECT_EQ(main_->dgGlos->Top(), main_->edGlos->Top() + main_->edGlos->Height() + 4);
        EXPECT_EQ(main_->meGlos->Top(), main_->dgGlos->Top() + main_->dgGlos->Height() + 4);
        EXPECT_EQ(main_->meGlos->Top() + main_->meGlos->Height(), main_->nbAPS->Top() - 8);

        // Ten table rows, the row the height of an "A" and 2.
        const int row = main_->dgTab->DefaultRowHeight();
        // The row height depends on the font, so only a lower limit is given, and the sizes below
        // are worked out from the actual value.
        EXPECT_GT(row, 10);
        EXPECT_EQ(BoundsOf(*main_->dgTab), (Bounds{10, 10, main_->dgIconTab->Left() - 20, row * 10 + 2}));
        EXPECT_EQ(main_->dgIconTab->Height(), main_->dgTab->Height());
        const int tableBottom = 10 + row * 10 + 2;
        // The 30 are three gaps of 10: above the table, between table and legend, and below the
        // legend. With rows of 15 in a notebook 573 high, the table is 152 high, and the legend
        // starts at 172 and ends at 563.
        EXPECT_EQ(BoundsOf(*main_->shLegTab),
                  (Bounds{10, tableBottom + 10, main_->nbZafirel->Width() - 20,
                          main_->nbZafirel->Height() - (row * 10 + 2) - 30}));
    }
}

TEST_F(MainLayoutTest, TheLegendAreaGrowsWithTheWindowsHeight)
{
    struct Case {
        int height;
        int legend;
    };
    // The area grows in steps of 17 pixels, from 51 to 68 to 85. The heights 496 and 497, then 513
    // and 514, lie on either side of the two steps; 768 shows that it grows no further.
    for (const Case c : {Case{480, 51}, Case{496, 51}, Case{497, 68}, Case{513, 68}, Case{514, 85}, Case{768, 85}}) {
        SizeWindow(700, c.height);
        EXPECT_EQ(main_->shLegAbb->Height(), c.legend) << c.height;
        // The extra 1 puts the area's lowest pixel row below the notebook's edge: 453 - 51 + 1 =
        // 403, and 403 + 51 = 454.
        EXPECT_EQ(main_->shLegAbb->Top(), main_->nbZafirel->Height() - c.legend + 1) << c.height;
        // Picture and label list both end exactly where the legend area starts, so neither a gap
        // nor an overlap may appear when it grows.
        EXPECT_EQ(main_->pbBild->Height(), main_->shLegAbb->Top()) << c.height;
        EXPECT_EQ(main_->dgRundum->Top() + main_->dgRundum->Height(), main_->shLegAbb->Top()) << c.height;
    }
}

// Calls the function directly, without a window, so that line counts no real legend would reach
// can be tried.
TEST(MainLegendArea, WithTheTableShownItFitsTheTextUpToHalfTheNotebook)
{
    struct Case {
        uint32_t lines, pitch;
        int notebook;
        int expected;
    };
    // The area is lines x pitch + 2, but at most half the notebook in whole pixels: 453 / 2 gives
    // 226 and 455 / 2 gives 227. In the last case 65535 x 65535 + 2 still fits into 32 unsigned
    // bits, so the limit of 350 applies.
    const Case cases[] = {
        {5, 14, 453, 72},         // 5 x 14 + 2
        {15, 15, 453, 226},       // 227 is not below half of 453
        {15, 15, 455, 227},
        {0, 0, 453, 2},
        {40000, 2, 453, 226},     // 80,002 does not wrap to a small area
        {65535, 65535, 700, 350},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegendAreaHeight(true, c.lines, c.pitch, c.notebook, 480), c.expected) << c.lines << " x " << c.pitch;
    // The text would need 100 x 14 + 2 = 1402 pixels, but it is ignored here; a window 600 high
    // gets the full 85.
    EXPECT_EQ(LegendAreaHeight(false, 100, 14, 453, 600), 85) << "without the table the window's height counts";
}

// Many positions are worked out from other controls. A step that started from its own earlier
// result would shift a little with each pass, and this test would show it.
TEST_F(MainLayoutTest, ArrangingAgainChangesNothing)
{
    for (const int16_t language : {1, 2}) {
        // ArrangeControls reads the language, so it is set first. The two values cover the layout
        // with the glossary and the one without it.
        Language = language;
        main_->ArrangeControls(nullptr);
        const std::vector<Bounds> first = AllBounds();
        main_->ArrangeControls(nullptr);
        EXPECT_EQ(AllBounds(), first) << "language " << language;
    }
}

TEST_F(MainLayoutTest, WithTheEnglishTextsTheAbbreviationsTakeTheGlossarysPlace)
{
    // Shows that the glossary is visible to begin with, so that the checks below see a real
    // change.
    EXPECT_TRUE(main_->laGlos->Visible());
    Language = 2;
    main_->ArrangeControls(nullptr);
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{main_->laGlos, main_->edGlos, main_->dgGlos,
                                                                   main_->meGlos})
        EXPECT_FALSE(c->Visible()) << c->Name();
    // The notebook reaches up so that its prefix grid starts at the hidden
    // glossary edit's top, and down to the tab set.
    const int editTop = main_->edGlos->Top();
    // The grid lies inside the notebook, so its place on the page is the notebook's top plus 1
    // plus its own top. With the edit at 40 and the grid at 20 inside, the notebook starts at 19.
    EXPECT_EQ(main_->nbAPS->Top(), editTop - main_->sgPrae->Top() - 1);
    EXPECT_EQ(main_->nbAPS->Top() + main_->nbAPS->Height(), main_->tsAPS->Top());
    EXPECT_EQ(main_->nbAPS->Left(), main_->tsAPS->Left());
    EXPECT_EQ(main_->sgPrae->Height(), main_->nbAPS->Height() - main_->laPrae->Height() - 5);

    // Switching back must undo everything: the glossary returns and the notebook has its usual
    // height of 158 again.
    Language = 1;
    main_->ArrangeControls(nullptr);
    EXPECT_TRUE(main_->meGlos->Visible());
    EXPECT_EQ(main_->nbAPS->Height(), 158);
}

TEST_F(MainLayoutTest, TheWindowIsNeverSmallerThan640By480)
{
    // A request below the minimum is not refused but raised to it, in both directions.
    SizeWindow(300, 200);
    EXPECT_EQ(main_->Width(), 640);
    EXPECT_EQ(main_->Height(), 480);
    win::MINMAXINFO info{};
    info.ptMaxSize = {1234, 987};
    // SendMessage returns only after the window has handled the message, so the local structure
    // can be passed and read directly afterwards.
    win::SendMessage(main_->Handle(), win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 640);
    EXPECT_EQ(info.ptMinTrackSize.y, 480);
}

// Reads single pixels of the composed screen, which also shows covering and painting faults that
// the bounds alone would not.
TEST_F(MainLayoutTest, TheIllustrationPageShowsItsSideBarFrameLinesAndPicture)
{
    SizeWindow(800, 600);
    main_->ShowPage(kIllustrationPage);
    Idle();
    // The windows have to paint before the screen is put together, or the picture would hold old
    // contents.
    zf::user::UpdateAllWindows();
    const gdi::Bitmap screen = zf::user::ComposeScreen();
    const win::POINT page = main_->nbZafirel->ClientOrigin();
    // Takes positions relative to the notebook, as the layout cases give them, and moves them to
    // the screen.
    auto at = [&](int x, int y) { return screen.At(page.x + x, page.y + y); };
    // Screen pixels are 0x00RRGGBB; the side bar is red 138, green 193, blue 142.
    constexpr uint32_t green = 0x8AC18E;
    EXPECT_EQ(at(12, 100), green) << "the side bar between its groups";
    EXPECT_EQ(at(12, 300), green) << "below the zoom track";
    // The side bar's shape starts at -1 and is 27 wide, so its last column, the edge, is 25.
    EXPECT_EQ(at(25, 300), 0x000000u) << "the side bar's edge";
    const int line = main_->shAbbBildR->Left();
    EXPECT_EQ(at(line, 300), 0x008000u) << "the line before the label list";
    // One pixel left of the line is the picture's last column: it runs from 26 for 601 pixels, up
    // to 626, and the line is at 627.
    EXPECT_EQ(at(line - 1, 300), 0xFFFFFFu) << "the picture's white margin";
    EXPECT_EQ(at(300, main_->shLegAbb->Top()), 0x008000u) << "the legend area's frame";
}

class MainWindowSizeTest : public MainLayoutTest {
protected:
    // The default "none" cannot be a saved size or state, so it tells a key that was never written
    // from one that holds 0.
    std::string Setting(const char* key) { return IniFile->ReadString(kSettingsSection, key, "none"); }
};

TEST_F(MainWindowSizeTest, ANormalWindowSavesItsSizeAndAMaximisedOneItsState)
{
    SizeWindow(700, 520);
    EXPECT_EQ(Setting(key::MaxSize), "0");
    EXPECT_EQ(Setting(key::Width), "700");
    EXPECT_EQ(Setting(key::Height), "520");

    // Maximising changes the state only. Writing the screen's size as width and height would lose
    // the size to go back to.
    main_->SetWindowState(vcl::wsMaximized);
    Idle();
    EXPECT_EQ(Setting(key::MaxSize), "1");
    EXPECT_EQ(Setting(key::Width), "700") << "the restored size stays";
    EXPECT_EQ(main_->nbZafirel->Width(), main_->ClientWidth() - 25) << "laid out for the screen";
    EXPECT_EQ(main_->nbZafirel->Height(), main_->ClientHeight());
}

TEST_F(MainWindowSizeTest, MinimisingSavesNothingAndRestoringSavesTheRestoredSize)
{
    SizeWindow(700, 520);
    main_->ShowPage(kIllustrationPage);
    // The bounds are taken before minimising; the layout for the tiny client area of a minimised
    // window must not replace them.
    const Bounds picture = BoundsOf(*main_->pbBild);
    main_->SetWindowState(vcl::wsMinimized);
    Idle();
    EXPECT_EQ(BoundsOf(*main_->pbBild), picture) << "nothing placed for an empty client area";
    // A window minimised at the end does not open maximised next time.
    EXPECT_EQ(Setting(key::MaxSize), "0");
    EXPECT_EQ(Setting(key::Width), "700");
    EXPECT_FALSE(Options.MaxSize);

    // Restoring sizes the window again, and what is saved then must be the earlier 700 x 520.
    main_->SetWindowState(vcl::wsNormal);
    Idle();
    EXPECT_EQ(Setting(key::MaxSize), "0");
    EXPECT_EQ(Setting(key::Width), "700");
    EXPECT_EQ(Setting(key::Height), "520");

    // Minimised from maximised, it opens maximised again.
    main_->SetWindowState(vcl::wsMaximized);
    Idle();
    main_->SetWindowState(vcl::wsMinimized);
    Idle();
    EXPECT_EQ(Setting(key::MaxSize), "1");
}

TEST_F(MainWindowSizeTest, NothingIsArrangedOrSavedBeforeTheWindowIsReady)
{
    // The flag has to be cleared before the sizing, since the size handler tests it at that
    // moment.
    Ready = false;
    SizeWindow(700, 520);
    EXPECT_EQ(Setting(key::Width), "none");
    // 607 is the notebook's width for a window 640 wide; at 700 it would be 667.
    EXPECT_EQ(main_->nbZafirel->Width(), 607) << "still placed for the first size";
    // Set again so that the window is closed in its usual state.
    Ready = true;
}

class MainMaximisedStartTest : public MainWindowTest {
protected:
    // The window reads the setting while it is created, so writing it in the test itself would
    // come too late.
    void BeforeCreation() override { IniFile->WriteBool(kSettingsSection, key::MaxSize, true); }
};

TEST_F(MainMaximisedStartTest, AWindowSavedMaximisedOpensMaximisedAndIsLaidOutForTheScreen)
{
    EXPECT_EQ(main_->WindowState(), vcl::wsMaximized);
    EXPECT_EQ(main_->nbZafirel->Width(), main_->ClientWidth() - 25);
    EXPECT_EQ(main_->nbZafirel->Height(), main_->ClientHeight());
    // The screen's size is not fixed here, only a lower limit. Any window this high is past 514
    // and gets the full legend area of 85.
    EXPECT_GT(main_->ClientHeight(), 700);
    EXPECT_EQ(main_->shLegAbb->Height(), 85);
    // The same distance from the bottom as in the smallest window, where 453 - 26 = 427.
    EXPECT_EQ(main_->ubAbbPrev->Top(), main_->ClientHeight() - 26);
}

class MainLowColourTest : public MainWindowTest {
protected:
    // The colour depth must be set before the window is created for its side bar to start in the
    // low colour.
    void BeforeCreation() override { ASSERT_TRUE(gdi::SetDisplayDepth(8)); }
};

TEST_F(MainLowColourTest, OnAnEightBitDisplayTheSideBarTakesTheLowColour)
{
    EXPECT_EQ(main_->shAbbBildL->Brush()->Color(), LowColor);
    EXPECT_EQ(main_->pbWindrose->Color(), LowColor);
    // These are the buttons on the side bar. Both border colours are checked as well, since a
    // border in another colour would stand out against the bar.
    for (TKSButton* b : {main_->ubEndpunkte, main_->ubBeschriftung, main_->ubBeschriftungsLeiste, main_->ubZoom,
                         main_->ubTab, main_->ubNotiz, main_->ubBack, main_->ubAbbNext, main_->ubAbbPrev}) {
        EXPECT_EQ(b->BackColor(), LowColor) << b->Name();
        EXPECT_EQ(b->BorderColorLT(), LowColor) << b->Name();
        EXPECT_EQ(b->BorderColorRB(), LowColor) << b->Name();
    }
    EXPECT_EQ(main_->ubMenu->BackColor(), vcl::clBtnFace) << "the menu button keeps its colour";
}

// The counterpart to the low-colour test, on the fixture's usual display depth.
TEST_F(MainLayoutTest, OnAFullColourDisplayTheSideBarIsGreen)
{
    EXPECT_EQ(main_->shAbbBildL->Brush()->Color(), kSideBarGreen);
    EXPECT_EQ(main_->ubAbbPrev->BackColor(), kSideBarGreen);
    EXPECT_EQ(main_->pbWindrose->Color(), kSideBarGreen);
}

} // namespace
} // namespace zafirel
