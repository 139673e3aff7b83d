/*
 * Turns a figure specification into its finished pictures, label records and texts. The drawing is
 * rendered with a style sheet that colours the chosen structures, then reduced to the atlas
 * palette and packed, either as a still in two sizes or as one block of sequence frames. The
 * reduced picture and the ids of the painted structures then guide marker placement, so the
 * pictures have to be made first. Both languages share the placed markers and differ in label
 * texts, overlays, legends and tables. Unsuitable input is reported by exceptions.
 */
#include "atlasgen/FigureBuilder.h"

#include "atlasgen/AtlasText.h"
#include "atlasgen/ImageScaling.h"
#include "atlasgen/IndexedPicture.h"
#include "atlasgen/MarkerPlacement.h"
#include "atlasgen/OverlayPlacement.h"
#include "atlasgen/PictureStyle.h"
#include "atlasgen/SequencePicture.h"
#include "atlasgen/StillPicturePacking.h"
#include "atlasgen/Structures.h"
#include "atlasgen/TextFiles.h"
#include "atlasgen/ViewGeometry.h"

#include "platform/gdi/BmpFile.h"

#include <algorithm>
#include <stdexcept>

namespace atlasgen {

namespace {

constexpr double kOutlinePixels = 0.8;
// This is the box a thumbnail is fitted into; the actual size comes from FitInto.
constexpr int kThumbWidth = 70;
constexpr int kThumbHeight = 62;

std::string SvgIdOf(std::string_view key) { return std::string(StructureByKey(key).svgId); }

// Full colours are added after the pale ones, so a structure in both lists is painted twice, with
// its full tint last. Sequences rely on this to highlight a structure that is otherwise pale.
StyleSheet PaintedSheet(const std::vector<std::string_view>& pale, const std::vector<std::string_view>& full,
                        double scale)
{
    StyleSheet sheet;
    for (std::string_view key : pale) {
        const Structure& s = StructureByKey(key);
        sheet.Paint(s.svgId, TintShade(s.tint, 1), TintShade(s.tint, 2), kOutlinePixels, scale);
    }
    for (std::string_view key : full) {
        const Structure& s = StructureByKey(key);
        sheet.Paint(s.svgId, TintColor(s.tint), TintOutline(s.tint), kOutlinePixels, scale);
    }
    return sheet;
}

// The sheet has to be built for the same enlargement as factor, since its outlines depend on the
// scale. Fractions of a pixel in the size are cut off.
gdi::Bitmap RenderView(const FigureSpec& spec, const ViewGeometry& view, double factor, const StyleSheet& sheet)
{
    return DrawingDocument(spec.drawing)
        .Render(view.CropAt(factor), static_cast<int>(view.Width() * factor), static_cast<int>(view.Height() * factor),
                sheet.Text());
}

// If keep is given, it receives the reduced picture; the move comes last because the encoding
// still reads it.
std::vector<uint8_t> EncodeStill(const gdi::Bitmap& rendered, IndexedPicture* keep = nullptr)
{
    IndexedPicture picture = QuantizeBitmap(rendered, Quantizer::ForAtlas());
    auto block = PackStillPicture(EncodePictureBmp(picture, AtlasPalette()));
    if (keep)
        *keep = std::move(picture);
    return block;
}

void MakeThumbnails(const gdi::Bitmap& source, FigurePictures& pictures)
{
    int w = 0, h = 0;
    FitInto(source.Width(), source.Height(), kThumbWidth, kThumbHeight, w, h);
    const gdi::Bitmap thumb = ShrinkBitmap(source, w, h);
    pictures.thumbHigh = gdi::EncodeBmp(thumb, 24);
    pictures.thumbLow = EncodePictureBmp(QuantizeBitmap(thumb, Quantizer::ForAtlas()), AtlasPalette());
}

// Template fields are expanded first, and the length limit applies to the converted text, for
// tables as well as legends. Label rows count from 0 here, whereas marker numbers count from 1:
// the third label is row 2 but number 3.
std::string FigureText(std::string_view text, const FigureSpec& spec, const FigureContext& context)
{
    if (text.empty())
        return {};
    TemplateContext t;
    t.self = context.index;
    t.figure = context.figureNumber;
    t.labelRow = [&](std::string_view structure) {
        for (size_t i = 0; i < spec.labels.size(); ++i)
            if (spec.labels[i].structure == structure)
                return static_cast<int>(i);
        throw std::invalid_argument("figure " + std::string(spec.key) + " has no label " + std::string(structure));
    };
    std::string result = ToAtlasText(UnlinkFirstLabelRow(ExpandTemplate(text, t), context.index));
    if (result.size() > kMaxLegendText)
        throw std::length_error("text of figure " + std::string(spec.key) + " is too long");
    return result;
}

} // namespace

// A custom text wins for its own language only; the other language still falls back to the
// structure's names. The vernacular follows in brackets, as in "Pulmo [Lunge]", unless it equals
// the Latin name apart from case.
std::string LabelTextOf(const LabelSpec& label, size_t language)
{
    const std::string_view custom = language == kGerman ? label.textDe : label.textEn;
    if (!custom.empty())
        return std::string(custom);
    const Structure& s = StructureByKey(label.structure);
    const std::string_view vernacular = language == kGerman ? s.german : s.english;
    std::string text(s.latin);
    auto lower = [](std::string_view v) {
        std::string l(v);
        // The unsigned char parameter matters: std::tolower is undefined for the negative values
        // that non-ASCII bytes can have as plain char.
        std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return l;
    };
    if (lower(vernacular) != lower(s.latin))
        text += " [" + std::string(vernacular) + "]";
    return text;
}

BuiltFigure BuildFigure(const FigureSpec& spec, const FigureContext& context)
{
    const ViewGeometry view(spec.area, spec.width, spec.height);
    const bool sequence = !spec.frames.empty();
    const int frameCount = static_cast<int>(spec.frames.size());
    auto pictures = std::make_shared<FigurePictures>();
    BuiltFigure built;
    built.key = spec.key;

    std::vector<std::string> paintedIds;
    for (std::string_view key : spec.painted)
        paintedIds.push_back(SvgIdOf(key));
    if (!sequence) {
        const StyleSheet sheet100 = PaintedSheet({}, spec.painted, view.Scale());
        const StyleSheet sheet200 = PaintedSheet({}, spec.painted, view.Scale() * 2);
        IndexedPicture stored;
        pictures->block100 = EncodeStill(RenderView(spec, view, 1, sheet100), &stored);
        built.picture = ExpandPicture(stored, AtlasPalette());
        const gdi::Bitmap large = RenderView(spec, view, 2, sheet200);
        pictures->block200 = EncodeStill(large);
        MakeThumbnails(large, *pictures);
    } else {
        // A width of 130 leaves a remainder of 2 and is refused, while 132 passes. Stills have no
        // such limit.
        if (spec.width % 4 != 0)
            throw std::invalid_argument("sequence figure " + std::string(spec.key) + ": width not a multiple of 4");
        std::vector<IndexedPicture> frames;
        // Frames count from 1 and a startFrame of 0 means the first. It must not exceed
        // frameCount, because the picture for marker placement and the thumbnails are set only
        // when the loop reaches this frame.
        const int resting = spec.startFrame > 0 ? spec.startFrame : 1;
        for (int f = 1; f <= frameCount; ++f) {
            const auto& highlight = spec.frames[static_cast<size_t>(f - 1)].highlight;
            const gdi::Bitmap rendered = RenderView(spec, view, 1, PaintedSheet(spec.painted, highlight, view.Scale()));
            frames.push_back(QuantizeBitmap(rendered, Quantizer::ForAtlas()));
            if (f == resting) {
                built.picture = ExpandPicture(frames.back(), AtlasPalette());
                MakeThumbnails(built.picture, *pictures);
            }
            // Collects the highlights of all frames, comparing SVG ids rather than keys, so the
            // marker placer knows every structure that is coloured at some point.
            for (std::string_view key : highlight)
                if (std::find(paintedIds.begin(), paintedIds.end(), SvgIdOf(key)) == paintedIds.end())
                    paintedIds.push_back(SvgIdOf(key));
        }
        pictures->block100 = BuildSequenceBlock(frames, AtlasPalette());
    }
    pictures->stripBmp = context.stripBmp;
    built.figure.pictures = pictures;

    // Markers are placed once; the two languages differ in their texts only.
    MarkerPlacer placer(spec, view, paintedIds, built.picture);
    LabelRecord record;
    record.refWidth = static_cast<uint16_t>(spec.width);
    record.refHeight = static_cast<uint16_t>(spec.height);
    std::vector<std::vector<uint16_t>> markerNumbers;
    for (size_t i = 0; i < spec.labels.size(); ++i) {
        const LabelSpec& label = spec.labels[i];
        const auto number = static_cast<uint16_t>(i + 1);
        std::vector<uint16_t> numbers;
        const std::vector<MarkerSpec> single = {MarkerSpec{}};
        for (const MarkerSpec& m : label.markers.empty() ? single : label.markers) {
            record.markers.push_back(placer.Place(m, label.structure, number));
            // Taken after the push, this is the marker's position counted from 1. If the first
            // label has two markers and the second has one plus a frame reference, they get {1, 2}
            // and {3, 4}.
            numbers.push_back(static_cast<uint16_t>(record.markers.size()));
        }
        if (label.frame > 0) {
            record.markers.push_back(FrameReferenceMarker(FrameReferenceValue(label.frame, frameCount), number));
            numbers.push_back(static_cast<uint16_t>(record.markers.size()));
        }
        markerNumbers.push_back(std::move(numbers));
        const bool legendLabel = !label.textDe.empty() && label.textDe.front() == '*';
        // Legend labels get an empty entry instead of none, so that the list stays parallel to
        // spec.labels.
        built.labelStructures.push_back(legendLabel ? std::string_view{} : label.structure);
    }
    // Added after all label markers, so it shifts none of the positions already noted and belongs
    // to no label.
    if (sequence && spec.startFrame > 0)
        record.markers.push_back(StartFrameMarker(StartFrameValue(spec.startFrame, frameCount)));

    for (size_t language = 0; language < kLanguageCount; ++language) {
        LabelRecord localized = record;
        // markerNumbers is copied, not moved, because the next language needs it again.
        for (size_t i = 0; i < spec.labels.size(); ++i)
            localized.labels.push_back({ToAtlasText(LabelTextOf(spec.labels[i], language)), markerNumbers[i]});
        for (const OverlaySpec& o : spec.overlay)
            localized.overlay.push_back(PlaceOverlay(o, spec.drawing, view, language));
        built.figure.labelRecord[language] = EncodeLabelRecord(localized);
        if (language == kGerman)
            built.labels = localized;
    }
    BuildFigureTexts(spec, context, built.figure);
    return built;
}

// Replaces only the four texts and leaves pictures and label records alone, so it can be run again
// with another context, such as a changed figure number.
void BuildFigureTexts(const FigureSpec& spec, const FigureContext& context, AtlasFigure& figure)
{
    figure.legend[kGerman] = FigureText(spec.legendDe, spec, context);
    figure.legend[kEnglish] = FigureText(spec.legendEn, spec, context);
    figure.table[kGerman] = FigureText(spec.tableDe, spec, context);
    figure.table[kEnglish] = FigureText(spec.tableEn, spec, context);
}

} // namespace atlasgen
