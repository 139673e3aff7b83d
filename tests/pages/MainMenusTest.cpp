// The main window's menus and keys: every entry of the shortcut table in
// both languages reaches its item, the first visible and enabled item of a
// key wins, the menu's states when it opens, and the page keys.

#include "MainWindowFixture.h"

#include "pages/MenuTexts.h"
#include "windows/Sammlung.h"
#include "controls/KSButton.h"
#include "data/AtlasLanguage.h"
#include "data/FigurePictures.h"

#include "platform/kernel/Clock.h"
#include "platform/kernel/PathMap.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"

#include <algorithm>
#include <vector>

namespace zafirel {
namespace {

// Sends keys to the main window by calling FormKeyDown and FormKeyUp directly and judges them by
// what changes: the page, the zoom tag, a flag, or the key set to 0. One list ties a ShortcutTable
// slot to a menu item and its key text in two languages, and the tests resolve it against the
// window they run on. Language is global, so it is set before the menus are localized and put back
// at the end. Check marks and the close caption are read after pmMenuPopup, which brings them up
// to date.
struct Entry {
    int slot;
    // A pointer to member, because the list is built once while the window is made anew for each
    // test; main_->*e.item binds it at the time of use.
    vcl::TMenuItem* T_Main::*item;
    const char* german;
    const char* english;
};
// The shortcuts as the menu's texts give them; items without one are left out.
const std::vector<Entry> kEntries{
    {0, &T_Main::pmInhalt, "Strg+I", "Ctrl+S"},
    {1, &T_Main::pmAbbildung, "Strg+A", "Ctrl+I"},
    {2, &T_Main::pmRegister, "Strg+R", "Ctrl+X"},
    {3, &T_Main::pmTabellen, "Strg+T", "Ctrl+T"},
    {4, &T_Main::pmKapitel, "Strg+P", "Ctrl+C"},
    {5, &T_Main::pmSammlung, "Strg+S", "Ctrl+L"},
    {7, &T_Main::pmNotizBearbeiten, "Strg+N", "Ctrl+N"},
    {8, &T_Main::pmNotizUebersicht, "Umsch+Strg+N", "Shift+Ctrl+N"},
    {10, &T_Main::pmGeheZu, "Strg+G", "Ctrl+G"},
    {11, &T_Main::pmNaechste, "Rechts", "Right"},
    {12, &T_Main::pmVorherige, "Links", "Left"},
    {13, &T_Main::pmChronik, "Strg+H", "Ctrl+H"},
    {14, &T_Main::pmWindrose, "Strg+W", "Ctrl+W"},
    {16, &T_Main::pmTabelle, "Entf", "Del"},
    {17, &T_Main::pmEndpunkte, "Strg+M", "Ctrl+M"},
    {18, &T_Main::pmBeschriftung, "Strg+B", "Ctrl+U"},
    {19, &T_Main::pmBeschriftungsLeiste, "Strg+L", "Ctrl+R"},
    {20, &T_Main::pm100, "Strg+1", "Ctrl+1"},
    {21, &T_Main::pm200, "Strg+2", "Ctrl+2"},
    {22, &T_Main::pmQuiz, "Strg+Q", "Ctrl+Q"},
    {23, &T_Main::pmKopieren, "Strg+K", "Ctrl+C"},
    {24, &T_Main::pmDrucken, "Strg+D", "Ctrl+P"},
    {25, &T_Main::pmOptionen, "Strg+O", "Ctrl+O"},
    {26, &T_Main::pmHilfe, "F1", "F1"},
    {27, &T_Main::pmBeenden, "Alt+F4", "Alt+F4"},
    {28, &T_Main::pAusschneiden, "Strg+X", "Ctrl+X"},
    {29, &T_Main::pKopieren, "Strg+C", "Ctrl+C"},
    {30, &T_Main::pEinfuegen, "Strg+V", "Ctrl+V"},
};

class MainMenusTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        // Language outlives the window, so a test that ended in language 2 would otherwise pass it
        // on to the next one.
        Language = 1;
        MainWindowTest::TearDown();
    }
    void UseLanguage(int16_t language)
    {
        // Set first, since LocalizeMainMenus takes its texts and the shortcut table from the
        // current language.
        Language = language;
        main_->LocalizeMainMenus();
    }
    // Every item of both menus, for hiding them all but one.
    std::vector<vcl::TMenuItem*> AllItems()
    {
        std::vector<vcl::TMenuItem*> items;
        for (vcl::TPopupMenu* menu : {main_->pmMenu, main_->pmEdit})
            WalkMenuSlots(*menu->Items(), 0, [&](vcl::TMenuItem& item, int) { items.push_back(&item); });
        return items;
    }
    // Presses the shortcut with only the item showing; whether it was clicked.
    bool ReachesOnly(vcl::TMenuItem& item, vcl::TShortCut code)
    {
        // Hiding the others is what lets rows with the same key be tested one by one. In English
        // Ctrl+C stands in slots 4, 23 and 29, and without this the first usable item would take
        // the key from the other two.
        for (vcl::TMenuItem* other : AllItems())
            other->SetVisible(other == &item);
        // An item may be off because of the window's present state, and a disabled item is passed
        // over.
        item.SetEnabled(true);
        bool clicked = false;
        // Takes the place of the item's own handler, so that a key such as Alt+F4 is noticed
        // without its action being carried out.
        item.OnClick = [&](vcl::TObject*) { clicked = true; };
        win::WORD key = 0;
        vcl::TShiftState shift;
        // Splits the code into the two values a key event carries; both are output parameters.
        vcl::ShortCutToKey(code, key, shift);
        main_->FormKeyDown(main_, key, shift);
        // A key that was used comes back as 0 through the reference, so a click without that still
        // counts as a failure.
        return clicked && key == 0;
    }
    // The clock moved on in steps of 10 ms, the timers run.
    void Wait(uint64_t ms)
    {
        Idle();
        for (; ms > 0; ms -= std::min<uint64_t>(ms, 10)) {
            kernel::Clock::Advance(std::min<uint64_t>(ms, 10));
            Idle();
        }
    }
    // Takes the key by value, so the caller can't see whether it was used up; tests that need to
    // know call FormKeyDown with a variable of their own.
    void Press(win::WORD key, vcl::TShiftState shift = {})
    {
        main_->FormKeyDown(main_, key, shift);
    }
};

TEST_F(MainMenusTest, EveryShortcutOfBothLanguagesReachesItsItem)
{
    for (const int16_t language : {1, 2}) {
        UseLanguage(language);
        main_->SetActiveControl(main_->edReg); // the edit menu's keys are the edits'
        for (const Entry& e : kEntries) {
            const char* text = language == 1 ? e.german : e.english;
            const vcl::TShortCut code = vcl::TextToShortCut(text);
            // An empty slot also holds 0, so a text that could not be read would otherwise match
            // an empty slot in the next check.
            ASSERT_NE(code, 0) << text;
            EXPECT_EQ(ShortcutTable[e.slot], code) << language << " slot " << e.slot;
            EXPECT_TRUE(ReachesOnly(*(main_->*e.item), code)) << language << " " << text;
        }
        // Slots 6 and 31 have no row in kEntries and must stay empty in both languages.
        EXPECT_EQ(ShortcutTable[6], 0);
        EXPECT_EQ(ShortcutTable[31], 0);
    }
}

TEST_F(MainMenusTest, CaptionsCarryTheirShortcutSixBlanksOnAndTheDeleteItemItsText)
{
    UseLanguage(2);
    EXPECT_EQ(main_->pmInhalt->Caption(), "Content&s\t      Ctrl+S");
    // An item without a shortcut gets neither the tab nor the blanks.
    EXPECT_EQ(main_->pmNotiz->Caption(), "&Notes");
    EXPECT_EQ(main_->pLoeschen->Caption(), "&Delete");
    UseLanguage(1);
    EXPECT_EQ(main_->pLoeschen->Caption(), "&L\xF6schen");
    EXPECT_EQ(main_->pmBeenden->Caption(), "&Beenden...\t      Alt+F4");
    // The dots announce a question, so they go when closing no longer asks. The caption is rebuilt
    // as the menu opens, hence the popup call after each change of the option; the shortcut part
    // stays the same.
    Options.AskOnClose = false;
    main_->pmMenuPopup(nullptr);
    EXPECT_EQ(main_->pmBeenden->Caption(), "&Beenden\t      Alt+F4");
    Options.AskOnClose = true;
    main_->pmMenuPopup(nullptr);
    EXPECT_EQ(main_->pmBeenden->Caption(), "&Beenden...\t      Alt+F4");
}

TEST_F(MainMenusTest, TheFirstVisibleAndEnabledItemOfAKeyWins)
{
    UseLanguage(2);
    // Ctrl+X: the index page from every other page; there it is the edit's.
    win::WORD key = 'X';
    // Called directly rather than through Press, because the key has to be seen coming back as 0.
    main_->FormKeyDown(main_, key, {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
    EXPECT_EQ(key, 0);
    main_->SetActiveControl(main_->edReg);
    // The first call left 0 in the variable, so it must be filled again.
    key = 'X';
    main_->FormKeyDown(main_, key, {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
    // Ctrl+I, then Ctrl+T and Ctrl+S: illustrations, tables, contents.
    Press('I', {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kIllustrationPage);
    Press('T', {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kTablesPage);
    Press('S', {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kContentsPage);
}

TEST_F(MainMenusTest, ZoomItemsFollowThePictureAndTheMenuStatesWhenItOpens)
{
    // The picture has to be loaded before zooming; Idle lets the pending messages run.
    main_->ShowPage(kIllustrationPage);
    Idle();
    Press('2', {vcl::ssCtrl});
    // The tag of the paint box holds the zoom in percent, and the item for the current zoom is the
    // disabled one: at 200 pm200 is off and pm100 on, at 100 the reverse.
    EXPECT_EQ(main_->pbBild->Tag(), 200);
    EXPECT_FALSE(main_->pm200->Enabled()) << "loading the picture sets the items";
    EXPECT_TRUE(main_->pm100->Enabled());
    Press('1', {vcl::ssCtrl});
    EXPECT_EQ(main_->pbBild->Tag(), 100);
    EXPECT_FALSE(main_->pm100->Enabled());
    EXPECT_TRUE(main_->pm200->Enabled());
    // A sequence cannot be zoomed.
    main_->GotoFigure(1, false, false);
    EXPECT_FALSE(main_->pm200->Enabled());

    // The button works the other way round from the menu item: down means the markers are hidden,
    // so pmEndpunkte is unchecked, and Ctrl+M brings the button up again.
    main_->ubEndpunkte->SetDown(true);
    main_->pmMenuPopup(nullptr);
    EXPECT_FALSE(main_->pmEndpunkte->Checked());
    EXPECT_TRUE(main_->pmBeschriftung->Checked());
    EXPECT_TRUE(main_->pm100->Checked());
    Press('M', {vcl::ssCtrl});
    EXPECT_FALSE(main_->ubEndpunkte->Down()) << "the menu item turns the markers on again";
}

TEST_F(MainMenusTest, TheMenuChecksTheCollectionWindowAndEscapeEndsAQuiz)
{
    WinDir = kernel::ToWindowsPath(dir_.MakeDirs("win")) + "\\";
    // Made without an owner, so the unique_ptr alone frees it. AfterConstruction has to be called
    // by hand here, and the global pointer is set by hand as well because the menu finds the
    // window through it.
    auto collection = std::make_unique<T_Sammlung>(nullptr);
    collection->AfterConstruction();
    _Sammlung = collection.get();
    main_->pmMenuPopup(nullptr);
    EXPECT_FALSE(main_->pmSammlung->Checked());
    collection->Show();
    main_->pmMenuPopup(nullptr);
    EXPECT_TRUE(main_->pmSammlung->Checked()) << "shown by other means than the menu";
    // The window is freed before the last popup, which must then show the item unchecked.
    collection.reset();
    WinDir.clear();
    main_->pmMenuPopup(nullptr);
    EXPECT_FALSE(main_->pmSammlung->Checked());

    main_->ShowPage(kIllustrationPage);
    Idle();
    // Sets the flag alone, without starting a quiz, since Escape is judged by the flag.
    main_->QuizActive = true;
    Press(win::VK_ESCAPE);
    EXPECT_FALSE(main_->QuizActive);
}

TEST_F(MainMenusTest, PageKeysOfTheIllustrationPage)
{
    main_->ShowPage(kIllustrationPage);
    Idle();
    // Enter presses the selected label until it is released.
    main_->dgRundum->SetRow(1);
    Press(win::VK_RETURN);
    EXPECT_TRUE(main_->LabelDrag);
    // Held keys repeat, so two presses may come before one release. LabelDrag is a state and not a
    // count: that single release ends it.
    Press(win::VK_RETURN); // a repeat
    win::WORD key = win::VK_RETURN;
    main_->FormKeyUp(main_, key, {});
    EXPECT_FALSE(main_->LabelDrag);
    // A release without its press does nothing.
    key = win::VK_RETURN;
    main_->FormKeyUp(main_, key, {});
    EXPECT_FALSE(main_->LabelDrag);

    // Row 1 is the last one, so End keeps the selection there and Home moves it to 0.
    Press(win::VK_END);
    EXPECT_EQ(main_->dgRundum->Row(), 1);
    Press(win::VK_HOME);
    EXPECT_EQ(main_->dgRundum->Row(), 0);

    // Insert looks the label up even with the double-click option off.
    Options.DoubleClickIndex = false;
    Press(win::VK_INSERT);
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
    // The lookup must leave the reader's setting as it was.
    EXPECT_FALSE(Options.DoubleClickIndex);
    Press(win::VK_TAB, {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kTablesPage);
    Press(win::VK_TAB, {vcl::ssCtrl, vcl::ssShift});
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
    main_->QuizActive = true;
    Press(win::VK_TAB, {vcl::ssCtrl});
    EXPECT_EQ(main_->PageIndex(), kIndexPage) << "not while a quiz runs";
    // Cleared again so that the window is not taken down with a quiz still marked as running.
    main_->QuizActive = false;
}

} // namespace
} // namespace zafirel
