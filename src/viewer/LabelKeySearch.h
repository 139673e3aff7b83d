#pragma once
// Moving the label list to a label by a typed letter or digit: each label
// has a key character (its first letter or digit 1 to 9), and repeated
// presses of one key step through the labels that begin with it.

#include <cstdint>
#include <string_view>

namespace vcl {
class TDrawGrid;
}

namespace zafirel {

// The first character of text that is a digit 1 to 9 or a letter A to Z
// (either case), upper-cased; 0 when there is none. "0", punctuation and
// accented letters are passed over.
char LabelKeyChar(std::string_view text);

// The row (0-based) the key moves to from the selected row, among rows
// 0 .. rowCount - 1 whose key characters keyOf gives: the next row after
// the selected one with that key when the selected row's key is at or
// before it, else (or when there is none) the first row whose key is at or
// after it, else the last row.
template <class KeyOf>
int LabelKeyRow(int selectedRow, int rowCount, char key, KeyOf keyOf)
{
    const auto k = static_cast<unsigned char>(key);
    if (static_cast<unsigned char>(keyOf(selectedRow)) <= k)
        for (int row = selectedRow + 1; row < rowCount; ++row)
            if (static_cast<unsigned char>(keyOf(row)) == k)
                return row;
    for (int row = 0; row < rowCount; ++row)
        if (static_cast<unsigned char>(keyOf(row)) >= k)
            return row;
    return rowCount - 1;
}

// Selects the row LabelKeyRow gives for the upper-case key among the loaded
// figure's labels; nothing when no label is loaded.
void LabelKeySearch(vcl::TDrawGrid& grid, char key);

} // namespace zafirel
