// The windrose file's neighbour groups, collected for a figure as going to
// a figure does. The first byte chooses the figure.

#include "FuzzSupport.h"

#include "viewer/Windrose.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const auto figure = static_cast<int16_t>(input.Byte());
    zafirel::CollectNeighbors(zafirel::ByteView(input.Rest()), figure, 64);
    if (zafirel::WindroseCount > zafirel::kWindroseRoom)
        __builtin_trap();
    return 0;
}
