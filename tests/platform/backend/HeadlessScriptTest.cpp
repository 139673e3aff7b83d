// Reading the headless script: commands, points, keys, comments and the
// errors of bad lines with their line numbers.

#include "platform/backend/headless/Script.h"
#include "platform/user/VirtualKeys.h"

#include <gtest/gtest.h>

namespace zf::headless {
namespace {

using Kind = ScriptCommand::Kind;

TEST(HeadlessScript, CommandsWithTheirArguments)
{
    Script s = ParseScript("# a comment\n"
                           "move 10 20\n"
                           "click pbBild 5 6 right   # trailing comment\n"
                           "dblclick 7 8\n"
                           "down middle\n"
                           "up\n"
                           "key ctrl+Tab\n"
                           "type Grüße # keeps its hash\n"
                           "wait 250\n"
                           "idle\n"
                           "shot out/a.png Notizen zu\r\n"
                           "dump out/d.json\n"
                           "clip out/c\n"
                           "quit\n");
    EXPECT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 13u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::Move);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].point.x, 10);
    EXPECT_EQ(c[0].point.y, 20);
    EXPECT_EQ(c[1].kind, Kind::Click);
    EXPECT_EQ(c[1].point.name, "pbBild");
    EXPECT_EQ(c[1].point.x, 5);
    // Buttons are numbered 0 for left, 1 for right and 2 for middle; "up" without a name gives 0.
    EXPECT_EQ(c[1].button, 1);
    EXPECT_EQ(c[2].kind, Kind::DblClick);
    EXPECT_EQ(c[3].button, 2);
    EXPECT_EQ(c[4].button, 0);
    EXPECT_EQ(c[5].key.vk, win::VK_TAB);
    EXPECT_EQ(c[5].key.modifiers, (std::vector<win::UINT>{win::VK_CONTROL}));
    // "type" takes the rest of the line as it stands, so "#" begins no comment there, unlike on
    // the click line.
    EXPECT_EQ(c[6].text, "Grüße # keeps its hash");
    EXPECT_EQ(c[7].ms, 250u);
    EXPECT_EQ(c[8].kind, Kind::Idle);
    EXPECT_EQ(c[9].text, "out/a.png");
    // The first word is the file and the rest, spaces included, the title. The line ends in CR LF
    // here, and the CR must not end up in the title.
    EXPECT_EQ(c[9].title, "Notizen zu");
    EXPECT_EQ(c[10].kind, Kind::Dump);
    EXPECT_EQ(c[11].text, "out/c");
    EXPECT_EQ(c[12].kind, Kind::Quit);
}

TEST(HeadlessScript, WheelTakesAPointAndSignedNotches)
{
    Script s = ParseScript("wheel 10 20 3\n"
                           "wheel lbIndex 5 6 -2 # towards the user\n"
                           "wheel 1 2 -273\n");
    EXPECT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 3u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::Wheel);
    EXPECT_EQ(c[0].point.x, 10);
    EXPECT_EQ(c[0].point.y, 20);
    EXPECT_EQ(c[0].notches, 3);
    EXPECT_EQ(c[1].point.name, "lbIndex");
    EXPECT_EQ(c[1].point.y, 6);
    EXPECT_EQ(c[1].notches, -2);
    // 273 is the largest count whose delta still fits a signed 16-bit word: 273 * 120 = 32760,
    // while 274 * 120 = 32880 is beyond 32767.
    EXPECT_EQ(c[2].notches, -273);
}

TEST(HeadlessScript, BadLinesAreLeftOutAndReportedByLine)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // The point is read before the notches, so "wheel 10" is a bad point, while a surplus word
    // after the notches gets the notches message. A second word after "dump" is an error, although
    // "shot" takes it as a title.
    const Case cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"move 10", "bad point"},
        {"click 10 x", "bad point"},
        {"click 1 2 sideways", "unknown button \"sideways\""},
        {"down upward", "unknown button"},
        {"key hyper+F1", "unknown key \"hyper+F1\""},
        {"key", "a key name is needed"},
        {"wait soon", "wait needs a number of milliseconds"},
        {"wait -5", "wait needs a number of milliseconds"},
        {"shot", "a file name is needed"},
        {"dump a b", "a file name is needed"},
        {"idle now", "too many words"},
        {"settle now", "too many words"},
        {"wheel 10 20", "wheel needs a number of notches from -273 to 273, not 0"},
        {"wheel 10 20 0", "wheel needs a number of notches from -273 to 273, not 0"},
        {"wheel 10 20 274", "wheel needs a number of notches from -273 to 273, not 0"},
        {"wheel 10 20 1 2", "wheel needs a number of notches from -273 to 273, not 0"},
        {"wheel 10", "bad point"},
    };
    for (const Case& c : cases) {
        Script s = ParseScript(std::string("idle\n") + c.line + "\n");
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0].line, 2) << c.line;
        EXPECT_EQ(s.errors[0].message, c.message) << c.line;
        EXPECT_EQ(s.commands.size(), 1u) << c.line;
    }
}

struct KeyCase {
    const char* name;
    std::vector<win::UINT> modifiers;
    win::UINT vk;
    // What the stroke types; empty for keys and combinations that produce no character.
    const char* text;
};

TEST(HeadlessScript, KeyNames)
{
    using namespace win;
    // An upper-case letter brings its own Shift: "a" and "A" share one key code. "+" is both
    // separator and key, so in "ctrl++" the first joins and the second is the key. Ctrl with a
    // letter types a control character, "c" being the third letter and giving 3.
    const KeyCase cases[] = {
        {"Return", {}, VK_RETURN, "\r"},
        {"ctrl+Tab", {VK_CONTROL}, VK_TAB, ""},
        {"alt+F4", {VK_MENU}, VK_F4, ""},
        {"shift+Left", {VK_SHIFT}, VK_LEFT, ""},
        {"a", {}, 'A', "a"},
        {"A", {VK_SHIFT}, 'A', "A"},
        {"ctrl+c", {VK_CONTROL}, 'C', "\x03"},
        {"Ctrl+Shift+Tab", {VK_CONTROL, VK_SHIFT}, VK_TAB, ""},
        {"F10", {}, VK_F10, ""},
        {"Numpad4", {}, VK_NUMPAD4, "4"},
        {"Apps", {}, VK_APPS, ""},
        {"+", {}, VK_OEM_PLUS, "+"},
        {"ctrl++", {VK_CONTROL}, VK_OEM_PLUS, ""},
        {"-", {}, VK_OEM_MINUS, "-"},
        {"escape", {}, VK_ESCAPE, "\x1b"},
        {"Delete", {}, VK_DELETE, ""},
        {"PageDown", {}, VK_NEXT, ""},
        {"1", {}, '1', "1"},
        {"space", {}, VK_SPACE, " "},
    };
    for (const KeyCase& c : cases) {
        std::optional<KeyStroke> k = ParseKey(c.name);
        ASSERT_TRUE(k) << c.name;
        EXPECT_EQ(k->modifiers, c.modifiers) << c.name;
        EXPECT_EQ(k->vk, c.vk) << c.name;
        EXPECT_EQ(k->text, c.text) << c.name;
    }
    // The whole name has to match: "Numpad" lacks its digit and "meta" is no known modifier. A
    // lone 0xE4 starts a UTF-8 sequence whose other bytes do not follow.
    for (const char* bad : {"", "F13", "Numpad", "superkey", "meta+a", "\xE4"})
        EXPECT_FALSE(ParseKey(bad)) << bad;
}

} // namespace
} // namespace zf::headless
