// Label keys: the key character of a label text, and the row a typed key
// moves the list to, stepping through the labels of one letter and landing
// on the next letter present or the last row.

#include "viewer/LabelKeySearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zafirel;

namespace {

TEST(LabelKeyCharTest, FirstLetterOrDigitOneToNineUpperCased)
{
    struct Case {
        const char* text;
        char key;
    };
    for (const Case c : {Case{"Aorta", 'A'}, Case{"arteria", 'A'}, Case{"3. Rippe", '3'}, Case{"0 zero", 'Z'},
                         Case{"(m.) Biceps", 'M'}, Case{"\xC4sophagus", 'S'}, Case{"*", 0}, Case{"", 0},
                         Case{"0 1", '1'}})
        EXPECT_EQ(LabelKeyChar(c.text), c.key) << c.text;
}

TEST(LabelKeyRowTest, StepsThroughALetterWrapsAndFallsToTheNextLetterOrTheLastRow)
{
    const std::vector<std::string> labels{"Aorta", "Arteria", "Bulbus", "Cor"};
    auto keyOf = [&](int row) { return LabelKeyChar(labels[row]); };
    auto after = [&](int selected, char key) { return LabelKeyRow(selected, 4, key, keyOf); };
    EXPECT_EQ(after(0, 'A'), 1);
    EXPECT_EQ(after(1, 'A'), 0) << "wraps to the first label with the key";
    EXPECT_EQ(after(0, 'C'), 3);
    EXPECT_EQ(after(0, 'D'), 3) << "no label: the last row";
    for (int from = 0; from < 4; ++from)
        EXPECT_EQ(after(from, 'B'), 2) << from;
    EXPECT_EQ(after(3, '5'), 0) << "a digit before every letter: the first row";
}

} // namespace
