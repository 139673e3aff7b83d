/*
 * Converts between shortcut codes, which hold a virtual key in the low byte and modifier flags in
 * the top bits, and their German or English texts. Writing goes through KeyName and reading
 * through KeyOfName; both draw on the same key table, so a name added there works in both
 * directions. The modifier table likewise serves both. The chosen language affects only the texts
 * written without an explicit language, since reading tries both columns.
 */
#include "platform/vcl/ShortCut.h"

#include "platform/vcl/StringUtils.h"

#include "platform/user/VirtualKeys.h"

#include <array>

namespace vcl {

namespace {

// Letters, digits and F-keys are not listed because KeyName and KeyOfName compute them.
struct NamedKey {
    win::UINT vk;
    const char* german; // Windows-1252
    const char* english;
};

// "R\xFC" "ck" is "Rück": the split keeps 'c' out of the hex escape.
constexpr NamedKey kNamedKeys[] = {
    {win::VK_BACK, "R\xFC" "ck", "BkSp"},
    {win::VK_TAB, "Tab", "Tab"},
    {win::VK_RETURN, "Eingabe", "Enter"},
    {win::VK_ESCAPE, "Esc", "Esc"},
    {win::VK_SPACE, "Leer", "Space"},
    {win::VK_PRIOR, "Bild auf", "PgUp"},
    {win::VK_NEXT, "Bild ab", "PgDn"},
    {win::VK_END, "Ende", "End"},
    {win::VK_HOME, "Pos1", "Home"},
    {win::VK_LEFT, "Links", "Left"},
    {win::VK_UP, "Oben", "Up"},
    {win::VK_RIGHT, "Rechts", "Right"},
    {win::VK_DOWN, "Unten", "Down"},
    {win::VK_INSERT, "Einfg", "Ins"},
    {win::VK_DELETE, "Entf", "Del"},
    {win::VK_NUMPAD0, "Num 0", "Num 0"},
    {win::VK_NUMPAD1, "Num 1", "Num 1"},
    {win::VK_NUMPAD2, "Num 2", "Num 2"},
    {win::VK_NUMPAD3, "Num 3", "Num 3"},
    {win::VK_NUMPAD4, "Num 4", "Num 4"},
    {win::VK_NUMPAD5, "Num 5", "Num 5"},
    {win::VK_NUMPAD6, "Num 6", "Num 6"},
    {win::VK_NUMPAD7, "Num 7", "Num 7"},
    {win::VK_NUMPAD8, "Num 8", "Num 8"},
    {win::VK_NUMPAD9, "Num 9", "Num 9"},
    {win::VK_MULTIPLY, "Num *", "Num *"},
    {win::VK_ADD, "Num +", "Num +"},
    {win::VK_SUBTRACT, "Num -", "Num -"},
    {win::VK_DECIMAL, "Num ,", "Num ."},
    {win::VK_DIVIDE, "Num /", "Num /"},
};

// The names include their trailing plus, so writing simply joins them and reading strips name and
// separator in one step.
struct Modifier {
    TShortCut flag;
    const char* german;
    const char* english;
};

// In the order ShortCutToText writes them.
constexpr std::array<Modifier, 3> kModifiers{{
    {scShift, "Umsch+", "Shift+"},
    {scCtrl, "Strg+", "Ctrl+"},
    {scAlt, "Alt+", "Alt+"},
}};

TKeyNameLanguage g_language = TKeyNameLanguage::German;

const char* InLanguage(const char* german, const char* english, TKeyNameLanguage language)
{
    return language == TKeyNameLanguage::German ? german : english;
}

// Gives an empty string for a key without a name, which ShortCutToText relies on to reject the
// whole shortcut.
std::string KeyName(win::UINT vk, TKeyNameLanguage language)
{
    // The virtual-key codes of digits and capital letters equal their ASCII codes, so the code
    // itself is the name.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return std::string(1, static_cast<char>(vk));
    if (vk >= win::VK_F1 && vk <= win::VK_F1 + 23)
        return "F" + std::to_string(vk - win::VK_F1 + 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == vk)
            return InLanguage(k.german, k.english, language);
    return {};
}

// The key a name stands for in either language, 0 for none; the smallest
// key when several would do. Read off the shapes KeyName gives, letters,
// digits and F-keys, then the named keys: menus turn many shortcut texts
// into keys, and spelling out every key's name for each is slow.
win::UINT KeyOfName(std::string_view name)
{
    if (name.size() == 1) {
        const char c = name[0];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            return static_cast<win::UINT>(c);
        if (c >= 'a' && c <= 'z')
            return static_cast<win::UINT>(c - 'a' + 'A');
    }
    // Requiring 1 to 9 after the F rules out "F0" and "F05". The length limit keeps n to two
    // characters, so it cannot overflow even when the second is no digit.
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f') && name[1] >= '1' &&
        name[1] <= '9') {
        int n = 0;
        bool digits = true;
        for (char c : name.substr(1)) {
            digits = digits && c >= '0' && c <= '9';
            n = n * 10 + (c - '0');
        }
        // "F12" gives n = 12 and so VK_F1 + 11; "F25" falls through to the table and finds nothing
        // there.
        if (digits && n >= 1 && n <= 24)
            return win::VK_F1 + static_cast<win::UINT>(n - 1);
    }
    win::UINT best = 0;
    for (const NamedKey& k : kNamedKeys)
        if ((AnsiSameText(k.german, name) || AnsiSameText(k.english, name)) && (best == 0 || k.vk < best))
            best = k.vk;
    return best;
}

bool StartsWithText(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && AnsiSameText(text.substr(0, prefix.size()), prefix);
}

} // namespace

void SetKeyNameLanguage(TKeyNameLanguage language) { g_language = language; }

TKeyNameLanguage KeyNameLanguage() { return g_language; }

TShortCut ShortCut(win::WORD key, TShiftState shift)
{
    // A key above 0xFF would spill out of the low byte into the bits that ShortCutToKey masks off
    // or reads as modifiers.
    if (key == 0 || key > 0xFF)
        return scNone;
    TShortCut code = key;
    if (shift.Contains(ssShift))
        code |= scShift;
    if (shift.Contains(ssCtrl))
        code |= scCtrl;
    if (shift.Contains(ssAlt))
        code |= scAlt;
    return code;
}

void ShortCutToKey(TShortCut shortCut, win::WORD& key, TShiftState& shift)
{
    key = shortCut & 0xFF;
    // Clears whatever the caller passed in, so only the three shortcut modifiers can be set
    // afterwards.
    shift = {};
    if (shortCut & scShift)
        shift.Include(ssShift);
    if (shortCut & scCtrl)
        shift.Include(ssCtrl);
    if (shortCut & scAlt)
        shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut shortCut) { return ShortCutToText(shortCut, g_language); }

std::string ShortCutToText(TShortCut shortCut, TKeyNameLanguage language)
{
    // Modifiers without a named key give no text at all: scCtrl alone yields "", not "Strg+".
    std::string name = KeyName(shortCut & 0xFF, language);
    if (name.empty())
        return {};
    std::string text;
    for (const Modifier& m : kModifiers)
        if (shortCut & m.flag)
            text += InLanguage(m.german, m.english, language);
    return text + name;
}

TShortCut TextToShortCut(std::string_view text)
{
    std::string trimmed = Trim(text);
    // A view into trimmed, which therefore has to stay alive and unchanged until the key name has
    // been looked up.
    std::string_view rest = trimmed;
    TShortCut flags = 0;
    // Passes repeat until one strips nothing, which lets modifiers come in any order. With
    // "Strg+Umsch+N" the first pass takes "Strg+", the second "Umsch+", and the third leaves "N",
    // giving 0x604E. ShortCutToText writes that code back as "Umsch+Strg+N". A repeated modifier
    // just sets its flag again.
    for (bool found = true; found;) {
        found = false;
        for (const Modifier& m : kModifiers) {
            for (const char* name : {m.german, m.english}) {
                std::string_view prefix = name;
                // "Alt+" alone is a modifier without its key, not the key "+".
                if (StartsWithText(rest, prefix) && rest.size() > prefix.size()) {
                    flags |= m.flag;
                    rest.remove_prefix(prefix.size());
                    found = true;
                    break;
                }
            }
        }
    }
    // What is left must be a key name as a whole, so an unknown modifier or an empty text ends
    // here with scNone, whatever flags were gathered.
    win::UINT key = KeyOfName(rest);
    if (key == 0)
        return scNone;
    return static_cast<TShortCut>(key | flags);
}

} // namespace vcl
