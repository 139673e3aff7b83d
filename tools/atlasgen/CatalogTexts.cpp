/*
 * Derives the chapter tree, the glossary, the abbreviation text and the table list of the atlas
 * from the catalogue. Texts are chosen by language where the catalogue holds both, and pass
 * through ToAtlasText on their way out, so line ends are plain "\n" until then. The builders check
 * the catalogue as they go and throw std::invalid_argument at the first inconsistency.
 */
#include "atlasgen/CatalogTexts.h"

#include "atlasgen/AtlasText.h"
#include "atlasgen/CatalogAtlas.h"
#include "atlasgen/SearchListFile.h"

#include <stdexcept>

namespace atlasgen {

namespace {

std::string_view Pick(size_t language, std::string_view de, std::string_view en) { return language == kGerman ? de : en; }

// Advance widths of Arial at 13 pixels, roughly, for choosing the widest term.
int EstimatedWidth(std::string_view text)
{
    int width = 0;
    // M and W are tested before the range of capitals, otherwise they would count 9 instead of 11.
    // "Mm." gives 11 + 11 + 3 = 25.
    for (char c : text) {
        if (std::string_view("iljtf.,;:!|' ").find(c) != std::string_view::npos)
            width += 3;
        else if (std::string_view("mwMW").find(c) != std::string_view::npos)
            width += 11;
        else if (c >= 'A' && c <= 'Z')
            width += 9;
        else
            width += 7;
    }
    return width;
}

} // namespace

std::vector<Chapter> BuildChapters(const Catalog& catalog, size_t language)
{
    std::vector<Chapter> chapters;
    for (const ChapterSpec& spec : catalog.chapters) {
        Chapter chapter;
        chapter.title = ToAtlasText(Pick(language, spec.titleDe, spec.titleEn));
        // The two zeros are placeholders; the pass over the figures below fills in where each
        // sub-chapter starts and how many figures it has.
        for (const auto& sub : spec.subs)
            chapter.subChapters.push_back(
                {ToAtlasText(Pick(language, sub.titleDe, sub.titleEn)), 0, 0, static_cast<uint8_t>(sub.lastColumn)});
        chapters.push_back(std::move(chapter));
    }
    // Marks the sub-chapters whose run of figures has begun. A sub-chapter stores just a first
    // figure and a count, so its figures must stand together; starting one a second time means
    // that others lie in between.
    std::vector<std::vector<bool>> seen(chapters.size());
    for (size_t c = 0; c < chapters.size(); ++c)
        seen[c].assign(chapters[c].subChapters.size(), false);
    // No valid figure has chapter 0, so the first figure starts a run.
    int previousChapter = 0, previousSub = -1;
    for (size_t i = 0; i < catalog.figures.size(); ++i) {
        const FigureSpec& f = catalog.figures[i];
        // Chapters count from 1, sub-chapters from 0. The chapter must be checked first, because
        // the last condition uses it as an index.
        if (f.chapter < 1 || static_cast<size_t>(f.chapter) > chapters.size() || f.subChapter < 0 ||
            static_cast<size_t>(f.subChapter) >= chapters[static_cast<size_t>(f.chapter - 1)].subChapters.size())
            throw std::invalid_argument("figure in a chapter that does not exist: " + std::string(f.key));
        SubChapter& sub = chapters[static_cast<size_t>(f.chapter - 1)].subChapters[static_cast<size_t>(f.subChapter)];
        // If figures 0 to 2 belong to one sub-chapter and 3 to 4 to the next, the first gets start
        // 0 and count 3, the second start 3 and count 2.
        const bool continues = f.chapter == previousChapter && f.subChapter == previousSub;
        if (!continues) {
            if (seen[static_cast<size_t>(f.chapter - 1)][static_cast<size_t>(f.subChapter)])
                throw std::invalid_argument("the figures of a sub-chapter must follow each other: " + std::string(f.key));
            seen[static_cast<size_t>(f.chapter - 1)][static_cast<size_t>(f.subChapter)] = true;
            sub.firstFigure = static_cast<uint16_t>(i);
            sub.figureCount = 0;
        }
        // Tested before the increment: 255 figures pass, the 256th throws.
        if (sub.figureCount == 255)
            throw std::invalid_argument("more than 255 figures in a sub-chapter");
        ++sub.figureCount;
        previousChapter = f.chapter;
        previousSub = f.subChapter;
    }
    // Catches sub-chapters that no figure named. lastColumn counts from 0, so with 4 figures it
    // may be 0 to 3.
    for (const auto& chapter : chapters)
        for (const auto& sub : chapter.subChapters)
            if (sub.figureCount == 0 || sub.lastColumn >= sub.figureCount)
                throw std::invalid_argument("sub-chapter without figures or its last column: " + sub.title);
    return chapters;
}

std::vector<SearchEntry> BuildGlossary(const Catalog& catalog, size_t language)
{
    std::vector<SearchEntry> entries;
    for (const GlossarySpec& g : catalog.glossary)
        entries.push_back({ToAtlasText(Pick(language, g.titleDe, g.titleEn)), ToAtlasText(Pick(language, g.bodyDe, g.bodyEn))});
    SortSearchEntries(entries);
    return entries;
}

std::string BuildAbbreviationText(const std::vector<AbbreviationSection>& sections)
{
    std::string text;
    for (const AbbreviationSection& section : sections) {
        text += "!" + std::string(section.tab) + "\n";
        text += "$" + std::string(section.heading) + "\n";
        // Rows and widest term go into the "#" line, ahead of the rows themselves, which is why
        // the section is gone through twice. Gaps are not counted. A sub-heading is counted, but
        // its term before the TAB is empty and cannot become the widest; among equal widths the
        // first term stays.
        std::string_view widest;
        int rows = 0;
        for (std::string_view row : section.rows) {
            if (row.empty())
                continue;
            ++rows;
            const std::string_view term = row.substr(0, row.find('\t'));
            if (EstimatedWidth(term) > EstimatedWidth(widest))
                widest = term;
        }
        // The test for no rows comes first because front() and back() need an element.
        if (section.rows.empty() || section.rows.back().empty() || section.rows.front().empty())
            throw std::invalid_argument("an abbreviation section starts and ends with a row");
        // The rows "A.\tArteria", "" and "Mm.\tMusculi" give "#2", a TAB and "Mm.", since 25 is
        // wider than 12.
        text += "#" + std::to_string(rows) + "\t" + std::string(widest) + "\n";
        for (std::string_view row : section.rows) {
            if (!row.empty() && row.find('\t') == std::string_view::npos)
                throw std::invalid_argument("abbreviation row without a TAB: " + std::string(row));
            text += std::string(row) + "\n";
        }
    }
    return ToAtlasText(text);
}

std::string BuildTableList(const Catalog& catalog, const FigureKeys& keys, size_t language)
{
    std::string text;
    for (const TableSpec& table : catalog.tables) {
        if (table.figures.empty())
            throw std::invalid_argument("a table without figures");
        // The number can be used as an index unchecked, because keys throws for an unknown figure.
        const FigureSpec& first = catalog.figures[static_cast<size_t>(keys(table.figures.front()))];
        // Both languages are checked whichever one is being built, so a text missing in one fails
        // either run.
        if (first.tableDe.empty() || first.tableEn.empty())
            throw std::invalid_argument("the first figure of a table keeps its text: " + std::string(first.key));
        // The pilcrow divides the title from the figure numbers: "Muscles" with figures 4 and 7
        // becomes "Muscles", the pilcrow and "4,7".
        text += std::string(Pick(language, table.titleDe, table.titleEn)) + "\u00B6";
        for (size_t i = 0; i < table.figures.size(); ++i)
            text += (i ? "," : "") + std::to_string(keys(table.figures[i]));
        text += "\n";
    }
    return ToAtlasText(text);
}

} // namespace atlasgen
