/*
 * Draws a handful of tiny pictures in code, joins them with fixed label records and texts into a
 * complete atlas, and passes that to WriteAtlas. Chapters, index, table list, strip lines and
 * windrose refer to figures by their position in the figure list, so a change to the order or
 * number of figures means changing those numbers too. The index counts figures from 1, while
 * chapters, table list, strip lines and windrose count from 0. Texts with characters outside ASCII
 * go through ToAtlasText before they are stored.
 */
#include "atlasgen/FixtureAtlas.h"

#include "atlasgen/AtlasText.h"
#include "atlasgen/AtlasWriter.h"
#include "atlasgen/IndexedPicture.h"
#include "atlasgen/LabelRecord.h"
#include "atlasgen/Palette.h"
#include "atlasgen/SearchListFile.h"
#include "atlasgen/SequencePicture.h"
#include "atlasgen/StillPicturePacking.h"

#include "platform/gdi/BmpFile.h"

#include <algorithm>

namespace atlasgen {

namespace {

// Palette entries the fixture's pictures use; all below 16, so most of its
// pictures are stored with 4 bits and a short palette (the first figure's
// pictures and the sequence keep 8 bits, as the demo's all do).
constexpr uint8_t kRed = 9;
constexpr uint8_t kBlue = 12;
constexpr uint8_t kGreen = 2;
// Background of each drawing. Palette16 turns entry 15 into white and To8Bits remaps it, so a disc
// drawn with index 15 would vanish into the background.
constexpr uint8_t kWhite4 = 15;

// A white picture with a coloured disc and a bar: runs of the fill byte and
// literal runs both.
IndexedPicture Drawing(int width, int height, uint8_t disc, int shift)
{
    IndexedPicture p;
    p.width = width;
    p.height = height;
    p.indices.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kWhite4);
    // At 16 by 12 the centre is (8, 6) and the radius 4, so the disc spans rows 2 to 10 and
    // touches the bar's row 10 at x = 8. The shift moves the disc but not the bar.
    const double cx = width / 2.0 + shift, cy = height / 2.0, r = height / 3.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t& px = p.indices[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // The disc is tested first and so covers the bar where they meet. The bar itself
            // leaves out every third pixel from x = 0 on.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                px = disc;
            else if (y == height - 2 && x % 3 != 0)
                px = kBlue;
        }
    return p;
}

std::vector<gdi::Pixel> Palette16()
{
    // Apart from white the entries are taken over unchanged, so indices 2, 9 and 12 have the same
    // colour in the 4-bit and 8-bit pictures.
    std::vector<gdi::Pixel> palette(AtlasPalette().begin(), AtlasPalette().begin() + 16);
    palette[kWhite4] = gdi::kWhitePixel;
    return palette;
}

// The drawings use kWhite4 for white; the 8-bit palette has it at kWhiteIndex.
IndexedPicture To8Bits(IndexedPicture p)
{
    std::replace(p.indices.begin(), p.indices.end(), kWhite4, kWhiteIndex);
    return p;
}

std::vector<uint8_t> Bmp8(const IndexedPicture& p) { return EncodePictureBmp(To8Bits(p), AtlasPalette()); }
std::vector<uint8_t> Bmp4(const IndexedPicture& p) { return gdi::EncodeIndexedBmp(p.width, p.height, 4, Palette16(), p.indices); }
std::vector<uint8_t> Bmp24(const IndexedPicture& p) { return gdi::EncodeBmp(ExpandPicture(p, Palette16()), 24); }

// The eightBits flag affects just the two packed pictures; strip and thumbnails have fixed depths.
// Without large or strip, block200 or stripBmp keeps its default value.
std::shared_ptr<FigurePictures> StillPictures(uint8_t disc, bool eightBits, bool large, bool strip)
{
    auto pictures = std::make_shared<FigurePictures>();
    const auto encode = eightBits ? Bmp8 : Bmp4;
    pictures->block100 = PackStillPicture(encode(Drawing(16, 12, disc, 0)));
    if (large)
        pictures->block200 = PackStillPicture(encode(Drawing(32, 24, disc, 0)));
    if (strip)
        pictures->stripBmp = Bmp4(Drawing(8, 12, kGreen, 0));
    const IndexedPicture thumb = Drawing(8, 6, disc, 0);
    pictures->thumbLow = Bmp4(thumb);
    pictures->thumbHigh = Bmp24(thumb);
    return pictures;
}

// The disc moves one pixel to the right per frame (shifts -1, 0, 1). The thumbnails use shift 0,
// the middle frame, which SequenceLabels also sets as the start frame.
std::shared_ptr<FigurePictures> SequencePictures()
{
    auto pictures = std::make_shared<FigurePictures>();
    std::vector<IndexedPicture> frames;
    for (int f = 0; f < 3; ++f)
        frames.push_back(To8Bits(Drawing(8, 6, kRed, f - 1)));
    pictures->block100 = BuildSequenceBlock(frames, AtlasPalette());
    pictures->thumbLow = Bmp4(Drawing(8, 6, kRed, 0));
    pictures->thumbHigh = Bmp24(Drawing(8, 6, kRed, 0));
    return pictures;
}

OverlayEntry Text(int16_t x, int16_t y, const char* text)
{
    OverlayEntry e;
    e.type = 't';
    e.x = x;
    e.y = y;
    e.text = text;
    return e;
}

OverlayEntry Shape(char type, int16_t x, int16_t y, int16_t length)
{
    OverlayEntry e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.length = length;
    return e;
}

// Markers and labels point at each other by numbers from 1: a marker's last value is its label, a
// label's list holds its markers. Marker 3 at (12, 10) names label 2, and label 2 lists markers 2
// and 3, so both sides must change together. Positions are pixels of the 16 by 12 picture: marker
// 1 is the centre of the disc, 2 and 3 lie on the bar's row. The last label has no marker.
LabelRecord StillLabels(const char* disc, const char* bar)
{
    LabelRecord r;
    r.refWidth = 16;
    r.refHeight = 12;
    r.markers = {{8, 6, kNoAngle, 1}, {3, 10, 45, 2}, {12, 10, 135, 2}, {8, 4, kNoAngle, 3}};
    r.labels = {{disc, {1}}, {bar, {2, 3}}, {"*1-2*", {4}}, {"*Varietas", {}}};
    r.overlay.push_back(Text(1, 1, "#A"));
    r.overlay.push_back(Text(10, 1, "&B"));
    r.overlay.push_back(Text(1, 8, "$C"));
    r.overlay.push_back(Text(6, 8, "D"));
    OverlayEntry stroke = Shape('s', 2, 2, 10);
    stroke.angle = 0;
    stroke.penStyle = 1;
    r.overlay.push_back(stroke);
    OverlayEntry circle = Shape('c', 8, 6, 0);
    circle.radiusX = 5;
    circle.radiusY = 4;
    r.overlay.push_back(circle);
    // The four sides share one position and length, so just the type letter tells them apart.
    for (char side : {'L', 'R', 'T', 'B'})
        r.overlay.push_back(Shape(side, 2, 2, 8));
    return r;
}

LabelRecord SequenceLabels()
{
    LabelRecord r;
    r.refWidth = 8;
    r.refHeight = 6;
    // Markers 2 and 4 stand for frames 1 and 3 of 3 and are listed in their labels beside the
    // position markers. The fifth sets frame 2 as the start and belongs to no label.
    r.markers = {{2, 3, kNoAngle, 1}, FrameReferenceMarker(FrameReferenceValue(1, 3), 1), {6, 3, kNoAngle, 2},
                 FrameReferenceMarker(FrameReferenceValue(3, 3), 2), StartFrameMarker(StartFrameValue(2, 3))};
    r.labels = {{"Primum [erstes Bild]", {1, 2}}, {"Tertium [drittes Bild]", {3, 4}}};
    return r;
}

AtlasFigure Figure(std::shared_ptr<FigurePictures> pictures, const LabelRecord& de, const LabelRecord& en,
                   std::string legendDe, std::string legendEn, std::string tableDe = {}, std::string tableEn = {})
{
    AtlasFigure f;
    f.pictures = std::move(pictures);
    f.labelRecord = {EncodeLabelRecord(de), EncodeLabelRecord(en)};
    f.legend = {ToAtlasText(legendDe), ToAtlasText(legendEn)};
    f.table = {ToAtlasText(tableDe), ToAtlasText(tableEn)};
    return f;
}

std::vector<Chapter> Chapters(size_t language)
{
    std::vector<Chapter> chapters;
    for (int c = 1; c <= 11; ++c) {
        Chapter chapter;
        chapter.title = (language == kGerman ? "Kapitel " : "Chapter ") + std::to_string(c);
        // The remainder keeps the figure index within the fixture's four figures: chapter 5 starts
        // at 0 again, chapter 11 at 2. Chapter 1 gets a second sub-chapter that spans all four.
        chapter.subChapters.push_back({chapter.title + ".1", static_cast<uint16_t>((c - 1) % 4), 1, 0});
        if (c == 1)
            chapter.subChapters.push_back({chapter.title + ".2", 0, 4, 2});
        chapters.push_back(chapter);
    }
    return chapters;
}

std::vector<SearchEntry> Index(size_t language)
{
    // The first number of a hit is the figure, so "3 1" leads to the sequence, the third figure.
    // The list is not in alphabetical order; the sort below takes care of that.
    std::vector<SearchEntry> entries = {
        {"Discus", "1 1;4 1;2 -1"},
        {"Fascia \\[(Bar)\\]", "1 2;1 -2;&vgl. Discus"},
        {ToAtlasText("\\bÄrzte-Fuß\\1"), language == kGerman ? "%siehe Discus" : "%see Discus"},
        {"\\ya-Sequentia", "3 1;3 2;3 0"},
        {"Primum", "3 1"},
        {"Tertium", "3 2"},
    };
    SortSearchEntries(entries);
    return entries;
}

std::vector<SearchEntry> Glossary(size_t language)
{
    std::vector<SearchEntry> entries = {
        {"anterior", language == kGerman ? "vorn" : "in front"},
        {"posterior", language == kGerman ? "hinten" : "behind"},
        {"Discus \\[(Scheibe)\\]", ToAtlasText(language == kGerman ? "Scheibe.\nZweite Zeile." : "Disc.\nSecond line.")},
    };
    SortSearchEntries(entries);
    return entries;
}

LanguageData Language(size_t language)
{
    const bool de = language == kGerman;
    LanguageData data;
    data.chapters = Chapters(language);
    data.index = Index(language);
    data.glossary = Glossary(language);
    data.abbreviations = ToAtlasText(de ? "!Abkürzungen\n$Kürzel\n#2\tLig.\nA.\tArteria\n\nLig.\tLigamentum\n"
                                          "!Präfixe\n#1\tprae-\nprae-\tvor\n!Suffixe\n#2\t-itis\n-itis\tEntzündung\n\t Untertitel\n"
                                        : "!Abbreviations\n$Short forms\n#2\tLig.\nA.\tArteria\n\nLig.\tLigamentum\n"
                                          "!Prefixes\n#1\tprae-\nprae-\tbefore\n!Suffixes\n#2\t-itis\n-itis\tinflammation\n\t sub-heading\n");
    // A title, a pilcrow, then figure indices, the layout FullTableList writes as well: 0,3 names
    // the first and the fourth figure. The escape takes exactly four hex digits, so the 0 after it
    // already belongs to the indices.
    data.tableList = ToAtlasText(de ? "Tafel der Scheiben\u00B60,3\nZweite Tafel\u00B61\n" : "Table of discs\u00B60,3\nSecond table\u00B61\n");
    IndexedPicture splash = Drawing(8, 8, de ? kRed : kBlue, 0);
    data.splashBmp = Bmp4(splash);
    data.help = ToAtlasText(de ? "<html><body>Hilfe</body></html>\n" : "<html><body>Help</body></html>\n");
    return data;
}

ContentsPage Contents()
{
    ContentsPage page;
    // Eleven strips side by side, as many as Chapters makes chapters, each 2 wide and 20 high with
    // its point in the middle. Region 11 covers x from 20 to 22 and just reaches the edge of the
    // 22-pixel picture.
    for (int k = 1; k <= 11; ++k) {
        const auto x = static_cast<int16_t>(2 * (k - 1));
        page.regions.push_back({static_cast<int16_t>(k), static_cast<int16_t>(x + 1), 10,
                                {{x, 0}, {static_cast<int16_t>(x + 2), 0}, {static_cast<int16_t>(x + 2), 20}, {x, 20}}});
    }
    page.bitmapFile = Bmp4(Drawing(22, 22, kGreen, 0));
    return page;
}

} // namespace

Atlas BuildFixtureAtlas()
{
    Atlas atlas;
    const LabelRecord discDe = StillLabels("Discus [Scheibe]", "Fascia [Balken]");
    const LabelRecord discEn = StillLabels("Discus [disc]", "Fascia [bar]");
    atlas.figures.push_back(Figure(StillPictures(kRed, true, true, true), discDe, discEn,
                                   "\\fAbb. 1\\n Scheibe, \\^-0 1;Fascia\\! und \\^1;Abb. 2a\\!.\n\\kZweite\\n Zeile.",
                                   "\\fFig. 1\\n Disc, \\^-0 1;Fascia\\! and \\^1;Fig. 2a\\!.\n\\kSecond\\n line.",
                                   "\\D10,10;\\~M\\fA\tB\\n\n\\>1\t2\n\\-M-", "\\D10,10;\\~M\\fA\tB\\n\n\\>1\t2\n\\-M-"));
    atlas.figures.push_back(Figure(StillPictures(kBlue, false, false, false), StillLabels("Discus", "Fascia"),
                                   StillLabels("Discus", "Fascia"), "Abb. 2a", "Fig. 2a"));
    atlas.figures.push_back(Figure(SequencePictures(), SequenceLabels(), SequenceLabels(),
                                   "Bildfolge \\^-2 1,-3 0;Tertium\\!", "Sequence \\^-2 1,-3 0;Tertium\\!"));
    atlas.figures.push_back(Figure(StillPictures(kGreen, false, true, true), discDe, discEn, {}, {}));

    // The second value is the number of points in use; unused points are zero. The points lie
    // within the 8 by 12 strip picture.
    StripLine straight{1, 2, {{{1, 3}, {6, 3}, {0, 0}}}};
    StripLine bent{0, 3, {{{1, 8}, {4, 6}, {7, 8}}}};
    StripLine none{3, 1, {{{2, 10}, {0, 0}, {0, 0}}}};
    atlas.stripGroups = {{straight, bent, none}};
    // Figures 0 and 3, the two with a strip picture, share group 0; -1 means no group.
    atlas.stripGroupOfFigure = {0, -1, -1, 0};
    // Each neighbour is a figure index with a bit mask; 1 | 4 sets two bits for one neighbour.
    atlas.windrose = {{0, {{1, 2}, {3, 64}}}, {3, {{0, 1 | 4}}}};
    atlas.contents = Contents();
    for (size_t language = 0; language < kLanguageCount; ++language)
        atlas.languages[language] = Language(language);
    return atlas;
}

std::vector<std::string> WriteFixtureAtlas(const std::filesystem::path& dir) { return WriteAtlas(BuildFixtureAtlas(), dir); }

} // namespace atlasgen
