/*
 * Exercises file access through Windows paths on real files in temporary directories: open files,
 * whole-file reads, file system calls, atomic replacement and the Windows directory. Paths are
 * built on the Linux side and converted before each call, and results are often checked again on
 * the Linux side. Working directory and environment belong to the whole process, so tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/kernel/AtomicWrite.h"
#include "platform/kernel/File.h"
#include "platform/kernel/FileSystem.h"
#include "platform/kernel/FindFile.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/TempDir.h"
#include "platform/kernel/WindowsDirectory.h"

using kernel::File;

namespace {

// Turns a path inside a temporary directory into the form the functions under test take.
std::string Win(const std::string& linuxPath)
{
    return kernel::ToWindowsPath(linuxPath);
}

TEST(File, ReadsWritesSeeksAndCuts)
{
    TempDir dir;
    File file;
    ASSERT_TRUE(file.Create(Win(dir / "Notes.ntz")));
    // Two leading bytes and 11 of text make 13. Seeking to 2 and reading 5 ends at 7, which leaves
    // 6 for the larger read.
    EXPECT_EQ(file.Write("\x55\x60hello world", 13), 13);
    EXPECT_EQ(file.Size(), 13);
    EXPECT_EQ(file.Seek(2), 2);
    char buf[32] = {};
    EXPECT_EQ(file.Read(buf, 5), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    EXPECT_EQ(file.Position(), 7);
    EXPECT_EQ(file.Read(buf, sizeof buf), 6); // short only at the end
    // Offsets from the end are added to the size: 13 - 5 = 8. A seek to before the start fails
    // with -1.
    EXPECT_EQ(file.Seek(-5, kernel::SeekOrigin::End), 8);
    EXPECT_EQ(file.Seek(1, kernel::SeekOrigin::Current), 9);
    EXPECT_EQ(file.Seek(-100, kernel::SeekOrigin::Current), -1);
    EXPECT_TRUE(file.Truncate(7));
    file.Close();
    EXPECT_EQ(ReadText(dir / "Notes.ntz"), "\x55\x60hello");

    // Read-only files refuse writes; names are found without regard to case.
    ASSERT_TRUE(file.Open(Win(dir / "NOTES.NTZ")));
    EXPECT_EQ(file.Write("x", 1), -1);
    // Moving hands over the open file: the source is closed afterwards, and the new owner sees the
    // 7 bytes left by Truncate.
    File moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(moved.Size(), 7);
}

TEST(File, OpensOnlyRegularFiles)
{
    TempDir dir;
    dir.MakeDirs("sub");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    File file;
    EXPECT_FALSE(file.Open(Win(dir / "missing")));
    EXPECT_FALSE(file.Open(Win(dir / "sub")));
    EXPECT_FALSE(file.Open(Win(dir / "pipe"))); // would block for a writer
    EXPECT_FALSE(file.Create(Win(dir / "sub")));
    // Create makes the file but not a missing directory above it.
    EXPECT_FALSE(file.Create(Win(dir / "nodir/x")));
    EXPECT_FALSE(file.IsOpen());
    // A closed file gives -1 even for a read of no bytes, which tells it apart from the end of a
    // file.
    EXPECT_EQ(file.Read(nullptr, 0), -1);
}

TEST(File, WholeFileReadsAreBounded)
{
    TempDir dir;
    dir.Write("f", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes fit into 100. With 99 there is no result at all rather
    // than a shortened one.
    EXPECT_EQ(kernel::ReadWholeFile(Win(dir / "f"), 100)->size(), 100u);
    EXPECT_FALSE(kernel::ReadWholeFile(Win(dir / "f"), 99));
    EXPECT_FALSE(kernel::ReadWholeFile(Win(dir / "none"), 100));
}

TEST(FileSystem, ExistsDeleteRenameCreate)
{
    TempDir dir;
    dir.Write("Data/Zafi21.kda");
    const std::string data = Win(dir / "Data");
    EXPECT_TRUE(win::FileExists(data + "\\ZAFI21.KDA"));
    EXPECT_FALSE(win::FileExists(data));
    EXPECT_TRUE(win::DirectoryExists(data + "\\"));
    EXPECT_FALSE(win::DirectoryExists(data + "\\Zafi21.kda"));

    EXPECT_TRUE(win::CreateDir(data + "\\Sub"));
    EXPECT_FALSE(win::CreateDir(data + "\\Sub"));
    EXPECT_FALSE(win::CreateDir(data + "\\a\\b")); // one level only
    EXPECT_FALSE(win::DeleteFile(data + "\\Sub"));  // never a directory

    dir.Write("Data/other");
    // The target is looked up without regard to case, so "OTHER" collides with "other" and nothing
    // is overwritten.
    EXPECT_FALSE(win::RenameFile(data + "\\zafi21.kda", data + "\\OTHER")); // target taken
    EXPECT_TRUE(win::RenameFile(data + "\\zafi21.kda", data + "\\moved.kda"));
    EXPECT_TRUE(win::FileExists(data + "\\moved.kda"));
    EXPECT_TRUE(win::DeleteFile(data + "\\MOVED.KDA"));
    EXPECT_FALSE(win::DeleteFile(data + "\\MOVED.KDA"));
}

TEST(FileSystem, CurrentDirectoryIsWindowsStyle)
{
    TempDir dir;
    char old[4096];
    ASSERT_TRUE(getcwd(old, sizeof old));
    // The checks wait until the old directory is restored, so that a failing one cannot leave
    // later tests in the wrong place.
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
    std::string cwd = win::GetCurrentDirectory();
    char small[4];
    // Four bytes are too few for the path; the result is then the size needed, terminator
    // included.
    win::DWORD needed = win::GetCurrentDirectory(sizeof small, small);
    ASSERT_EQ(chdir("/"), 0);
    std::string root = win::GetCurrentDirectory();
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(kernel::MapPath(cwd), dir.Path());
    EXPECT_EQ(cwd.back() == '\\', false);
    EXPECT_EQ(needed, cwd.size() + 1);
    EXPECT_EQ(root, "C:\\");
}

TEST(AtomicWrite, ReplacesTheFileWhole)
{
    TempDir dir;
    dir.Write("Zafi21.sam", "old");
    chmod((dir / "Zafi21.sam").c_str(), 0640);
    // The name differs in case but finds the existing file, which is replaced under its old
    // spelling instead of gaining a neighbour.
    ASSERT_TRUE(kernel::WriteFileAtomic(Win(dir / "ZAFI21.SAM"), "new contents"));
    EXPECT_EQ(ReadText(dir / "Zafi21.sam"), "new contents");
    struct stat st;
    ASSERT_EQ(stat((dir / "Zafi21.sam").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the old file's mode stays
    // A closing backslash names a directory, which cannot be the target.
    EXPECT_FALSE(kernel::WriteFileAtomic(Win(dir.Path()) + "\\", "x"));
    EXPECT_FALSE(kernel::WriteFileAtomic(Win(dir / "nodir/x"), "x"));
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFile)
{
    TempDir dir;
    const std::string old(1000, 'o');
    dir.Write("KD.INI", old);
    std::string target = Win(dir / "KD.INI");
    // The child may write no more than 100 bytes to any file: the write fails half way.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the size limit raises SIGXFSZ, which would kill the child. Ignored, it lets
        // the write fail with an error that WriteFileAtomic can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code is 0 when the write failed as wanted. _exit runs no destructors, so the
        // child does not clean up the directory the parent still needs.
        _exit(kernel::WriteFileAtomic(target, std::string(5000, 'n')) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
    EXPECT_EQ(ReadText(dir / "KD.INI"), old);
    win::TSearchRec rec;
    int names = 0;
    // faAnyFile also brings in names that begin with a dot, so a hidden temporary file would be
    // counted.
    for (int r = win::FindFirst(Win(dir.Path()) + "\\*.*", win::faAnyFile, rec); r == 0; r = win::FindNext(rec)) ++names;
    EXPECT_EQ(names, 1) << "no temporary file is left";
}

TEST(WindowsDirectory, IsTheConfigurationDirectoryMadeOnFirstWrite)
{
    TempDir dir;
    // The directory named here does not exist yet, which the later checks depend on.
    ScopedEnv env("XDG_CONFIG_HOME", (dir / "config").c_str());
    EXPECT_EQ(kernel::ConfigDirectory(), dir / "config/zafirel");
    std::string windir = win::GetWindowsDirectory();
    EXPECT_EQ(kernel::MapPath(windir), dir / "config/zafirel");
    char buffer[300];
    // On success the length comes without the terminator; with too small a buffer the result is
    // the size needed, one more.
    EXPECT_EQ(win::GetWindowsDirectory(buffer, sizeof buffer), windir.size());
    EXPECT_EQ(std::string(buffer), windir);
    EXPECT_EQ(win::GetWindowsDirectory(buffer, 3), windir.size() + 1);

    EXPECT_FALSE(win::DirectoryExists(windir));
    File notes;
    // Creating the file makes both missing levels, config and zafirel.
    ASSERT_TRUE(notes.Create(windir + "\\Zafi21.ntz"));
    EXPECT_TRUE(win::DirectoryExists(windir));
    // Only the configuration directory is made, no other missing one.
    EXPECT_FALSE(notes.Create(windir + "\\sub\\x"));
}

TEST(WindowsDirectory, ConfigHomeIsTakenAsTheRulesSay)
{
    ScopedEnv home("HOME", "/home/reader");
    const std::pair<const char*, const char*> cases[] = {
        {"relative/dir", "/home/reader/.config/zafirel"}, // a relative one is ignored
        {nullptr, "/home/reader/.config/zafirel"},
        {"/cfg//x/./", "/cfg/x/zafirel"},
    };
    for (auto [value, expected] : cases) {
        // Set anew for each case and undone at the end of the pass.
        ScopedEnv config("XDG_CONFIG_HOME", value);
        EXPECT_EQ(kernel::ConfigDirectory(), expected) << (value ? value : "-");
    }
}

TEST(WindowsDirectory, IsMadeEvenWhenConfigHomeIsSpelledOddly)
{
    TempDir dir;
    // The doubled slash and the "." must not keep the directory from being recognised as the one
    // that may be made.
    std::string odd = dir.Path() + "//config/./";
    ScopedEnv env("XDG_CONFIG_HOME", odd.c_str());
    File notes;
    EXPECT_TRUE(notes.Create(win::GetWindowsDirectory() + "\\Zafi21.ntz"));
}

} // namespace
