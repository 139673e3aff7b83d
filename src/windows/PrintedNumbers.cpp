/*
 * Generates the printed figure numbers from a plain count and two exception tables, and resolves
 * typed text to a position in such a list. The list is built on first use and shared by reference
 * afterwards. The search tries the literal text first and then compares numeric values, for which
 * an item's trailing letter is ignored.
 */
#include "windows/PrintedNumbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace zafirel {

namespace {

constexpr int kLastPrinted = 1379;

constexpr std::array<int, 27> kLeftOut{153, 291, 298, 309, 310, 312, 313, 357, 368, 586, 667, 709, 710, 712,
                                       891, 893, 948, 1184, 1205, 1206, 1209, 1213, 1221, 1286, 1303, 1304, 1348};

// Numbers printed only in lettered parts, and how many parts.
constexpr std::array<std::pair<int, int>, 11> kLettered{
    {{2, 2}, {11, 2}, {43, 2}, {253, 2}, {448, 2}, {600, 4}, {769, 2}, {838, 2}, {1123, 4}, {1144, 2}, {1233, 3}}};

// The tables must agree with kPrintedNumberCount: 1379 less 27 left out is 1352, and 11 numbers
// turning into 27 parts add 16, which makes 1368.
std::vector<std::string> MakePrintedNumbers()
{
    std::vector<std::string> numbers;
    numbers.reserve(kPrintedNumberCount);
    for (int n = 1; n <= kLastPrinted; ++n) {
        if (std::find(kLeftOut.begin(), kLeftOut.end(), n) != kLeftOut.end())
            continue;
        const auto lettered = std::find_if(kLettered.begin(), kLettered.end(), [n](auto p) { return p.first == n; });
        if (lettered == kLettered.end()) {
            numbers.push_back(std::to_string(n));
            continue;
        }
        for (int part = 0; part < lettered->second; ++part) {
            std::string number = std::to_string(n);
            number.push_back(static_cast<char>('a' + part));
            numbers.push_back(std::move(number));
        }
    }
    return numbers;
}

// The item's number without its trailing letter; -1 when it is none.
int64_t ItemValue(std::string_view item)
{
    // Drops one trailing non-digit only: "600c" gives 600, while "2ab" still holds a letter and
    // gives -1.
    if (!item.empty() && !(item.back() >= '0' && item.back() <= '9'))
        item.remove_suffix(1);
    if (item.empty() || item.size() > 9)
        return -1;
    int64_t value = 0;
    for (char c : item) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

const std::vector<std::string>& PrintedNumbers()
{
    static const std::vector<std::string> numbers = MakePrintedNumbers();
    return numbers;
}

int TypeAheadItem(std::span<const std::string> items, std::string_view typed)
{
    if (items.empty())
        return -1;
    std::string s;
    for (char c : typed)
        if (c != ' ')
            s += c;
    // Only this pass can reach a later part: "2b" finds its own item, whereas "2" and "2B" go on
    // to the value search and stop at "2a".
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == s)
            return static_cast<int>(i);
    // The digits' value, leading zeros dropped; more than nine digits lie
    // above every printed number, and cannot overflow.
    int64_t wanted = 0;
    int digits = 0;
    for (char c : s) {
        if (c < '0' || c > '9' || (c == '0' && digits == 0))
            continue;
        wanted = ++digits > 9 ? INT64_MAX : wanted * 10 + (c - '0');
        if (digits > 9)
            break;
    }
    if (digits == 0)
        wanted = 1;
    // Taking the last smaller item gives the nearest one because the list ascends: 153 is left
    // out, so typing it selects 152.
    int below = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const int64_t value = ItemValue(items[i]);
        if (value == wanted)
            return static_cast<int>(i);
        if (value >= 0 && value < wanted)
            below = static_cast<int>(i);
    }
    return below >= 0 ? below : 0;
}

} // namespace zafirel
