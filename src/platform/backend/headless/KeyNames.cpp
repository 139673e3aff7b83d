/*
 * Turns a written key such as "ctrl+shift+a" into the modifiers to hold, a virtual key and the
 * text the stroke types. ParseKey strips the modifier prefixes, matches what is left as a single
 * character or as a longer name, and lastly lets ControlText replace the text when Ctrl is held.
 * KeyForChar is the character lookup behind it and also stands alone, for typing a text one
 * character at a time. No state is kept between calls, and a name or character without a key gives
 * nullopt.
 */
#include "platform/backend/headless/KeyNames.h"

#include "platform/user/VirtualKeys.h"

#include <cctype>

namespace zf::headless {

using namespace win;

namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Named {
    const char* name;
    UINT vk;
    const char* text;
};

// ParseKey looks names up after lowering them, so an entry with a capital letter would never
// match. An empty text marks a key that types nothing.
const Named kNamed[] = {
    {"return", VK_RETURN, "\r"},   {"enter", VK_RETURN, "\r"},     {"escape", VK_ESCAPE, "\x1b"},
    {"esc", VK_ESCAPE, "\x1b"},    {"tab", VK_TAB, "\t"},          {"space", VK_SPACE, " "},
    {"backspace", VK_BACK, "\b"},  {"back", VK_BACK, "\b"},        {"delete", VK_DELETE, ""},
    {"del", VK_DELETE, ""},        {"insert", VK_INSERT, ""},      {"ins", VK_INSERT, ""},
    {"home", VK_HOME, ""},         {"end", VK_END, ""},            {"pageup", VK_PRIOR, ""},
    {"prior", VK_PRIOR, ""},       {"pagedown", VK_NEXT, ""},      {"next", VK_NEXT, ""},
    {"left", VK_LEFT, ""},         {"right", VK_RIGHT, ""},        {"up", VK_UP, ""},
    {"down", VK_DOWN, ""},         {"apps", VK_APPS, ""},          {"pause", VK_PAUSE, ""},
    {"capslock", VK_CAPITAL, ""},  {"numlock", VK_NUMLOCK, ""},    {"scrolllock", VK_SCROLL, ""},
    {"shift", VK_SHIFT, ""},       {"ctrl", VK_CONTROL, ""},       {"control", VK_CONTROL, ""},
    {"alt", VK_MENU, ""},          {"numpadadd", VK_ADD, "+"},     {"numpadsubtract", VK_SUBTRACT, "-"},
    {"numpadmultiply", VK_MULTIPLY, "*"}, {"numpaddivide", VK_DIVIDE, "/"}, {"numpaddecimal", VK_DECIMAL, "."},
    {"plus", VK_OEM_PLUS, "+"},    {"minus", VK_OEM_MINUS, "-"},
};

// The US layout's keys for ASCII punctuation.
struct Punct {
    char plain;
    char shifted;
    UINT vk;
};
const Punct kPunct[] = {
    {';', ':', VK_OEM_1}, {'=', '+', VK_OEM_PLUS}, {',', '<', VK_OEM_COMMA}, {'-', '_', VK_OEM_MINUS},
    {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2}, {'`', '~', VK_OEM_3}, {'[', '{', VK_OEM_4},
    {'\\', '|', VK_OEM_5}, {']', '}', VK_OEM_6}, {'\'', '"', VK_OEM_7},
};

// Without Ctrl, or with Ctrl and Alt together, the text stays as it was. With Ctrl alone a letter
// becomes its control character, three more keys have texts of their own, and any other key types
// nothing, so "ctrl+Tab" loses its "\t".
std::string ControlText(UINT vk, const std::string& text, bool ctrl, bool alt)
{
    if (!ctrl || alt)
        return text;
    // Ctrl+C: 'C' is 67 and 'A' is 65, so the text is the character 3.
    if (vk >= 'A' && vk <= 'Z')
        return std::string(1, static_cast<char>(vk - 'A' + 1));
    if (vk == VK_RETURN)
        return "\n";
    if (vk == VK_BACK)
        return "\x7f";
    if (vk == VK_ESCAPE)
        return "\x1b";
    return {};
}

} // namespace

std::optional<CharKey> KeyForChar(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    // Letter keys have the code of the capital: 'a' is 97, less 32 gives 65, the code of 'A'.
    if (u >= 'a' && u <= 'z')
        return CharKey{static_cast<UINT>(u - 32), false};
    if (u >= 'A' && u <= 'Z')
        return CharKey{u, true};
    if (u >= '0' && u <= '9')
        return CharKey{u, false};
    if (c == ' ')
        return CharKey{VK_SPACE, false};
    // The position in the string is the digit: '%' stands at index 5 and so is Shift with the 5
    // key. The loop stops at 10 to keep the string's closing zero from matching a zero character.
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    for (int i = 0; i < 10; ++i) {
        if (kShiftedDigits[i] == c)
            return CharKey{static_cast<UINT>('0' + i), true};
    }
    for (const Punct& p : kPunct) {
        if (p.plain == c)
            return CharKey{p.vk, false};
        if (p.shifted == c)
            return CharKey{p.vk, true};
    }
    return std::nullopt;
}

std::optional<KeyStroke> ParseKey(std::string_view name)
{
    KeyStroke k;
    std::string_view rest = name;
    // Peel off the modifiers; "+" alone, or a trailing "++", is the plus key.
    for (;;) {
        size_t plus = rest.find('+');
        // In "ctrl++" the first round takes "ctrl" and leaves "+", where the plus at position 0
        // ends the loop. A lone prefix such as "ctrl+" is not split either and fails later as an
        // unknown name.
        if (plus == std::string_view::npos || plus == 0 || plus + 1 >= rest.size())
            break;
        std::string mod = Lower(rest.substr(0, plus));
        if (mod == "shift")
            k.modifiers.push_back(VK_SHIFT);
        else if (mod == "ctrl" || mod == "control")
            k.modifiers.push_back(VK_CONTROL);
        else if (mod == "alt")
            k.modifiers.push_back(VK_MENU);
        else
            return std::nullopt;
        rest = rest.substr(plus + 1);
    }
    if (rest.empty())
        return std::nullopt;
    bool shift = false, ctrl = false, alt = false;
    for (UINT m : k.modifiers) {
        shift |= m == VK_SHIFT;
        ctrl |= m == VK_CONTROL;
        alt |= m == VK_MENU;
    }
    std::string text;
    if (rest.size() == 1) {
        char c = rest[0];
        // KeyForChar knows '+' as Shift with the '=' key, so it has to be caught before that
        // lookup or a Shift would be added.
        if (c == '+' || c == '-') {
            // The keys beside the letters that type these without Shift.
            k.vk = c == '+' ? VK_OEM_PLUS : VK_OEM_MINUS;
            text.assign(1, c);
        } else if (auto key = KeyForChar(c)) {
            k.vk = key->vk;
            // The added Shift goes in front, so the player presses it first and releases it last.
            // When the name already gives Shift, no second one is added.
            if (key->shift && !shift)
                k.modifiers.insert(k.modifiers.begin(), VK_SHIFT);
            // A letter follows a written Shift, so "shift+a" types "A"; other characters are typed
            // as they are written.
            text.assign(1, std::isalpha(static_cast<unsigned char>(c)) && shift ? static_cast<char>(std::toupper(c)) : c);
        } else {
            return std::nullopt;
        }
    } else {
        std::string lower = Lower(rest);
        if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1]))) {
            int n = std::atoi(lower.c_str() + 1);
            if (n < 1 || n > 12 || lower.size() > 3)
                return std::nullopt;
            // The function keys have consecutive codes: "F10" is VK_F1 + 9.
            k.vk = VK_F1 + static_cast<UINT>(n - 1);
        } else if (lower.size() == 7 && lower.compare(0, 6, "numpad") == 0 && std::isdigit(static_cast<unsigned char>(lower[6]))) {
            k.vk = VK_NUMPAD0 + static_cast<UINT>(lower[6] - '0');
            text.assign(1, lower[6]);
        } else {
            const Named* found = nullptr;
            for (const Named& n : kNamed) {
                if (lower == n.name)
                    found = &n;
            }
            if (!found)
                return std::nullopt;
            k.vk = found->vk;
            text = found->text;
        }
    }
    // This has to come last, since it needs the final key and the modifier flags: "ctrl+c" arrives
    // here with "c" and leaves with the character 3.
    k.text = ControlText(k.vk, text, ctrl, alt);
    return k;
}

} // namespace zf::headless
