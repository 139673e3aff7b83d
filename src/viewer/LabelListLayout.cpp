/*
 * Divides the notebook's width right of the side bar into picture, one-pixel frame line and list,
 * worked out from the right edge inward.
 */
#include "viewer/LabelListLayout.h"

namespace zafirel {

TLabelListLayout LayOutLabelList(int notebookWidth, int sideBarRight, int listWidth, bool listShown)
{
    TLabelListLayout layout;
    layout.PictureLeft = sideBarRight;
    if (listShown) {
        layout.ListLeft = notebookWidth - listWidth;
        layout.FrameLineLeft = layout.ListLeft - 1;
        layout.PictureWidth = layout.FrameLineLeft - layout.PictureLeft;
    } else {
        // At width 600 both go to 602.
        layout.ListLeft = layout.FrameLineLeft = notebookWidth + 2;
        layout.PictureWidth = notebookWidth - layout.PictureLeft;
    }
    return layout;
}

} // namespace zafirel
