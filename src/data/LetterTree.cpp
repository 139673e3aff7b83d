/*
 * Folds a text to a key of capital letters and walks a packed letter tree to the row that fits the
 * key best. MakeSearchKey yields the only characters SearchLetterTree accepts. The search reads
 * one node per letter through ReadNode, which checks the node's bounds, and hands over to Descend
 * as soon as the key is used up or leaves the tree. The depth count passes from one to the other,
 * so a cycle in damaged data ends the search.
 */
#include "data/LetterTree.h"

#include <bit>

namespace zafirel {

namespace {

// No title is longer than 255 characters, so no key has more letters and no
// path of a sound tree more nodes than this; a longer one runs in a cycle.
constexpr int kMaxDepth = 257;
constexpr uint32_t kLetterBits = 0x07FFFFFF; // bits 0 .. 26

// Lower-case accented letters lose bit 0x20 and then share the ranges of the capitals: é (E9h)
// becomes C9h and gives E. The switch has to take ß first, because DFh lies in the range that
// gives Y, where ÿ (FFh) lands.
uint8_t FoldChar(uint8_t c)
{
    switch (c) {
    case 0xC4: return 'A'; // Ä
    case 0xD6: return 'O'; // Ö
    case 0xDC: return 'U'; // Ü
    case 0xE4: c = 'a'; break;
    case 0xF6: c = 'o'; break;
    case 0xFC: c = 'u'; break;
    case 0xDF: c = 's'; break; // ß
    default: break;
    }
    if (c >= 'a' && c <= 'z')
        c = static_cast<uint8_t>(c - 'a' + 'A');
    else if (c >= 0xE0)
        c = static_cast<uint8_t>(c & ~0x20);
    if (c >= 0xC0 && c <= 0xC6)
        return 'A';
    if (c == 0xC7)
        return 'C';
    if (c >= 0xC8 && c <= 0xCB)
        return 'E';
    if (c >= 0xCC && c <= 0xCF)
        return 'I';
    if (c == 0xD0)
        return 'D';
    if (c == 0xD1)
        return 'N';
    if (c == 0xD7)
        return 'X';
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8)
        return 'O';
    if (c >= 0xD9 && c <= 0xDC)
        return 'U';
    if (c >= 0xDD && c <= 0xDF)
        return 'Y';
    if (c == 0xB5)
        return 'M';
    return c;
}

struct TNode {
    uint32_t Mask = 0;
    int64_t Pointers = 0; // position of the first pointer
    int Count = 0;
};

std::optional<TNode> ReadNode(ByteView tree, uint32_t position)
{
    const std::optional<uint32_t> mask = tree.U32(position);
    // Refusing an empty mask means each node has at least one pointer, so Descend may take pointer
    // 0 or Count - 1 untested.
    if (!mask || *mask == 0 || (*mask & ~kLetterBits) != 0)
        return std::nullopt;
    TNode node{*mask, int64_t{position} + 4, std::popcount(*mask)};
    if (!tree.Has(node.Pointers, 3 * int64_t{node.Count}))
        return std::nullopt;
    return node;
}

uint32_t PointerOf(ByteView tree, const TNode& node, int i)
{
    const auto b = tree.Bytes(node.Pointers + 3 * int64_t{i}, 3);
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16;
}

bool IsLeaf(uint32_t pointer)
{
    return pointer >= kLeafFlag;
}

int32_t RowOf(uint32_t leaf)
{
    // Leaves count rows from 1, so 800001h is row 0.
    return static_cast<int32_t>(leaf - kLeafFlag) - 1;
}

// From p down to a leaf, always by the first (or the last) pointer.
std::optional<int32_t> Descend(ByteView tree, uint32_t p, bool last, int depth)
{
    for (; depth <= kMaxDepth; ++depth) {
        if (IsLeaf(p))
            return RowOf(p);
        const std::optional<TNode> node = ReadNode(tree, p);
        if (!node)
            return std::nullopt;
        p = PointerOf(tree, *node, last ? node->Count - 1 : 0);
    }
    return std::nullopt;
}

} // namespace

std::string MakeSearchKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (char ch : text) {
        const uint8_t c = FoldChar(static_cast<uint8_t>(ch));
        if (c >= 'A' && c <= 'Z')
            key.push_back(static_cast<char>(c));
    }
    return key;
}

std::optional<int32_t> SearchLetterTree(ByteView tree, std::string_view key)
{
    uint32_t position = 0;
    for (size_t i = 0; i < key.size(); ++i) {
        if (static_cast<int>(i) > kMaxDepth)
            return std::nullopt;
        const int k = key[i] - 'A' + 1;
        if (k < 1 || k > 26)
            return std::nullopt;
        const std::optional<TNode> node = ReadNode(tree, position);
        if (!node)
            return std::nullopt;
        // The pointers of the node that sort at or before the letter.
        const int c = std::popcount(node->Mask & ((2u << k) - 1));
        const int depth = static_cast<int>(i) + 1;
        // No pointer of this node sorts at or before the letter, so the nearest entry is the first
        // one after it.
        if (c == 0)
            return Descend(tree, PointerOf(tree, *node, 0), false, depth);
        // If the mask has bits 0, 3 (C) and 5 (E) and the letter is D (k = 4), the bits up to 4
        // give c = 2, so this is C's pointer. Bit 4 is not set, and the last entry below C is the
        // one just before the key. For E, c is 3 and the pointer is E's own.
        const uint32_t p = PointerOf(tree, *node, c - 1);
        if ((node->Mask & (1u << k)) == 0)
            return Descend(tree, p, true, depth);
        // The remaining letters are not compared, so the row found need not start with the whole
        // key.
        if (IsLeaf(p))
            return RowOf(p);
        // Every entry below p starts with the key; the first pointers lead to the first of them.
        if (i + 1 == key.size())
            return Descend(tree, p, false, depth);
        position = p;
    }
    // Reached only with an empty key, as the last letter's pass returns in every case.
    return std::nullopt;
}

} // namespace zafirel
