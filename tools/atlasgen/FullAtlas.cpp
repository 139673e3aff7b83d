/*
 * Stretches a finished demo atlas to kPrintedFigureCount figures by repeating the demo figures in
 * cycles and moving figure references into the cycle that uses them. BuildFullAtlas copies
 * figures, strips and windrose groups, then fills each language from the helpers above it. Cycles
 * does the renumbering for all of them and counts figures from 0, while index hits count from 1.
 * Index hits are drawn from a Sequence, so the order of the draws is part of the result.
 */
#include "atlasgen/FullAtlas.h"

#include "atlasgen/AtlasText.h"
#include "atlasgen/CatalogTexts.h"
#include "atlasgen/IndexBuilder.h"
#include "atlasgen/PrintedNumbers.h"
#include "atlasgen/SearchListFile.h"
#include "atlasgen/Structures.h"

#include <algorithm>
#include <map>
#include <set>

namespace atlasgen {

namespace {

// A small deterministic generator: the full atlas is the same on every run.
class Sequence {
public:
    explicit Sequence(uint64_t seed) : state_(seed) {}
    // Moves the state on by a fixed odd step, then mixes a copy of it. The state itself stays
    // unmixed, so it passes through all 64-bit values before it repeats.
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be positive, since 0 would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// Figure k of the full atlas shows demo figure k mod n, in "cycle" k div n.
struct Cycles {
    // Must not be 0: Base and Cycle divide by it.
    int demoCount;
    int total;
    int Base(int k) const { return k % demoCount; }
    int Cycle(int k) const { return k / demoCount; }
    // The figure of the same cycle that shows demo figure d, or d itself
    // where the last, shorter cycle lacks it.
    int InCycle(int cycle, int d) const
    {
        // With 50 demo figures and 1,368 in all, the last cycle is 27 and starts at 1350: d = 10
        // gives 1360, but d = 20 would give 1370 and falls back to 20, which shows the same demo
        // figure in cycle 0.
        const int k = cycle * demoCount + d;
        return k < total ? k : d;
    }
};

// Enough parts that the index holds more than 20,000 entries, as a real one does.
const char* const kPartsLatin[] = {"", "pars anterior", "pars posterior", "pars superior", "pars inferior",
                                   "pars medialis", "pars lateralis", "facies anterior", "margo superior",
                                   "pars intermedia", "facies posterior", "facies medialis", "facies lateralis",
                                   "margo inferior", "margo medialis", "margo lateralis", "extremitas superior",
                                   "extremitas inferior"};
const char* const kAspectsDe[] = {"", "Lage", "Gefäßversorgung", "Innervation", "Lymphabfluss",
                                  "Entwicklung", "Topographie", "Varietäten", "Röntgenbild", "Schnittbild"};
// Must have as many items as kAspectsDe: FullIndex picks one of the two arrays with a conditional
// expression and loops over it, which needs both to have the same array type. The empty first item
// yields the title without an aspect.
const char* const kAspectsEn[] = {"", "position", "blood supply", "nerve supply", "lymphatic drainage",
                                  "development", "topography", "variants", "radiograph", "section"};

std::vector<Chapter> FullChapters(const Catalog& catalog, int total, size_t language)
{
    std::vector<Chapter> chapters;
    constexpr int kPerSubChapter = 16;
    for (size_t c = 0; c < catalog.chapters.size(); ++c) {
        const ChapterSpec& spec = catalog.chapters[c];
        Chapter chapter;
        chapter.title = ToAtlasText(language == kGerman ? spec.titleDe : spec.titleEn);
        // Multiplying before dividing spreads the rounding, and each chapter's end is the next
        // one's first, so no figure is skipped or counted twice. With 11 chapters and 1,368
        // figures the first two cover 0 to 123 and 124 to 247.
        const int first = static_cast<int>(c) * total / static_cast<int>(catalog.chapters.size());
        const int end = static_cast<int>(c + 1) * total / static_cast<int>(catalog.chapters.size());
        for (int start = first, n = 0; start < end; start += kPerSubChapter, ++n) {
            // The catalogue's sub-chapters are reused in turn, with a number showing the round: of
            // three, n = 4 takes the second and appends " 2". A chapter with figures therefore
            // needs at least one sub-chapter.
            const auto& sub = spec.subs[static_cast<size_t>(n) % spec.subs.size()];
            SubChapter s;
            s.title = ToAtlasText(std::string(language == kGerman ? sub.titleDe : sub.titleEn) + " " +
                                  std::to_string(n / static_cast<int>(spec.subs.size()) + 1));
            s.firstFigure = static_cast<uint16_t>(start);
            // The last sub-chapter takes what is left: figures 0 to 123 make seven of 16 and one
            // of 12. The count is at least 1 here, so the remainder below is defined and keeps
            // lastColumn under figureCount, as the chapter file requires.
            s.figureCount = static_cast<uint8_t>(std::min(kPerSubChapter, end - start));
            s.lastColumn = static_cast<uint8_t>(n % s.figureCount);
            chapter.subChapters.push_back(std::move(s));
        }
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

std::vector<SearchEntry> FullIndex(const IndexHits& demoHits, const Cycles& cycles, size_t language)
{
    // Each language has its own seed, so the two indexes get different hits.
    Sequence random(0x5A4649524E4C5F31ull + language);
    std::map<std::string, std::vector<Hit>> latin; // expanded Latin name -> demo hits
    std::map<std::string, std::string> vernacular;
    for (const Structure& s : AllStructures()) {
        const std::string name = ExpandLatinAbbreviation(s.latin);
        // Creates the entry even for a structure without demo hits, so that its name still gets
        // index titles. Structures whose expanded names coincide pool their hits.
        auto& hits = latin[name];
        if (const auto found = demoHits.byStructure.find(s.key); found != demoHits.byStructure.end())
            hits.insert(hits.end(), found->second.begin(), found->second.end());
        // When two structures share a vernacular name, the first one keeps it and its reference.
        vernacular.emplace(std::string(language == kGerman ? s.german : s.english), name);
    }
    const auto& aspects = language == kGerman ? kAspectsDe : kAspectsEn;
    // Rounded up, so that a shorter last cycle counts too.
    const int cycleCount = (cycles.total + cycles.demoCount - 1) / cycles.demoCount;
    // Draws one to six hits. A name without demo hits gets arbitrary figures with marker 0;
    // otherwise a demo hit moves to a random cycle and keeps its marker, because the figure there
    // carries the same labels.
    auto hitsFor = [&](const std::vector<Hit>& demo) {
        std::vector<Hit> hits;
        const int count = 1 + random.Below(6);
        for (int i = 0; i < count; ++i) {
            if (demo.empty()) {
                hits.push_back({1 + random.Below(cycles.total), 0});
                continue;
            }
            const Hit& h = demo[static_cast<size_t>(random.Below(static_cast<int>(demo.size())))];
            // Hits count from 1 and InCycle from 0, hence the -1 and +1: with 50 demo figures, a
            // hit on figure 7 moved to cycle 2 becomes 2 * 50 + 6 + 1 = 107.
            hits.push_back({cycles.InCycle(random.Below(cycleCount), h.figure - 1) + 1, h.marker});
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.figure < b.figure; });
        return hits;
    };

    std::vector<SearchEntry> entries;
    std::set<std::string> titles;
    // The first entry with a title wins; later ones are dropped.
    auto add = [&](const std::string& title, const std::string& body) {
        if (titles.insert(title).second)
            entries.push_back({ToAtlasText(title), ToAtlasText(body)});
    };
    const std::string see = language == kGerman ? "%siehe " : "%see ";
    const std::string compare = language == kGerman ? "&vgl. " : "&cf. ";
    for (const auto& [name, demo] : latin)
        for (const char* part : kPartsLatin)
            for (const char* aspect : aspects) {
                std::string title = name;
                if (*part)
                    title += std::string(" ") + part;
                if (*aspect)
                    title += std::string(", ") + aspect;
                // Hits are drawn before add can reject the title, and the draw below happens only
                // for titles with an aspect. Changing the order or number of draws alters all the
                // entries that follow.
                std::string body = HitBody(hitsFor(demo));
                if (*aspect && random.Below(4) == 0)
                    body += ";" + compare + name;
                add(title, body);
            }
    // Vernacular entries have no hits of their own, just the reference to the Latin name.
    for (const auto& [name, target] : vernacular)
        for (const char* aspect : aspects)
            add("\\b" + name + (*aspect ? std::string(", ") + aspect : std::string()) + "\\1", see + target);
    SortSearchEntries(entries);
    return entries;
}

std::vector<SearchEntry> FullGlossary(const Catalog& catalog, size_t language)
{
    std::vector<SearchEntry> entries = BuildGlossary(catalog, language);
    std::set<std::string> titles;
    // These titles are already in stored form, so the generated ones below are converted before
    // they are compared. A catalogue entry thus takes precedence over a generated one of the same
    // title.
    for (const auto& e : entries)
        titles.insert(e.title);
    for (const Structure& s : AllStructures())
        for (const char* part : kPartsLatin) {
            const std::string name = ExpandLatinAbbreviation(s.latin) + (*part ? std::string(" ") + part : "");
            const std::string vernacular(language == kGerman ? s.german : s.english);
            std::string body = language == kGerman ? "Lateinischer Name: " + vernacular : "Latin name: " + vernacular;
            if (*part)
                body += language == kGerman ? "\nTeil des Organs oder der Struktur; Lage- und Richtungsangaben siehe Glossar."
                                            : "\nA part of the organ or structure; for terms of position see the glossary.";
            const std::string title = ToAtlasText(name);
            if (titles.insert(title).second)
                entries.push_back({title, ToAtlasText(body)});
        }
    SortSearchEntries(entries);
    return entries;
}

std::string FullTableList(const Catalog& catalog, const FigureKeys& keys, const Cycles& cycles, size_t language)
{
    std::string text;
    const int cycleCount = (cycles.total + cycles.demoCount - 1) / cycles.demoCount;
    for (int cycle = 0; cycle < cycleCount; ++cycle)
        for (const TableSpec& table : catalog.tables) {
            const int first = cycles.InCycle(cycle, keys(table.figures.front()));
            // A first figure beyond the end of the last cycle falls back to cycle 0, where its
            // table is already listed, so the table is left out here. Later figures of a listed
            // table may still fall back.
            if (cycles.Cycle(first) != cycle)
                continue;
            text += std::string(language == kGerman ? table.titleDe : table.titleEn) + " (" +
                    PrintedFigureNumber(first) + ")\u00B6";
            for (size_t i = 0; i < table.figures.size(); ++i)
                text += (i ? "," : "") + std::to_string(cycles.InCycle(cycle, keys(table.figures[i])));
            text += "\n";
        }
    return ToAtlasText(text);
}

} // namespace

Atlas BuildFullAtlas(const BuiltAtlas& demo, const Catalog& catalog)
{
    const FigureKeys keys(catalog);
    // Base indexes both demo.figures and catalog.figures below, so the two must be in the same
    // order.
    const Cycles cycles{static_cast<int>(demo.figures.size()), kPrintedFigureCount};
    Atlas atlas;
    atlas.contents = demo.atlas.contents;

    for (int k = 0; k < cycles.total; ++k) {
        const int base = cycles.Base(k);
        AtlasFigure figure = demo.figures[static_cast<size_t>(base)].figure; // pictures shared, label records copied
        FigureContext context;
        context.index = k;
        // The cycle is captured by value for this figure; a legend or table that names another
        // figure then gets that figure's number within the same cycle.
        context.figureNumber = [&, cycle = cycles.Cycle(k)](std::string_view key) { return cycles.InCycle(cycle, keys(key)); };
        BuildFigureTexts(catalog.figures[static_cast<size_t>(base)], context, figure);
        atlas.figures.push_back(std::move(figure));
    }

    // Strip groups and windrose neighbours repeat in every cycle that holds their figures.
    atlas.stripGroupOfFigure.assign(static_cast<size_t>(cycles.total), -1);
    const int cycleCount = (cycles.total + cycles.demoCount - 1) / cycles.demoCount;
    for (int cycle = 0; cycle < cycleCount; ++cycle) {
        // Starts empty in each cycle, so a demo group is copied once per cycle, when its first
        // figure turns up, and shared by the others.
        std::map<int, int> groupOf; // demo group -> full group
        for (int d = 0; d < cycles.demoCount; ++d) {
            const int k = cycle * cycles.demoCount + d;
            const int demoGroup = demo.atlas.stripGroupOfFigure[static_cast<size_t>(d)];
            if (k >= cycles.total || demoGroup < 0)
                continue;
            if (!groupOf.contains(demoGroup)) {
                std::vector<StripLine> lines = demo.atlas.stripGroups[static_cast<size_t>(demoGroup)];
                for (StripLine& line : lines)
                    line.target = static_cast<int16_t>(cycles.InCycle(cycle, line.target));
                groupOf[demoGroup] = static_cast<int>(atlas.stripGroups.size());
                atlas.stripGroups.push_back(std::move(lines));
            }
            atlas.stripGroupOfFigure[static_cast<size_t>(k)] = groupOf[demoGroup];
        }
        for (const WindroseGroup& group : demo.atlas.windrose) {
            // A group whose own figure is past the end is dropped, while a neighbour past the end
            // is redirected to its cycle 0 figure.
            const int k = cycle * cycles.demoCount + group.figure;
            if (k >= cycles.total)
                continue;
            WindroseGroup copy = group;
            copy.figure = static_cast<uint16_t>(k);
            for (auto& n : copy.neighbours)
                n.figure = static_cast<uint16_t>(cycles.InCycle(cycle, n.figure));
            atlas.windrose.push_back(std::move(copy));
        }
    }

    // Collected once from the demo; FullIndex spreads these hits over the cycles for each
    // language.
    const IndexHits demoHits = CollectIndexHits(catalog, demo.figures);
    for (size_t language = 0; language < kLanguageCount; ++language) {
        LanguageData& data = atlas.languages[language];
        const LanguageData& base = demo.atlas.languages[language];
        data.chapters = FullChapters(catalog, cycles.total, language);
        data.index = FullIndex(demoHits, cycles, language);
        data.glossary = FullGlossary(catalog, language);
        data.abbreviations = base.abbreviations;
        data.tableList = FullTableList(catalog, keys, cycles, language);
        data.splashBmp = base.splashBmp;
        data.help = base.help;
    }
    return atlas;
}

} // namespace atlasgen
