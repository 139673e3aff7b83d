/*
 * Checks file searches from the name pattern up to the whole loop of FindFirst, FindNext and
 * FindClose. The wildcard matcher is tried alone; the rest searches a small tree of real files,
 * reached through drive letters set in the environment or through the working directory. A search
 * gives 0 for each entry found and a negative error code when it ends or cannot start.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "platform/kernel/FindFile.h"
#include "platform/kernel/TempDir.h"

namespace {

TEST(Wildcards, MatchAsTheOriginalDoes)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // The literals are split after \xDF because the e or E that follows would be read as another
    // hex digit. \xD6 and \xF6 are the two cases of one letter in Windows-1252.
    const Case cases[] = {
        {"*.*", "Zafi21.kda", true},
        {"*.*", "README", true},          // "*.*" takes names without a dot
        {"*.*", ".hidden", true},
        {"*.kda", "ZAFI21.KDA", true},    // without regard to case
        {"*.kda", "Zafi21.kdab", false},
        {"*.kda", "Zafi21.kd", false},
        {"Zafi21.*", "Zafi21", true},
        {"Zafi21.*", "Zafi21.kdu", true},
        {"Zafi??.kd?", "zafi21.kdu", true},
        {"Zafi??.kd?", "zafi2.kdu", false}, // "?" is exactly one character
        {"*", "x.y.z", true},
        {"*.z", "x.y.z", true},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"*.", "README", true},           // only names without an extension
        {"*.", "README.txt", false},
        {"gr\xD6\xDF" "e.*", "GR\xF6\xDF" "E.TXT", true}, // Windows-1252 case
        {"", "x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(win::MatchesWildcard(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

// Runs a search to its end. The names go into a set, since the order of directory entries is not
// fixed; firstResult, if given, tells an empty result from a failed start.
std::set<std::string> AllNames(const std::string& pattern, int attr, int* firstResult = nullptr)
{
    std::set<std::string> names;
    win::TSearchRec rec;
    int result = win::FindFirst(pattern, attr, rec);
    if (firstResult) *firstResult = result;
    for (int r = result; r == 0; r = win::FindNext(rec)) names.insert(rec.Name);
    win::FindClose(rec);
    return names;
}

class FindFileTest : public ::testing::Test {
protected:
    FindFileTest()
    {
        dir_.Write("root/Zafi21.kda", "12345");
        dir_.Write("root/Zafi21.KDC");
        dir_.Write("root/.config");
        dir_.MakeDirs("root/DL");
        dir_.MakeDirs("empty");
        // E is an existing empty directory, while F points to one that is never made, so the two
        // give different errors.
        drives_ = "D=cdrom:" + (dir_ / "root") + ";E=" + (dir_ / "empty") + ";F=" + (dir_ / "missing");
    }

    TempDir dir_;
    std::string drives_;
};

TEST_F(FindFileTest, RootSearchOfEachDriveState)
{
    ScopedEnv env("ZAFIREL_DRIVES", drives_.c_str());
    struct Case {
        const char* pattern;
        int result;
    };
    // A directory without a match gives the same code as an empty root; only a missing directory
    // or drive counts as a path not found.
    const Case cases[] = {
        {"D:\\*.*", 0},
        {"E:\\*.*", -win::ERROR_NO_MORE_FILES}, // ready, root empty
        {"F:\\*.*", -win::ERROR_NOT_READY},     // its volume is not there
        {"G:\\*.*", -win::ERROR_PATH_NOT_FOUND}, // no such drive
        {"D:\\nodir\\*.*", -win::ERROR_PATH_NOT_FOUND},
        {"D:\\*.xyz", -win::ERROR_NO_MORE_FILES},
    };
    for (const Case& c : cases) {
        win::TSearchRec rec;
        EXPECT_EQ(win::FindFirst(c.pattern, win::faAnyFile, rec), c.result) << c.pattern;
        win::FindClose(rec);
    }
}

TEST_F(FindFileTest, AttributesSelectAndDescribeEntries)
{
    ScopedEnv env("ZAFIREL_DRIVES", drives_.c_str());
    // With no attributes asked for, the directory and the dot name are left out; faAnyFile brings
    // both in.
    EXPECT_EQ(AllNames("D:\\*.*", 0), (std::set<std::string>{"Zafi21.KDC", "Zafi21.kda"}));
    EXPECT_EQ(AllNames("D:\\*.*", win::faAnyFile), (std::set<std::string>{".config", "DL", "Zafi21.KDC", "Zafi21.kda"}));
    EXPECT_EQ(AllNames("d:\\*.KDA", 0), (std::set<std::string>{"Zafi21.kda"}));

    win::TSearchRec rec;
    ASSERT_EQ(win::FindFirst("D:\\zafi21.kda", win::faAnyFile, rec), 0);
    EXPECT_EQ(rec.Name, "Zafi21.kda");
    EXPECT_EQ(rec.Size, 5);
    // Only these two bits are compared, so others may be set without failing the test.
    EXPECT_EQ(rec.Attr & (win::faDirectory | win::faArchive), win::faArchive);
    EXPECT_NE(rec.Time, 0);
    EXPECT_EQ(win::FindNext(rec), -win::ERROR_NO_MORE_FILES);
    // Asking again after the end repeats the same code.
    EXPECT_EQ(win::FindNext(rec), -win::ERROR_NO_MORE_FILES);
    ASSERT_EQ(win::FindFirst("D:\\DL", win::faDirectory, rec), 0);
    EXPECT_EQ(rec.Attr & win::faDirectory, win::faDirectory);
    win::FindClose(rec);
}

TEST_F(FindFileTest, BarePatternsSearchTheWorkingDirectory)
{
    char old[4096];
    ASSERT_TRUE(getcwd(old, sizeof old));
    // The searches run before the directory is restored, the comparisons after it, so a mismatch
    // cannot leave the process in the temporary tree.
    ASSERT_EQ(chdir((dir_ / "root").c_str()), 0);
    std::set<std::string> names = AllNames("*.kd?", 0);
    // Without a backslash after the colon the pattern is relative to the working directory, not to
    // the root of C.
    std::set<std::string> driveRelative = AllNames("C:*.kda", 0);
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(names, (std::set<std::string>{"Zafi21.KDC", "Zafi21.kda"}));
    EXPECT_EQ(driveRelative, (std::set<std::string>{"Zafi21.kda"}));
}

} // namespace
