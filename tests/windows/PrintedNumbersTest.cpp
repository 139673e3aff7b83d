// The go-to list's printed numbers and its type-ahead.

#include "windows/PrintedNumbers.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// Checks the list of printed numbers and the search that maps typed text to an index in it. Some
// numbers appear only with a letter, such as 2a and 2b without a plain 2, and others are missing,
// so an index cannot be worked out from the number. TypeAheadItem must therefore settle on a
// neighbour.
TEST(PrintedNumbersTest, TheListHoldsEveryPrintedNumberInOrder)
{
    const std::vector<std::string>& n = PrintedNumbers();
    ASSERT_EQ(n.size(), static_cast<size_t>(kPrintedNumberCount));
    EXPECT_EQ(n[0], "1");
    EXPECT_EQ(n[1], "2a");
    EXPECT_EQ(n[2], "2b");
    EXPECT_EQ(n[3], "3");
    EXPECT_EQ(n.back(), "1379");
    for (const char* absent : {"153", "1348", "2", "600", "1233"})
        EXPECT_EQ(std::find(n.begin(), n.end(), absent), n.end()) << absent;
    for (const char* present : {"600d", "1233c", "1123d", "152", "154"})
        EXPECT_NE(std::find(n.begin(), n.end(), present), n.end()) << present;
    for (const std::string& item : n)
        EXPECT_LE(item.size(), 5u) << item;
}

TEST(PrintedNumbersTest, TypeAheadFindsTheItemATypedNumberMeans)
{
    const std::vector<std::string>& n = PrintedNumbers();
    struct Case {
        const char* typed;
        const char* item;
    };
    // Characters that do not fit are skipped, so "1 1 b" finds 11b. An unknown letter falls back
    // to the number's first item, the missing 153 to 152, and oversized numbers to the last item.
    const Case cases[] = {
        {"2", "2a"},     {"2c", "2a"},    {"11", "11a"},   {"11b", "11b"}, {"1 1 b", "11b"},
        {"153", "152"},  {"0", "1"},      {"abc", "1"},    {"", "1"},      {"0011", "11a"},
        {"40000", "1379"}, {"999999", "1379"}, {"12345678901234567890", "1379"},
        {"\xe4\xf6\xfc", "1"}, {"1\xe4" "5", "15"},
    };
    for (const Case& c : cases) {
        const int item = TypeAheadItem(n, c.typed);
        ASSERT_GE(item, 0) << c.typed;
        EXPECT_EQ(n[static_cast<size_t>(item)], c.item) << c.typed;
    }
}

TEST(PrintedNumbersTest, TypeAheadOnAShorterListStaysInIt)
{
    const std::vector<std::string>& all = PrintedNumbers();
    // The first 36 items end at "34", as 2 and 11 take two each.
    const std::span<const std::string> first(all.data(), 36);
    EXPECT_EQ(first[static_cast<size_t>(TypeAheadItem(first, "500"))], "34");
    EXPECT_EQ(TypeAheadItem({}, "5"), -1);
}

} // namespace
} // namespace zafirel
