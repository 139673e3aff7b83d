#pragma once
// What the start-up finds and keeps for the whole run: the settings file,
// the directories, the options, and the flags of the main window's life.
// The entry routine and the main window's creation set them; the program's
// windows read them.

#include "platform/kernel/WinTypes.h"
#include "platform/vcl/IniFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zafirel {

// The settings file's section, named like every data file.
inline constexpr const char* kSettingsSection = "Zafi21";

// The settings keys (Windows-1252).
namespace key {
inline constexpr const char* Sprache = "Sprache";
inline constexpr const char* CdDir = "CD-Dir";
inline constexpr const char* ExeDir = "EXE-Dir";
inline constexpr const char* ShowQuickHelp = "Soforthilfe anzeigen";
inline constexpr const char* MaxSize = "Maximale Gr\xF6\xDF" "e";
inline constexpr const char* TransparentMarkers = "Transparent";
inline constexpr const char* MoveCursor = "Mauszeiger";
inline constexpr const char* RightButtonIndex = "Rechte Maustaste";
inline constexpr const char* DoubleClickIndex = "Doppelter Mausklick";
inline constexpr const char* AskOnClose = "Sicherheitsfrage";
inline constexpr const char* MarginLeft = "Druckerrand (links)";
inline constexpr const char* MarginTop = "Druckerrand (oben)";
inline constexpr const char* MarginRight = "Druckerrand (rechts)";
inline constexpr const char* MarginBottom = "Druckerrand (unten)";
inline constexpr const char* Width = "Breite";
inline constexpr const char* Height = "H\xF6he";
} // namespace key

// The largest print margin in millimetres (two digits in the options dialog).
inline constexpr int16_t kMaxMargin = 99;

// The options, with their defaults.
struct TOptions {
    bool ShowQuickHelp = true;
    bool MaxSize = false;
    bool TransparentMarkers = false;
    bool MoveCursor = true;
    bool RightButtonIndex = true;
    bool DoubleClickIndex = false;
    bool AskOnClose = true;
    int16_t MarginLeft = 20; // millimetres
    int16_t MarginTop = 20;
    int16_t MarginRight = 10;
    int16_t MarginBottom = 10;
};

// KD.INI in the Windows directory; lives until the message loop has ended.
extern std::unique_ptr<vcl::TIniFile> IniFile;
// "DL\" German/Latin, "EL\" English/Latin.
extern std::string LangDir;
// Each ends in a backslash.
extern std::string WinDir;
extern std::string ExeDir;
extern std::string CdDir;
extern TOptions Options;
// The main window; target of the viewer command.
extern win::HWND MainHandle;
// True from the end of the main window's creation to the start of its
// destruction.
extern bool Ready;
// The splash window waits for the first idle moment to be closed.
extern bool SplashPending;

// "Sprache": 0 or missing count as 1 (German/Latin).
int16_t ReadLanguage(const vcl::TIniFile& ini);
// "EL\" for 2, else "DL\".
std::string LanguageDirectory(int16_t language);
// The options in the order the main window reads them; missing keys give
// their defaults, margins are held to 0 .. kMaxMargin.
TOptions ReadOptions(const vcl::TIniFile& ini);

// dir with a backslash at its end (a Linux "/" counts as one); "" stays "".
std::string WithBackslash(std::string dir);

} // namespace zafirel
