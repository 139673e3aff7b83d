// Finding the atlas: command line, program directory, "CD-Dir", and the
// drive search with its write-back; drives told apart by kind.

#include "app/DataLocation.h"
#include "app/DriveKinds.h"
#include "windows/StartupState.h"

#include "platform/kernel/TempDir.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// Runs the atlas lookup and the drive queries against a temporary tree in which only "atlas" holds
// the marker file. Each test puts misses in the earlier places, so that the place under test has
// to give the answer: first parameter, program directory, CD-Dir setting, then the drive search.
// The settings file and the drive list belong to the fixture, which gtest builds anew for each
// test, so a directory written back by one test is not seen by the next.
class DataLocationTest : public ::testing::Test {
protected:
    // "exe" and "other" get a file without the marker, so they are misses that still count as
    // having entries; "empty" has none, which the drive state tells apart.
    DataLocationTest()
    {
        dir_.Write("atlas/Zafi21.kda", "marker");
        dir_.Write("exe/zafirel", "");
        dir_.Write("other/readme.txt", "");
        dir_.MakeDirs("empty");
    }

    std::string Dir(const std::string& rel) const { return dir_ / rel; }
    // The default "(none)" shows a key that was never written.
    std::string Setting() const { return ini_.ReadString(kSettingsSection, key::CdDir, "(none)"); }

    std::optional<std::string> Locate(std::vector<std::string> params, const std::string& exeDir)
    {
        return LocateDataDirectory(params, exeDir, ini_);
    }

    // dir_ must stay above ini_: members are initialised in declaration order and the path of ini_
    // is built from dir_.
    TempDir dir_;
    vcl::TIniFile ini_{dir_ / "KD.INI"};
    // Only the drives a test names; C: is the root directory.
    ScopedEnv drives_{"ZAFIREL_DRIVES", ""};
};

TEST_F(DataLocationTest, TheCommandLineOrTheProgramDirectoryHoldingTheMarkerIsTakenAsItIs)
{
    const std::string exeDir = Dir("exe") + "\\";
    struct Case {
        std::vector<std::string> params;
        std::string exeDir;
        std::optional<std::string> expected;
    } cases[] = {
        {{Dir("atlas")}, exeDir, Dir("atlas") + "\\"},       // the separator is added
        {{Dir("atlas") + "/"}, exeDir, Dir("atlas") + "/"},  // a Linux separator counts as one
        {{Dir("atlas") + "\\"}, exeDir, Dir("atlas") + "\\"},
        {{}, Dir("atlas") + "\\", Dir("atlas") + "\\"},      // the program directory
        {{""}, Dir("atlas") + "\\", Dir("atlas") + "\\"},    // an empty parameter names nothing
        {{Dir("atlas"), Dir("other")}, exeDir, Dir("atlas") + "\\"}, // only the first parameter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Locate(c.params, c.exeDir), c.expected) << (c.params.empty() ? "(none)" : c.params.front());
    }
    EXPECT_EQ(Setting(), "(none)") << "nothing is written when the first places hold the data";
}

TEST_F(DataLocationTest, CdDirIsTriedNextAndADriveThatIsNotThereBecomesC)
{
    ini_.WriteString(kSettingsSection, key::CdDir, Dir("atlas"));
    // The parameter and the program directory both lack the marker, so the lookup reaches the
    // setting.
    EXPECT_EQ(Locate({Dir("other")}, Dir("exe") + "\\"), Dir("atlas") + "\\");

    // Q: does not exist: "Q:\...\atlas" is looked for as "C:\...\atlas", the
    // same directory on the root drive.
    std::string onMissingDrive = "Q:" + Dir("atlas");
    // Puts the whole path in backslashes, so "Q:/x/atlas" becomes "Q:\x\atlas"; the comparison
    // below relies on that form.
    for (char& c : onMissingDrive)
        c = c == '/' ? '\\' : c;
    ini_.WriteString(kSettingsSection, key::CdDir, onMissingDrive);
    std::optional<std::string> found = Locate({Dir("other")}, Dir("exe") + "\\");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->substr(0, 3), "C:\\");
    // From index 2 on, past letter and colon, the path is unchanged but for the added separator.
    EXPECT_EQ(found->substr(2), onMissingDrive.substr(2) + "\\");
    EXPECT_EQ(Setting(), onMissingDrive) << "the setting is not rewritten";
}

TEST_F(DataLocationTest, TheDriveSearchFindsFixedNetworkAndCdRomDrivesAndWritesTheFindingBack)
{
    const std::string searchable[] = {"fixed", "remote", "cdrom"};
    for (const std::string& kind : searchable) {
        // D is searchable but lacks the marker, so the search has to go on to E.
        ScopedEnv drives("ZAFIREL_DRIVES", ("D=fixed:" + Dir("other") + ";E=" + kind + ":" + Dir("atlas")).c_str());
        // The pass before left "E:\" in the setting, which would answer before the search could
        // run.
        ini_.DeleteKey(kSettingsSection, key::CdDir);
        EXPECT_EQ(Locate({Dir("other")}, Dir("exe") + "\\"), "E:\\") << kind;
        EXPECT_EQ(Setting(), "E:\\") << kind;
        // The next start finds it through the setting.
        EXPECT_EQ(Locate({}, Dir("exe") + "\\"), "E:\\") << kind;
    }
}

TEST_F(DataLocationTest, RamDisksRemovableDrivesAndEmptyDrivesAreNotSearched)
{
    // D and E do hold the marker, so only their kind can rule them out; F is of a searched kind
    // but empty.
    ScopedEnv drives("ZAFIREL_DRIVES",
                     ("D=ramdisk:" + Dir("atlas") + ";E=removable:" + Dir("atlas") + ";F=fixed:" + Dir("empty")).c_str());
    EXPECT_EQ(Locate({Dir("other")}, Dir("exe") + "\\"), std::nullopt);
    EXPECT_EQ(Setting(), "(none)");
}

TEST_F(DataLocationTest, DrivesAreToldApartByStateAndKind)
{
    ScopedEnv drives("ZAFIREL_DRIVES", ("D=fixed:" + Dir("empty") + ";E=fixed:" + Dir("other") + ";F=cdrom:" +
                                        Dir("other") + ";G=ramdisk:" + Dir("other") + ";H=removable:" + Dir("other") +
                                        ";I=remote:" + Dir("other") + ";J=fixed:" + Dir("gone"))
                                           .c_str());
    struct Case {
        char letter;
        uint8_t state;
        uint8_t kind;
    } cases[] = {
        {'D', kDriveEmpty, kKindNone},          {'E', kDriveHasEntries, kKindFixed},
        {'F', kDriveHasEntries, kKindCdRom},    {'G', kDriveHasEntries, kKindRamDisk},
        {'H', kDriveHasEntries, kKindRemovable}, {'I', kDriveHasEntries, kKindRemote},
        {'J', kDriveNotReady, kKindNone},       {'Z', kDriveNotReady, kKindNone},
    };
    for (const Case& c : cases) {
        // The two calls count letters differently: for 'D', DriveState gets 4 (A is 1) and
        // DriveKind gets 3 (A is 0).
        EXPECT_EQ(DriveState(c.letter - 64), c.state) << c.letter;
        EXPECT_EQ(DriveKind(c.letter - 65), c.kind) << c.letter;
    }
    // 0 and 27 lie just outside the range 1 to 26 for A to Z.
    EXPECT_EQ(DriveState(0), kDriveNotReady);
    EXPECT_EQ(DriveState(27), kDriveNotReady);
}

} // namespace
} // namespace zafirel
