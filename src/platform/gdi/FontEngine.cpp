#include "platform/gdi/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H
#include FT_GLYPH_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gdi/FontFaceMap.h"

namespace gdi {

namespace {

// Bounds the glyph bitmaps an absurd height would ask for.
constexpr int kMaxPixelSize = 2048;
// lfHeight 0: the cell height of the system font.
constexpr int kDefaultCellHeight = 16;
// Instances nobody holds are dropped once the cache grows past this.
constexpr size_t kInstanceCacheLimit = 128;

// Rounds towards positive infinity for a positive b: 7 / 2 gives 4 and -7 / 2 gives -3.
int CeilDiv(int64_t a, int64_t b)
{
    return static_cast<int>(a >= 0 ? (a + b - 1) / b : -((-a) / b));
}

// Rounds to the nearest whole number, halves away from zero, for a positive b: 5 / 2 gives 3 and
// -5 / 2 gives -3.
int RoundDiv(int64_t a, int64_t b)
{
    return static_cast<int>(a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b));
}

bool EqualNoCase(const char* a, const char* b)
{
    return strcasecmp(a, b) == 0;
}

// The family is the name that was asked for, while bold and italic tell what the file itself
// offers. Realize compares them with the request to decide which styles must be synthesized.
struct FaceFile {
    std::string path;
    int index = 0;
    std::string family;
    bool bold = false;
    bool italic = false;
};

// The face's design values the metrics are computed from, in font units.
struct FaceDesign {
    // These defaults also serve as the design of the placeholder used when no face can be opened.
    int unitsPerEm = 1000;
    int ascent = 800; // the Windows ascent and descent of the OS/2 table
    int descent = 200;
    int lineGapExtra = 0; // line gap beyond the ascent and descent
    int averageWidth = 500;
    int maxAdvance = 1000;
    int underlinePosition = -100; // of the line's centre, above the baseline
    int underlineThickness = 50;
    int strikeOutPosition = 250; // of the stroke's top, above the baseline
    int strikeOutThickness = 50;
};

// The average width as the first OS/2 table versions define it: lower-case
// letters and the blank weighted by their frequency in English text. Later
// versions average every glyph, which says little about running text.
int WeightedAverageWidth(FT_Face face)
{
    // The order is a to z and then the blank. The weights add up to 1000, hence the division at
    // the end.
    static constexpr std::array<int, 27> kWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                                     56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
    int64_t sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) {
        const FT_ULong ch = i < 26 ? 'a' + i : ' ';
        const FT_UInt index = FT_Get_Char_Index(face, ch);
        FT_Fixed advance = 0;
        // One missing letter spoils the weighting, so the result is 0 and ReadDesign takes another
        // source for the width.
        if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0)
            return 0;
        sum += advance * kWeights[i];
    }
    return static_cast<int>(sum / 1000);
}

// Each value falls back to a substitute when its table is absent or useless. Callers rely on
// unitsPerEm, ascent + descent and averageWidth being above zero, since they divide by them.
FaceDesign ReadDesign(FT_Face face)
{
    FaceDesign d;
    if (face->units_per_EM > 0)
        d.unitsPerEm = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // FreeType marks a missing OS/2 table with version 0xFFFF, so the pointer alone is not enough.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        d.ascent = os2->usWinAscent;
        d.descent = os2->usWinDescent;
    } else if (face->ascender - face->descender > 0) {
        d.ascent = std::max<int>(face->ascender, 0);
        d.descent = std::max<int>(-face->descender, 0);
    } else {
        d.ascent = d.unitsPerEm * 4 / 5;
        d.descent = d.unitsPerEm - d.ascent;
    }
    // The taller Windows cell already uses up part of the gap. With a gap of 100, a cell of 1050
    // and an hhea height of 1000, only 50 units are left over.
    if (hhea)
        d.lineGapExtra = std::max(0, hhea->Line_Gap - ((d.ascent + d.descent) - (hhea->Ascender - hhea->Descender)));
    d.averageWidth = WeightedAverageWidth(face);
    if (d.averageWidth <= 0)
        d.averageWidth = os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : d.unitsPerEm / 2;
    d.averageWidth = std::max(d.averageWidth, 1);
    d.maxAdvance = face->max_advance_width > 0 ? face->max_advance_width : d.unitsPerEm;
    if (face->underline_thickness > 0) {
        d.underlinePosition = face->underline_position;
        d.underlineThickness = face->underline_thickness;
    } else {
        d.underlinePosition = -d.unitsPerEm / 10;
        d.underlineThickness = d.unitsPerEm / 20;
    }
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        d.strikeOutPosition = os2->yStrikeoutPosition;
        d.strikeOutThickness = os2->yStrikeoutSize;
    } else {
        d.strikeOutPosition = d.unitsPerEm / 4;
        d.strikeOutThickness = d.underlineThickness;
    }
    return d;
}

// Ascent and descent are rounded up separately, just as BuildMetrics does, so the height fitted
// here is the one reported. At 16 pixels per em, 800 and 200 units of 1000 give 13 + 4 = 17.
int CellHeight(const FaceDesign& d, int ppem)
{
    return CeilDiv(int64_t{d.ascent} * ppem, d.unitsPerEm) + CeilDiv(int64_t{d.descent} * ppem, d.unitsPerEm);
}

// The em size in pixels for a LOGFONT height: a negative height is the em
// size itself; a positive one is the cell, and the largest em whose cell
// fits in it is taken.
int PixelsPerEm(const FaceDesign& d, int32_t height)
{
    if (height == 0)
        height = kDefaultCellHeight;
    // Widened before the negation, because the lowest 32-bit value has no positive counterpart.
    if (height < 0)
        return std::clamp<int64_t>(-int64_t{height}, 1, kMaxPixelSize);
    const int cell = std::min<int32_t>(height, kMaxPixelSize);
    // The quotient is only a first guess, as it ignores the rounding in CellHeight; the loops then
    // correct it. With the default design and a cell of 16 the guess is 16, whose cell is 17, so
    // the result is 15. The em never drops below 1, even if that cell is still too tall.
    int ppem = std::clamp<int64_t>(int64_t{cell} * d.unitsPerEm / (d.ascent + d.descent), 1, kMaxPixelSize);
    while (ppem < kMaxPixelSize && CellHeight(d, ppem + 1) <= cell)
        ++ppem;
    while (ppem > 1 && CellHeight(d, ppem) > cell)
        --ppem;
    return ppem;
}

// The double remainder brings negative angles into 0 to 3599: -900 becomes 2700, which is 3 turns.
// Adding 450 rounds to the nearest quarter, and the last remainder wraps 3200 from 4 turns back to
// 0.
int QuarterTurnsOf(int32_t escapement)
{
    const int64_t tenths = ((int64_t{escapement} % 3600) + 3600) % 3600;
    return static_cast<int>(((tenths + 450) / 900) % 4);
}

// The request after mapping and scaling. Here bold and italic are what was asked for, whether or
// not the file provides them.
struct Realization {
    FaceChoice choice;
    int xppem = 1;
    int yppem = 1;
    int weight = win::FW_NORMAL;
    bool bold = false;
    bool italic = false;
    int quarterTurns = 0;
};

win::TEXTMETRIC BuildMetrics(const FaceDesign& d, const Realization& r, bool syntheticBold)
{
    win::TEXTMETRIC tm;
    tm.tmAscent = CeilDiv(int64_t{d.ascent} * r.yppem, d.unitsPerEm);
    tm.tmDescent = CeilDiv(int64_t{d.descent} * r.yppem, d.unitsPerEm);
    tm.tmHeight = std::max(1, tm.tmAscent + tm.tmDescent);
    tm.tmInternalLeading = std::max(0, tm.tmHeight - r.yppem);
    tm.tmExternalLeading = RoundDiv(int64_t{d.lineGapExtra} * r.yppem, d.unitsPerEm);
    // Render widens each synthetically bold glyph by one pixel, so the reported widths must grow
    // with it.
    const int extra = syntheticBold ? 1 : 0;
    tm.tmAveCharWidth = std::max(1, RoundDiv(int64_t{d.averageWidth} * r.xppem, d.unitsPerEm)) + extra;
    tm.tmMaxCharWidth = std::max(1, CeilDiv(int64_t{d.maxAdvance} * r.xppem, d.unitsPerEm)) + extra;
    tm.tmWeight = r.weight;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = r.italic ? 1 : 0;
    const bool fixed = (r.choice.pitchAndFamily & 0x0F) == win::FIXED_PITCH;
    // TMPF_FIXED_PITCH works contrary to its name: the bit is set for a variable pitch font.
    tm.tmPitchAndFamily = static_cast<win::BYTE>((fixed ? 0 : win::TMPF_FIXED_PITCH) | win::TMPF_VECTOR | win::TMPF_TRUETYPE |
                                            (r.choice.pitchAndFamily & 0xF0));
    tm.tmCharSet = r.choice.encoding == TextEncoding::Symbol ? win::SYMBOL_CHARSET : win::ANSI_CHARSET;
    return tm;
}

TextDecoration BuildDecoration(const FaceDesign& d, const win::TEXTMETRIC& tm, int yppem)
{
    TextDecoration dec;
    const int64_t em = d.unitsPerEm;
    dec.underlineThickness = std::max(1, RoundDiv(int64_t{d.underlineThickness} * yppem, em));
    // The position is the centre of the line, so half the thickness is taken off to find its top;
    // doubling both sides avoids the fraction. With position -100, thickness 50 and 20 pixels to
    // an em of 1000, this is 3000 / 2000, rounded to 2.
    const int top = RoundDiv((-int64_t{d.underlinePosition} * 2 - d.underlineThickness) * yppem, 2 * em);
    // Keeps the underline inside the descent, so it stays within the text cell. If the descent is
    // thinner than the line, the line starts at the baseline.
    dec.underlineTop = std::clamp(top, 0, std::max(0, tm.tmDescent - dec.underlineThickness));
    dec.strikeOutThickness = std::max(1, RoundDiv(int64_t{d.strikeOutThickness} * yppem, em));
    // Offsets grow downwards from the baseline, so a stroke above it has a negative top.
    dec.strikeOutTop = -RoundDiv(int64_t{d.strikeOutPosition} * yppem, em);
    return dec;
}

win::TEXTMETRIC PlaceholderMetrics(const Realization& r)
{
    FaceDesign d;
    return BuildMetrics(d, r, false);
}

} // namespace

struct FontEngine::Impl {
    std::mutex mutex; // FreeType, fontconfig and every cache below
    FT_Library library = nullptr;
    FcConfig* config = nullptr;

    struct OpenFace {
        FT_Face face = nullptr;
        FaceDesign design;
    };
    std::map<std::tuple<std::string, bool, bool>, std::optional<FaceFile>> lookups;
    // The installed faces of each family asked for, gathered once for all
    // its styles: gathering reads every installed face.
    std::map<std::string, FcFontSet*> families;
    // A null pointer records a file that could not be used. Open faces stay in the map, so glyph
    // sources can keep plain FT_Face handles.
    std::map<std::pair<std::string, int>, std::unique_ptr<OpenFace>> faces;

    using InstanceKey = std::tuple<std::string, int, int, int, int, int, bool, bool, bool, int>;
    struct Cached {
        std::shared_ptr<const FontInstance> instance;
        uint64_t lastUse = 0;
    };
    std::map<InstanceKey, Cached> instances;
    uint64_t useClock = 0;
    // The glyph sources of the instances, by face, pixel size and synthetic
    // bold and italic; they live as long as an instance holds them.
    using StrikeKey = std::tuple<std::string, int, int, int, bool, bool>;
    std::map<StrikeKey, std::weak_ptr<GlyphSource>> strikes;

    Impl();
    std::optional<FaceFile> Lookup(const char* family, bool bold, bool italic);
    std::optional<FaceFile> FindFile(const char* family, bool bold, bool italic);
    static FcConfig* LoadFontDirectories();
    FcFontSet* FacesOfFamily(const char* family);
    OpenFace* Open(const FaceFile& file);
    // Moves instances nobody holds into evicted, to be released after the
    // lock: their glyph sources take it to free their sizes.
    void TrimInstances(std::vector<std::shared_ptr<const FontInstance>>& evicted);
};

namespace {

// The glyphs of one face at one pixel size, shared by the instances that
// draw them alike (they differ only in turn, encoding or nominal weight).
// Measuring a character hints it; the hinted outline is kept until the
// character is drawn, so that drawing does not load and hint it again; the
// glyph drawn is kept once for all the instances.
class FreeTypeGlyphSource final : public GlyphSource {
public:
    FreeTypeGlyphSource(std::mutex& mutex, FT_Face face, FT_Size size, bool syntheticBold, bool syntheticItalic)
        : mutex_(mutex), face_(face), size_(size), syntheticBold_(syntheticBold), syntheticItalic_(syntheticItalic)
    {
    }

    ~FreeTypeGlyphSource() override
    {
        std::lock_guard lock(mutex_);
        for (auto& [ch, outline] : outlines_)
            FT_Done_Glyph(outline);
        FT_Done_Size(size_);
    }

    Glyph Render(char32_t ch) override
    {
        std::lock_guard lock(mutex_);
        if (auto it = kept_.find(ch); it != kept_.end())
            return *it->second;
        return RenderNew(ch);
    }

    const Glyph* Kept(char32_t ch) override
    {
        std::lock_guard lock(mutex_);
        std::unique_ptr<Glyph>& kept = kept_[ch];
        if (!kept)
            kept = std::make_unique<Glyph>(RenderNew(ch));
        return kept.get();
    }

    // The hinted outline's advance, as Render gives it, without the bitmap.
    int Advance(char32_t ch) override
    {
        std::lock_guard lock(mutex_);
        if (auto it = advances_.find(ch); it != advances_.end())
            return it->second;
        int advance = Glyph{}.advance;
        FT_Glyph outline = nullptr;
        if (LoadOutline(ch, advance, outline) && outline)
            outlines_.emplace(ch, outline);
        advances_.emplace(ch, advance);
        return advance;
    }

private:
    // The character drawn from its kept outline, or loaded (mutex_ held).
    Glyph RenderNew(char32_t ch)
    {
        Glyph g;
        FT_Glyph outline = nullptr;
        if (auto it = outlines_.find(ch); it != outlines_.end()) {
            outline = it->second;
            outlines_.erase(it);
            g.advance = advances_.at(ch);
        } else if (!LoadOutline(ch, g.advance, outline)) {
            return g;
        }
        if (outline) {
            if (FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_MONO, nullptr, 1) == 0)
                CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(outline), g);
            FT_Done_Glyph(outline);
        }
        if (syntheticBold_)
            g.mask = Overstrike(g.mask);
        return g;
    }

    // The character's advance and hinted outline, slanted when the italic is
    // made; false if it cannot be loaded (mutex_ held).
    bool LoadOutline(char32_t ch, int& advance, FT_Glyph& outline)
    {
        FT_Activate_Size(size_);
        const FT_UInt index = ch != 0 ? FT_Get_Char_Index(face_, ch) : 0;
        if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO) != 0)
            return false;
        FT_GlyphSlot slot = face_->glyph;
        advance = static_cast<int>((slot->advance.x + 32) >> 6) + (syntheticBold_ ? 1 : 0);
        if (FT_Get_Glyph(slot, &outline) != 0) {
            outline = nullptr;
        } else if (syntheticItalic_ && outline->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000}; // about 12°
            FT_Outline_Transform(&reinterpret_cast<FT_OutlineGlyph>(outline)->outline, &shear);
        }
        return true;
    }

    static void CopyBitmap(const FT_BitmapGlyphRec& rendered, Glyph& g)
    {
        const FT_Bitmap& bm = rendered.bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_MONO || bm.pitch <= 0 || bm.width == 0 || bm.rows == 0)
            return;
        g.mask = GlyphMask::Blank(static_cast<int>(bm.width), static_cast<int>(bm.rows));
        const size_t rowBytes = static_cast<size_t>(g.mask.pitch);
        for (unsigned row = 0; row < bm.rows; ++row)
            std::memcpy(&g.mask.bits[row * rowBytes], bm.buffer + static_cast<size_t>(row) * bm.pitch, rowBytes);
        g.left = rendered.left;
        g.top = -rendered.top;
    }

    std::mutex& mutex_;
    FT_Face face_;
    FT_Size size_;
    bool syntheticBold_;
    bool syntheticItalic_;
    std::unordered_map<char32_t, int> advances_;      // every character measured
    std::unordered_map<char32_t, FT_Glyph> outlines_; // measured, not drawn yet
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> kept_; // drawn by an instance
};

} // namespace

FontEngine::Impl::Impl()
{
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
    } else {
        // The classic hinting interpreter: full hinting in both directions,
        // as monochrome text wants, whatever the library's default is.
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(library, "truetype", "interpreter-version", &version);
    }
    config = LoadFontDirectories();
}

FcConfig* FontEngine::Impl::LoadFontDirectories()
{
    // A face is taken only when its family is the one asked for, so the
    // desktop's aliases and preferences, some fifty files to parse, change
    // nothing here: only where the fonts are and where their caches are
    // kept is read. A configuration named by FONTCONFIG_FILE is read whole.
    static constexpr char kFontDirectories[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";
    if (!std::getenv("FONTCONFIG_FILE")) {
        FcConfig* own = FcConfigCreate();
        if (own && FcConfigParseAndLoadFromMemory(own, reinterpret_cast<const FcChar8*>(kFontDirectories), FcTrue)
            && FcConfigBuildFonts(own))
            return own;
        if (own)
            FcConfigDestroy(own);
    }
    return FcInitLoadConfigAndFonts();
}

FcFontSet* FontEngine::Impl::FacesOfFamily(const char* family)
{
    FcFontSet*& faces = families[family];
    if (faces)
        return faces;
    faces = FcFontSetCreate();
    FcFontSet* all = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; faces && all && i < all->nfont; ++i) {
        FcPattern* font = all->fonts[i];
        FcChar8* name = nullptr;
        for (int v = 0; FcPatternGetString(font, FC_FAMILY, v, &name) == FcResultMatch; ++v) {
            if (EqualNoCase(reinterpret_cast<const char*>(name), family)) {
                FcPatternReference(font);
                if (!FcFontSetAdd(faces, font))
                    FcPatternDestroy(font);
                break;
            }
        }
    }
    return faces;
}

std::optional<FaceFile> FontEngine::Impl::FindFile(const char* family, bool bold, bool italic)
{
    if (!config)
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    // Matched among the faces of the family only: the best of all faces is
    // taken only when it has the family, and then it is the best of these.
    // Scoring every installed face costs far more.
    FcResult result = FcResultNoMatch;
    FcFontSet* faces = FacesOfFamily(family);
    FcPattern* match = faces && faces->nfont > 0 ? FcFontSetMatch(config, &faces, 1, pattern, &result) : nullptr;
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;

    std::optional<FaceFile> found;
    FcChar8* name = nullptr;
    bool familyMatches = false;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (EqualNoCase(reinterpret_cast<const char*>(name), family))
            familyMatches = true;
    }
    FcChar8* file = nullptr;
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FaceFile f;
        f.path = reinterpret_cast<const char*>(file);
        f.family = family;
        FcPatternGetInteger(match, FC_INDEX, 0, &f.index);
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        f.bold = weight >= FC_WEIGHT_DEMIBOLD;
        f.italic = slant != FC_SLANT_ROMAN;
        found = f;
    }
    FcPatternDestroy(match);
    return found;
}

std::optional<FaceFile> FontEngine::Impl::Lookup(const char* family, bool bold, bool italic)
{
    auto key = std::make_tuple(std::string(family), bold, italic);
    auto it = lookups.find(key);
    if (it == lookups.end())
        it = lookups.emplace(key, FindFile(family, bold, italic)).first;
    return it->second;
}

// Returns null for a file that cannot be used, and remembers that too. A face must have outlines,
// for free scaling and slanting, and a Unicode character map, since Render looks characters up by
// code point.
FontEngine::Impl::OpenFace* FontEngine::Impl::Open(const FaceFile& file)
{
    auto key = std::make_pair(file.path, file.index);
    auto it = faces.find(key);
    if (it != faces.end())
        return it->second.get();
    std::unique_ptr<OpenFace> open;
    FT_Face face = nullptr;
    if (library && FT_New_Face(library, file.path.c_str(), file.index, &face) == 0) {
        if (FT_IS_SCALABLE(face) && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
            open = std::make_unique<OpenFace>();
            open->face = face;
            open->design = ReadDesign(face);
        } else {
            FT_Done_Face(face);
        }
    }
    return faces.emplace(key, std::move(open)).first->second.get();
}

void FontEngine::Impl::TrimInstances(std::vector<std::shared_ptr<const FontInstance>>& evicted)
{
    if (instances.size() <= kInstanceCacheLimit)
        return;
    // The least recently used of those nobody holds go, down to three
    // quarters of the limit: fonts made again and again stay realised.
    std::vector<std::map<InstanceKey, Cached>::iterator> unused;
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        if (it->second.instance.use_count() == 1)
            unused.push_back(it);
    }
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : unused) {
        if (instances.size() <= kInstanceCacheLimit * 3 / 4)
            break;
        evicted.push_back(std::move(it->second.instance));
        instances.erase(it);
    }
    std::erase_if(strikes, [](const auto& entry) { return entry.second.expired(); });
}

FontEngine& FontEngine::Instance()
{
    // Never destroyed: instances held by static objects may outlive any
    // destruction order. Only fontconfig's configuration is given back at
    // exit; lookups after that find nothing.
    static FontEngine* engine = new FontEngine;
    static struct ConfigRelease {
        ~ConfigRelease()
        {
            Impl& impl = *engine->impl_;
            std::lock_guard lock(impl.mutex);
            for (auto& [family, faces] : impl.families) {
                if (faces)
                    FcFontSetDestroy(faces);
            }
            impl.families.clear();
            if (impl.config)
                FcConfigDestroy(impl.config);
            impl.config = nullptr;
        }
    } release;
    return *engine;
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}

FontEngine::~FontEngine() = default;

std::shared_ptr<const FontInstance> FontEngine::Realize(const FontRequest& request)
{
    Realization r;
    r.choice = MapFaceName(request.faceName);
    r.weight = request.weight > 0 ? std::min<int32_t>(request.weight, 1000) : win::FW_NORMAL;
    r.bold = r.weight >= win::FW_SEMIBOLD;
    r.italic = request.italic;
    r.quarterTurns = QuarterTurnsOf(request.escapement);

    std::vector<std::shared_ptr<const FontInstance>> evicted; // released after the lock
    std::lock_guard lock(impl_->mutex);
    std::optional<FaceFile> file = impl_->Lookup(r.choice.family, r.bold, r.italic);
    Impl::OpenFace* face = file ? impl_->Open(*file) : nullptr;
    if (!face) {
        file = impl_->Lookup(FallbackFamily(), r.bold, r.italic);
        face = file ? impl_->Open(*file) : nullptr;
    }
    if (!face) {
        FaceDesign placeholder;
        r.yppem = r.xppem = PixelsPerEm(placeholder, request.height);
        win::TEXTMETRIC tm = PlaceholderMetrics(r);
        return std::make_shared<FontInstance>(std::string(), tm, BuildDecoration(placeholder, tm, r.yppem),
                                              r.choice.encoding, r.quarterTurns, nullptr);
    }

    const FaceDesign& d = face->design;
    r.yppem = PixelsPerEm(d, request.height);
    r.xppem = r.yppem;
    if (request.width > 0)
        r.xppem = std::clamp<int64_t>(RoundDiv(int64_t{request.width} * d.unitsPerEm, d.averageWidth), 1, kMaxPixelSize);
    const bool syntheticBold = r.bold && !file->bold;
    const bool syntheticItalic = r.italic && !file->italic;

    Impl::InstanceKey key{file->path, file->index, r.xppem, r.yppem, r.quarterTurns, r.weight,
                          syntheticBold, syntheticItalic, r.italic, static_cast<int>(r.choice.encoding)};
    auto it = impl_->instances.find(key);
    if (it != impl_->instances.end()) {
        it->second.lastUse = ++impl_->useClock;
        return it->second.instance;
    }

    // One size serves every instance drawn alike: its hinting program runs
    // once, and each character is hinted once for all of them.
    std::weak_ptr<GlyphSource>& strike =
        impl_->strikes[{file->path, file->index, r.xppem, r.yppem, syntheticBold, syntheticItalic}];
    std::shared_ptr<GlyphSource> source = strike.lock();
    FT_Size size = nullptr;
    if (!source && FT_New_Size(face->face, &size) == 0) {
        FT_Activate_Size(size);
        if (FT_Set_Pixel_Sizes(face->face, r.xppem, r.yppem) == 0)
            source = std::make_shared<FreeTypeGlyphSource>(impl_->mutex, face->face, size, syntheticBold, syntheticItalic);
        else
            FT_Done_Size(size);
        strike = source;
    }
    const win::TEXTMETRIC tm = BuildMetrics(d, r, syntheticBold);
    auto instance = std::make_shared<const FontInstance>(file->family, tm, BuildDecoration(d, tm, r.yppem),
                                                         r.choice.encoding, r.quarterTurns, std::move(source));
    impl_->instances.emplace(key, Impl::Cached{instance, ++impl_->useClock});
    impl_->TrimInstances(evicted);
    return instance;
}

} // namespace gdi
