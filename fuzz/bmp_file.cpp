// Bitmap files: the decoder, and a bitmap read from a stream as the program
// reads splash pictures, strips, thumbnails and frames.

#include "platform/gdi/BmpFile.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/MemoryStream.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    (void)gdi::ReadBmp(std::span<const uint8_t>(data, size), &error);

    vcl::TMemoryStream stream;
    if (size > 0)
        stream.Write(data, static_cast<int32_t>(size));
    stream.SetPosition(0);
    vcl::TBitmap bitmap;
    try {
        bitmap.LoadFromStream(stream);
    } catch (const vcl::Exception&) {
    }
    return 0;
}
