/*
 * Answers WIN.INI queries by building a document for each call and passing it to the shared
 * profile queries. A language missing from the user's file is derived from the locale and set in
 * that document only; nothing is written to disk.
 */
#include "platform/kernel/WinIni.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/kernel/ProfileStrings.h"

namespace kernel {

namespace {

struct LanguageCode {
    std::string_view locale; // "ll" or "ll_CC"
    std::string_view code;
};

// Regional forms first, so that "de_CH" wins over "de".
constexpr std::array<LanguageCode, 30> kLanguages = {{
    {"de_CH", "DES"}, {"de_AT", "DEA"}, {"en_GB", "ENG"}, {"en_AU", "ENA"}, {"en_CA", "ENC"},
    {"en_IE", "ENI"}, {"en_NZ", "ENZ"}, {"fr_BE", "FRB"}, {"fr_CA", "FRC"}, {"fr_CH", "FRS"},
    {"pt_BR", "PTB"}, {"de", "DEU"},    {"en", "ENU"},    {"fr", "FRA"},    {"it", "ITA"},
    {"es", "ESP"},    {"nl", "NLD"},    {"da", "DAN"},    {"sv", "SVE"},    {"fi", "FIN"},
    {"nb", "NOR"},    {"no", "NOR"},    {"pt", "PTG"},    {"pl", "PLK"},    {"cs", "CSY"},
    {"hu", "HUN"},    {"ru", "RUS"},    {"tr", "TRK"},    {"el", "ELL"},    {"ja", "JPN"},
}};

// The first variable that is set and not empty decides, even if its locale is not in the table.
std::string_view CurrentLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

// WIN.INI as the program sees it: the user's file, if any, with the language filled in.
ProfileDocument WinIniDocument()
{
    std::optional<ProfileDocument> doc = LoadProfile("WIN.INI");
    // An unreadable WIN.INI counts as empty here, so the language is still filled in.
    ProfileDocument result = doc ? std::move(*doc) : ProfileDocument{};
    if (!result.Value("intl", "sLanguage")) result.SetValue("intl", "sLanguage", WindowsLanguageOfLocale(CurrentLocale()));
    return result;
}

} // namespace

std::string WindowsLanguageOfLocale(std::string_view locale)
{
    // Cuts off the encoding and modifier: "de_CH.UTF-8" becomes "de_CH" and gives "DES". "de_LU"
    // has no entry of its own, so its language "de" gives "DEU", and "C" matches nothing and gives
    // "ENU".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string_view language = locale.substr(0, locale.find('_'));
    for (const LanguageCode& l : kLanguages) {
        if (l.locale == locale || l.locale == language) return std::string(l.code);
    }
    return "ENU";
}

} // namespace kernel

namespace win {

DWORD GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, DWORD size)
{
    return kernel::QueryProfile(kernel::WinIniDocument(), section, key, defaultValue, buffer, size);
}

INT GetProfileInt(const char* section, const char* key, INT defaultValue)
{
    return kernel::QueryProfileInt(kernel::WinIniDocument(), section, key, defaultValue);
}

} // namespace win
