// The settings the start-up reads: every option with its default, the
// language and its directory.

#include "windows/StartupState.h"

#include "platform/kernel/TempDir.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// Checks the settings readers against real files in a temporary directory. GoogleTest builds a new
// fixture for each test, so each SettingsTest begins without a KD.INI. The tests set values
// through ini_ or write raw content to the file, then hand the same ini_ to ReadOptions and
// ReadLanguage.
class SettingsTest : public ::testing::Test {
protected:
    void Write(const char* name, const std::string& value) { ini_.WriteString(kSettingsSection, name, value); }

    // Must stand before ini_: members are initialised in declaration order, and the path of ini_
    // is built from dir_.
    TempDir dir_;
    vcl::TIniFile ini_{dir_ / "KD.INI"};
};

TEST_F(SettingsTest, AMissingFileOrSectionGivesEveryDefault)
{
    // Round 0 reads before KD.INI exists. The write at its end creates the file, so round 1 finds
    // a language of 2 in a foreign section and must still answer 1.
    for (int round = 0; round < 2; ++round) {
        const TOptions o = ReadOptions(ini_);
        EXPECT_TRUE(o.ShowQuickHelp);
        EXPECT_FALSE(o.MaxSize);
        EXPECT_FALSE(o.TransparentMarkers);
        EXPECT_TRUE(o.MoveCursor);
        EXPECT_TRUE(o.RightButtonIndex);
        EXPECT_FALSE(o.DoubleClickIndex);
        EXPECT_TRUE(o.AskOnClose);
        EXPECT_EQ(o.MarginLeft, 20);
        EXPECT_EQ(o.MarginTop, 20);
        EXPECT_EQ(o.MarginRight, 10);
        EXPECT_EQ(o.MarginBottom, 10);
        EXPECT_EQ(ReadLanguage(ini_), 1);
        // The second round: a file with another section only.
        ini_.WriteString("Other", "Sprache", "2");
    }
}

TEST_F(SettingsTest, AnUnreadableFileGivesEveryDefault)
{
    std::string garbage(4096, '\0');
    // 131 is odd, so the bytes run through all 256 values, 16 times over: 7, 138, 13 and so on,
    // NUL and line ends among them.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131 + 7) % 256);
    for (const std::string& content : {garbage, std::string("[Zafi21\nSprache\n=2\n[")}) {
        dir_.Write("KD.INI", content);
        const TOptions o = ReadOptions(ini_);
        EXPECT_TRUE(o.AskOnClose);
        EXPECT_TRUE(o.ShowQuickHelp);
        EXPECT_EQ(o.MarginLeft, 20);
        EXPECT_EQ(ReadLanguage(ini_), 1);
    }
    // A directory where the file should be.
    vcl::TIniFile inDirectory(dir_.MakeDirs("KD.DIR"));
    EXPECT_TRUE(ReadOptions(inDirectory).AskOnClose);
    EXPECT_EQ(ReadLanguage(inDirectory), 1);
}

TEST_F(SettingsTest, EveryKeyIsReadUnderItsOwnName)
{
    // Each value differs from its option's default, so a key that is not found fails below. The
    // margins come out as 1, 2, 0 and 99, which shows up swapped sides.
    Write(key::ShowQuickHelp, "0");
    Write(key::MaxSize, "1");
    Write(key::TransparentMarkers, "1");
    Write(key::MoveCursor, "0");
    Write(key::RightButtonIndex, "0");
    Write(key::DoubleClickIndex, "7"); // any non-zero number is true
    Write(key::AskOnClose, "0");
    Write(key::MarginLeft, "1");
    Write(key::MarginTop, "2");
    Write(key::MarginRight, "-3");     // held to the margins the options dialog takes
    Write(key::MarginBottom, "99999");
    const TOptions o = ReadOptions(ini_);
    EXPECT_FALSE(o.ShowQuickHelp);
    EXPECT_TRUE(o.MaxSize);
    EXPECT_TRUE(o.TransparentMarkers);
    EXPECT_FALSE(o.MoveCursor);
    EXPECT_FALSE(o.RightButtonIndex);
    EXPECT_TRUE(o.DoubleClickIndex);
    EXPECT_FALSE(o.AskOnClose);
    EXPECT_EQ(o.MarginLeft, 1);
    EXPECT_EQ(o.MarginTop, 2);
    EXPECT_EQ(o.MarginRight, 0);
    EXPECT_EQ(o.MarginBottom, 99);
    // The umlaut keys are written as Windows-1252 in the file.
    EXPECT_NE(ReadText(dir_ / "KD.INI").find("Maximale Gr\xF6\xDF" "e=1"), std::string::npos);
}

TEST_F(SettingsTest, TheLanguageChoosesTextsAndDirectory)
{
    struct Case {
        const char* value; // nullptr: missing
        int16_t language;
        const char* directory;
    } cases[] = {
        {nullptr, 1, "DL\\"}, {"0", 1, "DL\\"}, {"1", 1, "DL\\"},
        {"2", 2, "EL\\"},     {"3", 3, "DL\\"}, {"x", 1, "DL\\"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's value, so that a missing key is really missing wherever its
        // case stands in the table.
        ini_.DeleteKey(kSettingsSection, key::Sprache);
        if (c.value)
            Write(key::Sprache, c.value);
        const int16_t language = ReadLanguage(ini_);
        EXPECT_EQ(language, c.language) << (c.value ? c.value : "(missing)");
        // Checked apart from the number, because language 3 is kept as 3 and yet shares the
        // directory of language 1.
        EXPECT_EQ(LanguageDirectory(language), c.directory) << (c.value ? c.value : "(missing)");
    }
}

TEST(WithBackslashTest, AddsTheSeparatorOnlyWhereItIsMissing)
{
    EXPECT_EQ(WithBackslash("C:\\ATLAS"), "C:\\ATLAS\\");
    EXPECT_EQ(WithBackslash("C:\\ATLAS\\"), "C:\\ATLAS\\");
    EXPECT_EQ(WithBackslash("/srv/atlas/"), "/srv/atlas/");
    // An empty path stays empty, since a lone backslash would name the root directory.
    EXPECT_EQ(WithBackslash(""), "");
}

} // namespace
} // namespace zafirel
