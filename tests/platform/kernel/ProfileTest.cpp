/*
 * Drives the INI calls against real files in a scratch directory and checks both the values they
 * return and the exact bytes they leave behind. A test seeds a file with raw text, reads or edits
 * it through the win:: functions, then compares the file byte for byte, since line endings,
 * comments and encoding must survive an edit. A bare file name is looked up in the zafirel
 * directory below XDG_CONFIG_HOME, which the fixture redirects; other files are reached by full
 * Windows paths. The last two tests deal with edits made behind the API's back and with language
 * settings derived from the locale variables.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/kernel/PathMap.h"
#include "platform/kernel/ProfileStrings.h"
#include "platform/kernel/TempDir.h"
#include "platform/kernel/WinIni.h"

namespace {

// Each test gets its own Windows directory; "KD.INI" lies in it.
class ProfileTest : public ::testing::Test {
protected:
    // config_ is built from a path inside dir_, so dir_ has to stay declared before config_:
    // members are initialised in declaration order, whatever the initialiser list says.
    // Destruction runs the other way, so the variable's guard goes before the directory does.
    ProfileTest() : config_("XDG_CONFIG_HOME", (dir_ / "config").c_str()) {}

    std::string Ini() const { return dir_ / "config/zafirel/KD.INI"; }
    void WriteIni(const std::string& text) const { dir_.Write("config/zafirel/KD.INI", text); }

    // Builds the result from the returned count and not from the first zero, so the zero-separated
    // lists of the null forms come back whole. The buffer holds 512 bytes, so a longer value
    // arrives cut short.
    std::string Get(const char* section, const char* key, const char* def = "<default>", const char* file = "KD.INI") const
    {
        char buffer[512];
        win::DWORD n = win::GetPrivateProfileString(section, key, def, buffer, sizeof buffer, file);
        return std::string(buffer, n);
    }

    TempDir dir_;
    ScopedEnv config_;
};

// The literal is split before the final "e" because a hex escape takes every hex digit that
// follows it; unsplit, the e would become part of \xDF.
const char* const kSizeKey = "Maximale Gr\xF6\xDF" "e"; // Windows-1252 "Maximale Größe"

TEST_F(ProfileTest, MissingFileGivesDefaultsAndIsCreatedOnWrite)
{
    EXPECT_EQ(Get("Zafi21", "Sprache"), "<default>");
    EXPECT_EQ(Get("Zafi21", "Sprache", "trailing   "), "trailing"); // a default loses its trailing blanks
    // A null default reads as an empty string.
    EXPECT_EQ(Get("Zafi21", "Sprache", nullptr), "");
    EXPECT_EQ(win::GetPrivateProfileInt("Zafi21", "Breite", 640, "KD.INI"), 640);

    ASSERT_TRUE(win::WritePrivateProfileString("Zafi21", "Sprache", "2", "KD.INI"));
    ASSERT_TRUE(win::WritePrivateProfileString("Zafi21", kSizeKey, "1", "KD.INI"));
    ASSERT_TRUE(win::WritePrivateProfileString("Zafi21", "H\xF6he", "480", "KD.INI"));
    // A file the API creates itself gets CRLF line ends and no byte order mark, and the umlauts
    // stay single Windows-1252 bytes. The section header is written once, with the keys below it
    // in the order they were set.
    EXPECT_EQ(ReadText(Ini()), "[Zafi21]\r\nSprache=2\r\nMaximale Gr\xF6\xDF" "e=1\r\nH\xF6he=480\r\n");
    EXPECT_EQ(Get("zafi21", "MAXIMALE GR\xD6\xDF" "E"), "1"); // umlauts compare without case too
    EXPECT_EQ(win::GetPrivateProfileInt("ZAFI21", "h\xD6he", 0, "KD.INI"), 480);
}

TEST_F(ProfileTest, ReadsTheOriginalRules)
{
    WriteIni("; settings\n"
             "[Zafi21]\n"
             "  Sprache =  2  \n"
             "CD-Dir=\"D:\\ \"\n"
             "Quoted='x'\n"
             ";Breite=100\n"
             "Breite=800\n"
             "Breite=900\n"
             "Bad=12abc\n"
             "Neg=-7\n"
             "Word=abc\n"
             "Big=99999999999\n"
             "noequals\n"
             "[Other]\n"
             "Sprache=3\n"
             "[ZAFI21]\n"
             "Late=1\n");
    EXPECT_EQ(Get("Zafi21", "Sprache"), "2");
    EXPECT_EQ(Get("Zafi21", "CD-Dir"), "D:\\ ");
    EXPECT_EQ(Get("Zafi21", "Quoted"), "x");
    EXPECT_EQ(Get("Other", "Sprache"), "3");
    EXPECT_EQ(Get("Zafi21", "Late"), "<default>"); // the first of two same-named sections rules
    struct IntCase {
        const char* key;
        win::INT value;
    };
    // Breite skips the commented line and takes the first of its two entries. Bad stops at the
    // first non-digit, giving 12. Word has no digits and gives 0, not the default: the 55 is for a
    // key that is absent, as None is. Big is held at the largest INT instead of wrapping round.
    const IntCase ints[] = {{"Breite", 800}, {"Bad", 12}, {"Neg", -7}, {"Word", 0}, {"Big", INT32_MAX}, {"None", 55}};
    for (const IntCase& c : ints) EXPECT_EQ(win::GetPrivateProfileInt("Zafi21", c.key, 55, "KD.INI"), c.value) << c.key;
}

TEST_F(ProfileTest, NullFormsListAndDelete)
{
    WriteIni("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    // Without a section the section names are listed, and without a key the key names, each name
    // ended by a zero. The expected strings need an explicit length, or they would end at the
    // first zero. The count of 4 leaves out the extra zero that closes the list.
    EXPECT_EQ(Get(nullptr, nullptr), std::string("A\0B\0", 4));
    EXPECT_EQ(Get("a", nullptr), std::string("x\0y\0", 4));
    EXPECT_EQ(Get("none", nullptr), "");

    // Two names of two bytes each plus the closing zero make 5, so this buffer is just large
    // enough. With 4 bytes the count drops to size minus two, that is 2, which leaves room for
    // both zeros.
    char exact[5];
    EXPECT_EQ(win::GetPrivateProfileString("A", nullptr, "", exact, sizeof exact, "KD.INI"), 4u);
    EXPECT_EQ(std::string(exact, 5), std::string("x\0y\0\0", 5));
    char small[4];
    EXPECT_EQ(win::GetPrivateProfileString("A", nullptr, "", small, sizeof small, "KD.INI"), 2u);
    EXPECT_EQ(std::string(small, 4), std::string("x\0\0\0", 4)); // cut short, still two zeros
    char tiny[3];
    EXPECT_EQ(win::GetPrivateProfileString("B", "z", "", tiny, sizeof tiny, "KD.INI"), 1u);
    EXPECT_EQ(win::GetPrivateProfileString("B", "z", "", tiny, 0, "KD.INI"), 0u);

    ASSERT_TRUE(win::WritePrivateProfileString("A", "x", nullptr, "KD.INI"));
    ASSERT_TRUE(win::WritePrivateProfileString("A", "w", "4", "KD.INI")); // after the last key, before the blank line
    EXPECT_EQ(ReadText(Ini()), "[A]\r\ny=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n");
    // A null key removes the whole section, including the blank line that set it apart from [B].
    ASSERT_TRUE(win::WritePrivateProfileString("a", nullptr, nullptr, "KD.INI"));
    EXPECT_EQ(ReadText(Ini()), "[B]\r\nz=3\r\n");
    EXPECT_TRUE(win::WritePrivateProfileString(nullptr, nullptr, nullptr, "KD.INI")); // flush only
    EXPECT_FALSE(win::WritePrivateProfileString(nullptr, "k", "v", "KD.INI"));
}

TEST_F(ProfileTest, EditsKeepEverythingElse)
{
    // The file uses bare LF, and the lines added later must follow that. The key keeps its
    // spelling SPRACHE, while "; note" counts as part of the old value and goes with it. The
    // unknown section Neu is appended at the end.
    WriteIni("; mine\n[Zafi21]\nSPRACHE=1 ; note\n[Other]\nk=v\n");
    ASSERT_TRUE(win::WritePrivateProfileString("Zafi21", "Sprache", "2", "KD.INI"));
    ASSERT_TRUE(win::WritePrivateProfileString("Neu", "a", "b", "KD.INI"));
    EXPECT_EQ(ReadText(Ini()), "; mine\n[Zafi21]\nSPRACHE=2\n[Other]\nk=v\n[Neu]\na=b\n");
}

TEST_F(ProfileTest, RefusesTextThatWouldBreakTheFile)
{
    WriteIni("[Zafi21]\nSprache=1\n");
    // Each entry holds text that would read back as something else: a line break starts a new
    // line, "=" ends the key early, "[" opens a header, ";" a comment, and "]" closes the section
    // name too soon. Blank keys and empty section names could not be found again. The write must
    // fail and leave the bytes untouched.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Zafi21", "CD-Dir", "C:\\\r\n[Evil]\r\nx=1"},
        {"Zafi21", "a\nb", "1"},
        {"Zafi21", "a=b", "1"},
        {"Zafi21", "[x", "1"},
        {"Zafi21", ";x", "1"},
        {"Zafi21", "  ", "1"},
        {"Za]fi", "k", "1"},
        {"", "k", "1"},
    };
    for (const auto& c : cases) EXPECT_FALSE(win::WritePrivateProfileString(c.section, c.key, c.value, "KD.INI")) << c.key;
    EXPECT_EQ(ReadText(Ini()), "[Zafi21]\nSprache=1\n");
}

TEST_F(ProfileTest, DamagedFilesGiveDefaultsAndKeepTheirBytes)
{
    // The length is given because the text contains zeros. It also has a header without its
    // closing bracket, which must not count as section Zafi21: the first of two same-named
    // sections rules, so Sprache further down would then not be found.
    std::string junk("\x00\xFF[\x01\x02=\x03\n\r\r[Zafi21\n=x\n[Zafi21]\n\x00k\x00=\x7F\nSprache=2", 45);
    junk += std::string(100000, 'A'); // a very long last line without a line break
    WriteIni(junk);
    EXPECT_EQ(Get("Zafi21", "Breite"), "<default>");
    EXPECT_EQ(Get("Zafi21", "Sprache").substr(0, 3), "2AA");
    ASSERT_TRUE(win::WritePrivateProfileString("Zafi21", "Breite", "800", "KD.INI"));
    EXPECT_EQ(Get("Zafi21", "Breite"), "800");
    std::string after = ReadText(Ini());
    // The first 30 bytes run to the line break after the intact [Zafi21] header. Offset 40 lies
    // within the word Sprache, so the second check covers the rest of that line with its 100000
    // letters.
    EXPECT_EQ(after.substr(0, 30), junk.substr(0, 30));
    EXPECT_NE(after.find(junk.substr(40)), std::string::npos);
}

TEST_F(ProfileTest, UnreadableFileGivesDefaultsAndIsNotOverwritten)
{
    dir_.MakeDirs("config/zafirel/KD.INI"); // a directory where the file should be
    EXPECT_EQ(Get("Zafi21", "Sprache"), "<default>");
    EXPECT_EQ(win::GetPrivateProfileInt("Zafi21", "Sprache", 1, "KD.INI"), 1);
    EXPECT_FALSE(win::WritePrivateProfileString("Zafi21", "Sprache", "2", "KD.INI"));

    // The key stands in the first few bytes of a file just over 5 MiB, so getting the default
    // shows that the file is refused as a whole and not read in part.
    dir_.Write("big.ini", "[A]\nk=v\n" + std::string(5 * 1024 * 1024, ';'));
    std::string big = kernel::ToWindowsPath(dir_ / "big.ini");
    EXPECT_EQ(Get("A", "k", "none", big.c_str()), "none");
    EXPECT_FALSE(win::WritePrivateProfileString("A", "k", "w", big.c_str()));
}

TEST_F(ProfileTest, Utf8FilesAreReadAndWrittenAsUtf8)
{
    // The three leading bytes are the UTF-8 byte order mark. The caller still passes Windows-1252
    // names, so they are converted both for the comparison and on writing: \xF6 goes into the file
    // as \xC3\xB6, and the mark stays.
    WriteIni("\xEF\xBB\xBF[Zafi21]\nMaximale Gr\xC3\xB6\xC3\x9F" "e=1\n");
    EXPECT_EQ(Get("Zafi21", kSizeKey), "1");
    ASSERT_TRUE(win::WritePrivateProfileString("Zafi21", "H\xF6he", "480", "KD.INI"));
    EXPECT_EQ(ReadText(Ini()), "\xEF\xBB\xBF[Zafi21]\nMaximale Gr\xC3\xB6\xC3\x9F" "e=1\nH\xC3\xB6he=480\n");
}

TEST_F(ProfileTest, PathsNameOtherFiles)
{
    dir_.Write("data/Other.ini", "[S]\nk=here\n");
    std::string other = kernel::ToWindowsPath(dir_ / "data/OTHER.INI");
    EXPECT_EQ(Get("S", "k", "", other.c_str()), "here");
    EXPECT_EQ(Get("S", "k", "none", ""), "none");
    EXPECT_EQ(Get("S", "k", "none", nullptr), "none");
}

// A settings file that has stood unchanged for a while is read once and
// kept; whatever then changes it on disk is seen at the next read.
TEST_F(ProfileTest, AKeptFileChangedOnDiskIsReadAfresh)
{
    struct Change {
        const char* file;
        std::function<void(const std::string& path)> change;
        const char* after; // the value read after the change
    };
    // Renaming over the old name puts a different file in its place instead of changing the
    // existing one. The lambda returns nothing because ASSERT_EQ leaves the enclosing function
    // with a bare return.
    auto replace = [this](const std::string& path) {
        const std::string fresh = dir_.Write("config/zafirel/fresh.tmp", "[S]\r\nk=new\r\n");
        ASSERT_EQ(::rename(fresh.c_str(), path.c_str()), 0);
    };
    // The old and the new text are equally long, so file size alone cannot reveal the change.
    const Change changes[] = {
        {"InPlace.ini", [](const std::string& path) { std::ofstream(path, std::ios::binary) << "[S]\r\nk=new\r\n"; },
         "new"},
        {"Renamed.ini", replace, "new"},
        {"Removed.ini", [](const std::string& path) { ::unlink(path.c_str()); }, "<default>"},
    };
    // Written together ahead of the pause, so that one wait ages all three files.
    for (const Change& c : changes)
        dir_.Write(std::string("config/zafirel/") + c.file, "[S]\r\nk=old\r\n");
    // Only a file changed some time before it is read is kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (const Change& c : changes) {
        // Read twice before the change, so the second read can already be answered from the kept
        // copy.
        EXPECT_EQ(Get("S", "k", "<default>", c.file), "old") << c.file;
        EXPECT_EQ(Get("S", "k", "<default>", c.file), "old") << c.file;
        c.change(dir_ / (std::string("config/zafirel/") + c.file));
        EXPECT_EQ(Get("S", "k", "<default>", c.file), c.after) << c.file;
    }
}

TEST_F(ProfileTest, WindowsLanguageComesFromTheLocale)
{
    // A null stands for a variable that is not set. An empty LC_ALL is passed over and LANG
    // decides, as the last case shows. ENU is also the default passed in, so those cases cannot
    // tell a derived ENU from the fallback.
    const struct {
        const char* lcAll;
        const char* lang;
        const char* code;
    } cases[] = {
        {"de_DE.UTF-8", "en_US.UTF-8", "DEU"}, // LC_ALL first
        {nullptr, "de_AT.UTF-8", "DEA"},
        {nullptr, "de_CH", "DES"},
        {nullptr, "en_GB.UTF-8", "ENG"},
        {nullptr, "fr_FR@euro", "FRA"},
        {nullptr, "C", "ENU"},
        {nullptr, nullptr, "ENU"},
        {"", "de", "DEU"},
    };
    // LC_MESSAGES ranks between LC_ALL and LANG, so it is kept out of play for the whole test.
    ScopedEnv messages("LC_MESSAGES", nullptr);
    for (const auto& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv lang("LANG", c.lang);
        char buffer[16];
        win::DWORD n = win::GetProfileString("intl", "sLanguage", "ENU", buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer, n), c.code) << (c.lang ? c.lang : "-");
    }
    // A WIN.INI the user keeps in the Windows directory has the last word.
    dir_.Write("config/zafirel/WIN.INI", "[intl]\nsLanguage=NLD\niCountry=31\n");
    // The locale alone would give DEU and the default is ENU, so NLD can come from WIN.INI alone.
    ScopedEnv lang("LANG", "de_DE");
    char buffer[16];
    win::DWORD n = win::GetProfileString("intl", "sLanguage", "ENU", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), "NLD");
    EXPECT_EQ(win::GetProfileInt("intl", "iCountry", 1), 31);
}

} // namespace
