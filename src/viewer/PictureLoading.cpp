/*
 * Brings a figure's picture from the cache slots into the illustration's bitmaps. LoadPicture has
 * slot 0 filled first, because its content decides between a decoded sequence frame and a scaled
 * still picture; the size obtained then goes to PlacePicture. StreamOf compares the slot's key, so
 * another figure's data left in a slot is not shown. The overview strip has its own slot and is
 * not read again while the figure stays the same.
 */
#include "viewer/PictureLoading.h"

#include "data/ByteView.h"
#include "data/FigurePictures.h"
#include "data/PictureView.h"
#include "data/SequencePicture.h"
#include "data/ZoomedBitmap.h"

#include "viewer/PictureGeometry.h"
#include "viewer/ProgramCursors.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include <algorithm>
#include <optional>

namespace zafirel {

namespace {

constexpr int kSlot100 = 0;
constexpr int kSlot200 = 1;
constexpr int kSlotStrip = 2;
// Raw start values from the label record lie above this; frame numbers below.
constexpr int16_t kRawStartFrame = 30000;

// The slot's stream when it holds figure's picture.
vcl::TMemoryStream* StreamOf(int slot, int32_t figure)
{
    TPictureSlot& s = PictureCache[slot];
    if (s.Key != figure || !s.Stream || s.Stream->Size() == 0)
        return nullptr;
    return s.Stream.get();
}

std::optional<TSequenceHeader> SequenceHeader()
{
    if (CurrentFrame() == kStillPicture)
        return std::nullopt;
    return ReadSequenceHeader(ViewOf(PictureCache[kSlot100].Stream.get()));
}

// A bitmap file from the stream's start; false (the bitmap emptied) when it is none.
template <class Read>
bool ReadBitmap(vcl::TBitmap& bitmap, Read&& read)
{
    // A reader's exception ends here and becomes an empty bitmap, so callers need only test the
    // result.
    try {
        read();
        return !bitmap.Empty();
    } catch (const vcl::Exception&) {
        bitmap.SetSize(0, 0);
        return false;
    }
}

bool LoadStill(TIllustration& ill, int32_t figure, int32_t zoom, win::SIZE& size)
{
    // Zooms above 100 are scaled from the 200 % picture, the others from the 100 % one.
    vcl::TMemoryStream* stream = StreamOf(zoom > 100 ? kSlot200 : kSlot100, figure);
    if (!stream)
        return false;
    stream->SetPosition(0);
    TBitmapZoomRequest request;
    if (!ReadBitmap(ill.PictureBmp, [&] { request = ReadZoomedBitmap(ill.PictureBmp, *stream, zoom); }))
        return false;
    size = {request.ZoomedWidth, request.ZoomedHeight};
    return true;
}

bool LoadFrame(TIllustration& ill, win::SIZE& size)
{
    // The header is read from slot 0 without a look at its figure; LoadPicture has checked that
    // through IsSequenceOf.
    const std::optional<TSequenceHeader> header = SequenceHeader();
    if (!header)
        return false;
    TPictureSlot& slot = PictureCache[kSlot100];
    // The start frame the label record gave, applied when the record's
    // figure is first shown.
    if (slot.StartFrame > kRawStartFrame) {
        // Storing the frame number in place of the raw value makes this happen once; later calls
        // keep the frame reached since.
        slot.StartFrame = FrameOfReference(slot.StartFrame, header->FrameCount);
        slot.Frame = slot.StartFrame;
    }
    // Frames count from 1; a frame past the end, say 9 of 8, becomes 8.
    slot.Frame = static_cast<int16_t>(std::clamp<int32_t>(slot.Frame, 1, header->FrameCount));
    vcl::TMemoryStream frame;
    if (!DecodeSequenceFrame(ViewOf(slot.Stream.get()), slot.Frame, frame))
        return false;
    if (!ReadBitmap(ill.PictureBmp, [&] { ill.PictureBmp.LoadFromStream(frame); }))
        return false;
    size = {ill.PictureBmp.Width(), ill.PictureBmp.Height()};
    return true;
}

} // namespace

bool IsSequenceOf(int32_t figure)
{
    return CurrentFrame() != kStillPicture && StreamOf(kSlot100, figure) != nullptr;
}

uint16_t SequenceFrameCount()
{
    const std::optional<TSequenceHeader> header = SequenceHeader();
    return header ? header->FrameCount : 0;
}

bool LoadPicture(TIllustration& ill, int32_t figure, int32_t zoom)
{
    if (zoom == 0)
        return false;
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Slot 0 tells a still picture from a sequence, which cannot be zoomed.
    int32_t zoom100 = 100;
    // A separate variable goes in here, so the zoom asked for is still known afterwards.
    ReadFigurePicture(figure, zoom100);
    const bool sequence = IsSequenceOf(figure);
    if (sequence)
        zoom = 100;
    else if (zoom > 100)
        ReadFigurePicture(figure, zoom);
    // Set only now, since a sequence forces 100 and a figure without a 200 % picture falls back to
    // it.
    ill.Zoom = zoom;

    win::SIZE size{0, 0};
    const bool loaded = sequence ? LoadFrame(ill, size) : LoadStill(ill, figure, zoom, size);
    if (!loaded) {
        ill.PictureBmp.SetSize(0, 0);
        size = {0, 0};
    }
    // Also done after a failed read: a 0 x 0 picture in a box 300 wide gets offset 150, and the
    // margins then cover the whole box.
    PlacePicture(PictureView, size.cx, size.cy, ill.BoxWidth, ill.BoxHeight);
    return true;
}

TStripChange LoadStripPicture(TIllustration& ill, int32_t figure, bool stripShown)
{
    if (HasStrip && ill.StripFigure == figure)
        return TStripChange::None;
    if (HasStrip) {
        vcl::TMemoryStream* stream = StreamOf(kSlotStrip, figure);
        if (stream) {
            stream->SetPosition(0);
            if (ReadBitmap(ill.StripBmp, [&] { ill.StripBmp.LoadFromStream(*stream); })) {
                ill.StripFigure = figure;
                return TStripChange::Shown;
            }
        }
    }
    if (!stripShown)
        return TStripChange::None;
    // With no figure noted, the early return above cannot take the old strip for a loaded one.
    ill.StripFigure = -1;
    return TStripChange::Removed;
}

TPictureControls PictureControls(const TIllustration& ill)
{
    const bool still = CurrentFrame() == kStillPicture;
    TPictureControls c;
    c.ZoomKnobEnabled = still;
    c.Zoom100Enabled = ill.Zoom != 100;
    c.Zoom200Enabled = ill.Zoom != 200 && still;
    // PicLarger is set by PlacePicture, so the controls have to be asked for after the picture is
    // loaded.
    c.Cursor = PictureView.PicLarger ? cuMove : cuDefault;
    return c;
}

} // namespace zafirel
