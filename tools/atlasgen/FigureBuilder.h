#pragma once
// Turns a figure of the catalogue into its stored form: the pictures at
// 100 % and 200 % (or the sequence), the thumbnails, the label records of
// both languages with markers placed inside their structures, the overlay
// graphics and the legend and table texts.

#include "atlasgen/AtlasModel.h"
#include "atlasgen/Catalog.h"
#include "atlasgen/LabelRecord.h"

#include "platform/gdi/Bitmap.h"

#include <functional>
#include <string_view>
#include <vector>

namespace atlasgen {

struct BuiltFigure {
    std::string_view key;
    AtlasFigure figure;
    // Per label (in label order) the structure it names; "" for legend labels.
    std::vector<std::string_view> labelStructures;
    // The 100 % picture (the resting frame of a sequence) as stored, and the
    // German label record, for previews.
    gdi::Bitmap picture;
    LabelRecord labels;
};

struct FigureContext {
    int index = 0;
    std::function<int(std::string_view figureKey)> figureNumber;
    std::vector<uint8_t> stripBmp; // the figure's overview strip, empty: none
};

BuiltFigure BuildFigure(const FigureSpec& spec, const FigureContext& context);

// Only the legend and table texts (the parts of a figure that name figure
// numbers), in Windows-1252; fills figure.legend and figure.table.
void BuildFigureTexts(const FigureSpec& spec, const FigureContext& context, AtlasFigure& figure);

// The text of a label in a language (kGerman, kEnglish), UTF-8.
std::string LabelTextOf(const LabelSpec& label, size_t language);

} // namespace atlasgen
