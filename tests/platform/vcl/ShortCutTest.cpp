// Shortcut codes and their texts in German and English.

#include "platform/vcl/ShortCut.h"

#include "platform/user/VirtualKeys.h"

#include <gtest/gtest.h>

namespace zf::test {
namespace {

using namespace vcl;

// Converts between shortcut codes, their texts and a key with its shift state, and compares the
// results with tables. A code is one number: the virtual key in the low byte, with flags for the
// modifiers or'ed in. Parsing accepts names of both languages whatever is set, while writing uses
// one language, passed in or taken from a global setting. That setting outlives a test, so
// TearDown puts it back to German, which the last test expects to find.
class ShortCutTest : public ::testing::Test {
protected:
    void TearDown() override { SetKeyNameLanguage(TKeyNameLanguage::German); }
};

TEST_F(ShortCutTest, TextsRoundTripInBothLanguages)
{
    struct Case {
        const char* german; // Windows-1252
        const char* english;
        TShortCut code;
    };
    // The German name of the Back key is split after \xFC because a hex escape takes in every hex
    // digit that follows it, and c is one.
    const Case cases[] = {
        {"Strg+I", "Ctrl+I", scCtrl | 'I'},
        {"Strg+1", "Ctrl+1", scCtrl | '1'},
        {"Umsch+Strg+N", "Shift+Ctrl+N", scShift | scCtrl | 'N'},
        {"Alt+F4", "Alt+F4", scAlt | win::VK_F4},
        {"F1", "F1", win::VK_F1},
        {"F12", "F12", win::VK_F12},
        {"Rechts", "Right", win::VK_RIGHT},
        {"Links", "Left", win::VK_LEFT},
        {"Oben", "Up", win::VK_UP},
        {"Unten", "Down", win::VK_DOWN},
        {"Entf", "Del", win::VK_DELETE},
        {"Einfg", "Ins", win::VK_INSERT},
        {"Bild auf", "PgUp", win::VK_PRIOR},
        {"Bild ab", "PgDn", win::VK_NEXT},
        {"Pos1", "Home", win::VK_HOME},
        {"Ende", "End", win::VK_END},
        {"Eingabe", "Enter", win::VK_RETURN},
        {"Esc", "Esc", win::VK_ESCAPE},
        {"R\xFC" "ck", "BkSp", win::VK_BACK},
        {"Leer", "Space", win::VK_SPACE},
        {"Tab", "Tab", win::VK_TAB},
        {"Umsch+Strg+Tab", "Shift+Ctrl+Tab", scShift | scCtrl | win::VK_TAB},
        {"Num 4", "Num 4", win::VK_NUMPAD4},
        {"Num ,", "Num .", win::VK_DECIMAL},
        {"Strg+Alt+Entf", "Ctrl+Alt+Del", scCtrl | scAlt | win::VK_DELETE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(TextToShortCut(c.german), c.code);
        EXPECT_EQ(TextToShortCut(c.english), c.code);
        // Modifiers are written Shift, Ctrl, Alt.
        EXPECT_EQ(ShortCutToText(c.code, TKeyNameLanguage::German), c.german);
        EXPECT_EQ(ShortCutToText(c.code, TKeyNameLanguage::English), c.english);
    }
}

TEST_F(ShortCutTest, ParsingIgnoresCaseOrderAndOuterBlanksAndRefusesTheRest)
{
    struct Case {
        const char* text;
        TShortCut code;
    };
    // A refused text gives 0, the same as an empty one. Function keys run from F1 to F24 and are
    // written without leading zeros, so F0, F01 and F25 are refused.
    const Case cases[] = {
        {"strg+i", scCtrl | 'I'},
        {"CTRL+SHIFT+n", scShift | scCtrl | 'N'},
        {"      Strg+M", scCtrl | 'M'},  // what is left of a caption after its TAB
        {"Strg+Del", scCtrl | win::VK_DELETE}, // names of both languages in one text
        {"", 0},
        {"Strg+", 0},
        {"Alt+", 0},
        {"Strg+Foo", 0},
        {"Strg+I+J", 0},
        {"Ctl+I", 0},
        {"En", 0},      // a name must be whole
        {"Ende2", 0},
        {"F25", 0},
        {"Bildauf", 0},
        {"f12", win::VK_F12},
        {"F24", win::VK_F1 + 23},
        {"Alt+a", scAlt | 'A'},
        {"F0", 0},
        {"F01", 0},
        {"F1a", 0},
        {"+", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToShortCut(c.text), c.code);
    }
}

// Every key that has a name in a language is read back from it.
TEST_F(ShortCutTest, EveryNamedKeyIsReadBackInBothLanguages)
{
    int named = 0;
    for (win::UINT vk = 1; vk <= 0xFF; ++vk) {
        for (TKeyNameLanguage language : {TKeyNameLanguage::German, TKeyNameLanguage::English}) {
            const std::string text = ShortCutToText(static_cast<TShortCut>(vk), language);
            if (text.empty())
                continue;
            ++named;
            EXPECT_EQ(TextToShortCut(text), static_cast<TShortCut>(vk)) << text;
            // The German modifier goes in front of English key names too, so this also covers
            // texts that mix the languages.
            EXPECT_EQ(TextToShortCut("Umsch+" + text), static_cast<TShortCut>(scShift | vk)) << text;
        }
    }
    // Keys without a name are skipped above, so a name that got lost would go unnoticed without
    // this count: 90 names in each language, 180 in all.
    EXPECT_EQ(named, 2 * (36 + 24 + 30));
}

TEST_F(ShortCutTest, CodesFromKeysKeepOnlyShiftCtrlAndAlt)
{
    // A code has no place for mouse buttons or double clicks, so ssLeft and ssDouble are dropped
    // and do not spoil the result.
    EXPECT_EQ(ShortCut('N', {ssShift, ssCtrl, ssLeft, ssDouble}), scShift | scCtrl | 'N');
    // VK_F4 is 0x73 and Alt adds 0x8000.
    EXPECT_EQ(ShortCut(win::VK_F4, ssAlt), 0x8073);
    // Without a key there is no shortcut, even with Ctrl held. The next value, 0x100, is one more
    // than the low byte can hold and is refused rather than cut down.
    EXPECT_EQ(ShortCut(0, ssCtrl), 0);
    EXPECT_EQ(ShortCut(0x100, {}), 0);
    win::WORD key = 0;
    TShiftState shift;
    ShortCutToKey(scCtrl | scAlt | win::VK_DELETE, key, shift);
    EXPECT_EQ(key, win::VK_DELETE);
    EXPECT_EQ(shift, (TShiftState{ssCtrl, ssAlt}));
    // A key without a name has no text.
    EXPECT_EQ(ShortCutToText(scCtrl | win::VK_LWIN), "");
    EXPECT_EQ(ShortCutToText(0), "");
}

TEST_F(ShortCutTest, TextsFollowTheChosenLanguage)
{
    EXPECT_EQ(KeyNameLanguage(), TKeyNameLanguage::German);
    EXPECT_EQ(ShortCutToText(scShift | scCtrl | 'N'), "Umsch+Strg+N");
    SetKeyNameLanguage(TKeyNameLanguage::English);
    EXPECT_EQ(ShortCutToText(scShift | scCtrl | 'N'), "Shift+Ctrl+N");
    // Parsing is the same in either.
    EXPECT_EQ(TextToShortCut("Umsch+Strg+N"), scShift | scCtrl | 'N');
}

} // namespace
} // namespace zf::test
