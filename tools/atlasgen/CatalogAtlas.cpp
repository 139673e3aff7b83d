/*
 * Builds the whole atlas from a catalogue, in an order set by what the steps need: strips first,
 * because a figure is given its strip picture, then the figures, then the index, whose hits are
 * collected from the built figures. A figure's position in the catalogue is its internal number
 * throughout, and FigureKeys translates keys into these numbers for the other builders. The data
 * of each language is filled in last.
 */
#include "atlasgen/CatalogAtlas.h"

#include "atlasgen/CatalogTexts.h"
#include "atlasgen/ContentsPicture.h"
#include "atlasgen/HelpText.h"
#include "atlasgen/IndexBuilder.h"
#include "atlasgen/SplashPicture.h"
#include "atlasgen/StripBuilder.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace atlasgen {

// Keeps a reference, so the catalogue must outlive this object.
FigureKeys::FigureKeys(const Catalog& catalog) : catalog_(catalog) {}

int FigureKeys::operator()(std::string_view key) const
{
    // A linear search; if two figures had the same key, the first would be found.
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

    // Figures are built in parallel (each render parses a drawing of its
    // own) and put together in order, so the result is the same as built
    // one by one. Every figure is tried: one run reports all the
    // catalogue's faults.
    const size_t count = catalog.figures.size();
    std::vector<std::optional<BuiltFigure>> results(count);
    // Each worker writes only to the slots of the index it has drawn, so neither vector needs a
    // lock; both have their full size before the threads start.
    std::vector<std::string> faults(count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread. A thread that finishes
        // early draws the next figure, so slow figures do not hold up a fixed share of the work.
        for (size_t i = next++; i < count; i = next++) {
            FigureContext context;
            context.index = static_cast<int>(i);
            context.figureNumber = [&keys](std::string_view key) { return keys(key); };
            // A negative group means the figure has no strip, and the context keeps its default.
            const int group = strips.groupOfFigure[i];
            if (group >= 0)
                context.stripBmp = strips.pictures[static_cast<size_t>(group)];
            // An exception leaving a thread's function would end the program, so its message is
            // kept in the figure's slot and reported after the join.
            try {
                results[i] = BuildFigure(catalog.figures[i], context);
            } catch (const std::exception& e) {
                faults[i] = e.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown, which the clamp turns into 1.
    // The calling thread works too, so a value of 8 starts 7 more threads.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    std::string report;
    for (size_t i = 0; i < count; ++i) {
        if (!faults[i].empty()) {
            report += (report.empty() ? "" : "\n") + faults[i];
            continue;
        }
        // Leaving out a faulty figure shifts the numbers of those after it, but then the report is
        // not empty and the throw below comes before these lists are used.
        built.figures.push_back(std::move(*results[i]));
        atlas.figures.push_back(built.figures.back().figure);
    }
    if (!report.empty())
        throw std::invalid_argument(report);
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
