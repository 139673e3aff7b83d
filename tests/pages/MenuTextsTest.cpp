// Shortcut texts of the English menus handed to the shortcut parser with
// the German key names, and the first-occurrence replacement under a length.

#include "pages/MenuTexts.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

TEST(MenuTextsTest, EnglishKeyNamesBecomeGermanOnlyForTheEnglishTexts)
{
    struct Case {
        const char* text;
        int16_t language;
        const char* mapped;
    };
    for (const Case c : {Case{"Shift+Ctrl+N", 2, "Umsch+Strg+N"}, Case{"Right", 2, "Rechts"}, Case{"Left", 2, "Links"},
                         Case{"Del", 3, "Entf"}, Case{"Alt+F4", 2, "Alt+F4"}, Case{"Ctrl+Ctrl", 2, "Strg+Ctrl"},
                         Case{"Ctrl+S", 1, "Ctrl+S"}}) {
        std::string text = c.text;
        MapKeyNames(text, 48, c.language);
        EXPECT_EQ(text, c.mapped) << c.text;
    }
}

TEST(MenuTextsTest, ReplaceFirstCutsToTheLengthAndSaysWhetherItFoundOne)
{
    std::string text = "Ctrl+Ctrl";
    EXPECT_TRUE(ReplaceFirst(text, 6, "Ctrl", "Strg"));
    EXPECT_EQ(text, "Strg+C");
    EXPECT_FALSE(ReplaceFirst(text, 6, "Shift", "Umsch"));
    EXPECT_EQ(text, "Strg+C");
}

} // namespace
