#include "pages/ChapterOfFigure.h"

namespace zafirel {

namespace {

constexpr size_t kLongestWholeCaption = 78;
constexpr size_t kCutCaption = 75;
constexpr int16_t kLastShortCaptionVersion = 3;

} // namespace

std::optional<TChapterOfFigure> FindChapterOfFigure(int32_t)
{
    // The contents page's chapter lists are not loaded yet: no sub-chapter
    // holds any figure.
    return std::nullopt;
}

std::string FigureCaption(const TChapterOfFigure& chapter, int16_t winMinorVersion)
{
    std::string caption = "Zafirel  [" + chapter.MainTitle + "  -  " + chapter.SubTitle + "]";
    if (caption.size() > kLongestWholeCaption && winMinorVersion <= kLastShortCaptionVersion)
        caption = caption.substr(0, kCutCaption) + "...";
    return caption;
}

} // namespace zafirel
