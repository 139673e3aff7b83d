/*
 * Checks how mounted file systems become drive letters: parsing the mount table text, handing out
 * letters from C on, replacing them by an override string, and answering drive type queries. The
 * table tests pass mounts, overrides and a removable check to DriveTable::FromMounts, so their
 * results do not hang on the machine's own disks. The query tests instead set an environment
 * variable, which must be in place before the call, because GetDriveType and its relatives answer
 * from the current table.
 */
#include <gtest/gtest.h>

#include "platform/kernel/Drives.h"
#include "platform/kernel/TempDir.h"

using kernel::DriveMedia;
using kernel::DriveTable;
using kernel::Mount;

namespace {

TEST(MountInfo, ParsesFieldsEscapesAndStackedMounts)
{
    // The fields before the lone "-" vary in number: one optional field on the first line, two on
    // the second, none on the third. The type and source must therefore be found from the dash,
    // not by counting. The doubled backslash leaves \040 in the text, the octal escape for a
    // blank.
    const char* text =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "30 22 11:0 / /media/user/ATLAS\\040CD ro,relatime shared:5 master:1 - iso9660 /dev/sr0 ro\n"
        "31 22 0:40 / /mnt/net rw - cifs //srv/pub rw\n"
        "garbage line\n"
        "32 22 0:41 / /mnt/net rw - nfs4 host:/export rw\n" // mounted over the share
        "33 22 0:42 / relative rw - ext4 /dev/sdb rw";
    std::vector<Mount> mounts = kernel::ParseMountInfo(text);
    // Six lines give three mounts: the garbage and the relative mount point are dropped, and the
    // later mount on /mnt/net replaces the earlier one.
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].mountPoint, "/");
    EXPECT_EQ(mounts[1].mountPoint, "/media/user/ATLAS CD");
    EXPECT_EQ(mounts[1].fsType, "iso9660");
    EXPECT_EQ(mounts[1].source, "/dev/sr0");
    EXPECT_EQ(mounts[2].fsType, "nfs4");
}

bool NoRemovables(const Mount&)
{
    return false;
}

// Marks a single device as removable; the vfat type of the stick alone does not decide it.
bool UsbSticks(const Mount& m)
{
    return m.source == "/dev/sdb1";
}

TEST(DriveLetters, FollowTheSortedMountPoints)
{
    std::vector<Mount> mounts = {
        {"/", "ext4", "/dev/sda1"},
        {"/run/media/user/STICK", "vfat", "/dev/sdb1"},
        {"/mnt/ram", "tmpfs", "tmpfs"},
        {"/home", "ext4", "/dev/sda2"},                 // not a volume
        {"/media/cdrom", "iso9660", "/dev/sr0"},
        {"/srv/dvd", "udf", "/dev/sr1"},                // optical discs wherever they are
        {"/mnt/share", "cifs", "//server/Share"},
        {"/media/auto", "autofs", "systemd-1"},        // placeholder, no volume
    };
    DriveTable table = DriveTable::FromMounts(mounts, {}, UsbSticks);
    struct Expected {
        char letter;
        const char* root;
        DriveMedia media;
    };
    // The root takes C and the rest follow in the order of their paths, not of the list above.
    // Eight mounts give six drives.
    const Expected expected[] = {
        {'C', "/", DriveMedia::Fixed},
        {'D', "/media/cdrom", DriveMedia::CdRom},
        {'E', "/mnt/ram", DriveMedia::RamDisk},
        {'F', "/mnt/share", DriveMedia::Remote},
        {'G', "/run/media/user/STICK", DriveMedia::Removable},
        {'H', "/srv/dvd", DriveMedia::CdRom},
    };
    ASSERT_EQ(table.Drives().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(table.Drives()[i].letter, expected[i].letter);
        EXPECT_EQ(table.Drives()[i].root, expected[i].root);
        EXPECT_EQ(table.Drives()[i].media, expected[i].media) << expected[i].letter;
    }
    // Server and share names match without regard to case.
    ASSERT_TRUE(table.FindShare("SERVER", "share"));
    EXPECT_EQ(table.FindShare("server", "Share")->mountPoint, "/mnt/share");
    EXPECT_EQ(table.Containing("/mnt/share/x/y")->letter, 'F');
    // A path belongs to a mount only at a whole component: /mnt/shared merely begins like
    // /mnt/share, so it falls back to the root.
    EXPECT_EQ(table.Containing("/mnt/shared")->letter, 'C');
}

TEST(DriveLetters, StopAtZ)
{
    std::vector<Mount> mounts = {{"/", "ext4", "/dev/sda1"}};
    // Counting from 100 keeps the numbers at three digits, so sorting as text keeps their order.
    // With the root there are 31 volumes for 24 letters, and the last seven get none.
    for (int i = 0; i < 30; ++i) mounts.push_back({"/mnt/v" + std::to_string(100 + i), "ext4", "/dev/x"});
    DriveTable table = DriveTable::FromMounts(mounts, {}, NoRemovables);
    EXPECT_EQ(table.Drives().size(), 24u); // C..Z
    EXPECT_EQ(table.Drives().back().letter, 'Z');
}

TEST(DriveLetters, OverridesReplaceTheMountedVolumes)
{
    std::vector<Mount> mounts = {{"/", "tmpfs", "none"}, {"/media/cdrom", "iso9660", "/dev/sr0"}};
    // Entries are split at ';' and read as letter=kind:path, or letter=path for a fixed drive.
    // Letters may be lower case, a closing slash is dropped, and only the first colon ends the
    // kind, so /m:n stays whole. A bad entry is skipped without spoiling the others.
    DriveTable table = DriveTable::FromMounts(
        mounts, "d=cdrom:/srv/atlas/;E=/data;F=floppy:/x;G=relative;C=fixed:/chroot;H=removable:/m:n", NoRemovables);
    ASSERT_EQ(table.Drives().size(), 4u);
    EXPECT_EQ(table.Find('C')->root, "/chroot");
    EXPECT_EQ(table.Find('C')->media, DriveMedia::Fixed);
    EXPECT_EQ(table.Find('D')->root, "/srv/atlas");
    EXPECT_EQ(table.Find('D')->media, DriveMedia::CdRom);
    EXPECT_EQ(table.Find('e')->media, DriveMedia::Fixed);
    EXPECT_EQ(table.Find('H')->root, "/m:n");
    EXPECT_FALSE(table.Find('F')); // unknown kind
    EXPECT_FALSE(table.Find('G')); // not absolute
}

TEST(DriveLetters, RootOnARamDiskIsOne)
{
    // The file system type decides for the root too, which is otherwise Fixed.
    DriveTable table = DriveTable::FromMounts({{"/", "tmpfs", "none"}}, {}, NoRemovables);
    EXPECT_EQ(table.Find('C')->media, DriveMedia::RamDisk);
}

TEST(DriveTypes, AnswerFromTheCurrentTable)
{
    TempDir dir;
    std::string drives = "D=cdrom:" + dir.Path() + ";E=remote:/x;F=removable:/y;G=ramdisk:/z";
    ScopedEnv env("ZAFIREL_DRIVES", drives.c_str());
    struct Case {
        int drive;
        win::UINT type;
        bool cdrom;
        bool ramdisk;
    };
    // Drives count from 0 for A. A RAM disk reports as fixed and a CD-ROM as remote, so only the
    // two extra queries tell them apart. Numbers outside 0 to 25 answer 0 like a missing drive.
    const Case cases[] = {
        {0, 0, false, false},                   // A: none
        {3, win::DRIVE_REMOTE, true, false},    // D: a CD-ROM is remote, as under the extension
        {4, win::DRIVE_REMOTE, false, false},
        {5, win::DRIVE_REMOVABLE, false, false},
        {6, win::DRIVE_FIXED, false, true},
        {7, 0, false, false},
        {-1, 0, false, false},
        {26, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::GetDriveType(c.drive), c.type) << c.drive;
        EXPECT_EQ(kernel::IsCdRomDrive(c.drive), c.cdrom) << c.drive;
        EXPECT_EQ(kernel::IsRamDiskDrive(c.drive), c.ramdisk) << c.drive;
    }
    EXPECT_EQ(kernel::CdRomDriveCount(), 1);
    // Bit 0 is A, so D to G are bits 3 to 6. Bit 2 is set as well: C exists although the variable
    // does not name it.
    EXPECT_EQ(win::GetLogicalDrives(), 0b1111100u);
}

TEST(DriveTypes, TheCurrentTableFollowsTheVariable)
{
    // The table is kept between calls; a changed variable makes it afresh.
    TempDir dir;
    const std::string cdrom = "D=cdrom:" + dir.Path();
    const std::string fixed = "E=" + dir.Path();
    // The second round returns to a value used before, so the change is tested in both directions.
    for (int round = 0; round < 2; ++round) {
        {
            ScopedEnv env("ZAFIREL_DRIVES", cdrom.c_str());
            EXPECT_EQ(win::GetDriveType(3), win::DRIVE_REMOTE);
            // Asked again with the variable unchanged, the kept table must give the same answer.
            EXPECT_EQ(win::GetDriveType(3), win::DRIVE_REMOTE);
            EXPECT_EQ(win::GetDriveType(4), 0u);
        }
        {
            ScopedEnv env("ZAFIREL_DRIVES", fixed.c_str());
            EXPECT_EQ(win::GetDriveType(3), 0u);
            EXPECT_EQ(win::GetDriveType(4), win::DRIVE_FIXED);
            EXPECT_EQ(DriveTable::Current().Find('E')->root, dir.Path());
        }
    }
}

} // namespace
