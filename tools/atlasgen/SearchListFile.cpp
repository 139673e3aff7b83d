/*
 * Sorts search entries and encodes them with a letter tree into one byte buffer. Sorting, the
 * order check and the tree work from the same key, the title without markup folded to A-Z.
 * EncodeSearchList expects entries in the order SortSearchEntries gives them, because TreeBuilder
 * finds its groups as runs of neighbouring keys. Offsets not known in advance are written as zeros
 * and patched once their targets are placed.
 */
#include "atlasgen/SearchListFile.h"

#include "atlasgen/ByteWriter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace atlasgen {

namespace {

// The order of the steps matters: 0xDF becomes 'S' through the switch, so a 0xDF that reaches the
// last range comes from 0xFF with bit 0x20 cleared and folds to 'Y'. 0xE9 goes to 0xC9 and then to
// 'E'.
uint8_t FoldByte(uint8_t c)
{
    switch (c) {
    case 0xC4: c = 'A'; break;
    case 0xD6: c = 'O'; break;
    case 0xDC: c = 'U'; break;
    case 0xE4: c = 'a'; break;
    case 0xF6: c = 'o'; break;
    case 0xFC: c = 'u'; break;
    case 0xDF: c = 's'; break;
    default: break;
    }
    if (c >= 'a' && c <= 'z')
        c = static_cast<uint8_t>(c - 32);
    else if (c >= 0xE0)
        c = static_cast<uint8_t>(c & ~0x20);
    if (c >= 0xC0 && c <= 0xC6) return 'A';
    if (c == 0xC7) return 'C';
    if (c >= 0xC8 && c <= 0xCB) return 'E';
    if (c >= 0xCC && c <= 0xCF) return 'I';
    if (c == 0xD0) return 'D';
    if (c == 0xD1) return 'N';
    if (c == 0xD7) return 'X';
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) return 'O';
    if (c >= 0xD9 && c <= 0xDC) return 'U';
    if (c >= 0xDD && c <= 0xDF) return 'Y';
    if (c == 0xB5) return 'M';
    return c;
}

class TreeBuilder {
public:
    explicit TreeBuilder(const std::vector<std::string>& keys) : keys_(keys) {}

    std::vector<uint8_t> Build()
    {
        if (!keys_.empty())
            Subtree(0, keys_.size(), 0, true);
        else
            tree_.U32(0);
        return tree_.Take();
    }

private:
    // The keys are sorted, so an equal first and last key mean one key throughout. The range must
    // not be empty.
    bool OneKey(size_t lo, size_t hi) const { return keys_[lo] == keys_[hi - 1]; }

    // The pointer standing for rows lo..hi-1, whose keys share `depth` letters.
    uint32_t Subtree(size_t lo, size_t hi, size_t depth, bool root)
    {
        if (!root && OneKey(lo, hi))
            return kLeafFlag + FitU24(lo + 1, "list row");
        struct Child {
            int bit;
            size_t lo, hi;
        };
        std::vector<Child> children;
        size_t i = lo;
        // A key that ends here sorts before its longer continuations, so these rows come first.
        // That keeps the children in bit order and makes indexing the remaining keys with depth
        // valid.
        if (keys_[i].size() == depth) {
            size_t end = i;
            while (end < hi && keys_[end].size() == depth)
                ++end;
            children.push_back({0, i, end});
            i = end;
        }
        while (i < hi) {
            const char letter = keys_[i][depth];
            size_t end = i;
            while (end < hi && keys_[end][depth] == letter)
                ++end;
            children.push_back({letter - 'A' + 1, i, end});
            i = end;
        }
        const size_t position = tree_.Size();
        // A node offset that reached bit 23 would read as a leaf.
        if (position >= kLeafFlag)
            throw std::length_error("letter tree larger than 8 MB");
        uint32_t mask = 0;
        for (const Child& c : children)
            mask |= 1u << c.bit;
        tree_.U32(mask);
        const size_t pointers = tree_.Size();
        // The pointers need their place before the recursion, because child nodes are appended
        // behind them. For the keys AB, AC and B the root has mask 6 and two pointers, which fill
        // bytes 0 to 9: A points to a node at 10, B is the leaf 800003h.
        tree_.Zeros(3 * children.size());
        for (size_t k = 0; k < children.size(); ++k) {
            const Child& c = children[k];
            const uint32_t pointer = c.bit == 0 ? kLeafFlag + FitU24(c.lo + 1, "list row")
                                                : Subtree(c.lo, c.hi, depth + 1, false);
            tree_.PatchU24(pointers + 3 * k, pointer);
        }
        return static_cast<uint32_t>(position);
    }

    const std::vector<std::string>& keys_;
    ByteWriter tree_;
};

bool ListOrder(const SearchEntry& a, const std::string& keyA, const SearchEntry& b, const std::string& keyB)
{
    if (keyA != keyB)
        return keyA < keyB;
    return a.title < b.title;
}

} // namespace

// "Größe 3" becomes "GROSE". A text without letters gives an empty key, which sorts first.
std::string MakeSearchKey(std::string_view text)
{
    std::string key;
    for (char ch : text) {
        const uint8_t c = FoldByte(static_cast<uint8_t>(ch));
        if (c >= 'A' && c <= 'Z')
            key.push_back(static_cast<char>(c));
    }
    return key;
}

std::string PlainListTitle(std::string_view title)
{
    std::string s(title);
    for (;;) {
        const size_t open = s.find("\\[");
        if (open == std::string::npos)
            break;
        const size_t close = s.find("\\]", open + 2);
        // Without a closing mark the rest of the title is dropped.
        if (close == std::string::npos) {
            s.erase(open);
            break;
        }
        s.erase(open, close + 2 - open);
    }
    std::string plain;
    for (size_t i = 0; i < s.size(); ++i) {
        // Any other backslash goes together with the character behind it: "Aorta\[12\] \bx"
        // becomes "Aorta x".
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        plain.push_back(s[i]);
    }
    return plain;
}

std::string SearchKeyOfTitle(std::string_view title) { return MakeSearchKey(PlainListTitle(title)); }

void SortSearchEntries(std::vector<SearchEntry>& entries)
{
    std::vector<std::pair<std::string, SearchEntry>> keyed;
    keyed.reserve(entries.size());
    // std::move is only a cast here: the key is made from the title before the pair takes the
    // entry over.
    for (auto& e : entries)
        keyed.emplace_back(SearchKeyOfTitle(e.title), std::move(e));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return ListOrder(a.second, a.first, b.second, b.first); });
    entries.clear();
    for (auto& k : keyed)
        entries.push_back(std::move(k.second));
}

std::vector<uint8_t> EncodeSearchList(const std::vector<SearchEntry>& entries)
{
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& e : entries)
        keys.push_back(SearchKeyOfTitle(e.title));
    for (size_t i = 1; i < entries.size(); ++i)
        if (ListOrder(entries[i], keys[i], entries[i - 1], keys[i - 1]))
            throw std::invalid_argument("search list entries out of order at " + entries[i].title);

    const size_t n = entries.size() + 1;
    ByteWriter w;
    w.U16(0);
    w.U32(static_cast<uint32_t>(n));
    w.U32(0); // T
    const size_t positions = w.Size();
    w.Zeros(3 * n);
    for (size_t i = 0; i < entries.size(); ++i) {
        const SearchEntry& e = entries[i];
        if (e.title.size() > 255)
            throw std::length_error("list title longer than 255 bytes: " + e.title);
        if (e.body.size() > kMaxEntryBody)
            throw std::length_error("list entry body longer than 600 bytes: " + e.title);
        w.PatchU24(positions + 3 * i, FitU24(w.Size(), "list file"));
        // The length leaves out its own two bytes: a title of 5 and a body of 20 bytes give 26.
        w.U16(FitU16(1 + e.title.size() + e.body.size(), "list entry"));
        w.U8(static_cast<uint8_t>(e.title.size()));
        w.Text(e.title);
        w.Text(e.body);
    }
    // The end marker and the tree offset at byte 6 get this same value. An empty list puts the
    // tree at 13.
    const uint32_t treeOffset = FitU24(w.Size(), "list file");
    w.PatchU24(positions + 3 * entries.size(), treeOffset);
    w.PatchU32(6, treeOffset);
    w.Bytes(TreeBuilder(keys).Build());
    return w.Take();
}

} // namespace atlasgen
