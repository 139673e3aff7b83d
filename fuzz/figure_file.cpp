// The figure file through the data store, as the illustration page reads
// it: each of the first figures' pictures loaded at several zooms, its
// strip, and a sequence stepped through its frames.

#include "AtlasScratch.h"

#include "data/AtlasStore.h"
#include "viewer/Illustration.h"
#include "viewer/PictureLoading.h"
#include "viewer/SequenceFrames.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::AtlasScratch atlas("kda", {data, size});
    if (!atlas.Opened())
        return 0;
    const int32_t figures = std::min<int32_t>(zafirel::FigureCount, 4);
    for (int32_t figure = 0; figure < figures; ++figure) {
        zafirel::TIllustration illustration;
        illustration.BoxWidth = 439;
        illustration.BoxHeight = 400;
        for (int32_t zoom : {100, 200, 150, 50})
            zafirel::LoadPicture(illustration, figure, zoom);
        zafirel::LoadStripPicture(illustration, figure, false);
        if (zafirel::IsSequenceOf(figure))
            for (int x = 0; x < illustration.BoxWidth; x += 40)
                zafirel::FrameStep(illustration, figure, x);
    }
    return 0;
}
