#pragma once
// Everything an atlas consists of, ready to be written: pictures already in
// their stored forms, texts already in Windows-1252. The writers of the
// individual files read it; the builders (demo, full size, fixture) fill it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace atlasgen {

constexpr size_t kLanguageCount = 2;
constexpr size_t kGerman = 0;  // "DL\"
constexpr size_t kEnglish = 1; // "EL\"
const char* LanguageDirectory(size_t language);

// The language-independent stored pictures of one figure.
struct FigurePictures {
    std::vector<uint8_t> block100;  // packed still picture or sequence block
    std::vector<uint8_t> block200;  // packed still picture; empty: none
    std::vector<uint8_t> stripBmp;  // bitmap file of the overview strip; empty: none
    std::vector<uint8_t> thumbLow;  // bitmap file for displays of at most 8 bits per pixel
    std::vector<uint8_t> thumbHigh; // bitmap file for deeper displays
};

struct AtlasFigure {
    // Shared, because the full-size atlas stores the same pictures for many
    // figures (each figure still gets its own copy in the file).
    std::shared_ptr<const FigurePictures> pictures;
    std::array<std::vector<uint8_t>, kLanguageCount> labelRecord; // encoded label records
    std::array<std::string, kLanguageCount> legend;               // empty: none
    std::array<std::string, kLanguageCount> table;                // empty: none
};

struct Point16 {
    int16_t x = 0;
    int16_t y = 0;
};

struct StripLine {
    int16_t target = 0;
    int16_t points = 2;
    std::array<Point16, 3> point{};
};

struct WindroseGroup {
    uint16_t figure = 0;
    struct Neighbour {
        uint16_t figure = 0;
        uint8_t directions = 0; // 1 left, 2 right, 4 up, 8 down, 16 down-left, 32 up-right, 64/128 no arrow
    };
    std::vector<Neighbour> neighbours;
};

struct ContentsRegion {
    int16_t number = 0; // 1..11
    int16_t hintX = 0;
    int16_t hintY = 0;
    std::vector<Point16> points;
};

struct ContentsPage {
    std::vector<ContentsRegion> regions; // in chapter order
    std::vector<uint8_t> bitmapFile;
};

struct SubChapter {
    std::string title;
    uint16_t firstFigure = 0;
    uint8_t figureCount = 1;
    uint8_t lastColumn = 0;
};

struct Chapter {
    std::string title;
    std::vector<SubChapter> subChapters;
};

struct SearchEntry {
    std::string title; // with the list's title markup
    std::string body;
};

struct LanguageData {
    std::vector<Chapter> chapters;     // 11
    std::vector<SearchEntry> index;    // in list order
    std::vector<SearchEntry> glossary; // in list order
    std::string abbreviations;         // the text of Zafi21.kdy
    std::string tableList;             // the text of Zafi21.kdv
    std::vector<uint8_t> splashBmp;    // Zafi21.kdk
    std::string help;                  // Zafi21.hlp (HTML)
};

struct Atlas {
    std::vector<AtlasFigure> figures;
    // Strip sections: groups of lines, each figure pointing at one group or none.
    std::vector<std::vector<StripLine>> stripGroups;
    std::vector<int> stripGroupOfFigure; // per figure, -1 none
    std::vector<WindroseGroup> windrose;
    ContentsPage contents;
    std::array<LanguageData, kLanguageCount> languages;
};

} // namespace atlasgen
