#pragma once
// The description of an atlas's content, from which the builders make the
// stored files: chapters, figures with their views of the drawings, labels,
// markers, overlay graphics, texts, tables, strips, neighbours, glossary and
// abbreviations. Texts are UTF-8 here; the builders convert them.
//
// Legend and table texts are templates: {S} is the figure's own internal
// number, {PS} its printed number, {F:key} and {P:key} those of another
// figure, {R:structure} the label row (0-based) of a structure on this figure,
// {T} a TAB byte, {I} the position escape (backslash, TAB).

#include "atlasgen/ArtLibrary.h"
#include "atlasgen/SvgDocument.h"

#include <string_view>
#include <vector>

namespace atlasgen {

constexpr int kAutoAngle = 1000;

// A part of the picture, as fractions of its width and height.
struct Window {
    double left = 0, top = 0, right = 1, bottom = 1;
};

struct MarkerSpec {
    std::string_view on; // structure whose visible area holds the marker; "": the label's
    Window window{};     // where in the picture to look
    bool arrow = false;
    int angle = kAutoAngle; // degrees, counter-clockwise; kAutoAngle: away from the picture's centre
};

struct LabelSpec {
    std::string_view structure;      // names and, by default, the marker's place
    std::vector<MarkerSpec> markers; // empty: one point marker inside the structure
    std::string_view textDe = {};    // instead of the structure's names (legend labels "*...*")
    std::string_view textEn = {};
    int frame = 0; // the sequence frame the label plays, 0 none
};

struct OverlaySpec {
    char type = 't';     // 't', 's', 'c', 'L', 'R', 'T', 'B'
    double x = 0, y = 0; // 't', 's': position as fractions of the picture
    std::string_view textDe = {}, textEn = {};
    int length = 0; // 's': pixels at 100 %
    int angle = 0;  // 's'
    int penStyle = 0;
    std::string_view around = {}; // 'c' and brackets: the structure they mark
};

OverlaySpec OverlayText(double x, double y, std::string_view de, std::string_view en);
OverlaySpec OverlayStroke(double x, double y, int length, int angle, int penStyle);
OverlaySpec OverlayEllipse(std::string_view structure);
OverlaySpec OverlayBracket(char side, std::string_view structure);

struct FrameSpec {
    std::vector<std::string_view> highlight; // painted in full in this frame
};

struct FigureSpec {
    std::string_view key;
    int chapter = 1;    // 1..11
    int subChapter = 0; // 0-based within the chapter
    std::string_view titleDe, titleEn;
    Drawing drawing = Drawing::Male;
    UnitRect area;         // the part of the drawing shown
    int width = 439;       // 100 % picture, pixels
    int height = 400;
    std::vector<std::string_view> painted;
    std::vector<LabelSpec> labels;
    std::vector<OverlaySpec> overlay;
    std::string_view legendDe, legendEn;
    std::string_view tableDe = {}, tableEn = {};
    std::vector<std::string_view> legendTerms = {}; // structures the legend names (index hits -1)
    std::vector<std::string_view> tableTerms = {};  // structures the table names (index hits -2)
    std::vector<FrameSpec> frames = {};             // not empty: a sequence picture
    int startFrame = 0;                             // resting frame of a sequence, 0: the first
};

struct ChapterSpec {
    std::string_view titleDe, titleEn;
    struct Sub {
        std::string_view titleDe, titleEn;
        int lastColumn = 0; // the thumbnail selected first
    };
    std::vector<Sub> subs;
};

struct StripLineSpec {
    std::string_view target;
    std::vector<std::pair<double, double>> points; // drawing units, 2 or 3 points
};

// An overview strip shared by the figures of one series.
struct StripSpec {
    Drawing drawing = Drawing::Male;
    UnitRect area;
    int width = 60;
    int height = 108;
    std::vector<std::string_view> painted;
    std::vector<std::string_view> members;
    std::vector<StripLineSpec> lines;
};

struct NeighbourSpec {
    std::string_view figure;
    std::vector<std::pair<std::string_view, int>> neighbours; // figure, direction bits
};

struct TableSpec {
    std::string_view titleDe, titleEn;
    std::vector<std::string_view> figures; // the first one keeps the table text
};

struct GlossarySpec {
    std::string_view titleDe, bodyDe, titleEn, bodyEn;
};

// An index entry of its own (besides the structures' names), with see-also
// references ("%...") and figure hits by key (marker 0).
struct IndexTermSpec {
    std::string_view titleDe, titleEn;
    std::vector<std::string_view> figures = {};
    std::string_view seeAlsoDe = {}, seeAlsoEn = {}; // items separated by ';', each with its prefix
};

struct AbbreviationSection {
    std::string_view tab, heading;       // "!" and "$" lines
    std::vector<std::string_view> rows; // "term\texplanation", "" for a gap, "\tsub-heading"
};

struct Catalog {
    std::vector<ChapterSpec> chapters;
    std::vector<FigureSpec> figures;
    std::vector<StripSpec> strips;
    std::vector<NeighbourSpec> neighbours;
    std::vector<TableSpec> tables;
    std::vector<GlossarySpec> glossary;
    std::vector<IndexTermSpec> indexTerms;
    std::vector<AbbreviationSection> abbreviationsDe, abbreviationsEn;
};

// The demo atlas's content.
const Catalog& DemoCatalog();

} // namespace atlasgen
