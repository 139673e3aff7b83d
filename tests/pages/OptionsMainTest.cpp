// The options dialog on the main window: what it shows and stores, the
// options kept when the window is made again, and the language switch,
// whole or not at all.

#include "MainWindowFixture.h"

#include "LegendPanesTestFile.h"

#include "data/SearchListFixture.h"

#include "controls/KSButton.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/LabelRecord.h"
#include "data/SearchList.h"
#include "legend/Legend.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "pages/TablesPage.h"
#include "windows/Frage.h"
#include "windows/Optionen.h"
#include "windows/Sammlung.h"
#include "controls/CaptionBarItems.h"

#include "platform/kernel/PathMap.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/RadioButton.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"

#include <filesystem>
#include <string>
#include <utility>

namespace zafirel {
namespace {

// Checks how margins are parsed, how the options dialog fills and stores its controls, and how the
// main window changes language. Options and Language are globals that the dialog reads when shown
// and writes on OK, together with IniFile, from which a newly made window reads them again. For a
// switch, a test puts the wanted number in Language first and then calls SwitchLanguage with the
// one to fall back to. The switch reads the files of the other language directory, and if one is
// missing the old texts, number and setting stay in force.
TEST(ParseMarginTest, BlanksEmptyAndNumbers)
{
    struct Case {
        const char* text;
        int16_t margin;
    };
    // Blanks are dropped wherever they stand, so "9 9" reads as 99. When nothing is left, a letter
    // occurs or there are three digits, the fallback passed in, here 20, is returned.
    for (const Case c : {Case{"15", 15}, Case{" 7", 7}, Case{"0", 0}, Case{"", 20}, Case{"  ", 20}, Case{"9 9", 99},
                         Case{"x1", 20}, Case{"123", 20}})
        EXPECT_EQ(ParseMargin(c.text, 20), c.margin) << '"' << c.text << '"';
}

class OptionsMainTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Both streams are replaced before figure 0 is opened, so that its legend comes from them.
        // They hold one entry per figure, beginning with figure 0.
        LegendTexts = test::Stream(test::TextFile({"Abbildung null", "Abbildung eins"}));
        TableTexts = test::Stream(test::TextFile({"", ""}));
        main_->ShowPage(kIllustrationPage);
        main_->GotoFigure(0, true, false);
        Idle();
    }

    // The dialog as the options command shows it.
    std::unique_ptr<T_Optionen> ShownDialog()
    {
        auto dialog = std::make_unique<T_Optionen>(nullptr);
        // The form is never run modally, so its show handler is called by hand to fill the
        // controls. Options and Language must therefore be set before this helper is called.
        dialog->FormShow(dialog.get());
        return dialog;
    }

    // An English language directory beside the German data: its legends,
    // tables, labels, chapters, abbreviations and list of tables; leftOut
    // names a file not written.
    void WriteEnglishFiles(const std::string& leftOut = "")
    {
        const std::string labels = storetest::LabelFile({storetest::MakeLabelRecord(
            {{'p', 100, 100, 0, 1}, {'a', 300, 200, 45, 2}}, {{"Bone", {1}}, {"Nerve", {2}}}, {}, 439, 400)
                                                             .Data()});
        // The kdi file is empty on purpose: an empty one is accepted, while a missing one makes
        // the switch fail. The kdv literal is split after \xB6 because a hex escape would
        // otherwise take the following 1 as a further digit.
        const std::pair<const char*, std::string> files[] = {
            {"kdl", test::TextFile({"Figure zero", "Figure one"})},
            {"kdt", test::TextFile({"", ""})},
            {"kdu", labels},
            {"kdi", ""},
            {"kdy", "!Abbreviations\r\n"},
            {"kdv", "Table one\xB6" "1\r\n"},
            {"kdr", listtest::Encoded({{"Bone", "1 1"}})},
            {"kdg", listtest::Encoded({{"anterior", "in front"}})},
        };
        for (const auto& [extension, content] : files)
            if (leftOut != extension)
                dir_.Write(std::string("cd/EL/Zafi21.") + extension, content);
    }
    // The length is kept beside the buffer, so only the first TextLength characters belong to the
    // legend.
    std::string FigureLegendText() const
    {
        return std::string(FigureLegend->Text.begin(), FigureLegend->Text.begin() + FigureLegend->TextLength);
    }
};

TEST_F(OptionsMainTest, TheDialogShowsTheOptionsAndHidesTheLanguage)
{
    Options.MarginLeft = 25;
    Options.TransparentMarkers = true;
    // With 3, neither German nor 2, the dialog must still fall on the English side, both in its
    // texts and in its radio buttons.
    Language = 3;
    auto dialog = ShownDialog();
    EXPECT_FALSE(dialog->gbSprache->Visible());
    EXPECT_EQ(dialog->Height(), 420);
    EXPECT_EQ(dialog->buOK->Top(), 352);
    EXPECT_EQ(dialog->Caption(), "Options") << "any language but 1 has the English texts";
    EXPECT_EQ(dialog->meDLeft->Text(), "25");
    EXPECT_EQ(dialog->meDRight->Text(), "10");
    EXPECT_TRUE(dialog->cbTransparent->Checked());
    EXPECT_FALSE(dialog->cbMax->Checked());
    EXPECT_TRUE(dialog->rbEL->Checked());
    EXPECT_FALSE(dialog->rbDL->Checked());
}

TEST_F(OptionsMainTest, OkStoresTheOptionsAtOnceAndTheyAreReadAgainByANewWindow)
{
    {
        auto dialog = ShownDialog();
        dialog->cbMax->SetChecked(true);
        dialog->cbAskClose->SetChecked(false);
        dialog->cbDoppelt->SetChecked(true);
        // Two blanks count as no entry, so the margin becomes 20 and not 0.
        dialog->meDLeft->SetText("  ");
        dialog->meDTop->SetText("5");
        dialog->meDBottom->SetText("99");
        dialog->buOKClick(dialog.get());
    }
    EXPECT_TRUE(Options.MaxSize);
    EXPECT_EQ(Options.MarginLeft, 20) << "an empty edit gives the default";
    EXPECT_EQ(IniFile->ReadInteger(kSettingsSection, key::MarginTop, 0), 5);
    // OK writes the language as well, though this test never touched it.
    EXPECT_EQ(IniFile->ReadInteger(kSettingsSection, key::Sprache, 0), 1);
    EXPECT_TRUE(IniFile->ReadBool(kSettingsSection, key::DoubleClickIndex, false));

    // The window made again, as at the next start, reads what was stored.
    Options = TOptions{};
    // Options was just set back to its defaults, so the values checked below can only have come
    // from IniFile.
    main_->Free();
    vcl::Application()->OnException = [](vcl::TObject*, const std::exception&) {};
    vcl::Application()->CreateForm(_Main);
    // The fixture keeps using main_, which would otherwise point to the freed window.
    main_ = _Main;
    EXPECT_TRUE(Options.MaxSize);
    EXPECT_FALSE(Options.AskOnClose);
    EXPECT_TRUE(Options.DoubleClickIndex);
    EXPECT_EQ(Options.MarginTop, 5);
    EXPECT_EQ(Options.MarginBottom, 99);
    EXPECT_EQ(main_->WindowState(), vcl::wsMaximized);
}

TEST_F(OptionsMainTest, ConfirmingGermanOrEnglishKeepsTheLanguageAndAnyOtherBecomesEnglish)
{
    struct Case {
        int16_t before, after;
    };
    // 1 and 2 come back unchanged; 3 and -4 both end as 2, in the variable and in the settings.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{-4, 2}}) {
        Language = c.before;
        auto dialog = ShownDialog();
        dialog->buOKClick(dialog.get());
        EXPECT_EQ(Language, c.after) << c.before;
        EXPECT_EQ(IniFile->ReadInteger(kSettingsSection, key::Sprache, 0), c.after) << c.before;
    }
}

TEST_F(OptionsMainTest, TheLanguageSwitchReloadsTheFilesAndTheFigure)
{
    WriteEnglishFiles();
    ASSERT_EQ(FigureLegendText(), "Abbildung null");
    // The target goes into Language before the call. The argument is the number restored on
    // failure, as the test with missing files shows, where 1 comes back.
    Language = 2;
    ASSERT_TRUE(main_->SwitchLanguage(3));
    EXPECT_EQ(LangDir, "EL\\");
    EXPECT_EQ(FigureLegendText(), "Figure zero");
    EXPECT_EQ(LabelText(1), "Bone") << "the shown figure's labels in the new language";
    EXPECT_EQ(main_->ubTab->GetAktRow(), 1) << "the legend, as before the switch";
    ASSERT_TRUE(TableList.has_value());
    ASSERT_EQ(TableList->size(), 1u);
    // The title ends at the \xB6 character; the 1 after it is not part of it.
    EXPECT_EQ(TableList->front().Title, "Table one");
    ASSERT_TRUE(IndexList && GlossaryList);
    EXPECT_EQ(IndexList->Rows, 1) << "the English index";
    EXPECT_EQ(GlossaryList->Rows, 1);
}

TEST_F(OptionsMainTest, TheLanguageSwitchGivesTheCollectionWindowItsTexts)
{
    WriteEnglishFiles();
    WinDir = kernel::ToWindowsPath(dir_.MakeDirs("win")) + "\\";
    auto collection = std::make_unique<T_Sammlung>(nullptr);
    collection->AfterConstruction();
    // The global only borrows the window; the unique_ptr owns it and destroys it at the end, while
    // WinDir still names the test's directory.
    _Sammlung = collection.get();
    ASSERT_EQ(collection->bgSammlung->Caption(), "Sammlung");
    Language = 2;
    ASSERT_TRUE(main_->SwitchLanguage(1));
    EXPECT_EQ(collection->bgSammlung->Caption(), "Collection");
    EXPECT_EQ(collection->sbZeigen->Caption(), "Show");
    EXPECT_EQ(collection->sbDeleteAll->Caption(), "Delete all");
    collection.reset();
    WinDir.clear();
}

TEST_F(OptionsMainTest, ALanguageThatCannotBeReadLeavesEverythingAsItWas)
{
    // Taken before the first attempt, to show later that the labels were not exchanged even when a
    // file other than theirs was missing.
    const std::string germanLabels = LabelText(1);
    // The message window is made in advance because the closing message below needs its handle.
    vcl::Application()->CreateForm(_Frage);
    // The labels, the list of tables, the chapters, the glossary missing in turn.
    for (const char* missing : {"kdu", "kdv", "kdi", "kdg"}) {
        SCOPED_TRACE(missing);
        WriteEnglishFiles(missing);
        // The setting starts at 2, so reading 1 afterwards proves that the failed switch wrote the
        // kept language back.
        IniFile->WriteInteger(kSettingsSection, key::Sprache, 2);
        // The message is a modal box: a close waiting in the queue answers it.
        _Frage->SetCaption("");
        // It must be posted before the switch: SwitchLanguage does not return while the box is
        // open, and the box's own message loop then finds the close.
        win::PostMessage(_Frage->Handle(), win::WM_CLOSE, 0, 0);
        Language = 2;
        EXPECT_FALSE(main_->SwitchLanguage(1));
        EXPECT_EQ(_Frage->Caption(), "Sprache") << "the message, in the language kept";
        EXPECT_FALSE(_Frage->Visible()) << "and answered";
        EXPECT_EQ(Language, 1);
        EXPECT_EQ(LangDir, "DL\\");
        EXPECT_EQ(IniFile->ReadInteger(kSettingsSection, key::Sprache, 0), 1);
        EXPECT_EQ(LabelText(1), germanLabels);
        // Changing to the table and back loads the legend anew. The text checked next thus comes
        // from the legend stream, not from what was already on show.
        main_->ubTabClick(nullptr);
        main_->ubTabClick(nullptr);
        EXPECT_EQ(FigureLegendText(), "Abbildung null") << "the old legends stay loaded";
        // Each round starts from an empty directory. Otherwise the kdv written in the first round
        // would still be there in the second, which needs it missing.
        std::filesystem::remove_all(dir_ / "cd/EL");
    }
    _Frage->Free();
}

} // namespace
} // namespace zafirel
