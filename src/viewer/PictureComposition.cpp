#include "viewer/PictureComposition.h"

#include "data/LabelRecord.h"
#include "data/PictureView.h"

#include "viewer/MarkerDrawing.h"
#include "viewer/OverlayDrawing.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Font.h"

#include "platform/gdi/BitmapObject.h"

namespace zafirel {

namespace {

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
    canvas.Font()->SetHeight(-11);
    canvas.Font()->SetStyle({});
    canvas.Font()->SetColor(vcl::clBlack);
}

void DrawMarkers(vcl::TCanvas& canvas, const TComposeOptions& options)
{
    switch (options.Markers.Set) {
    case TMarkerSet::None: return;
    case TMarkerSet::All:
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
    if (quizActive)
        return quizKind == 1 ? TComposedMarkers{TMarkerSet::OfLabel, askedLabel} : TComposedMarkers{TMarkerSet::All, 0};
    return {markersOff ? TMarkerSet::None : TMarkerSet::All, 0};
}

std::unique_ptr<vcl::TBitmap> ComposeWorkBitmap(TIllustration& ill, const TComposeOptions& options)
{
    if (ill.Zoom == 0 || ill.BoxWidth <= 0 || ill.BoxHeight <= 0)
        return nullptr;
    const TPictureView& view = PictureView;
    const int originX = view.OffsetX - view.ScrollX, originY = view.OffsetY - view.ScrollY;
    auto work = std::make_unique<vcl::TBitmap>();
    // A picture that covers the whole box sets every pixel: the box is not
    // cleared first.
    const bool covered = !ill.PictureBmp.Empty() && originX <= 0 && originY <= 0 &&
                         originX + ill.PictureBmp.Width() >= ill.BoxWidth &&
                         originY + ill.PictureBmp.Height() >= ill.BoxHeight;
    if (covered && gdi::Bitmap::IsValidSize(ill.BoxWidth, ill.BoxHeight))
        work->SetHandle(gdi::BitmapOfPixels(gdi::Bitmap::Unfilled(ill.BoxWidth, ill.BoxHeight)));
    else
        work->SetSize(ill.BoxWidth, ill.BoxHeight);
    vcl::TCanvas& canvas = *work->Canvas();
    canvas.Draw(originX, originY, &ill.PictureBmp);
    if (view.OffsetX + view.OffsetY > 0)
        FillMargins(canvas, ill.PictureBmp.Width(), ill.PictureBmp.Height(), ill.BoxWidth, ill.BoxHeight);
    SetBoxFont(canvas, options.Font);
    DrawOverlay(canvas, static_cast<int16_t>(ill.Zoom), static_cast<int16_t>(originX), static_cast<int16_t>(originY));
    DrawMarkers(canvas, options);
    return work;
}

void ComposePicture(vcl::TCanvas& box, TIllustration& ill, const TComposeOptions& options)
{
    if (std::unique_ptr<vcl::TBitmap> work = ComposeWorkBitmap(ill, options))
        box.Draw(0, 0, work.get());
}

} // namespace zafirel
