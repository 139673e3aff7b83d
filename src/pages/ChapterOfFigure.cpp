/*
 * Searches the loaded chapter lists for the sub-chapter that holds a figure and builds the window
 * caption from the titles found; the result carries its own copies of the titles.
 */
#include "pages/ChapterOfFigure.h"

#include "pages/ContentsPage.h"

namespace zafirel {

namespace {

constexpr size_t kLongestWholeCaption = 78;
constexpr size_t kCutCaption = 75;
constexpr int16_t kLastShortCaptionVersion = 3;

} // namespace

std::optional<TChapterOfFigure> FindChapterOfFigure(int32_t figure)
{
    if (figure < 0)
        return std::nullopt;
    for (int16_t chapter = 1; chapter <= kMainChapterCount; ++chapter) {
        for (int row = 0; row < SubChapterCount(chapter); ++row) {
            const TSubChapter& sub = *SubChapterAt(chapter, row);
            const int32_t first = sub.Info.FirstFigure;
            // The range is half-open: a first figure of 10 with a count of 5 holds 10 to 14, and a
            // count of 0 holds none.
            if (figure >= first && figure < first + sub.Info.FigureCount)
                return TChapterOfFigure{chapter, static_cast<int16_t>(row), first, MainChapterTitle(chapter),
                                        sub.Title};
        }
    }
    return std::nullopt;
}

std::string FigureCaption(const TChapterOfFigure& chapter, int16_t winMinorVersion)
{
    std::string caption = "Zafirel  [" + chapter.MainTitle + "  -  " + chapter.SubTitle + "]";
    // A text of 79 characters becomes 75 + 3 = 78, the longest left whole.
    if (caption.size() > kLongestWholeCaption && winMinorVersion <= kLastShortCaptionVersion)
        caption = caption.substr(0, kCutCaption) + "...";
    return caption;
}

} // namespace zafirel
