#include "viewer/PictureComposition.h"

#include "data/LabelRecord.h"
#include "data/PictureView.h"

#include "viewer/MarkerDrawing.h"
#include "viewer/OverlayDrawing.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Font.h"

#include "platform/gdi/BitmapObject.h"

#include <algorithm>

namespace zafirel {

namespace {

// Fills four bands: above and below over the full width, left and right only beside the picture.
// Where the picture fills an axis, that axis's bands are empty or fall outside the bitmap. The
// canvas's current brush paints them, so this runs before the overlay and markers change it.
void FillMargins(vcl::TCanvas& canvas, int w, int h, int boxWidth, int boxHeight)
{
    const int ox = PictureView.OffsetX, oy = PictureView.OffsetY;
    canvas.FillRect({0, 0, boxWidth, oy});
    canvas.FillRect({0, oy, ox, oy + h});
    canvas.FillRect({ox + w, oy, boxWidth, oy + h});
    canvas.FillRect({0, oy + h, boxWidth, boxHeight});
}

void SetBoxFont(vcl::TCanvas& canvas, const vcl::TFont* font)
{
    if (font) {
        canvas.SetFont(*font);
        return;
    }
    canvas.Font()->SetName("Arial");
    // A negative height is the character height in pixels, without the internal leading.
    canvas.Font()->SetHeight(-11);
    canvas.Font()->SetStyle({});
    canvas.Font()->SetColor(vcl::clBlack);
}

void DrawMarkers(vcl::TCanvas& canvas, const TComposeOptions& options)
{
    switch (options.Markers.Set) {
    case TMarkerSet::None: return;
    case TMarkerSet::All:
        // Entry 0 of the table holds the number of markers; the markers themselves count from 1.
        for (int16_t i = 1; i <= MarkerTable[0]; ++i)
            DrawMarker(canvas, false, i, options.TransparentMarkers);
        return;
    case TMarkerSet::OfLabel: {
        const int16_t label = options.Markers.Label;
        const int16_t count = LabelMarkerCount(label);
        for (int16_t j = 1; j <= count; ++j)
            DrawMarker(canvas, false, LabelMarker(label, j), options.TransparentMarkers);
        return;
    }
    }
}

} // namespace

TComposedMarkers MarkersToCompose(bool markersOff, bool quizActive, int16_t quizKind, int16_t askedLabel)
{
    // A running quiz decides alone; markersOff is not looked at.
    if (quizActive)
        return quizKind == 1 ? TComposedMarkers{TMarkerSet::OfLabel, askedLabel} : TComposedMarkers{TMarkerSet::All, 0};
    return {markersOff ? TMarkerSet::None : TMarkerSet::All, 0};
}

namespace {

// Whether, along one axis of a box of the given extent, the picture drawn
// from origin with that extent covers what the margins leave: all of it
// without margins, the part from offset to offset + extent with them.
bool CoversAxis(int origin, int extent, bool margins, int offset, int box)
{
    const int from = margins ? std::max(offset, 0) : 0;
    const int to = margins ? std::min(offset + extent, box) : box;
    return from >= to || (origin <= from && origin + extent >= to);
}

// Composes into a fresh bitmap of the box's size, made from the pixels kept
// in keep when their size fits.
std::unique_ptr<vcl::TBitmap> Compose(TIllustration& ill, const TComposeOptions& options, vcl::TBitmap* keep)
{
    if (ill.Zoom == 0 || ill.BoxWidth <= 0 || ill.BoxHeight <= 0)
        return nullptr;
    const TPictureView& view = PictureView;
    const int originX = view.OffsetX - view.ScrollX, originY = view.OffsetY - view.ScrollY;
    auto work = std::make_unique<vcl::TBitmap>();
    const bool margins = view.OffsetX + view.OffsetY > 0;
    const int w = ill.PictureBmp.Width(), h = ill.PictureBmp.Height();
    // The picture and the margins set every pixel of the box: it is not
    // cleared first.
    const bool covered = CoversAxis(originX, w, margins, view.OffsetX, ill.BoxWidth) &&
                         CoversAxis(originY, h, margins, view.OffsetY, ill.BoxHeight);
    const gdi::Bitmap* kept = keep ? keep->PixelData() : nullptr;
    if (kept && kept->Width() == ill.BoxWidth && kept->Height() == ill.BoxHeight && !kept->IsMonochrome()) {
        work->SetHandle(keep->ReleaseHandle());
        if (!covered) // white, as a new bitmap is
            work->Canvas()->FillRect({0, 0, ill.BoxWidth, ill.BoxHeight});
    } else if (covered && gdi::Bitmap::IsValidSize(ill.BoxWidth, ill.BoxHeight)) {
        work->SetHandle(gdi::BitmapOfPixels(gdi::Bitmap::Unfilled(ill.BoxWidth, ill.BoxHeight)));
    } else {
        work->SetSize(ill.BoxWidth, ill.BoxHeight);
    }
    vcl::TCanvas& canvas = *work->Canvas();
    canvas.Draw(originX, originY, &ill.PictureBmp);
    if (margins)
        FillMargins(canvas, w, h, ill.BoxWidth, ill.BoxHeight);
    SetBoxFont(canvas, options.Font);
    DrawOverlay(canvas, static_cast<int16_t>(ill.Zoom), static_cast<int16_t>(originX), static_cast<int16_t>(originY));
    DrawMarkers(canvas, options);
    return work;
}

} // namespace

std::unique_ptr<vcl::TBitmap> ComposeWorkBitmap(TIllustration& ill, const TComposeOptions& options)
{
    return Compose(ill, options, nullptr);
}

void ComposePicture(vcl::TCanvas& box, TIllustration& ill, const TComposeOptions& options)
{
    if (std::unique_ptr<vcl::TBitmap> work = Compose(ill, options, &ill.WorkBmp)) {
        box.Draw(0, 0, work.get());
        ill.WorkBmp.SetHandle(work->ReleaseHandle());
    }
}

} // namespace zafirel
