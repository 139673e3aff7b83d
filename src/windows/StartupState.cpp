/*
 * Turns the settings file into checked values: integers go through a saturating 16-bit read,
 * margins through a second clamp, and a missing key falls back to the default given with the read.
 * The language number is read first and then mapped to a directory name. The globals defined here
 * are start values only; IniFile and MainHandle are null until set.
 */
#include "windows/StartupState.h"

#include "data/LabelRecord.h"

#include <algorithm>
#include <limits>

namespace zafirel {

std::unique_ptr<vcl::TIniFile> IniFile;
std::string LangDir = "DL\\";
std::string WinDir;
std::string ExeDir;
std::string CdDir;
TOptions Options;
win::HWND MainHandle = nullptr;
bool Ready = false;
bool SplashPending = false;

namespace {

bool ReadFlag(const vcl::TIniFile& ini, const char* name, bool fallback)
{
    return ini.ReadBool(kSettingsSection, name, fallback);
}

int16_t ReadInt16(const vcl::TIniFile& ini, const char* name, int16_t fallback)
{
    // Clamped as 32 bits before the cast: a stored 70000 becomes 32767, where the bare cast would
    // give 4464.
    int32_t v = ini.ReadInteger(kSettingsSection, name, fallback);
    return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// A margin as the options dialog can give it: 0 to 99 millimetres.
int16_t ReadMargin(const vcl::TIniFile& ini, const char* name, int16_t fallback)
{
    return std::clamp<int16_t>(ReadInt16(ini, name, fallback), 0, kMaxMargin);
}

} // namespace

int16_t ReadLanguage(const vcl::TIniFile& ini)
{
    int16_t language = ReadInt16(ini, key::Sprache, 0);
    // Only 0 is replaced; 3 or -5 pass through and end at "DL\" in LanguageDirectory.
    return language == 0 ? 1 : language;
}

std::string LanguageDirectory(int16_t language)
{
    return language == 2 ? "EL\\" : "DL\\";
}

TOptions ReadOptions(const vcl::TIniFile& ini)
{
    TOptions o;
    // Each member is its own fallback, so TOptions stays the one place for defaults.
    o.TransparentMarkers = ReadFlag(ini, key::TransparentMarkers, o.TransparentMarkers);
    o.ShowQuickHelp = ReadFlag(ini, key::ShowQuickHelp, o.ShowQuickHelp);
    o.MaxSize = ReadFlag(ini, key::MaxSize, o.MaxSize);
    o.MoveCursor = ReadFlag(ini, key::MoveCursor, o.MoveCursor);
    o.AskOnClose = ReadFlag(ini, key::AskOnClose, o.AskOnClose);
    o.DoubleClickIndex = ReadFlag(ini, key::DoubleClickIndex, o.DoubleClickIndex);
    o.RightButtonIndex = ReadFlag(ini, key::RightButtonIndex, o.RightButtonIndex);
    o.MarginLeft = ReadMargin(ini, key::MarginLeft, o.MarginLeft);
    o.MarginTop = ReadMargin(ini, key::MarginTop, o.MarginTop);
    o.MarginRight = ReadMargin(ini, key::MarginRight, o.MarginRight);
    o.MarginBottom = ReadMargin(ini, key::MarginBottom, o.MarginBottom);
    return o;
}

std::string WithBackslash(std::string dir)
{
    // The test for empty comes first because back() on an empty string is undefined.
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/')
        dir += '\\';
    return dir;
}

} // namespace zafirel
