// The index and glossary list files: entries in key order, an end marker, and
// a letter tree that the viewer's incremental search walks to the right row.

#include "AtlasReaders.h"

#include "atlasgen/SearchListFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using atlasreader::Bytes;

std::vector<atlasgen::SearchEntry> Entries(std::initializer_list<const char*> titles)
{
    std::vector<atlasgen::SearchEntry> entries;
    for (const char* t : titles)
        entries.push_back({t, std::string("body of ") + t});
    atlasgen::SortSearchEntries(entries);
    return entries;
}

TEST(SearchKeys, FoldLikeTheViewer)
{
    struct Case {
        const char* text;
        const char* key;
    } cases[] = {
        {"\xC4rzte-Fu\xDF 2", "ARZTEFUS"}, // Ärzte-Fuß
        {"\xE9l\xE8ve \xB5m", "ELEVEMM"},   // élève µm
        {"12 ;-)", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atlasgen::MakeSearchKey(c.text), c.key) << c.text;
        EXPECT_EQ(atlasreader::FoldSearchKey(c.text), c.key) << c.text;
    }
    // Markup is removed as the viewer writes the title into the edit box.
    EXPECT_EQ(atlasgen::PlainListTitle("Hepar \\[(Leber)\\] \\bblau\\1"), "Hepar  blau");
    EXPECT_EQ(atlasgen::PlainListTitle("Cut \\[unclosed"), "Cut ");
    EXPECT_EQ(atlasgen::SearchKeyOfTitle("\\ya-Zellen"), "AZELLEN");
}

TEST(SearchListFile, LayoutAndEndMarker)
{
    const auto entries = Entries({"Hepar", "Gaster", "Colon"});
    const auto bytes = atlasgen::EncodeSearchList(entries);
    const Bytes file(bytes);
    const auto list = atlasreader::ReadSearchList(file);
    EXPECT_EQ(file.U16(0), 0);
    EXPECT_EQ(list.n, 4u);
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].first, "Colon");
    EXPECT_EQ(list.entries[2].second, "body of Hepar");
    EXPECT_EQ(file.U24(10 + 3 * 3), list.treeOffset); // the last position marks the end of the entries
    EXPECT_EQ(file.U24(10), 10u + 3 * 4);
}

TEST(SearchListFile, TheTreeLeadsEveryKeyAndPrefixToItsFirstEntry)
{
    const auto entries =
        Entries({"Hepar", "Hepar, Lage", "Herz", "Hilum", "Gaster", "Ganglion", "Gyrus", "Colon", "Colon", "Cor", "A",
                 "Aorta", "Zwerchfell", "\\bLeber\\1", "\xC4quator"});
    const auto list = atlasreader::ReadSearchList(Bytes(atlasgen::EncodeSearchList(entries)));
    for (size_t row = 0; row < entries.size(); ++row) {
        const std::string key = atlasgen::SearchKeyOfTitle(entries[row].title);
        const int found = atlasreader::SearchTree(list, key);
        ASSERT_GE(found, 0) << key;
        // The first entry of that key (duplicates follow it).
        EXPECT_EQ(atlasgen::SearchKeyOfTitle(entries[static_cast<size_t>(found)].title), key);
        EXPECT_LE(found, static_cast<int>(row));
        for (size_t length = 1; length < key.size(); ++length) {
            const std::string prefix = key.substr(0, length);
            const int first = atlasreader::SearchTree(list, prefix);
            ASSERT_GE(first, 0) << prefix;
            EXPECT_EQ(atlasgen::SearchKeyOfTitle(entries[static_cast<size_t>(first)].title).substr(0, length), prefix);
            if (first > 0) {
                EXPECT_NE(atlasgen::SearchKeyOfTitle(entries[static_cast<size_t>(first - 1)].title).substr(0, length), prefix);
            }
        }
    }
}

TEST(SearchListFile, AKeyThatLeavesTheTreeFindsItsNeighbour)
{
    const auto entries = Entries({"Colon", "Cor", "Gaster", "Hepar", "Herz"});
    const auto list = atlasreader::ReadSearchList(Bytes(atlasgen::EncodeSearchList(entries)));
    struct Case {
        const char* key;
        const char* title;
    } cases[] = {
        {"HEQ", "Hepar"},  // the entry just before in key order
        {"HEPARX", "Hepar"}, // a leaf met before the key is used up
        {"CX", "Cor"},
        {"B", "Colon"},    // nothing before it in that node: the first entry after
        {"ZZZ", "Herz"},
    };
    for (const Case& c : cases) {
        const int row = atlasreader::SearchTree(list, c.key);
        ASSERT_GE(row, 0) << c.key;
        EXPECT_EQ(entries[static_cast<size_t>(row)].title, c.title) << c.key;
    }
}

TEST(SearchListFile, RefusesEntriesOutOfOrderOrTooLong)
{
    std::vector<atlasgen::SearchEntry> unsorted = {{"Hepar", ""}, {"Colon", ""}};
    EXPECT_THROW(atlasgen::EncodeSearchList(unsorted), std::invalid_argument);
    std::vector<atlasgen::SearchEntry> longTitle = {{std::string(256, 'a'), ""}};
    EXPECT_THROW(atlasgen::EncodeSearchList(longTitle), std::length_error);
    // The viewer reads 600 bytes of a body: a longer one would lose its last hits.
    std::vector<atlasgen::SearchEntry> longBody = {{"Hepar", std::string(601, '1')}};
    EXPECT_THROW(atlasgen::EncodeSearchList(longBody), std::length_error);
}

} // namespace
