#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/kernel/PathMap.h"
#include "platform/kernel/TempDir.h"

using kernel::Drive;
using kernel::DriveMedia;
using kernel::DriveTable;
using kernel::PathMapper;

namespace {

// C: and D: on scratch directories, one mounted share, working directory C:\work.
class PathMapTest : public ::testing::Test {
protected:
    PathMapTest()
        : mapper_(DriveTable::Of({{'C', dir_ / "c", DriveMedia::Fixed}, {'D', dir_ / "cd", DriveMedia::CdRom}},
                                 {{"srv", "pub", dir_ / "share"}}),
                  dir_ / "c/work")
    {
        dir_.Write("c/DATA/ZAFI21.KDA");
        dir_.Write("c/DATA/GR\xC3\x96\xC3\x9F" "E.TXT");
        dir_.Write("c/work/dl/zafi21.KDU");
        dir_.Write("cd/ATLAS/EL/ZAFI21.KDU");
        dir_.Write("share/File.txt");
    }

    TempDir dir_;
    PathMapper mapper_;
};

struct MapCase {
    const char* windows;
    const char* linux; // below the scratch directory; nullptr: names no place
};

TEST_F(PathMapTest, WindowsPathsMapToTheFilesTheyName)
{
    const MapCase cases[] = {
        {"C:\\DATA\\ZAFI21.KDA", "c/DATA/ZAFI21.KDA"},
        {"c:\\data\\zafi21.kda", "c/DATA/ZAFI21.KDA"},            // case of letter and names
        {"C:/data/Zafi21.kda", "c/DATA/ZAFI21.KDA"},              // slashes too
        {"C:\\data\\gr\xF6\xDF" "e.txt", "c/DATA/GR\xC3\x96\xC3\x9F" "E.TXT"}, // Windows-1252 umlauts
        {"DL\\Zafi21.kdu", "c/work/dl/zafi21.KDU"},               // relative to the working directory
        {".\\dl\\.\\Zafi21.kdu", "c/work/dl/zafi21.KDU"},
        {"..\\Data\\Zafi21.kda", "c/DATA/ZAFI21.KDA"},
        {"C:\\..\\..\\Data\\Zafi21.kda", "c/DATA/ZAFI21.KDA"},     // ".." stops at the drive's root
        {"\\Data\\Zafi21.kda", "c/DATA/ZAFI21.KDA"},               // root of the current drive
        {"C:dl\\zafi21.kdu", "c/work/dl/zafi21.KDU"},              // drive-relative, current drive
        {"D:atlas", "cd/ATLAS"},                                   // drive-relative, other drive: its root
        {"D:\\", "cd/"},
        {"d:\\Atlas\\el\\", "cd/ATLAS/EL/"},                      // trailing backslash kept
        {"D:\\atlas\\EL\\\\zafi21.kdu", "cd/ATLAS/EL/ZAFI21.KDU"}, // doubled separator
        {"C:\\Data\\New\\Notes.ntz", "c/DATA/New/Notes.ntz"},     // missing parts kept as written
        {"C:\\Nowhere\\DATA\\x", "c/Nowhere/DATA/x"},              // nothing matched after a miss
        {"\\\\srv\\pub\\file.txt", "share/File.txt"},              // network path
        {"\\\\SRV\\PUB\\..\\..\\file.txt", "share/File.txt"},      // ".." stops at the share
        {"//srv/pub", "share"},
        {"\\\\other\\pub\\file.txt", nullptr},                     // share not mounted
        {"\\\\srv", nullptr},
        {"Q:\\x", nullptr},                                        // no such drive
        {"", nullptr},
    };
    for (const MapCase& c : cases) {
        std::optional<std::string> mapped = mapper_.ToLinux(c.windows);
        if (!c.linux) {
            EXPECT_FALSE(mapped) << c.windows << " -> " << mapped.value_or("");
        } else {
            EXPECT_EQ(mapped.value_or("<none>"), dir_ / c.linux) << c.windows;
        }
    }
}

TEST_F(PathMapTest, RejectsPathsThatCannotBeFiles)
{
    EXPECT_FALSE(mapper_.ToLinux(std::string("C:\\DATA\0x", 9)));
    EXPECT_FALSE(mapper_.ToLinux("C:\\" + std::string(5000, 'a')));
}

TEST_F(PathMapTest, LinuxPathsMapBackToWhatTheProgramSees)
{
    const MapCase cases[] = {
        {"C:\\DATA\\ZAFI21.KDA", "c/DATA/ZAFI21.KDA"},
        {"C:\\", "c"},
        {"C:\\work\\", "c/work/"},
        {"D:\\ATLAS\\EL", "cd/ATLAS/EL"},
        {"D:\\ATLAS", "cd/ATLAS/EL/.."},
        {"C:\\DATA\\GR\xD6\xDF" "E.TXT", "c/DATA/GR\xC3\x96\xC3\x9F" "E.TXT"},
    };
    for (const MapCase& c : cases) EXPECT_EQ(mapper_.ToWindows(dir_ / c.linux), c.windows) << c.linux;
    EXPECT_EQ(mapper_.ToWindows("dl/zafi21.KDU"), "C:\\work\\dl\\zafi21.KDU");
    EXPECT_EQ(mapper_.ToWindows("/elsewhere"), ""); // no drive holds it
}

TEST_F(PathMapTest, ExistingPathsSurviveTheRoundTrip)
{
    for (const char* rel : {"c/DATA/ZAFI21.KDA", "c/work/dl/zafi21.KDU", "cd/ATLAS/EL/ZAFI21.KDU", "c/DATA/GR\xC3\x96\xC3\x9F" "E.TXT"}) {
        std::string linux = dir_ / rel;
        EXPECT_EQ(mapper_.ToLinux(mapper_.ToWindows(linux)), linux);
    }
}

TEST_F(PathMapTest, NamesOutsideTheCodePageStillFindTheirFile)
{
    // "日本" has no Windows-1252 form; the program sees "??" and gets the file back.
    std::string linux = dir_.Write("c/DATA/\xE6\x97\xA5\xE6\x9C\xAC.txt");
    std::string windows = mapper_.ToWindows(linux);
    EXPECT_EQ(windows, "C:\\DATA\\??.txt");
    EXPECT_EQ(mapper_.ToLinux(windows), linux);
}

TEST(PathMapSystem, DriveCIsTheRootDirectory)
{
    TempDir dir;
    dir.Write("Sub/File.TXT");
    std::string windows = kernel::ToWindowsPath(dir / "Sub/File.TXT");
    ASSERT_EQ(windows.substr(0, 3), "C:\\");
    EXPECT_EQ(kernel::MapPath("C:\\"), "/");
    std::string upper;
    for (char c : windows) upper += static_cast<char>(toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(kernel::MapPath(upper), dir / "Sub/File.TXT");
    EXPECT_EQ(kernel::MapPath("/usr/../usr/bin"), "/usr/bin");
}

} // namespace
