// The main window's page switch: the menu items following the page, the
// same page doing nothing, a first switch making the first thumbnail's
// figure current, the focus when a page opens, the page bar, and the
// window's caption.

#include "MainWindowFixture.h"

#include "pages/ChapterOfFigure.h"
#include "pages/PageBar.h"

#include "data/AtlasLanguage.h"
#include "data/FigurePictures.h"
#include "platform/user/Keyboard.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"

#include "controls/KSButton.h"

#include <string>

namespace zafirel {
namespace {

struct TItemState {
    bool checked, enabled, visible;
    bool operator==(const TItemState&) const = default;
};

// GoogleTest prints a mismatch through this operator. It finds it by argument-dependent lookup, so
// it has to stay in the namespace of TItemState; elsewhere the failure text would fall back to raw
// bytes.
std::ostream& operator<<(std::ostream& out, const TItemState& s)
{
    return out << "checked " << s.checked << ", enabled " << s.enabled << ", visible " << s.visible;
}

TItemState StateOf(const vcl::TMenuItem& item)
{
    return {item.Checked(), item.Enabled(), item.Visible()};
}

class MainPagesTest : public MainWindowTest {
protected:
    // The y of a point inside the bar's tab for the page.
    int TabY(int page)
    {
        // Walks down column 12 to the first row that hits the page's tab, which is its top row,
        // then goes 5 rows further in to stay off the edge. With tabs of 105 rows, page 2 would be
        // found at 210 and give 215.
        for (int y = 0; y < main_->pbLaeufer->Height(); ++y)
            if (PageBarTabAt(12, y) == page)
                return y + 5;
        ADD_FAILURE() << "no tab " << page;
        return 0;
    }
};

TEST_F(MainPagesTest, TheWindowOpensOnTheContentsPageWithTheMenusDesignStates)
{
    EXPECT_EQ(main_->PageIndex(), kContentsPage);
    EXPECT_EQ(StateOf(*main_->pmInhalt), (TItemState{true, false, true}));
    EXPECT_EQ(StateOf(*main_->pmNaechste), (TItemState{false, false, false}));
    EXPECT_EQ(StateOf(*main_->pm100), (TItemState{true, false, false}));
    EXPECT_EQ(StateOf(*main_->pmChronik), (TItemState{false, false, true}));
    EXPECT_EQ(StateOf(*main_->pmKopieren), (TItemState{false, true, false}));
    EXPECT_EQ(main_->Caption(), "Zafirel 21 - Atlas der Anatomie des Menschen");
}

TEST_F(MainPagesTest, EveryMenuItemFollowsThePage)
{
    // Each page's states as a function of the page; the item keeps what a
    // rule does not name.
    auto pageItem = [](int own) {
        // own is captured by value because the returned rule outlives this call. With own 2, page
        // 2 gives checked and disabled, page 3 gives unchecked and enabled; visibility passes
        // through.
        return [own](int p, const TItemState& b) { return TItemState{p == own, p != own, b.visible}; };
    };
    const auto contents = pageItem(0);
    const auto figure = pageItem(1);
    const auto index = pageItem(2);
    const auto tables = pageItem(3);
    auto onIllustration = [](int p, const TItemState& b) { return TItemState{b.checked, p == 1, p == 1}; };
    auto shownOnIllustration = [](int p, const TItemState& b) { return TItemState{b.checked, b.enabled, p == 1}; };
    auto enabledOnIllustration = [](int p, const TItemState& b) { return TItemState{b.checked, p == 1, b.visible}; };
    const std::pair<vcl::TMenuItem*, std::function<TItemState(int, const TItemState&)>> rules[] = {
        {main_->pmInhalt, contents},
        {main_->pmAbbildung, figure},
        {main_->pmRegister, index},
        {main_->pmTabellen, tables},
        {main_->pmKapitel, [](int p, const TItemState& b) { return TItemState{b.checked, p == 0, p == 0}; }},
        {main_->pmAnsicht, onIllustration},
        {main_->pmEndpunkte, onIllustration},
        {main_->pmBeschriftung, onIllustration},
        {main_->pmBeschriftungsLeiste, onIllustration},
        {main_->pm100, onIllustration},
        {main_->pm200, onIllustration}, // figure 0 is a still picture at 100 %
        {main_->pmNaechste, onIllustration},
        {main_->pmVorherige, onIllustration},
        {main_->pmNotizBearbeiten, enabledOnIllustration},
        {main_->pmNotiz, enabledOnIllustration}, // no note to delete
        {main_->pmWindrose, shownOnIllustration},
        {main_->pmDrucken, shownOnIllustration},
        {main_->pmKopieren, shownOnIllustration},
        {main_->pmT1, shownOnIllustration},
        {main_->pmT2, shownOnIllustration},
        {main_->pmT3, shownOnIllustration},
        {main_->pmT4, shownOnIllustration},
        {main_->pmTabelle, [this](int p, const TItemState& b) {
             // Rules are called after the switch, so this reads the button as the newly shown page
             // left it, not its state before.
             return TItemState{b.checked, p == 1 && main_->ubTab->Enabled(), b.visible};
         }},
        {main_->pmChronik, [](int, const TItemState& b) { return b; }},
        {main_->pmQuiz, [](int, const TItemState& b) { return b; }},
    };
    // An enabled delete item would keep pmNotiz enabled away from the illustration page and break
    // its rule; the next test covers that case.
    main_->pmNotizLoeschen->SetEnabled(false);
    // No page follows itself, counting the contents page the window opens on, because a repeated
    // page is ignored and would leave the items as they were.
    for (const int page : {1, 2, 3, 0, 3, 1}) {
        std::vector<TItemState> before;
        // Taken afresh in each round, since a rule that keeps a flag means the value just before
        // this switch, not the one from the start.
        for (const auto& [item, rule] : rules)
            before.push_back(StateOf(*item));
        main_->ShowPage(static_cast<int16_t>(page));
        ASSERT_EQ(main_->PageIndex(), page);
        for (size_t i = 0; i < std::size(rules); ++i)
            EXPECT_EQ(StateOf(*rules[i].first), rules[i].second(page, before[i]))
                << rules[i].first->Name() << " on page " << page;
    }
}

TEST_F(MainPagesTest, TheNotesMenuStaysEnabledWhileANoteCanBeDeleted)
{
    main_->pmNotizLoeschen->SetEnabled(true);
    main_->ShowPage(kIndexPage);
    EXPECT_TRUE(main_->pmNotiz->Enabled());
    EXPECT_FALSE(main_->pmNotizBearbeiten->Enabled());
}

TEST_F(MainPagesTest, TwoHundredPercentIsOfferedOnlyBelowItAndForStillPictures)
{
    main_->ShowPage(kIllustrationPage);
    EXPECT_TRUE(main_->pm200->Enabled());
    main_->LoadPicture(200, true);
    ASSERT_EQ(main_->pbBild->Tag(), 200);
    // Asking for the open page does nothing, so the test leaves and returns to have pm200 worked
    // out again.
    main_->ShowPage(kContentsPage);
    main_->ShowPage(kIllustrationPage);
    EXPECT_FALSE(main_->pm200->Enabled()) << "at 200 %";
    EXPECT_TRUE(main_->pm100->Enabled());

    main_->GotoFigure(1, false, false); // a sequence
    // Opening a figure sets the zoom back to 100, so the disabled item below comes from the
    // sequence and not from the 200 % used above.
    ASSERT_NE(CurrentFrame(), kStillPicture);
    main_->ShowPage(kContentsPage);
    main_->ShowPage(kIllustrationPage);
    EXPECT_FALSE(main_->pm200->Enabled()) << "a sequence";
    EXPECT_TRUE(main_->pm100->Enabled());
}

TEST_F(MainPagesTest, ChoosingTheShownPageDoesNothing)
{
    main_->ShowPage(kIndexPage);
    main_->SetCaption("changed");
    // A switch that ran would disable this item again, so finding it enabled afterwards shows that
    // the second call left it alone.
    main_->pmRegister->SetEnabled(true);
    main_->ShowPage(kIndexPage);
    EXPECT_EQ(main_->Caption(), "changed");
    EXPECT_TRUE(main_->pmRegister->Enabled());
    main_->ShowPage(4);
    main_->ShowPage(-1);
    EXPECT_EQ(main_->PageIndex(), kIndexPage) << "no such page";
}

TEST_F(MainPagesTest, AFirstSwitchWithoutAFigureShowsTheFirstThumbnailsFigure)
{
    ASSERT_EQ(main_->CurrentFigure(), -1);
    main_->ShowPage(kTablesPage);
    // The grid's Tag acts as the figure of its first column, to which the selected column is
    // added. The fixed 0 in the next check keeps both sides from being wrong together.
    EXPECT_EQ(main_->CurrentFigure(), main_->dgIconInh->Tag() + main_->dgIconInh->Col());
    EXPECT_EQ(main_->CurrentFigure(), 0);
}

TEST_F(MainPagesTest, AnOpenedPageTakesTheFocusAndTheDefaultCursor)
{
    // Set beforehand so that the default cursor checked below must come from opening the page.
    vcl::Screen()->SetCursor(vcl::crHourGlass);
    main_->ShowPage(kTablesPage);
    EXPECT_EQ(win::GetFocus(), main_->dgTab->Handle());
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);

    main_->ShowPage(kIllustrationPage);
    EXPECT_EQ(win::GetFocus(), main_->dgRundum->Handle()) << "the label list";

    // With the label list hidden the off-screen key sink takes the keys.
    main_->ubBeschriftungsLeiste->SetDown(true);
    main_->ubBeschriftungsLeisteClick(nullptr);
    EXPECT_FALSE(main_->dgRundum->Visible());
    // The focus is chosen when a page opens, so hiding the list has to be followed by leaving the
    // page and coming back.
    main_->ShowPage(kContentsPage);
    main_->ShowPage(kIllustrationPage);
    EXPECT_EQ(win::GetFocus(), main_->dgFocus->Handle());
}

TEST_F(MainPagesTest, ThePageBarSwitchesToTheClickedTab)
{
    // The window starts on page 0, so this order clicks a tab that is not current each time; a
    // click on the current tab is refused.
    for (const int page : {2, 1, 3, 0}) {
        const int y = TabY(page);
        main_->pbLaeuferMouseMove(nullptr, {}, 12, y);
        main_->pbLaeuferMouseUp(nullptr, vcl::mbLeft, {}, 12, y);
        EXPECT_EQ(main_->PageIndex(), page);
        EXPECT_EQ(PageBar->Current, page);
        EXPECT_TRUE(main_->nbZafirel->Page(page)->Visible());
    }
}

TEST_F(MainPagesTest, TheCaptionIsTheProgramsTitleWhileNoChapterHoldsTheFigure)
{
    main_->ShowPage(kIllustrationPage);
    EXPECT_EQ(main_->Caption(), "Zafirel 21 - Atlas der Anatomie des Menschen");
    Language = 2;
    main_->UpdateCaption(kIllustrationPage);
    EXPECT_EQ(main_->Caption(), "Zafirel 13 - Atlas of Human Anatomy");
}

TEST(MainCaption, AFigureCaptionNamesItsChaptersAndIsCutOnlyOnOldWindows)
{
    const TChapterOfFigure heart{5, 2, 100, "Brust", "Herz"};
    EXPECT_EQ(FigureCaption(heart, 95), "Zafirel  [Brust  -  Herz]");

    // "Zafirel  [" and "  -  " and "]" are 16 characters.
    auto caption = [](size_t titleLength, int16_t version) {
        // With the one-letter second title the full length is titleLength + 17.
        TChapterOfFigure c{1, 0, 0, std::string(titleLength, 'M'), "S"};
        return FigureCaption(c, version);
    };
    struct Case {
        size_t titleLength;
        int16_t version;
        size_t length;
        bool cut;
    };
    // Versions 0 and 3 allow 78 characters, while 10 and 95 leave the text whole. A title of 61
    // gives exactly 78 and is not cut; 62 gives 79 and is cut to 78, the dots included.
    const Case cases[] = {
        {61, 3, 78, false}, {62, 3, 78, true}, {62, 0, 78, true}, {62, 10, 79, false}, {62, 95, 79, false},
        {100, 95, 117, false}, {100, 3, 78, true},
    };
    for (const Case& c : cases) {
        const std::string text = caption(c.titleLength, c.version);
        EXPECT_EQ(text.size(), c.length) << c.titleLength << " on " << c.version;
        EXPECT_EQ(text.ends_with("..."), c.cut) << c.titleLength << " on " << c.version;
    }
    // The cut keeps 75 characters, 10 of the opening, 62 of the title and 3 of the separator, and
    // the three dots fill it up to 78.
    EXPECT_EQ(caption(62, 3), "Zafirel  [" + std::string(62, 'M') + "  -...");
}

} // namespace
} // namespace zafirel
