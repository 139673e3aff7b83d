/*
 * Turns the built figures into sorted search entries in two steps. The first is independent of
 * language and gathers, under each structure key, the figures and markers that show the structure,
 * with one neighbour as a cross reference. The second takes that result for one language, merges
 * the keys by their written-out Latin name and adds the vernacular and catalogue entries. Entry
 * bodies are text: hits and references separated by semicolons.
 */
#include "atlasgen/IndexBuilder.h"

#include "atlasgen/AtlasText.h"
#include "atlasgen/CatalogAtlas.h"
#include "atlasgen/SearchListFile.h"
#include "atlasgen/Structures.h"

#include <algorithm>
#include <set>

namespace atlasgen {

namespace {

// Keeps the first of equal hits in its place, so a structure that two labels of a figure share
// still has both markers, while a term listed twice in a legend gives one hit.
void AddHit(std::vector<Hit>& hits, Hit hit)
{
    for (const Hit& h : hits)
        if (h.figure == hit.figure && h.marker == hit.marker)
            return;
    hits.push_back(hit);
}

std::string Lower(std::string_view text)
{
    std::string l(text);
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return l;
}

std::string SeeAlso(size_t language, bool strong, std::string_view target)
{
    if (language == kGerman)
        return (strong ? "%siehe " : "&vgl. ") + std::string(target);
    return (strong ? "%see " : "&cf. ") + std::string(target);
}

// An empty side adds no separator, so callers can join optional parts without testing them first.
std::string Join(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + ";" + b;
}

} // namespace

std::string ExpandLatinAbbreviation(std::string_view latin)
{
    static const std::pair<std::string_view, std::string_view> kWords[] = {
        {"A.", "Arteria"}, {"Aa.", "Arteria"}, {"M.", "Musculus"}, {"Mm.", "Musculus"}, {"N.", "Nervus"},
        {"Nn.", "Nervus"}, {"V.", "Vena"},     {"Vv.", "Vena"},     {"R.", "Ramus"},    {"Lig.", "Ligamentum"},
        {"Proc.", "Processus"}};
    // Without a blank, find gives npos and the whole name is taken as the first word. The
    // comparison includes the full stop and the case, and a name with no match comes back
    // unchanged.
    const size_t blank = latin.find(' ');
    const std::string_view first = latin.substr(0, blank);
    for (const auto& [abbreviation, word] : kWords)
        if (first == abbreviation)
            return std::string(word) + std::string(latin.substr(first.size()));
    return std::string(latin);
}

// The hits {3, 2} and {5, -1} become "3 2;5 -1"; no hits give an empty body.
std::string HitBody(const std::vector<Hit>& hits)
{
    std::string body;
    for (const Hit& h : hits)
        body = Join(body, std::to_string(h.figure) + " " + std::to_string(h.marker));
    return body;
}

// The catalogue's figures and the built ones are matched by position, so both lists must have the
// same order. The result's keys are string views, and the text behind them must outlive it.
IndexHits CollectIndexHits(const Catalog& catalog, const std::vector<BuiltFigure>& figures)
{
    IndexHits result;
    for (size_t i = 0; i < figures.size(); ++i) {
        const int figure = static_cast<int>(i) + 1;
        const auto& structures = figures[i].labelStructures;
        for (size_t l = 0; l < structures.size(); ++l) {
            // A label without a structure gives no hit but still counts in the numbering: the
            // label at index 2 is marker 3 whatever comes before it.
            if (structures[l].empty())
                continue;
            AddHit(result.byStructure[structures[l]], {figure, static_cast<int>(l) + 1});
            // The structure labelled next to it on its first figure is its "see also".
            if (!result.related.contains(structures[l]))
                for (size_t k = 1; k < structures.size(); ++k) {
                    // The search starts at the following label and wraps round: with 4 labels and
                    // l = 3, k = 1 looks at index 0. A neighbour with the same Latin name is
                    // passed over, since both share one entry, which would then refer to itself.
                    const std::string_view other = structures[(l + k) % structures.size()];
                    if (!other.empty() && StructureByKey(other).latin != StructureByKey(structures[l]).latin) {
                        result.related[structures[l]] = other;
                        break;
                    }
                }
        }
        for (std::string_view key : catalog.figures[i].legendTerms)
            AddHit(result.byStructure[key], {figure, -1});
        for (std::string_view key : catalog.figures[i].tableTerms)
            AddHit(result.byStructure[key], {figure, -2});
    }
    return result;
}

std::vector<SearchEntry> BuildIndex(const Catalog& catalog, const IndexHits& hits, const FigureKeys& keys,
                                    size_t language)
{
    // Structures that share a Latin name (the same bone on two drawings) share an entry.
    std::map<std::string, std::vector<Hit>> latinHits;
    std::map<std::string, std::string> latinTitle;
    std::map<std::string, std::string> latinSeeAlso;
    std::map<std::string, std::string> vernacular; // plain name -> Latin target
    for (const auto& [key, structureHits] : hits.byStructure) {
        const Structure& s = StructureByKey(key);
        const std::string expanded = ExpandLatinAbbreviation(s.latin);
        // Merging goes by the written-out name, so a structure labelled with the short form and
        // one labelled in full end up in one entry.
        auto& merged = latinHits[expanded];
        for (const Hit& h : structureHits)
            AddHit(merged, h);
        // When several keys share the name, the last one in key order sets the title, while the
        // first one with a neighbour sets the reference below.
        latinTitle[expanded] = expanded == s.latin ? expanded : expanded + " \\[(" + std::string(s.latin) + ")\\]";
        if (const auto r = hits.related.find(key); r != hits.related.end() && !latinSeeAlso.contains(expanded))
            latinSeeAlso[expanded] = SeeAlso(language, false, ExpandLatinAbbreviation(StructureByKey(r->second).latin));
        const std::string_view name = language == kGerman ? s.german : s.english;
        // A plain name that differs from the Latin in case alone would be a second entry for the
        // same word. If two structures have the same plain name, emplace keeps the first target.
        if (Lower(name) != Lower(s.latin) && Lower(name) != Lower(expanded))
            vernacular.emplace(std::string(name), expanded);
    }

    std::vector<SearchEntry> entries;
    std::set<std::string> titles;
    auto add = [&](std::string title, std::string body) {
        // The first entry with a title wins and a later one is dropped together with its body. The
        // order of the calls below therefore sets the precedence: Latin names, vernacular names,
        // then the catalogue's terms.
        if (titles.insert(title).second)
            entries.push_back({ToAtlasText(title), ToAtlasText(body)});
    };
    for (auto& [expanded, structureHits] : latinHits) {
        // Hits merged from several keys are in order within each key but not across them. Sorting
        // by figure alone, and stably, leaves the hits of one figure in the order they were
        // merged.
        std::stable_sort(structureHits.begin(), structureHits.end(), [](const Hit& a, const Hit& b) { return a.figure < b.figure; });
        add(latinTitle[expanded], Join(HitBody(structureHits), latinSeeAlso[expanded]));
        // A name of several words is found by its second word too.
        if (const size_t blank = expanded.find(' '); blank != std::string::npos && expanded.find('(') == std::string::npos)
            add(expanded.substr(blank + 1) + ", " + expanded.substr(0, blank), HitBody(structureHits));
    }
    for (const auto& [name, target] : vernacular)
        add("\\b" + name + "\\1", SeeAlso(language, true, target));
    for (const IndexTermSpec& term : catalog.indexTerms) {
        std::vector<Hit> termHits;
        // Adding 1 turns the looked-up position into a figure number; marker 0 names the figure as
        // a whole.
        for (std::string_view figure : term.figures)
            termHits.push_back({keys(figure) + 1, 0});
        add(std::string(language == kGerman ? term.titleDe : term.titleEn),
            Join(HitBody(termHits), std::string(language == kGerman ? term.seeAlsoDe : term.seeAlsoEn)));
    }
    // Up to here the entries stand in three groups, one per source, so sorting has to wait until
    // the last one is added.
    SortSearchEntries(entries);
    return entries;
}

} // namespace atlasgen
