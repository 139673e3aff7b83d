/*
 * Composes the square start picture of the atlas from two rendered anatomy panels and the title,
 * language, version and credit texts. BuildSplashPicture pastes the panels on white, writes the
 * texts over them and reduces the result to the atlas palette, so its caller sees palette colours
 * and not the smooth original. EncodeSplashPicture takes such a picture and turns it into the
 * bytes of an indexed bitmap file. Both use the same quantizer and palette, and they need to stay
 * in step for the preview to match the stored file.
 */
#include "atlasgen/SplashPicture.h"

#include "atlasgen/ArtLibrary.h"
#include "atlasgen/AtlasModel.h"
#include "atlasgen/CanvasPainting.h"
#include "atlasgen/IndexedPicture.h"
#include "atlasgen/PictureStyle.h"
#include "atlasgen/Structures.h"
#include "atlasgen/ViewGeometry.h"

#include <cairo.h>

namespace atlasgen {

namespace {

// Renders the part of a drawing given by area at width x height pixels. Only the structures listed
// in painted get a fill and outline rule from the structure table; a key that is not in the table
// makes StructureByKey throw, so a misspelt one stops the build of the picture.
gdi::Bitmap RenderPanel(Drawing drawing, const UnitRect& area, int width, int height,
                        std::initializer_list<std::string_view> painted)
{
    const ViewGeometry view(area, width, height);
    StyleSheet sheet;
    for (std::string_view key : painted) {
        const Structure& s = StructureByKey(key);
        sheet.Paint(s.svgId, TintColor(s.tint), TintOutline(s.tint), 0.6, view.Scale());
    }
    return DrawingDocument(drawing).Render(view.CropAt(1), width, height, sheet.Text());
}

// Measures the text and splits the remaining width evenly: a text 208 pixels wide starts at (408 -
// 208) / 2 = 100. Measuring and drawing must use the same family, size and weight, or the text
// moves off centre. A text wider than the picture gets a negative start and loses both ends.
void Centred(BitmapCanvas& canvas, double y, std::string_view text, std::string_view family, double size, bool bold)
{
    const double w = canvas.TextWidth(text, family, size, bold);
    canvas.Text((kSplashSize - w) / 2, y, text, family, size, bold);
}

} // namespace

gdi::Bitmap BuildSplashPicture(size_t language)
{
    gdi::Bitmap picture(kSplashSize, kSplashSize, gdi::BitmapFormat::Rgb32, gdi::kWhitePixel);
    // The panels go in before the texts, so that a text crossing a panel stays on top of it.
    PasteBitmap(picture,
                RenderPanel(Drawing::Male, {0, 0, 106, 195}, 150, 262,
                            {"encephalon", "pulmo", "cor", "hepar", "gaster", "intestinum_tenue", "colon", "nervi"}),
                28, 116);
    PasteBitmap(picture,
                RenderPanel(Drawing::Brain, {72, 62, 143, 121}, 200, 166,
                            {"lobus_frontalis", "lobus_parietalis", "lobus_temporalis", "lobus_occipitalis", "cerebellum"}),
                190, 150);
    {
        // The canvas lives in a block of its own, so it is destroyed, and its drawing finished,
        // before the picture is quantized below.
        BitmapCanvas canvas(picture);
        cairo_set_antialias(canvas.Cairo(), CAIRO_ANTIALIAS_GRAY);
        canvas.SetColor(gdi::MakePixel(0x80, 0x00, 0x00));
        Centred(canvas, 66, "Zafirel", "Liberation Serif", 58, true);
        canvas.SetColor(gdi::MakePixel(0x00, 0x00, 0x80));
        // Every language other than kGerman gets the English wording, here and in the texts below.
        Centred(canvas, 98, language == kGerman ? "Atlas der Anatomie des Menschen" : "Atlas of Human Anatomy",
                "Liberation Sans", 20, false);
        canvas.SetColor(gdi::MakePixel(0x40, 0x40, 0x40));
        canvas.Text(200, 350, language == kGerman ? "Deutsch / Latein" : "English / Latin", "Liberation Sans", 15, true);
        canvas.Text(200, 370, "Version 2.1", "Liberation Sans", 13, false);
        canvas.SetColor(gdi::MakePixel(0x80, 0x80, 0x80));
        Centred(canvas, 398,
                language == kGerman ? "Zeichnungen: EMBL-EBI Expression Atlas, CC BY 4.0"
                                    : "Drawings: EMBL-EBI Expression Atlas, CC BY 4.0",
                "Liberation Sans", 10, false);
    }
    // Going to palette indices and back to pixels leaves the picture in its size but with palette
    // colours only.
    return ExpandPicture(QuantizeBitmap(picture, Quantizer::ForAtlas()), AtlasPalette());
}

// The picture arrives as pixels without palette indices, so the indices are worked out again here
// before the file is written.
std::vector<uint8_t> EncodeSplashPicture(const gdi::Bitmap& picture)
{
    return EncodePictureBmp(QuantizeBitmap(picture, Quantizer::ForAtlas()), AtlasPalette());
}

} // namespace atlasgen
