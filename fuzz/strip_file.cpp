// The strip file's section lines, hit-tested and drawn for a figure as the
// overview strip does. The first byte chooses the figure, the next two the
// point tested.

#include "FuzzSupport.h"

#include "viewer/OverviewStrip.h"

#include "platform/vcl/Bitmap.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const auto figure = static_cast<int16_t>(input.Byte());
    const auto x = static_cast<int16_t>(input.Byte());
    const auto y = static_cast<int16_t>(input.Byte());
    const zafirel::ByteView strip(input.Rest());
    zafirel::StripLines(strip, nullptr, figure, x, y, 4, 0, 64);
    static vcl::TBitmap canvas;
    if (canvas.Empty())
        canvas.SetSize(139, 109);
    zafirel::StripLines(strip, canvas.Canvas(), figure, -1, -1, 4, 0, 64);
    return 0;
}
