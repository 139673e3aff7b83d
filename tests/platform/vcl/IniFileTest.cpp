/*
 * Checks reading and writing of settings through real files in a configuration directory of the
 * build. The fixture points XDG_CONFIG_HOME there and removes the test's file before and after, so
 * each test starts without settings. The tests write through TIniFile and read back values, key
 * lists and defaults, including lookups in other case and a file that cannot be written.
 */
#include "platform/vcl/IniFile.h"
#include "platform/vcl/StringList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace vcl;

// A settings file by bare name, so it lies in the Windows directory, here
// one of the build's own; each test has its own name, as the tests run side
// by side.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before a TIniFile is used, or the bare name would be looked up in the user's
        // own configuration.
        setenv("XDG_CONFIG_HOME", kConfigHome, 1);
        name_ = std::string("vcl-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // An aborted run can leave its file behind, and old sections would upset the checks for
        // missing ones. Removing a file that is not there is no error.
        std::filesystem::remove(Path());
    }
    void TearDown() override { std::filesystem::remove(Path()); }
    std::string Path() const { return std::string(kConfigHome) + "/zafirel/" + name_; }

    static constexpr const char* kConfigHome = ZF_BUILD_DIR "/test-config-vcl";
    std::string name_;
};

TEST_F(IniFileTest, SettingsRoundTripWithUmlautKeysAndBooleans)
{
    {
        TIniFile ini(name_);
        // The literal is split after \xDF because a hex escape takes in all hex digits that
        // follow, and "e" is one.
        EXPECT_TRUE(ini.WriteBool("Zafi21", "Maximale Gr\xF6\xDF" "e", true));
        ini.WriteBool("Zafi21", "Transparent", false);
        ini.WriteInteger("Zafi21", "H\xF6he", 480);
        ini.WriteInteger("Zafi21", "Druckerrand (links)", -3);
        ini.WriteString("Zafi21", "CD-Dir", "D:\\");
    }
    ASSERT_TRUE(std::filesystem::exists(Path()));
    // A second object reads the settings, so they come from the file and not from the state of the
    // writer.
    TIniFile ini(name_);
    EXPECT_EQ(ini.ReadString("Zafi21", "Maximale Gr\xF6\xDF" "e", "?"), "1");
    EXPECT_EQ(ini.ReadString("Zafi21", "Transparent", "?"), "0");
    // Sections and keys match without regard to case, umlauts included: \xF6 was written and \xD6
    // finds it.
    EXPECT_TRUE(ini.ReadBool("zafi21", "MAXIMALE GR\xD6\xDF" "E", false));
    EXPECT_FALSE(ini.ReadBool("Zafi21", "Transparent", true));
    EXPECT_TRUE(ini.ReadBool("Zafi21", "Mauszeiger", true)); // missing: the default
    EXPECT_EQ(ini.ReadInteger("Zafi21", "H\xF6he", 0), 480);
    EXPECT_EQ(ini.ReadInteger("Zafi21", "Breite", 640), 640);
    EXPECT_EQ(ini.ReadString("Zafi21", "CD-Dir", ""), "D:\\");
    EXPECT_EQ(ini.ReadString("Andere", "CD-Dir", "none"), "none");
}

TEST_F(IniFileTest, SectionsKeysAndDeletion)
{
    TIniFile ini(name_);
    EXPECT_FALSE(ini.SectionExists("Zafi21"));
    ini.WriteString("Zafi21", "Sprache", "2");
    ini.WriteString("Zafi21", "EXE-Dir", "C:\\ZAFI\\");
    ini.WriteString("Zweite", "a", "b");
    EXPECT_TRUE(ini.SectionExists("ZAFI21"));
    EXPECT_TRUE(ini.ValueExists("Zafi21", "sprache"));

    TStringList list;
    ini.ReadSection("Zafi21", list);
    EXPECT_EQ(list.Text(), "Sprache\r\nEXE-Dir\r\n");
    ini.ReadSections(list);
    // The list is refilled, not added to: the key names of the call before are gone.
    EXPECT_EQ(list.Text(), "Zafi21\r\nZweite\r\n");
    ini.ReadSectionValues("Zafi21", list);
    EXPECT_EQ(list.Values("EXE-Dir"), "C:\\ZAFI\\");

    EXPECT_TRUE(ini.DeleteKey("Zafi21", "Sprache"));
    // The default is 1 and the deleted value was 2, so a leftover value would show.
    EXPECT_EQ(ini.ReadInteger("Zafi21", "Sprache", 1), 1);
    EXPECT_TRUE(ini.EraseSection("Zweite"));
    EXPECT_FALSE(ini.SectionExists("Zweite"));
    ini.ReadSection("Nirgends", list);
    // A section that does not exist empties the list, which still held the values read above.
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(IniFileTest, LongValuesAreReadWhole)
{
    TIniFile ini(name_);
    // Long enough to show a read that stops at the end of a small fixed buffer.
    std::string value(5000, 'x');
    ini.WriteString("S", "k", value);
    EXPECT_EQ(ini.ReadString("S", "k", ""), value);
}

TEST_F(IniFileTest, AWriteThatCannotBeDoneIsReportedNotRaised)
{
    TIniFile ini(std::string(ZF_BUILD_DIR) + "/no-such-dir/x/settings.ini");
    EXPECT_FALSE(ini.WriteBool("S", "k", true));
    // With no file to read, the default comes back.
    EXPECT_TRUE(ini.ReadBool("S", "k", true));
}

} // namespace
