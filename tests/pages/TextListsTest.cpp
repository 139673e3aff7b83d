// The abbreviation file's sections and the list of tables, read from their
// lines: counts, gaps, headers, rows without a TAB, damaged counts and
// figure lists.

#include "pages/AbbreviationFile.h"
#include "pages/TableList.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

TEST(AbbreviationFileTest, ThreeSectionsWithCaptionsHeadingsCountsAndGaps)
{
    // "!" carries a caption, "$" a heading, and "#" the row count with a sample after its TAB.
    const auto sections = ParseAbbreviationFile({
        "!Abkürzungen", "$Abkürzungen anatomischer Begriffe", "#3\tProc.", "", "A.\tArteria", "", "",
        "\tLage", "V.\tVena",                           // an empty line before the first row is ignored
        "#1\thyper-", "a-\tohne",                       // no caption, no heading
        "!Suffixe", "#0\t",                             // no rows at all
    });
    const TAbbreviationSection& first = sections[0];
    EXPECT_EQ(first.Caption, "Abkürzungen");
    EXPECT_EQ(first.Heading, "Abkürzungen anatomischer Begriffe");
    EXPECT_EQ(first.Sample, "Proc.");
    ASSERT_EQ(first.Rows.size(), 3u);
    EXPECT_EQ(first.Rows[0].Line, "A.\tArteria");
    // Empty lines are no rows and do not use up the count. The two after "A." are added to that
    // row as extra height, so "#3" still reaches "V." as its third row.
    EXPECT_EQ(first.Rows[0].ExtraHeight, 2 * kAbbreviationGap);
    EXPECT_EQ(first.Rows[1].ExtraHeight, 0);
    EXPECT_EQ(first.Rows[2].Line, "V.\tVena");
    // This section opens with its count line, so both fields stay unset, which differs from being
    // set to an empty text.
    EXPECT_FALSE(sections[1].Caption);
    EXPECT_FALSE(sections[1].Heading);
    ASSERT_EQ(sections[1].Rows.size(), 1u);
    EXPECT_EQ(sections[2].Caption, "Suffixe");
    EXPECT_TRUE(sections[2].Rows.empty());
}

TEST(AbbreviationFileTest, ADamagedCountNeverTakesTheNextSectionsLines)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        size_t firstRows;
        std::optional<std::string> secondCaption;
    };
    // The count is no more than an upper limit here: "#99" yields one row because "!Präfixe" ends
    // the section first, and "#viele" yields both rows up to that line. After "$Vorsilben" the
    // later caption line must not be credited to the second section.
    const Case cases[] = {
        {"a count above the rows present", {"#99\tx", "A.\tArteria", "!Präfixe", "#1\tx", "a-\tohne"}, 1, "Präfixe"},
        {"a count that is no number", {"#viele\tx", "A.\tArteria", "V.\tVena", "!Präfixe"}, 2, "Präfixe"},
        {"no count line", {"A.\tArteria", "$Vorsilben", "!Präfixe"}, 1, std::nullopt},
        {"a negative count", {"#-5\tx", "A.\tArteria", "#1\tx"}, 1, std::nullopt},
        {"a count past every line", {"#4000000000\tx", "A.\tArteria"}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto sections = ParseAbbreviationFile(c.lines);
        EXPECT_EQ(sections[0].Rows.size(), c.firstRows) << c.what;
        EXPECT_EQ(sections[1].Caption, c.secondCaption) << c.what;
    }
    EXPECT_TRUE(ParseAbbreviationFile({})[2].Rows.empty());
}

TEST(AbbreviationFileTest, ARowIsTermAndExplanationAtItsFirstTab)
{
    const TAbbreviationParts both = SplitAbbreviationRow("Lig.\tLigamentum\tlatum");
    EXPECT_EQ(both.Term, "Lig.");
    EXPECT_EQ(both.Explanation, "Ligamentum\tlatum");
    const TAbbreviationParts heading = SplitAbbreviationRow("\tLage");
    EXPECT_EQ(heading.Term, "");
    EXPECT_EQ(heading.Explanation, "Lage");
    // The term is empty for "\tLage" as well, so HasTab is what tells the two kinds of row apart.
    const TAbbreviationParts noTab = SplitAbbreviationRow("Arteria");
    EXPECT_FALSE(noTab.HasTab);
    EXPECT_EQ(noTab.Term, "");
    EXPECT_EQ(noTab.Explanation, "Arteria");
}

TEST(TableListTest, TitlesAndTheFiguresOfTheAtlasAtMostFifteen)
{
    const std::string p(1, kPilcrow);
    // 36 is the number of figures, so 0 to 35 are valid. Of the junk list 3, 5 and 0 remain in
    // their order: "2a" fails as a whole instead of giving 2, and " 4" is refused for its leading
    // space.
    const auto tables = ParseTableList(
        {
            "Atemwege" + p + "10,11,12",
            "Junk" + p + "3,x,-1,36,2a,, 4,5,99999999999,0",
            "Many" + p + "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17",
            "No pilcrow 1,2",
            "",
        },
        36);
    // The empty line still makes a table, so an index into the result equals the index of the
    // line.
    ASSERT_EQ(tables.size(), 5u);
    EXPECT_EQ(tables[0].Title, "Atemwege");
    EXPECT_EQ(tables[0].Figures, (std::vector<int16_t>{10, 11, 12}));
    EXPECT_EQ(tables[1].Figures, (std::vector<int16_t>{3, 5, 0})) << "non-numbers and figures outside the atlas left out";
    // Eighteen figures are listed, 0 to 17; the first fifteen are kept, so the last is 14.
    EXPECT_EQ(tables[2].Figures.size(), static_cast<size_t>(kTableFiguresMax));
    EXPECT_EQ(tables[2].Figures.back(), 14);
    EXPECT_EQ(tables[3].Title, "No pilcrow 1,2");
    EXPECT_TRUE(tables[3].Figures.empty());
    EXPECT_TRUE(tables[4].Figures.empty());
}

} // namespace
} // namespace zafirel
