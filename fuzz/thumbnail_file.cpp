// The thumbnail file through the data store: the first figures' thumbnails
// read and drawn into a grid cell.

#include "AtlasScratch.h"

#include "data/AtlasStore.h"
#include "data/Thumbnails.h"

#include "platform/vcl/Bitmap.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::AtlasScratch atlas("kdc", {data, size});
    if (!atlas.Opened())
        return 0;
    vcl::TBitmap cell;
    cell.SetSize(96, 80);
    const int16_t figures = std::min<int16_t>(zafirel::FigureCount, 6);
    for (int16_t figure = 0; figure < figures; ++figure) {
        (void)zafirel::GetThumbnail(figure);
        zafirel::DrawFigureThumb(*cell.Canvas(), figure, {0, 0, 96, 80}, figure == 0, static_cast<int16_t>(figure - 2));
    }
    return 0;
}
