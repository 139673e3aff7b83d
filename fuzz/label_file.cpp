// The label file through the data store: the first figures' label records
// loaded, every label and marker looked up, the markers found under points,
// and the markers and overlay graphics drawn.

#include "AtlasScratch.h"

#include "data/AtlasStore.h"
#include "data/LabelRecord.h"
#include "data/OverlayEntries.h"
#include "data/PictureView.h"
#include "viewer/MarkerDrawing.h"
#include "viewer/OverlayDrawing.h"

#include "platform/vcl/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

void LookUpRecord(vcl::TCanvas& canvas, int16_t zoom)
{
    using namespace zafirel;
    for (int16_t label = 0; label <= LabelCount + 1; ++label) {
        (void)LabelText(label);
        const int16_t markers = LabelMarkerCount(label);
        for (int16_t j = 0; j <= markers + 1; ++j)
            (void)LabelMarker(label, j);
        int16_t x = 0, y = 0, angle = 0;
        BestMarkerOfLabel(label, x, y, angle, {0, 0, 200, 200});
    }
    for (int16_t marker = 0; marker <= static_cast<int16_t>(MarkerTable[0] + 1); ++marker) {
        int16_t x = 0, y = 0, angle = 0;
        MarkerEntry(marker, x, y, angle);
        MarkerPos(marker, x, y, angle);
        (void)MarkerLabel(marker);
        DrawMarker(canvas, marker == 1, marker, marker % 2 == 0);
    }
    for (int32_t p = 0; p < 400; p += 37)
        (void)MarkerAtPoint(p, p / 2);
    int32_t position = OverlayStart();
    TOverlayEntry entry;
    while (NextOverlayEntry(position, entry)) {
    }
    DrawOverlay(canvas, zoom, 3, -2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::AtlasScratch atlas("kdu", {data, size});
    if (!atlas.Opened())
        return 0;
    zafirel::PictureView = {};
    zafirel::PictureView.PicWidth = 300;
    zafirel::PictureView.PicHeight = 200;
    vcl::TBitmap picture;
    picture.SetSize(300, 200);
    // The zoom scales the strokes and sizes the texts: each figure is drawn
    // at one of them in turn (the largest first), which reaches what
    // drawing every figure at each zoom does at a third of the cost.
    constexpr std::array<int16_t, 3> kZooms = {200, 50, 100};
    const int32_t figures = std::min<int32_t>(zafirel::FigureCount, 4);
    for (int32_t figure = 0; figure < figures; ++figure) {
        (void)zafirel::LabelCountOf(figure);
        if (zafirel::LoadLabelRecord(figure))
            LookUpRecord(*picture.Canvas(), kZooms[static_cast<size_t>(figure) % kZooms.size()]);
    }
    zafirel::ResetLabelRecord();
    return 0;
}
