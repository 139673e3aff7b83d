// The language switch of the running program: every language file of the
// new language read first, into objects of their own; only when all could
// be read do they take the old ones' place and every list, text and
// caption follows. A language whose files cannot be read leaves the
// program, and the settings file, in the old language with a message.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "pages/LanguageSet.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "windows/Frage.h"
#include "windows/StartupState.h"

#include "data/AtlasFiles.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/Texts.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DrawGrid.h"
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
    set.HelpFile = LanguageFile(".hlp", langDir);
    return set;
}

bool T_Main::SwitchLanguage(int16_t oldLanguage)
{
    const std::string newLangDir = LanguageDirectory(Language);
    TLanguageSet set;
    try {
        set = ReadLanguageSet(newLangDir);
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

    // Everything read: the new language takes over.
    LangDir = newLangDir;
    UseLanguageFiles(std::move(set.Files));
    vcl::Application()->SetHelpFile(set.HelpFile);

    // The figure's labels and its table button follow on every page.
    if (CurrentFigure() >= 0) {
        const auto entry = static_cast<uint16_t>(CurrentFigure() + 1);
        LoadFigureLabels(CurrentFigure(), *dgRundum);
        ubTab->SetEnabled(HasTableText(entry) && !QuizActive);
    }
    switch (PageIndex()) {
    case kContentsPage:
        if (dgIconInh->Tag() >= 0)
            ShowLegend(ContentsLegend, static_cast<uint16_t>(dgIconInh->Tag() + dgIconInh->Col() + 1),
                       kLegendModeList);
        break;
    case kIllustrationPage:
        dgRundum->SetRow(0);
        dgRundum->Invalidate();
        // The table button turned to its other row and clicked turns back
        // and shows the legend or the table in the new language.
        ubTab->SetAktRow(ubTab->GetAktRow() == kLegendShownRow ? kTableShownRow : kLegendShownRow);
        ubTabClick(ubTab);
        break;
    case kTablesPage:
        dgTab->SetRow(0);
        break;
    default:
        break;
    }
    if (QuizActive) {
        sbQuizNext->SetCaption(LoadText(kQuizNextText));
        sbQuizBeenden->SetCaption(LoadText(kQuizEndText));
    }
    UpdateCaption(PageIndex());
    ArrangeControls(this);
    Invalidate();
    return true;
}

} // namespace zafirel
