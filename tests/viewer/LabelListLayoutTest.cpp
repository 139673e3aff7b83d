/*
 * Checks how the notebook's width is shared between picture and label list, with the list shown
 * and hidden.
 */
#include "viewer/LabelListLayout.h"

#include <gtest/gtest.h>

using namespace zafirel;

namespace {

TEST(LabelListLayout, TheListTakesItsRoomOnlyWhenShown)
{
    // The form's sizes: notebook 605 wide, side bar up to x 26, list 139.
    const TLabelListLayout shown = LayOutLabelList(605, 26, 139, true);
    // 605 - 139 = 466 for the list, one pixel less for the line, and 465 - 26 = 439 for the
    // picture.
    EXPECT_EQ(shown.PictureLeft, 26);
    EXPECT_EQ(shown.ListLeft, 466);
    EXPECT_EQ(shown.FrameLineLeft, 465);
    EXPECT_EQ(shown.PictureWidth, 439);

    // Hidden, list and line lie 2 pixels beyond the notebook's right edge, and the picture gets
    // 605 - 26 = 579.
    const TLabelListLayout hidden = LayOutLabelList(605, 26, 139, false);
    EXPECT_EQ(hidden.PictureLeft, 26);
    EXPECT_EQ(hidden.ListLeft, 607);
    EXPECT_EQ(hidden.FrameLineLeft, 607);
    EXPECT_EQ(hidden.PictureWidth, 579);
}

} // namespace
