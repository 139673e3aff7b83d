// A packed still picture, as a figure block holds it: unpacked, then read
// as the shown bitmap at a zoom. The first byte chooses the zoom.

#include "FuzzSupport.h"

#include "data/PictureUnpacking.h"
#include "data/ZoomedBitmap.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const int32_t zoom = zafirel::kMinZoom + input.Byte() % (zafirel::kMaxZoom - zafirel::kMinZoom + 1);
    vcl::TMemoryStream unpacked;
    if (!zafirel::UnpackBitmap(zafirel::ByteView(input.Rest()), unpacked))
        return 0;
    vcl::TBitmap bitmap;
    try {
        zafirel::ReadZoomedBitmap(bitmap, unpacked, zoom);
    } catch (const vcl::Exception&) {
    }
    return 0;
}
