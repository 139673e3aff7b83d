#pragma once
// Where the picture box and the label list go when the list is shown or
// hidden: the list at the notebook's right edge with a frame line before
// it, or both moved just past that edge and the picture taking the room.

namespace zafirel {

struct TLabelListLayout {
    int PictureLeft = 0;
    int PictureWidth = 0;
    int ListLeft = 0;
    int FrameLineLeft = 0; // the line between picture and list
};

// sideBarRight: the right edge of the side bar left of the picture. The
// list takes room only when it is shown and has something to show (labels,
// an overview strip or a quiz).
TLabelListLayout LayOutLabelList(int notebookWidth, int sideBarRight, int listWidth, bool listShown);

} // namespace zafirel
