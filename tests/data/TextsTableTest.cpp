/*
 * Checks ParseStringTable, first on small tables written in the tests and then on the program's
 * own table. The first group sends text through Parse and compares both the resulting map and the
 * list of problems. The second group reads the table and the list of used numbers from the source
 * tree and checks each against the other. There a German text n has its English partner at n +
 * 1000. No test here installs a table or sets Language, so none needs a TextsGuard.
 */
#include "TextsFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace zafirel::test {
namespace {

// The list is cleared first, so a vector used twice holds only the problems of the latest call.
StringTable Parse(std::string_view text, std::vector<StringTableProblem>& problems)
{
    problems.clear();
    return ParseStringTable(text, &problems);
}

TEST(StringTableText, LinesCommentsAndEscapes)
{
    std::vector<StringTableProblem> problems;
    // The input starts with a UTF-8 byte order mark, mixes LF with CR LF and ends without a line
    // feed; none of these may cost an entry or raise a problem.
    StringTable table = Parse("\xEF\xBB\xBF# header\n"
                              "\n"
                              "   \t\n"
                              "  # indented comment\n"
                              "1\t\"plain\"\n"
                              "2\t\"line\\nfeed\\ttab\\\\slash\"\r\n"
                              "3\t\"says \"hi\" twice \"\"\"\n"
                              "4 \t \"  blanks kept  \"  \t\n"
                              "5\t\"\\042 and \\x stay\"\n"
                              "6\t\"\"\n"
                              "07\t\"Schließen\"\n"
                              "65535\t\"last\"",
                              problems);
    EXPECT_TRUE(problems.empty());
    // The literal for 7 is split because "e" is a hex digit: written in one piece, \xDFe would be
    // read as a single escape.
    const StringTable expected = {
        {1, "plain"},
        {2, "line\nfeed\ttab\\slash"},
        {3, "says \"hi\" twice \"\""},
        {4, "  blanks kept  "},
        {5, "\\042 and \\x stay"},
        {6, ""},
        {7, "Schlie\xDF" "en"},
        {65535, "last"},
    };
    EXPECT_EQ(table, expected);
}

TEST(StringTableText, BadLinesAreLeftOutAndReported)
{
    struct Case {
        const char* Line;
        const char* Problem;
    };
    // 65536 is one more than a uint16_t can hold, and the number of twenty digits does not fit 64
    // bits either, so a value that wrapped round would show up here.
    const Case cases[] = {
        {"\"no number\"", "no text number"},
        {"x1\t\"text\"", "no text number"},
        {"65536\t\"text\"", "text number above 65535"},
        {"99999999999999999999\t\"text\"", "text number above 65535"},
        {"12\"text\"", "no TAB after the text number"},
        {"12", "no TAB after the text number"},
        {"12\ttext", "the text does not begin with a double quote"},
        {"12\t", "the text does not begin with a double quote"},
        {"12\t\"open", "the text does not end with a double quote"},
        {"12\t\"text\" more", "characters after the closing double quote"},
    };
    for (const Case& c : cases) {
        std::vector<StringTableProblem> problems;
        StringTable table = Parse(std::string("1\t\"before\"\n") + c.Line + "\n3\t\"after\"\n", problems);
        EXPECT_EQ(table, (StringTable{{1, "before"}, {3, "after"}})) << c.Line;
        // An ASSERT, because the next lines index problems[0].
        ASSERT_EQ(problems.size(), 1u) << c.Line;
        EXPECT_EQ(problems[0].Line, 2) << c.Line;
        EXPECT_EQ(problems[0].Message, c.Problem) << c.Line;
    }
}

// The first text of a number wins; the later one is dropped and reported at its own line.
TEST(StringTableText, SecondTextOfANumberIsReported)
{
    std::vector<StringTableProblem> problems;
    StringTable table = Parse("8\t\"first\"\n8\t\"second\"\n", problems);
    EXPECT_EQ(table, (StringTable{{8, "first"}}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 2);
}

TEST(StringTableText, CharactersOutsideTheCodePage)
{
    std::vector<StringTableProblem> problems;
    // "€" and "Œ" exist in Windows-1252; "Ā" and a stray byte do not come back.
    StringTable table = Parse("1\t\"€ Œ\"\n2\t\"\xC4\x80x\"\n3\t\"\xFFy\"\n", problems);
    EXPECT_EQ(table.at(1), "\x80 \x8C");
    EXPECT_EQ(table.at(2), "?x");
    // The byte is kept as it is although its line is reported, so a reported problem does not
    // always mean a missing entry.
    EXPECT_EQ(table.at(3), "\xFFy");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Line, 2);
    EXPECT_EQ(problems[1].Line, 3);
}

TEST(StringTableText, WithoutProblemListAndEmpty)
{
    // The problem list is optional; bad lines are still skipped without it.
    EXPECT_TRUE(ParseStringTable("").empty());
    EXPECT_EQ(ParseStringTable("junk\n2\t\"ok\"\n"), (StringTable{{2, "ok"}}));
}

// The numbers the program asks for, from the test data: "n" or "first-last".
std::set<int> UsedNumbers()
{
    std::set<int> numbers;
    std::istringstream lines(ReadSourceFile("tests/data/texts/used-numbers.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        // "12-15" gives first 12 and last 15. Without a dash, substr takes the whole line and last
        // equals first. A line without a leading number makes std::stoi throw.
        size_t dash = line.find('-');
        int first = std::stoi(line.substr(0, dash));
        int last = dash == std::string::npos ? first : std::stoi(line.substr(dash + 1));
        for (int n = first; n <= last; ++n) numbers.insert(n);
    }
    return numbers;
}

TEST(ProgramStringTable, ReadsWithoutProblems)
{
    std::string text = ProgramTableText();
    // A file that cannot be opened reads as an empty string, which would parse without problems
    // and let the test pass for nothing.
    ASSERT_FALSE(text.empty()) << "the table's text form was not found";
    std::vector<StringTableProblem> problems;
    ParseStringTable(text, &problems);
    for (const StringTableProblem& problem : problems)
        ADD_FAILURE() << "line " << problem.Line << ": " << problem.Message;
}

TEST(ProgramStringTable, EveryUsedNumberInBothLanguages)
{
    StringTable table = ParseStringTable(ProgramTableText());
    std::set<int> used = UsedNumbers();
    // An empty set would make the loop below check nothing.
    ASSERT_GE(used.size(), 100u) << "the list of used numbers was not read";
    for (int n : used) {
        for (int id : {n, n + 1000}) {
            auto found = table.find(static_cast<uint16_t>(id));
            EXPECT_TRUE(found != table.end() && !found->second.empty()) << "text " << id;
        }
    }
}

TEST(ProgramStringTable, EveryTextHasItsTranslationAndFits)
{
    StringTable table = ParseStringTable(ProgramTableText());
    std::set<int> used = UsedNumbers();
    for (const auto& [id, text] : table) {
        // Maps both halves to the German number, the only one the list holds: 108 and 1108 both
        // give 108.
        int german = id < 1000 ? id : id - 1000;
        EXPECT_TRUE(id < 2000) << "text " << id;
        EXPECT_TRUE(table.count(static_cast<uint16_t>(id < 1000 ? id + 1000 : id - 1000))) << "text " << id;
        EXPECT_TRUE(used.count(german)) << "text " << id << " is not in the list of used numbers";
        // LoadText cuts at this length, so a longer text would lose its end.
        EXPECT_LE(text.size(), kMaxTextLength) << "text " << id;
    }
}

} // namespace
} // namespace zafirel::test
