/*
 * Builds the demo catalogue on first use and returns a reference to that one constant object on
 * later calls; the three Add calls append their figures in chapter order, which must be kept.
 */
#include "atlasgen/DemoContent.h"

namespace atlasgen {

const Catalog& DemoCatalog()
{
    static const Catalog catalog = [] {
        Catalog c;
        c.chapters = DemoChapters();
        AddBodyFigures(c.figures);
        AddTrunkFigures(c.figures);
        AddPelvisBrainFigures(c.figures);
        c.strips = DemoStrips();
        c.neighbours = DemoNeighbours();
        c.tables = DemoTables();
        c.glossary = DemoGlossary();
        c.indexTerms = DemoIndexTerms();
        c.abbreviationsDe = DemoAbbreviations(true);
        c.abbreviationsEn = DemoAbbreviations(false);
        return c;
    }();
    return catalog;
}

} // namespace atlasgen
