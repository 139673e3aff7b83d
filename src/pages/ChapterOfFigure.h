#pragma once
// Which sub-chapter of the contents holds a figure, and the window caption
// that names it.

#include <cstdint>
#include <optional>
#include <string>

namespace zafirel {

struct TChapterOfFigure {
    int16_t MainChapter = 0;  // 1 .. 11
    int16_t SubChapter = 0;   // 0-based
    int32_t FirstFigure = 0;  // of the sub-chapter
    std::string MainTitle;
    std::string SubTitle;
};

// The first sub-chapter, in the order of the main chapters and their
// sub-chapters, whose figures include the figure; none for -1, for a figure
// no sub-chapter holds, and while the chapter lists are not loaded.
std::optional<TChapterOfFigure> FindChapterOfFigure(int32_t figure);

// "Zafirel  [main  -  sub]"; on Windows 3.0 (minor version 3 or less) a text
// over 78 characters is cut to 75 and "...".
std::string FigureCaption(const TChapterOfFigure& chapter, int16_t winMinorVersion);

} // namespace zafirel
