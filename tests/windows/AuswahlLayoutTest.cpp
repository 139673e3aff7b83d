/*
 * Checks where PlaceAuswahlGrid puts a thumbnail row for a given column count and choice.
 */
#include "windows/AuswahlLayout.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

TEST(AuswahlLayout, RowMakesRoomForItsBarAndScrollsToTheChoice)
{
    struct Case {
        int columns, visible, selected;
        int top, height, left;
    };
    // With a bar the height grows by its 16 pixels, 70 to 86. The left column is two before the
    // choice, not below 0: 9 gives 7.
    const Case cases[] = {
        {3, 4, 1, 10, 70, 0},   // all fit: no bar
        {4, 4, 3, 10, 70, 1},
        {10, 4, 9, 5, 86, 7},   // bar below, the choice in view
        {10, 4, 2, 5, 86, 0},
        {0, 4, -1, 10, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns * 100 + c.selected);
        const TAuswahlGridPlace p = PlaceAuswahlGrid(c.columns, c.visible, c.selected, 68, 16);
        EXPECT_EQ(p.Top, c.top);
        EXPECT_EQ(p.Height, c.height);
        EXPECT_EQ(p.LeftColumn, c.left);
    }
}

} // namespace
} // namespace zafirel
