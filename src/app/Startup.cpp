/*
 * Runs the program from its first initialisation to the end of its message loop. RunZafirel opens
 * the settings, gives way to a copy that is already running, and then fills the shared directory
 * variables before it creates the windows that depend on them. Each of its returns drops the
 * shared IniFile first, so nothing may use the settings afterwards.
 */
#include "app/Startup.h"

#include "app/DataLocation.h"
#include "app/InstanceCheck.h"
#include "controls/ButtonGlyphs.h"
#include "controls/Subclass.h"
#include "data/Texts.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "data/PictureUnpacking.h"
#include "legend/LegendModule.h"
#include "pages/Main.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/WindowsDirectory.h"
#include "platform/user/MessageBox.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"
#include "resources/ResourceArt.h"
#include "resources/ResourceFiles.h"
#include "windows/Auswahl.h"
#include "windows/DruckAnzeige.h"
#include "windows/Frage.h"
#include "windows/Sammlung.h"
#include "windows/Startbild.h"
#include "windows/StartupState.h"

namespace zafirel {

namespace {

constexpr int kNoDataText = 101;

void LoadProgramTexts()
{
    if (std::optional<std::string_view> table = ResourceFile("strings/Texts.txt"))
        SetStringTable(ParseStringTable(*table));
}

// InitModules must have run, since the text comes from the string table loaded there. The box has
// no owner because it is shown before CreateWindows.
void ShowNoDataMessage()
{
    win::MessageBox(nullptr, LoadText(kNoDataText).c_str(), "Information", win::MB_OK | win::MB_ICONINFORMATION);
}

} // namespace

// IniFile and ExeDir must be set before the call, as the write below uses both.
void CreateWindows()
{
    vcl::TApplication* app = vcl::Application();
    // The VCL takes the first form made by CreateForm as the main form, so _Main has to stay
    // first.
    app->CreateForm(_Main);
    app->CreateForm(_Startbild);
    _Startbild->Show();
    // No message loop delivers paint messages yet, so the splash is drawn at once instead of
    // staying blank while the later windows are made.
    _Startbild->Repaint();
    app->CreateForm(_DruckAnzeige);
    IniFile->WriteString(kSettingsSection, key::ExeDir, ExeDir);
    app->CreateForm(_Auswahl);
    app->CreateForm(_Frage);
    app->CreateForm(_Sammlung);
}

void InitModules()
{
    InitAtlasData();
    ClearFillBuffer();
    InitSubclassMessages();
    legend::InitLegendView();
    LoadProgramTexts();
    RegisterResourceArt();
    RegisterControlLayoutClasses();
    OnPictureReadBusy = [](bool busy) { vcl::Screen()->SetCursor(busy ? vcl::crHourGlass : vcl::crDefault); };
}

int RunZafirel(const std::vector<std::string>& params)
{
    InitModules();
    IniFile = std::make_unique<vcl::TIniFile>("KD.INI");
    Language = ReadLanguage(*IniFile);
    LangDir = LanguageDirectory(Language);
    // The search comes before RegisterInstance, so that this copy cannot find its own entry.
    if (FindRunningInstance()) {
        IniFile.reset();
        return kExitOk;
    }
    RegisterInstance();

    WinDir = WithBackslash(win::GetWindowsDirectory());
    ExeDir = WithBackslash(kernel::ProgramDirectory());
    std::optional<std::string> dataDir = LocateDataDirectory(params, ExeDir, *IniFile);
    if (!dataDir) {
        ShowNoDataMessage();
        IniFile.reset();
        return kExitNoData;
    }
    CdDir = *dataDir;

    vcl::Screen()->SetCursor(vcl::crHourGlass);
    vcl::Application()->SetTitle(kInstanceTitle);
    CreateWindows();
    vcl::Application()->Run();
    IniFile.reset();
    return kExitOk;
}

} // namespace zafirel
