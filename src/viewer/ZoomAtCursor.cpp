/*
 * Notes which picture point lies under the pointer, loads the picture at the new zoom, then scales
 * that point and scrolls it back under the pointer.
 */
#include "viewer/ZoomAtCursor.h"

#include "data/PictureView.h"

#include "viewer/PictureGeometry.h"
#include "viewer/PictureLoading.h"

namespace zafirel {

bool ZoomAtCursor(TIllustration& ill, int32_t figure, int32_t newZoom, win::POINT pointer)
{
    if (IsSequenceOf(figure) && newZoom != 100)
        return false;
    const bool inside = pointer.x >= 0 && pointer.x < ill.BoxWidth && pointer.y >= 0 && pointer.y < ill.BoxHeight;
    if (!inside)
        return LoadPicture(ill, figure, newZoom);
    // Taken before the load, because ill.Zoom is read again afterwards as the zoom obtained.
    const int32_t oldZoom = ill.Zoom;
    const win::POINT underPointer = PicturePointAt(PictureView, pointer);
    if (!LoadPicture(ill, figure, newZoom))
        return false;
    const win::POINT kept = ScalePicturePoint(underPointer, oldZoom, ill.Zoom);
    KeepPointUnder(PictureView, kept, pointer, ill.BoxWidth, ill.BoxHeight);
    return true;
}

} // namespace zafirel
