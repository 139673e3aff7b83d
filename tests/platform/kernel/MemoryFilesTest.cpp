#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <string>

#include "platform/kernel/File.h"
#include "platform/kernel/FileSystem.h"
#include "platform/kernel/MemoryFiles.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/TempDir.h"

using kernel::File;

namespace {

std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Serves a path for one test.
struct Served {
    std::string path;
    Served(std::string p, std::string_view text) : path(std::move(p)) { kernel::ServeFromMemory(path, Bytes(text)); }
    ~Served() { kernel::StopServing(path); }
};

std::string ReadAll(File& file)
{
    std::string text(64, '\0');
    const int64_t n = file.Read(text.data(), text.size());
    text.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return text;
}

TEST(MemoryFiles, ServedPathReadsAsARegularReadOnlyFile)
{
    Served served("Q:\\ATLAS\\Zafi21.kda", "0123456789");
    File file;
    ASSERT_TRUE(file.Open(served.path));
    EXPECT_EQ(file.Size(), 10);
    char buf[4] = {};
    EXPECT_EQ(file.Read(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(file.Position(), 4);
    EXPECT_EQ(file.Seek(-3, kernel::SeekOrigin::End), 7);
    EXPECT_EQ(file.Read(buf, 4), 3); // short only at the end
    EXPECT_EQ(file.Seek(20), 20);    // past the end, as on disk, reads nothing
    EXPECT_EQ(file.Read(buf, 4), 0);
    EXPECT_EQ(file.Seek(-30, kernel::SeekOrigin::Current), -1);
    EXPECT_EQ(file.Seek(INT64_MAX, kernel::SeekOrigin::End), -1);
    EXPECT_EQ(file.Position(), 20);
    EXPECT_EQ(file.Write("x", 1), -1);
    EXPECT_FALSE(file.Truncate(2));
    File moved = std::move(file);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(moved.Size(), 10);
    moved.Close();
    EXPECT_FALSE(moved.IsOpen());

    // Never opened to be written; the whole-file read and the existence
    // test see it as well.
    EXPECT_FALSE(file.Open(served.path, kernel::FileAccess::ReadWrite));
    EXPECT_EQ(file.Error(), EROFS);
    EXPECT_FALSE(file.Create(served.path));
    EXPECT_EQ(kernel::ReadWholeFile(served.path, 64), "0123456789");
    EXPECT_EQ(kernel::ReadWholeFile(served.path, 9), std::nullopt);
    EXPECT_TRUE(win::FileExists(served.path));

    // Matched exactly as given: another spelling is asked of the disk.
    EXPECT_FALSE(file.Open("Q:\\atlas\\Zafi21.kda"));
    EXPECT_FALSE(win::FileExists("Q:\\ATLAS\\Zafi21.KDA"));
}

TEST(MemoryFiles, DiskIsReadAgainOnceAPathIsNoLongerServed)
{
    TempDir dir;
    const std::string path = kernel::ToWindowsPath(dir.Write("Zafi21.kdu", "on disk"));
    File before;
    {
        Served served(path, "first");
        ASSERT_TRUE(before.Open(path));
        // Served anew: a file already open keeps the bytes it was opened on.
        kernel::ServeFromMemory(path, Bytes("second"));
        File after;
        ASSERT_TRUE(after.Open(path));
        EXPECT_EQ(ReadAll(after), "second");
        EXPECT_EQ(ReadAll(before), "first");
    }
    File disk;
    ASSERT_TRUE(disk.Open(path, kernel::FileAccess::ReadWrite));
    EXPECT_EQ(ReadAll(disk), "on disk");
    EXPECT_EQ(kernel::ServedFile(path), nullptr);
}

} // namespace
