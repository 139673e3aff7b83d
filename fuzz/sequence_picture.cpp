// A sequence picture's block, as the figure file holds it: its header, and a
// frame decoded and read as the shown bitmap. The first byte chooses the
// frame (255: the second byte as a start-frame reference, counted back from
// the last).

#include "FuzzSupport.h"

#include "data/ByteView.h"
#include "data/SequencePicture.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const uint8_t choice = input.Byte();
    const uint8_t fromLast = input.Byte();
    // The block's first word is not the container's.
    const zafirel::ByteView container = zafirel::ByteView(input.Rest()).From(2);
    const std::optional<zafirel::TSequenceHeader> header = zafirel::ReadSequenceHeader(container);
    if (!header)
        return 0;
    const int16_t frame = choice == 255 ? zafirel::FrameOfReference(31000 + fromLast, header->FrameCount) : choice;
    vcl::TMemoryStream decoded;
    if (!zafirel::DecodeSequenceFrame(container, frame, decoded))
        return 0;
    vcl::TBitmap bitmap;
    try {
        bitmap.LoadFromStream(decoded);
    } catch (const vcl::Exception&) {
    }
    return 0;
}
