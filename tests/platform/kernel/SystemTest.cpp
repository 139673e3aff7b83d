/*
 * Checks what the program is told about its surroundings: the reported Windows version and mode
 * flags, the error mode, and its own file name in Windows form. The rest covers the conversion
 * between Windows-1252 and UTF-8 and the case rules of that code page.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/kernel/Cp1252.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/SystemInfo.h"

namespace {

TEST(SystemInfo, ReportsWindows395)
{
    win::DWORD version = win::GetVersion();
    EXPECT_EQ(win::LOBYTE(version), 3);
    // The major number sits in the lowest byte and the minor one in the next, so 3 and 95 together
    // read as 3.95.
    EXPECT_EQ(win::LOBYTE(version >> 8), 95);
    EXPECT_EQ(win::GetWinFlags() & win::WF_WINNT, 0u);
    EXPECT_NE(win::GetWinFlags() & win::WF_PMODE, 0u);
}

TEST(SystemInfo, ErrorModeReturnsTheOldMode)
{
    win::UINT first = win::SetErrorMode(win::SEM_FAILCRITICALERRORS);
    // Puts the mode found at the start back in place, while its result proves that the first call
    // took effect.
    EXPECT_EQ(win::SetErrorMode(first), win::SEM_FAILCRITICALERRORS);
}

TEST(Module, ProgramFileMapsBackToTheExecutable)
{
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    std::string file = kernel::ProgramFileName();
    // readlink writes no closing zero, so the string is built from its count.
    EXPECT_EQ(kernel::MapPath(file), std::string(exe, static_cast<size_t>(n)));
    std::string dir = kernel::ProgramDirectory();
    EXPECT_EQ(dir.back(), '\\');
    EXPECT_EQ(file.substr(0, dir.size()), dir);

    char buffer[4096];
    EXPECT_EQ(win::GetModuleFileName(nullptr, buffer, sizeof buffer), static_cast<int>(file.size()));
    EXPECT_EQ(std::string(buffer), file);
    // Four bytes hold three characters and the closing zero, which cuts the name to "C:\".
    EXPECT_EQ(win::GetModuleFileName(nullptr, buffer, 4), 3);
    EXPECT_EQ(std::string(buffer), "C:\\");
}

TEST(Cp1252, EveryByteSurvivesUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Includes zero and the few bytes to which the code page assigns no character; these must come
    // back as well.
    EXPECT_EQ(kernel::Utf8ToCp1252(kernel::Cp1252ToUtf8(all)), all);
    EXPECT_EQ(kernel::Cp1252ToUtf8("\x80\x9F"), "\xE2\x82\xAC\xC5\xB8"); // € Ÿ
}

TEST(Cp1252, Utf8ThatTheCodePageLacksOrThatIsBroken)
{
    // The euro sign has a byte of its own, while the other character becomes a single replacement
    // for its three bytes.
    EXPECT_EQ(kernel::Utf8ToCp1252("\xE2\x82\xAC \xE6\x97\xA5"), "\x80 ?");
    EXPECT_EQ(kernel::Utf8ToCp1252("\xE6\x97\xA5", '_'), "_");
    EXPECT_EQ(kernel::Utf8ToCp1252("Gr\xF6\xDF" "e"), "Gr\xF6\xDF" "e"); // legacy bytes stay
    EXPECT_EQ(kernel::Utf8ToCp1252("\xC0\x80\xED\xA0\x80\xE2\x82"), "\xC0\x80\xED\xA0\x80\xE2\x82"); // overlong, surrogate, cut
    EXPECT_TRUE(kernel::IsNonAsciiUtf8("Gr\xC3\xB6\xC3\x9F" "e"));
    EXPECT_FALSE(kernel::IsNonAsciiUtf8("plain"));
    EXPECT_FALSE(kernel::IsNonAsciiUtf8("Gr\xF6\xDF" "e"));
}

TEST(Cp1252, CaseMapping)
{
    // No single offset fits: F6 and D6 lie 0x20 apart, 9A and 8A only 0x10, and FF pairs with 9F.
    const std::pair<uint8_t, uint8_t> pairs[] = {{'a', 'A'}, {0xF6, 0xD6}, {0xE0, 0xC0}, {0xFE, 0xDE},
                                                 {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (auto [lower, upper] : pairs) {
        EXPECT_EQ(kernel::Cp1252ToUpper(lower), upper);
        EXPECT_EQ(kernel::Cp1252ToLower(upper), lower);
    }
    // F7 and D7 are 0x20 apart like letters, but they are the division and multiplication signs
    // and no case pair.
    for (uint8_t unchanged : {uint8_t{0xDF}, uint8_t{0xF7}, uint8_t{0xD7}, uint8_t{'1'}}) {
        EXPECT_EQ(kernel::Cp1252ToUpper(unchanged), unchanged);
        EXPECT_EQ(kernel::Cp1252ToLower(unchanged), unchanged);
    }
    EXPECT_TRUE(kernel::Cp1252EqualNoCase("Gr\xF6\xDF" "e", "GR\xD6\xDF" "E"));
    EXPECT_FALSE(kernel::Cp1252EqualNoCase("abc", "abcd"));
}

} // namespace
