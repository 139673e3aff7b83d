#include "atlasgen/CatalogAtlas.h"

#include "atlasgen/CatalogTexts.h"
#include "atlasgen/ContentsPicture.h"
#include "atlasgen/HelpText.h"
#include "atlasgen/IndexBuilder.h"
#include "atlasgen/SplashPicture.h"
#include "atlasgen/StripBuilder.h"

#include <stdexcept>
#include <string>

namespace atlasgen {

FigureKeys::FigureKeys(const Catalog& catalog) : catalog_(catalog) {}

int FigureKeys::operator()(std::string_view key) const
{
    for (size_t i = 0; i < catalog_.figures.size(); ++i)
        if (catalog_.figures[i].key == key)
            return static_cast<int>(i);
    throw std::invalid_argument("unknown figure " + std::string(key));
}

namespace {

std::vector<WindroseGroup> BuildWindrose(const Catalog& catalog, const FigureKeys& keys)
{
    std::vector<WindroseGroup> groups;
    for (const NeighbourSpec& spec : catalog.neighbours) {
        WindroseGroup group;
        group.figure = static_cast<uint16_t>(keys(spec.figure));
        for (const auto& [figure, directions] : spec.neighbours)
            group.neighbours.push_back({static_cast<uint16_t>(keys(figure)), static_cast<uint8_t>(directions)});
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

BuiltAtlas BuildCatalogAtlas(const Catalog& catalog)
{
    const FigureKeys keys(catalog);
    BuiltAtlas built;
    Atlas& atlas = built.atlas;
    const StripSet strips = BuildStrips(catalog, keys);
    atlas.stripGroups = strips.groups;
    atlas.stripGroupOfFigure = strips.groupOfFigure;

    // Every figure is tried, so one run reports all the catalogue's faults.
    std::string faults;
    for (size_t i = 0; i < catalog.figures.size(); ++i) {
        FigureContext context;
        context.index = static_cast<int>(i);
        context.figureNumber = [&keys](std::string_view key) { return keys(key); };
        const int group = strips.groupOfFigure[i];
        if (group >= 0)
            context.stripBmp = strips.pictures[static_cast<size_t>(group)];
        try {
            built.figures.push_back(BuildFigure(catalog.figures[i], context));
            atlas.figures.push_back(built.figures.back().figure);
        } catch (const std::exception& e) {
            faults += std::string(faults.empty() ? "" : "\n") + e.what();
        }
    }
    if (!faults.empty())
        throw std::invalid_argument(faults);
    atlas.windrose = BuildWindrose(catalog, keys);

    const ContentsPictureResult contents = BuildContentsPicture();
    atlas.contents = contents.page;
    built.contentsPicture = contents.picture;

    const IndexHits hits = CollectIndexHits(catalog, built.figures);
    for (size_t language = 0; language < kLanguageCount; ++language) {
        LanguageData& data = atlas.languages[language];
        data.chapters = BuildChapters(catalog, language);
        data.index = BuildIndex(catalog, hits, keys, language);
        data.glossary = BuildGlossary(catalog, language);
        data.abbreviations = BuildAbbreviationText(language == kGerman ? catalog.abbreviationsDe : catalog.abbreviationsEn);
        data.tableList = BuildTableList(catalog, keys, language);
        built.splash[language] = BuildSplashPicture(language);
        data.splashBmp = EncodeSplashPicture(built.splash[language]);
        data.help = BuildHelpText(language);
    }
    return built;
}

} // namespace atlasgen
