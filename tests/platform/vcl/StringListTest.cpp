/*
 * Checks string lists: sorted insertion, objects, line and comma text, name=value entries, change
 * events and streaming. Lines copies a list into a vector so that a test can compare its whole
 * contents at once. ExpectRoundTrips feeds a table through the setter and getter it is given,
 * which lets the line text and comma text tests share one loop. Each table row starts from a fresh
 * list, so no row depends on another.
 */
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/StringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vcl;

std::vector<std::string> Lines(const TStringList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.Strings(i));
    return out;
}

TEST(StringList, SortedAddsWithEachDuplicatesMode)
{
    struct Case {
        TDuplicates mode;
        std::vector<std::string> expected;
    } cases[] = {
        {dupIgnore, {"apfel", "Birne", "\xE4" "rger"}},
        // A duplicate goes before the equal ones already there.
        {dupAccept, {"apfel", "BIRNE", "Birne", "\xE4" "rger"}},
    };
    // Order ignores case but is not that of a dictionary: the byte E4 sorts after "Birne" instead
    // of beside "a". "BIRNE" equals "Birne", so dupIgnore drops it and dupAccept keeps both.
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.mode);
        for (const char* s : {"Birne", "\xE4" "rger", "apfel", "BIRNE"})
            list.Add(s);
        EXPECT_EQ(Lines(list), c.expected);
        // With dupAccept this is the first of the two equal entries.
        EXPECT_EQ(list.IndexOf("birne"), 1);
    }
    TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(dupError);
    strict.Add("x");
    EXPECT_THROW(strict.Add("X"), EStringListError);
    // A sorted list fixes each position itself, so Insert and SetStrings raise even though "a"
    // would belong at 0.
    EXPECT_THROW(strict.Insert(0, "a"), EStringListError);
    EXPECT_THROW(strict.SetStrings(0, "a"), EStringListError);
    int index = -1;
    // A failed Find still sets index, to the place where the string would go; "a" comes before
    // "x", hence 0.
    EXPECT_FALSE(strict.Find("a", index));
    EXPECT_EQ(index, 0);
}

TEST(StringList, SortingAnUnsortedListKeepsObjects)
{
    TStringList list;
    list.AddObject("c", 3);
    list.AddObject("a", 1);
    list.AddObject("b", 2);
    // Switching sorting on reorders what is already there, and each object moves with its string:
    // 3, 1, 2 becomes 1, 2, 3.
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.Objects(0), 1);
    EXPECT_EQ(list.Objects(2), 3);
    EXPECT_EQ(list.IndexOfObject(2), 1);
}

// The expected back text may differ from the input, since the getter writes a normal form: "a"
// returns as "a\r\n".
struct RoundTrip {
    std::string text;
    std::vector<std::string> lines;
    std::string back;
};

void ExpectRoundTrips(const std::vector<RoundTrip>& cases, void (TStringList::*set)(std::string_view),
                      std::string (TStringList::*get)() const)
{
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList list;
        (list.*set)(c.text);
        EXPECT_EQ(Lines(list), c.lines);
        EXPECT_EQ((list.*get)(), c.back);
    }
}

TEST(StringList, TextRoundTrips)
{
    // CR LF, a lone CR and a lone LF each end one line, so "\n\r" makes two empty lines. A line
    // end at the very end adds no further line. The row with a NUL needs explicit lengths, or its
    // strings would stop at "x".
    ExpectRoundTrips({
                         {"", {}, ""},
                         {"a", {"a"}, "a\r\n"},
                         {"a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
                         {"a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}, "a\r\nb\r\nc\r\n\r\nd\r\n"},
                         {"\r\n", {""}, "\r\n"},
                         {"\n\r", {"", ""}, "\r\n\r\n"},
                         {std::string("x\0y\n", 4), {std::string("x\0y", 3)}, std::string("x\0y\r\n", 5)},
                     },
                     &TStringList::SetText, &TStringList::Text);
}

TEST(StringList, CommaTextRoundTrips)
{
    // Blanks outside quotes separate items just as commas do; inside quotes they are kept, and a
    // doubled quote stands for one. A lone empty item is written as two quotes, which keeps it
    // distinct from an empty list.
    ExpectRoundTrips({
                         {"a,b,c", {"a", "b", "c"}, "a,b,c"},
                         {"  a , b ", {"a", "b"}, "a,b"},
                         {"a b", {"a", "b"}, "a,b"},
                         {"\"a b\",\"x\"\"y\",\"\"", {"a b", "x\"y", ""}, "\"a b\",\"x\"\"y\",\"\""},
                         {"a,,b", {"a", "", "b"}, "a,\"\",b"},
                         {"a,", {"a"}, "a"},
                         {"\"unclosed", {"unclosed"}, "unclosed"},
                         {"\"\"", {""}, "\"\""},
                         {"", {}, ""},
                     },
                     &TStringList::SetCommaText, &TStringList::CommaText);
}

TEST(StringList, NamesAndValues)
{
    TStringList list;
    list.SetText("Sprache=2\r\nCD-Dir=D:\\\r\nkein Wert\r\nH\xF6he=480\r\n");
    EXPECT_EQ(list.Values("sprache"), "2");
    EXPECT_EQ(list.Values("H\xD6HE"), "480");
    EXPECT_EQ(list.Values("kein Wert"), "");
    EXPECT_EQ(list.Names(1), "CD-Dir");
    EXPECT_EQ(list.Names(2), "");
    // An existing name is replaced in place, a new one is appended, and an empty value deletes the
    // line. Only the first "=" splits, so "Neu" has the value "x=y".
    list.SetValues("Sprache", "1");
    list.SetValues("Neu", "x=y");
    list.SetValues("CD-Dir", "");
    EXPECT_EQ(list.Text(), "Sprache=1\r\nkein Wert\r\nH\xF6he=480\r\nNeu=x=y\r\n");
    EXPECT_EQ(list.Values("Neu"), "x=y");
}

TEST(StringList, IndexErrorsAndChangeEvents)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.Add("a");
    list.Insert(0, "b");
    EXPECT_EQ(changes, 2);
    // Between BeginUpdate and EndUpdate the two edits raise one event together, so the count goes
    // from 2 to 3.
    list.BeginUpdate();
    list.Add("c");
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(changes, 3);
    EXPECT_THROW(list.Strings(2), EStringListError);
    EXPECT_THROW(list.Delete(-1), EStringListError);
    // Two entries are left, so Insert could still append at 2, but 3 is out of range.
    EXPECT_THROW(list.Insert(3, "x"), EStringListError);
    list.Move(0, 1);
    EXPECT_EQ(list.Text(), "c\r\na\r\n");
}

TEST(StringList, StreamsFromThePositionToTheEnd)
{
    TMemoryStream stream;
    std::string bytes = "skip|eins\r\nzwei";
    stream.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.SetPosition(5);
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"eins", "zwei"}));
    TMemoryStream out;
    list.SaveToStream(out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out.Memory()), static_cast<size_t>(out.Size())), "eins\r\nzwei\r\n");
}

} // namespace
