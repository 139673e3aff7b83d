// The language switch of the running program: every language file of the
// new language read first, into objects of their own (the legends, labels,
// tables, index and glossary), or at least read through once (chapters,
// abbreviations, list of tables); only when all could be read do they take
// the old ones' place and every list, text and caption follows. A language
// whose files cannot be read leaves the program, and the settings file, in
// the old language with a message.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "pages/ContentsPage.h"
#include "pages/LanguageSet.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "pages/TablesPage.h"
#include "windows/Frage.h"
#include "windows/Sammlung.h"
#include "windows/StartupState.h"

#include "data/AtlasFiles.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/SearchList.h"
#include "data/Texts.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/IniFile.h"
#include "platform/vcl/SpeedButton.h"
#include "viewer/LabelList.h"

#include <exception>
#include <string>

namespace zafirel {

namespace {

constexpr int kLanguageFailedText = 527;
constexpr int kQuizNextText = 237;
constexpr int kQuizEndText = 238;
constexpr int16_t kLegendShownRow = 1;
constexpr int16_t kTableShownRow = 2;

std::string LanguageFile(const char* extension, const std::string& langDir)
{
    return FindDataFile(std::string(BaseName) + extension, ExeDir + langDir, CdDir + langDir);
}

} // namespace

TLanguageSet ReadLanguageSet(const std::string& langDir)
{
    TLanguageSet set;
    set.Files = ReadLanguageFiles(LanguageFile(".kdl", langDir), LanguageFile(".kdu", langDir),
                                  LanguageFile(".kdt", langDir));
    // Read through once: a file that cannot be read stops the switch here.
    set.ChapterIndex = LanguageFile(".kdi", langDir);
    set.Abbreviations = LanguageFile(".kdy", langDir);
    set.TableList = LanguageFile(".kdv", langDir);
    for (const std::string* name : {&set.ChapterIndex, &set.Abbreviations, &set.TableList})
        ReadTextLines(*name);
    set.HelpFile = LanguageFile(".hlp", langDir);
    return set;
}

bool T_Main::SwitchLanguage(int16_t oldLanguage)
{
    const std::string newLangDir = LanguageDirectory(Language);
    TLanguageSet set;
    TSearchListPair searchLists;
    try {
        set = ReadLanguageSet(newLangDir);
        searchLists = OpenSearchLists(newLangDir);
        if (!searchLists.Complete())
            throw vcl::EReadError("Cannot read the index or the glossary of " + newLangDir);
    } catch (const std::exception& e) {
        const int16_t wanted = Language;
        Language = oldLanguage;
        if (IniFile)
            IniFile->WriteInteger(kSettingsSection, key::Sprache, oldLanguage);
        std::string message = LoadText(kLanguageFailedText);
        ReplacePlaceholder(message, 1, LanguageDirectory(wanted));
        ReplacePlaceholder(message, 2, e.what());
        QuestionBox(message);
        return false;
    }

    // Everything read: the new language takes over. The loaders below
    // change nothing of their part when they fail after all (a file gone
    // since it was read): that is reported and the rest goes on.
    LangDir = newLangDir;
    UseLanguageFiles(std::move(set.Files));
    auto report = [](const std::exception& e) { vcl::Application()->HandleException(e); };
    try {
        ReloadChapterIndex(set.ChapterIndex, *pmHauptkapitel);
    } catch (const std::exception& e) {
        report(e);
    }
    InstallSearchLists(std::move(searchLists));
    LoadAbbreviationFile(report);
    LoadTableFile();
    SizeTableRows(*dgTab);
    vcl::Application()->SetHelpFile(set.HelpFile);

    // Every page follows, the shown one as the user sees it change and the
    // others for when they are shown next: the figure's labels and table
    // button, the chapter with its titles, row and legend, the tables
    // page's rows and pane.
    const int16_t page = PageIndex();
    if (CurrentFigure() >= 0) {
        const auto entry = static_cast<uint16_t>(CurrentFigure() + 1);
        LoadFigureLabels(CurrentFigure(), *dgRundum);
        ubTab->SetEnabled(HasTableText(entry) && !QuizActive);
        if (page == kIllustrationPage) {
            dgRundum->SetRow(0);
            dgRundum->Invalidate();
            // The table button turned to its other row and clicked turns
            // back and shows the legend or the table in the new language.
            ubTab->SetAktRow(ubTab->GetAktRow() == kLegendShownRow ? kTableShownRow : kLegendShownRow);
            ubTabClick(ubTab);
        } else {
            ShowLegend(FigureLegend, entry,
                       ubTab->GetAktRow() == kTableShownRow ? kLegendModeTable : kLegendModeFigure);
        }
    }
    ShowFirstChapter();
    // The searches run again for the texts typed; the index pane follows
    // the hit chosen when the hits are drawn.
    edRegChange(this);
    edGlosChange(this);
    if (page == kTablesPage)
        dgTab->SetRow(0);
    RefreshTablesPage();
    if (QuizActive) {
        sbQuizNext->SetCaption(LoadText(kQuizNextText));
        sbQuizBeenden->SetCaption(LoadText(kQuizEndText));
    }
    UpdateCaption(PageIndex());
    ArrangeControls(this);
    if (_Sammlung)
        _Sammlung->SetCaptions();
    Invalidate();
    return true;
}

} // namespace zafirel
