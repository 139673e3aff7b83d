/*
 * Runs two text functions over tables of inputs and expected results: one turns an index entry
 * into search text, the other takes the term out of a cross-reference.
 */
#include "pages/IndexSearchText.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

TEST(IndexSearchText, CleansBracketsAndAsterisksAndWritesOutTheFirstAbbreviation)
{
    // Only an abbreviation in first place is written out, so "Ramus a." stays. The language
    // decides the word: "A." gives "Artery" in 3 and "Arteria" in 1 and 2. Dropping "[cava]"
    // leaves the blanks on both its sides, hence two in the result.
    const struct {
        const char* text;
        int16_t language;
        const char* clean;
    } cases[] = {
        {"A. carotis", 1, "Arteria carotis"},
        {"A. carotis", 2, "Arteria carotis"},
        {"A. carotis", 3, "Artery carotis"},
        {"a. carotis", 1, "Arteria carotis"},
        {"Aa.", 1, "Arteria"},
        {"Mm. dorsi", 1, "Musculus dorsi"},
        {"Proc. styloideus", 1, "Processus styloideus"},
        {"Lig.", 1, "Ligamentum"},
        {"Ant. tibialis", 3, "anterior tibialis"},
        {"Ant. tibialis", 1, "Ant. tibialis"},
        {"Art. genus", 3, "Articulation genus"},
        {"Ramus a.", 1, "Ramus a."},
        {"Xy. z", 1, "Xy. z"},
        {"(Nervus)", 1, "Nervus"},
        {"(Nervus) vagus", 1, "Nervus vagus"},
        {"[Vena]", 1, "Vena"},
        {"Vena [cava] superior", 1, "Vena  superior"},
        {"Vena ]a[ b", 1, "Vena a b"},
        {"*Nervus", 1, ""},
        {"Nervus**", 1, "Nervus"},
        {"", 1, ""},
        {"N.", 1, "Nervus"},
        {".", 1, "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanIndexSearchText(c.text, c.language), c.clean) << c.text << " in " << c.language;
}

TEST(IndexSearchText, ASeeAlsoItemSearchesItsTermWithoutTheRemark)
{
    // A leading "siehe", "s." or "vgl." goes together with its blank. A remark without a closing
    // bracket runs to the end, and the blank in front of it stays.
    const struct {
        const char* item;
        const char* text;
    } cases[] = {
        {"siehe Nervus vagus (N. X)", "Nervus vagus "},
        {"s. Valva mitralis", "Valva mitralis"},
        {"Pancreas", "Pancreas"},
        {"vgl. (alt) Hepar", " Hepar"}, // the blank before the remark stays
        {"siehe Hepar (offen", "Hepar "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeeAlsoSearchText(c.item), c.text) << c.item;
}

} // namespace
} // namespace zafirel
