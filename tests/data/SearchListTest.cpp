/*
 * Checks the list engine from the search key to the opened file. MakeSearchKey folds a text to a
 * key, SearchLetterTree follows it through nodes of letters to a row, and ReadListEntry uses the
 * row's position to fetch a title and body, which PlainListTitle and ParseIndexBody turn into
 * plain text, hits and see-also items. OpenSearchList supplies the positions, the tree and the
 * open file for this. Sound lists come from the fixture's encoder, while small trees and entries
 * are put together byte by byte.
 */
#include "SearchListFixture.h"
#include "StoreFixture.h"

#include "platform/kernel/TempDir.h"

#include "data/LetterTree.h"
#include "data/ListEntry.h"
#include "data/SearchList.h"

#include "platform/vcl/MemoryStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zafirel {
namespace {

using storetest::Bytes;

ByteView View(const std::vector<uint8_t>& bytes)
{
    return ByteView(bytes.data(), bytes.size());
}

TEST(SearchKey, FoldsLettersAndDropsTheRest)
{
    // The split in "\xFC" "ber" is needed: a hex escape takes in all hex digits that follow, and b
    // and e are such digits. Sharp s gives a single S in the key.
    const struct {
        const char* text; // Windows-1252
        const char* key;
    } cases[] = {
        {"\xC4rzte-Fu\xDF 2", "ARZTEFUS"},
        {"\xC4", "A"}, {"\xE4", "A"}, {"a", "A"}, {"\xDF", "S"}, {"\xE9", "E"}, {"\xB5", "M"},
        {"\xD6l \xFC" "ber \xC7\xF1\xFD\xD8\xD7", "OLUBERCNYOX"},
        {"123 -.,;()", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeSearchKey(c.text), c.key) << c.text;
}

// The tree the atlas writer builds for the small index.
std::vector<uint8_t> SmallTree()
{
    const std::string file = listtest::Encoded(listtest::SmallIndex());
    // The offset of the tree is at byte 6, low byte first, and three bytes are enough for a list
    // this small. The casts keep a char above 0x7F from being sign-extended into the higher bits.
    const uint32_t t = uint8_t(file[6]) | uint8_t(file[7]) << 8 | uint8_t(file[8]) << 16;
    return std::vector<uint8_t>(file.begin() + t, file.end());
}

TEST(LetterTree, APrefixFindsItsFirstEntryAndAMissingKeyTheOneBefore)
{
    const std::vector<uint8_t> tree = SmallTree();
    // "FUSS" runs on past FUS, the key of row 3, and still gives that row. "AA" comes before
    // ARTERIACAROTIS with nothing ahead of it, so the search takes the entry after it, row 0.
    const struct {
        const char* key;
        int32_t row;
    } cases[] = {
        {"A", 0}, {"ART", 0}, {"ARTERIAF", 1}, {"ARZ", 2}, {"ARZTEXYZ", 2},
        {"B", 2},    // nothing with B: the last entry under A
        {"FUSS", 3}, // beyond the key: the entry just before
        {"FUS", 3}, {"L", 4}, {"MUSCULUSBICEPS", 5}, {"N", 6}, {"NERVUSW", 6},
        {"O", 6}, {"V", 7}, {"ZZ", 8}, {"ZYKLUSX", 8},
        {"AA", 0}, // nothing before it in that node: the entry after it
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchLetterTree(View(tree), c.key), c.row) << c.key;
}

// A tree node: its mask and its pointers.
Bytes& Node(Bytes& b, uint32_t mask, std::initializer_list<uint32_t> pointers)
{
    // A node is a 4-byte mask and 3 bytes for each pointer, low byte first, so one with a single
    // pointer takes 7 bytes.
    b.U32(mask);
    for (uint32_t p : pointers)
        b.U8(static_cast<uint8_t>(p)).U8(static_cast<uint8_t>(p >> 8)).U8(static_cast<uint8_t>(p >> 16));
    return b;
}

constexpr uint32_t Bit(char letter)
{
    // A is bit 1 and Z is bit 26, which leaves bit 0 in front of the letters.
    return 1u << (letter - 'A' + 1);
}

TEST(LetterTree, DamagedTreesEndTheSearchWithoutARow)
{
    std::vector<std::pair<const char*, Bytes>> trees;
    {
        Bytes b; // A leads back to the root: a cycle
        Node(b, Bit('A'), {0});
        trees.emplace_back("cycle by the letters", b);
    }
    {
        Bytes b; // the first pointer leads back to the root
        Node(b, Bit('C'), {0});
        trees.emplace_back("cycle down the first pointers", b);
    }
    {
        Bytes b; // the last pointer leads back to the root
        Node(b, 1 | Bit('A'), {0, 0});
        trees.emplace_back("cycle down the last pointers", b);
    }
    {
        Bytes b;
        Node(b, Bit('A'), {0x7FFFF0});
        trees.emplace_back("node outside the tree", b);
    }
    {
        Bytes b;
        // Two letters call for two pointers, 10 bytes in all, but the tree ends after 7.
        Node(b, Bit('A') | Bit('B'), {7});
        trees.emplace_back("pointers beyond the tree", b);
    }
    {
        Bytes b;
        Node(b, 0, {});
        trees.emplace_back("mask without pointers", b);
    }
    {
        Bytes b;
        Node(b, Bit('A') | 0x80000000u, {kLeafFlag + 1, kLeafFlag + 1});
        trees.emplace_back("bits above Z", b);
    }
    {
        Bytes b; // each node's A leads to the next, never to a leaf
        // Node i starts at i * 7 and leads to the next one; the last points to 35000, the end of
        // the tree. The chain goes on long after a key is used up, so the key's length alone does
        // not end the descent.
        for (uint32_t i = 0; i < 5000; ++i)
            Node(b, Bit('A'), {(i + 1) * 7});
        trees.emplace_back("a chain deeper than any key", b);
    }
    trees.emplace_back("empty", Bytes());
    for (const auto& [what, tree] : trees)
        for (const char* key : {"A", "AAAA", "B", "Z", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"})
            EXPECT_EQ(SearchLetterTree(View(tree.Data()), key), std::nullopt) << what << " " << key;
}

TEST(LetterTree, ALeafMetBeforeTheKeyEndsTheSearch)
{
    Bytes b;
    // A leaf pointer holds the row plus 1, so kLeafFlag + 3 is row 2. Letters left over at a leaf
    // are not compared: "AXYZ" ends there after its A.
    Node(b, Bit('A') | Bit('B'), {kLeafFlag + 3, kLeafFlag + 8});
    EXPECT_EQ(SearchLetterTree(View(b.Data()), "AXYZ"), 2);
    EXPECT_EQ(SearchLetterTree(View(b.Data()), "BBB"), 7);
    EXPECT_EQ(SearchLetterTree(View(b.Data()), "C"), 7) << "missing: the last pointer before it";
}

TEST(ListTitle, MarkupIsLeftOutOfThePlainTitle)
{
    // Text between \[ and \] is left out, up to the end if nothing closes it, and a \] on its own
    // just disappears. Elsewhere a backslash takes the character after it along, and one at the
    // very end goes alone.
    const struct {
        const char* title;
        const char* plain;
    } cases[] = {
        {"Musculus \\[(M.)\\] biceps", "Musculus  biceps"},
        {"\\bHerz\\1", "Herz"},
        {"\\yb-Zellen \\[(Pancreas)\\]", "b-Zellen "},
        {"Vertebra \\[offen", "Vertebra "},
        {"a\\]b\\[c", "ab"},
        {"a\\[b\\]c\\[d", "ac"},
        {"C\\t7\\", "C7"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainListTitle(c.title), c.plain) << c.title;
}

TEST(IndexBody, HitsAndSeeAlsoItems)
{
    // The last argument is the highest figure a hit may name. The marks % and & are removed from
    // the see-also items, and so is the markup inside them.
    const TIndexBody body = ParseIndexBody("1 2;3 -1;%siehe \\yb-Zellen;4 0;&vgl. Hepar;2 -2", false, 4);
    EXPECT_EQ(body.Hits, (std::vector<TIndexHit>{{1, 2}, {3, -1}, {4, 0}, {2, -2}}));
    EXPECT_EQ(body.SeeAlso, (std::vector<std::string>{"siehe b-Zellen", "vgl. Hepar"}));
}

TEST(IndexBody, DamagedItemsAndHitsOutsideTheAtlasAreLeftOut)
{
    // A hit is two numbers with exactly one space between them and nothing after. 99999 is out of
    // range, while -32768 is still kept. In a cut body the "3 4" is dropped, since it could be the
    // start of "3 45".
    const struct {
        const char* body;
        bool cut;
        std::vector<TIndexHit> hits;
    } cases[] = {
        {"0 1;5 1;-3 1;4 1", false, {{4, 1}}},
        {"x 1;1 y;1;1  2; 1 2;1 2x;1 2 3", false, {}},
        {"1 99999;99999 1;2 -32768", false, {{2, -32768}}},
        {"1 2;3 4", true, {{1, 2}}}, // the cut body's last item may be cut short
        {";;;1 1;;", false, {{1, 1}}},
        {"", false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIndexBody(c.body, c.cut, 4).Hits, c.hits) << c.body;
}

TEST(IndexBody, KeepsTheFirst128Hits)
{
    std::string body;
    for (int i = 0; i < 200; ++i)
        body += std::to_string(i % 4 + 1) + " " + std::to_string(i) + ";";
    const TIndexBody parsed = ParseIndexBody(body, false, 4);
    ASSERT_EQ(parsed.Hits.size(), kIndexHitsMax);
    EXPECT_EQ(parsed.Hits.back(), (TIndexHit{4, 127}));
}

// A list file of one entry at offset 13 (after one position and the end
// marker) with the given length word and title length.
std::unique_ptr<vcl::TMemoryStream> EntryFile(uint16_t rest, uint8_t titleLength, const std::string& bytes)
{
    Bytes b;
    // Ten bytes of header and two 3-byte positions make 16, the value of the first position, so
    // the entry's length word comes right after them.
    b.U16(0).U32(2).U32(0).U8(16).U8(0).U8(0).U8(0).U8(0).U8(0).U16(rest).U8(titleLength).Text(bytes);
    auto stream = std::make_unique<vcl::TMemoryStream>();
    stream->WriteBuffer(b.Data().data(), static_cast<int32_t>(b.Size()));
    return stream;
}

TEST(ListEntry, ReadsTitleAndBodyHeldToTheFile)
{
    const std::vector<uint8_t> positions{16, 0, 0};
    TListEntry entry;
    {
        // The length word counts the title length byte, the title and the body: 1 + 4 + 5 is 10.
        // The final " 4" therefore lies outside the entry.
        auto file = EntryFile(10, 4, "Herz1 2;3 4");
        ASSERT_TRUE(ReadListEntry(*file, View(positions), 0, entry));
        EXPECT_EQ(entry.Title, "Herz");
        EXPECT_EQ(entry.Body, "1 2;3");
        EXPECT_FALSE(entry.BodyCut);
    }
    {
        auto file = EntryFile(2, 4, "Herz1 2"); // no room for the title: no body
        ASSERT_TRUE(ReadListEntry(*file, View(positions), 0, entry));
        EXPECT_EQ(entry.Title, "Herz");
        EXPECT_EQ(entry.Body, "");
    }
    {
        auto file = EntryFile(60000, 200, "kurz"); // past the file's end
        ASSERT_TRUE(ReadListEntry(*file, View(positions), 0, entry));
        EXPECT_EQ(entry.Title, "kurz");
        EXPECT_EQ(entry.Body, "");
        EXPECT_TRUE(entry.BodyCut);
    }
    {
        auto file = EntryFile(2000, 1, "T" + std::string(1999, '7'));
        ASSERT_TRUE(ReadListEntry(*file, View(positions), 0, entry));
        EXPECT_EQ(entry.Body.size(), kEntryBodyMax);
        EXPECT_TRUE(entry.BodyCut);
    }
    auto file = EntryFile(10, 4, "Herz1 2;3 4");
    EXPECT_FALSE(ReadListEntry(*file, View(positions), 1, entry)) << "no such position";
    EXPECT_FALSE(ReadListEntry(*file, View(positions), -1, entry));
    const std::vector<uint8_t> outside{0xFF, 0xFF, 0x00};
    EXPECT_FALSE(ReadListEntry(*file, View(outside), 0, entry));
    // The entry still held the title of an earlier read, so a failed read has to clear it.
    EXPECT_EQ(entry.Title, "");
}

class SearchListFile : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes) { return dir_.Write("list.kdr", bytes); }
    TempDir dir_;
};

TEST_F(SearchListFile, KeepsPositionsAndTreeWithTheFileOpen)
{
    const std::string bytes = listtest::Encoded(listtest::SmallIndex());
    const auto list = OpenSearchList(Write(bytes));
    ASSERT_TRUE(list->File);
    EXPECT_EQ(list->Rows, 9);
    EXPECT_EQ(list->Index.Size(), 3 * 10);
    TListEntry entry;
    ASSERT_TRUE(ReadListEntry(*list->File, ViewOf(list->Index), 2, entry));
    EXPECT_EQ(entry.Title, "\\o\xC4rzte\\1");
    EXPECT_EQ(entry.Body, "4 -2");
    EXPECT_EQ(SearchLetterTree(ViewOf(list->Tree), "ZY"), 8);
}

TEST_F(SearchListFile, CountsAndOffsetsThatDoNotFitGiveAListWithoutAFile)
{
    const std::string good = listtest::Encoded(listtest::SmallIndex());
    // The number of positions is at byte 2 and the offset of the tree at byte 6, both 32 bits, low
    // byte first.
    auto patched = [&](size_t at, uint32_t v) {
        std::string b = good;
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>(v >> (8 * i));
        return b;
    };
    // The positions start at byte 10 and ten of them end at 40, so a tree at 12 lies among them.
    // 0xFFFFFFFF positions of 3 bytes each would wrap around in 32-bit arithmetic and look small.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no positions", patched(2, 0)},
        {"positions beyond the tree", patched(2, 1000)},
        {"positions past any file", patched(2, 0xFFFFFFFF)},
        {"tree beyond the file", patched(6, static_cast<uint32_t>(good.size() + 1))},
        {"tree inside the positions", patched(6, 12)},
        {"cut in the header", good.substr(0, 7)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        const auto list = OpenSearchList(Write(c.bytes));
        EXPECT_FALSE(list->File) << c.what;
        EXPECT_EQ(list->Rows, 0) << c.what;
        EXPECT_EQ(list->Index.Size(), 0) << c.what;
    }
    EXPECT_FALSE(OpenSearchList(dir_ / "missing.kdr")->File);
    EXPECT_FALSE(OpenSearchList("")->File);
}

} // namespace
} // namespace zafirel
