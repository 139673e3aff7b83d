/*
 * Reads a figure's pictures from the open figure file into three cache slots: one for zoom up to
 * 100, one for larger zoom and one for the strip. ReadFigurePicture looks in the slot first,
 * otherwise reads the figure's index record into FigureEntry, whose offset and sizes locate the
 * blocks, and then fills the picture slot and the strip slot. The slots must have been reset
 * before use, and a slot's key tells which figure it holds.
 */
#include "data/FigurePictures.h"

#include "data/AtlasStore.h"
#include "data/ByteView.h"
#include "data/IndexFile.h"
#include "data/PictureBounds.h"
#include "data/PictureUnpacking.h"
#include "data/SequencePicture.h"

#include <cstring>

namespace zafirel {

TFigureEntry FigureEntry;
bool HasStrip = false;
std::array<TPictureSlot, 3> PictureCache;
std::function<void(bool busy)> OnPictureReadBusy;

namespace {

constexpr int kSlot100 = 0;
constexpr int kSlot200 = 1;
constexpr int kSlotStrip = 2;

// The busy signal of a read, ended however the read ends.
class BusyScope {
public:
    // Remembers whether the start was signalled, so that the end is signalled only after a start.
    explicit BusyScope(bool busy) : busy_(busy && OnPictureReadBusy)
    {
        if (busy_)
            OnPictureReadBusy(true);
    }
    ~BusyScope()
    {
        if (busy_)
            OnPictureReadBusy(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool busy_;
};

bool IsFigureInIndex(int32_t figure)
{
    return FigureIndex && figure >= 0 && figure < FigureCount && figure < FigureIndexCount();
}

void EmptySlot(TPictureSlot& slot)
{
    if (!slot.Stream)
        slot.Stream = std::make_unique<vcl::TMemoryStream>();
    slot.Stream->Clear();
}

// A still picture unpacked, or a sequence container kept without the
// block's first word.
void FillPictureSlot(TPictureSlot& slot, std::unique_ptr<vcl::TMemoryStream> block)
{
    EmptySlot(slot);
    slot.Frame = kStillPicture;
    const ByteView bytes = ViewOf(block.get());
    const auto kind = bytes.U16(0);
    if (!kind)
        return;
    if (*kind <= 255) {
        UnpackBitmap(bytes, *slot.Stream);
        return;
    }
    // The view points into the block's own memory; below, only its size is used once the bytes
    // have moved, and nothing after SetSize.
    const ByteView container = bytes.From(2);
    if (!ReadSequenceHeader(container))
        return;
    uint8_t* data = block->Memory();
    // The ranges overlap by all but two bytes, hence memmove.
    std::memmove(data, data + 2, container.Size());
    block->SetSize(static_cast<int64_t>(container.Size()));
    block->SetPosition(0);
    slot.Stream = std::move(block);
    slot.Frame = 1;
}

void ReadStrip(int32_t figure)
{
    TPictureSlot& slot = PictureCache[kSlotStrip];
    if (slot.Key == figure)
        return;
    // Cleared until the read is over, so an exception midway cannot leave the slot claiming a
    // figure it does not hold.
    slot.Key = kNoFigure;
    EmptySlot(slot);
    if (FigureEntry.SizeStrip > 2) {
        // The strip follows both pictures, and its first two bytes are skipped: offset 1000 with
        // sizes 400 and 900 gives 2302. The sum is 64-bit so that large offsets do not overflow.
        const int64_t position =
            int64_t{FigureEntry.Offset} + FigureEntry.Size100 + FigureEntry.Size200 + 2;
        auto block = ReadFileBlock(FigureFile.get(), position, int64_t{FigureEntry.SizeStrip} - 2);
        if (block && HasSensiblePictureSize(ViewOf(block.get())))
            slot.Stream = std::move(block);
    }
    slot.Key = static_cast<int16_t>(figure);
}

} // namespace

void InitPictureCache()
{
    for (TPictureSlot& slot : PictureCache)
        slot = TPictureSlot{};
}

void ResetPictureCache()
{
    for (TPictureSlot& slot : PictureCache) {
        slot = TPictureSlot{};
        slot.Stream = std::make_unique<vcl::TMemoryStream>();
    }
}

void FreePictureCache()
{
    InitPictureCache();
}

bool ReadFigureEntry(int32_t figure)
{
    if (!IsFigureInIndex(figure))
        return false;
    const ByteView record = ViewOf(*FigureIndex).From(int64_t{figure} * kFigureRecordSize);
    // The optionals can be dereferenced because the figure was checked against the index's record
    // count, so all 16 bytes are there.
    FigureEntry.Offset = *record.I32(0);
    FigureEntry.Size100 = *record.I32(4);
    FigureEntry.Size200 = *record.I32(8);
    FigureEntry.SizeStrip = *record.I32(12);
    HasStrip = FigureEntry.SizeStrip > 2;
    return true;
}

bool ReadFigurePicture(int32_t figure, int32_t& zoom)
{
    if (!IsFigureInIndex(figure))
        return false;
    int slotIndex = zoom <= 100 ? kSlot100 : kSlot200;
    if (PictureCache[slotIndex].Key == figure)
        return PictureCache[slotIndex].Stream && PictureCache[slotIndex].Stream->Size() > 0;

    BusyScope busy(zoom == 200);
    ReadFigureEntry(figure);
    // A size of 2 or less means there is no large picture. The caller's zoom is changed to 100 to
    // tell it which picture it got, and the small slot may already hold that one.
    if (slotIndex == kSlot200 && FigureEntry.Size200 <= 2) {
        zoom = 100;
        slotIndex = kSlot100;
    }
    TPictureSlot& slot = PictureCache[slotIndex];
    if (slot.Key != figure) {
        slot.Key = kNoFigure;
        const int64_t position = int64_t{FigureEntry.Offset} + (slotIndex == kSlot200 ? FigureEntry.Size100 : 0);
        const int32_t size = slotIndex == kSlot200 ? FigureEntry.Size200 : FigureEntry.Size100;
        FillPictureSlot(slot, ReadFileBlock(FigureFile.get(), position, size));
        // Set even when nothing usable was read: the empty stream then answers later calls with
        // false, without reading the file again.
        slot.Key = static_cast<int16_t>(figure);
    }
    ReadStrip(figure);
    return slot.Stream && slot.Stream->Size() > 0;
}

} // namespace zafirel
