// The demo atlas's overview strips, windrose neighbours, tables and index
// terms of their own.

#include "atlasgen/DemoContent.h"

namespace atlasgen {

namespace {

// The points use the same coordinates as the strip's area, so left, right and y have to fall
// inside that rectangle.
StripLineSpec Across(std::string_view target, double y, double left, double right)
{
    // Two points with the same y make the line level: Across("head", 14, 44, 62) runs from (44,
    // 14) to (62, 14). Upright or bent lines, such as the three-point one for leg, are written out
    // in the table instead.
    return {target, {{left, y}, {right, y}}};
}

} // namespace

// Within a strip, every line targets a key that is also among its members, but a member may go
// without a line, as brain_lateral does. When a member is renamed or removed, its line has to
// follow.
std::vector<StripSpec> DemoStrips()
{
    // An area gives two corners, left, top, right and bottom, while width and height are the size
    // of the finished strip. Their proportions have to stay close: the brain area is 143 - 72 = 71
    // by 121 - 62 = 59, and 130 / 71 and 108 / 59 both come to about 1.83.
    return {
        StripSpec{.drawing = Drawing::Male,
                  .area = {0, 0, 106, 195},
                  .width = 58,
                  .height = 108,
                  .members = {"head", "neck", "lungs", "upper_abdomen", "colon", "male_pelvis", "leg"},
                  .lines = {Across("head", 14, 44, 62), Across("neck", 29, 46, 60), Across("lungs", 49, 38, 68),
                            Across("upper_abdomen", 65, 38, 68), Across("colon", 81, 38, 68),
                            Across("male_pelvis", 95, 42, 64), {"leg", {{41, 112}, {44, 140}, {42, 180}}}}},
        StripSpec{.drawing = Drawing::Brain,
                  .area = {72, 62, 143, 121},
                  .width = 130,
                  .height = 108,
                  .painted = {"cerebellum"},
                  .members = {"brain_lateral", "brain_median", "brain_horizontal", "brain_meninges"},
                  .lines = {Across("brain_horizontal", 85, 76, 140),
                            {"brain_median", {{106, 64}, {106, 118}}},
                            {"brain_meninges", {{96, 64}, {99, 90}, {96, 118}}}}},
        StripSpec{.drawing = Drawing::Female,
                  .area = {0, 0, 105.4, 194.7},
                  .width = 58,
                  .height = 108,
                  .members = {"face", "thyroid", "breast", "female_pelvis"},
                  .lines = {Across("face", 16, 45, 60), Across("thyroid", 30, 48, 58), Across("breast", 48, 36, 70),
                            Across("female_pelvis", 90, 42, 64)}},
    };
}

// Each row holds a figure key and the neighbours reached from it, with the direction as seen from
// that figure. A link runs one way only, so the way back needs a row of its own: lungs leads to
// bronchi by kUpRight and bronchi returns by kDownLeft, whereas head names face and face has no
// row.
std::vector<NeighbourSpec> DemoNeighbours()
{
    // Each direction is a separate bit, so several can be joined with |: kRight | kUp is 2 + 4 =
    // 6, and kDown | kDownLeft is 8 + 16 = 24. The diagonals have their own bits, so 6 is not the
    // same value as kUpRight, which is 32. kNoArrow is a bit as well, which keeps such a neighbour
    // distinct from a value of 0.
    constexpr int kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kDownLeft = 16, kUpRight = 32, kNoArrow = 64;
    return {
        {"situs_m", {{"situs_f", kRight}}},
        {"situs_f", {{"situs_m", kLeft}}},
        {"head", {{"face", kRight | kUp}, {"salivary", kDown}, {"neck", kDown | kDownLeft}}},
        {"lungs", {{"bronchi", kUpRight}, {"diaphragm", kDown}, {"heart_situs", kRight}}},
        {"bronchi", {{"lungs", kDownLeft}}},
        {"heart_situs",
         {{"heart_chambers", kUpRight}, {"coronary", kRight}, {"aorta", kDown}, {"lungs", kLeft}}},
        {"heart_chambers", {{"heart_situs", kDownLeft}, {"coronary", kRight}}},
        {"upper_abdomen",
         {{"diaphragm", kUp}, {"small_intestine", kDown}, {"liver", kLeft}, {"stomach", kRight}, {"kidney", kNoArrow}}},
        {"male_pelvis", {{"female_pelvis", kNoArrow}, {"testis", kDown}}},
        {"female_pelvis", {{"male_pelvis", kNoArrow}, {"uterus", kUpRight}}},
        {"brain_lateral", {{"brain_median", kRight}, {"brain_horizontal", kDown}, {"cns_situs", kUpRight}}},
        {"brain_median", {{"brain_lateral", kLeft}, {"brain_meninges", kRight}, {"brain_horizontal", kDownLeft}}},
        {"brain_horizontal", {{"brain_lateral", kUp}, {"brain_median", kLeft}}},
    };
}

// Each row gives the German title, the English title and the keys the table belongs to. Both
// titles are plain strings, so swapping them would still compile.
std::vector<TableSpec> DemoTables()
{
    // A key may stand in more than one table: stomach appears under the alimentary canal and under
    // the endocrine glands.
    return {
        {"Abschnitte der Atemwege", "Parts of the airways", {"airways_seq", "lungs", "bronchi"}},
        {"Abschnitte des Verdauungskanals", "Parts of the alimentary canal",
         {"digestive_seq", "small_intestine", "colon", "stomach"}},
        {"Die Herzklappen: Lage, Bauart und Schluss", "The heart valves: position, type and closure",
         {"heart_chambers", "heart_situs"}},
        {"Hormondrüsen (endokrine Organe) und ihre Hormone", "Endocrine glands and their hormones",
         {"thyroid", "kidney", "stomach", "cns_situs"}},
        {"Lappen des Großhirns und ihre Aufgaben", "Lobes of the cerebrum and their functions",
         {"brain_lateral", "brain_median"}},
        {"Gewebe des Bewegungsapparats", "Tissues of the locomotor system", {"leg"}},
        {"Lymphknotenstationen", "Groups of lymph nodes", {"pathways", "breast"}},
    };
}

// A row holds the German term, the English term, the figure keys and, where needed, the
// cross-references in German and then English. References are separated by semicolons and each
// repeats its own mark: % before see, siehe or s., and & before cf. or vgl. Thus "%s. Pancreas" is
// the mark followed by the abbreviation "s.", not a printf placeholder, and must not be used as a
// format string.
std::vector<IndexTermSpec> DemoIndexTerms()
{
    // The doubled backslashes leave one backslash in the text; with a single one, the compiler
    // would turn the \t of "C\\t7" into a tab. The key list may be empty when a term only refers
    // elsewhere, as Basalkerne does. Both languages carry the same number of references in every
    // row.
    return {
        {"Situs viscerum", "Situs viscerum", {"situs_m", "situs_f"}},
        {"Regiones corporis", "Regiones corporis", {"regions"}, "%siehe Körperregionen", "%see Regions of the body"},
        {"\\oKörperregionen", "\\oRegions of the body", {"regions"}},
        {"Medianebene", "Median plane", {"regions"}, "&vgl. Sectio mediana", "&cf. Sectio mediana"},
        {"Sectio mediana", "Sectio mediana", {"brain_median", "brain_meninges"}},
        {"Sectio horizontalis", "Sectio horizontalis", {"brain_horizontal"}},
        {"Bildfolge \\[(Sequenz)\\]", "Sequence picture", {"airways_seq", "digestive_seq"}},
        {"Herzklappen", "Heart valves", {"heart_chambers"}, "%s. Valva mitralis;%s. Valva tricuspidalis",
         "%see Valva mitralis;%see Valva tricuspidalis"},
        {"Kreislauf", "Circulation", {"heart_chambers", "aorta"}},
        {"Verdauung", "Digestion", {"digestive_seq", "small_intestine", "stomach"}},
        {"Atmung", "Respiration", {"airways_seq", "lungs", "diaphragm"}},
        {"Hormondrüsen", "Endocrine glands", {"thyroid", "kidney", "cns_situs"},
         "%s. Glandula thyroidea;%s. Glandula suprarenalis;%s. Hypophysis",
         "%see Glandula thyroidea;%see Glandula suprarenalis;%see Hypophysis"},
        {"Lymphsystem", "Lymphatic system", {"pathways", "breast"}, "%s. Nodi lymphoidei", "%see Nodi lymphoidei"},
        {"Nervensystem", "Nervous system", {"pathways", "cns_situs"}, "&vgl. Medulla spinalis",
         "&cf. Medulla spinalis"},
        {"Basalkerne", "Basal nuclei", {}, "%siehe Nuclei basales", "%see Nuclei basales"},
        {"Nuclei basales", "Nuclei basales", {"brain_horizontal"}},
        {"Striatum", "Striatum", {"brain_horizontal"}, "&vgl. Putamen;&vgl. Nucleus caudatus",
         "&cf. Putamen;&cf. Nucleus caudatus"},
        {"\\yb-Zellen \\[(Pancreas)\\]", "\\yb cells \\[(pancreas)\\]", {"stomach"}, "%s. Pancreas", "%see Pancreas"},
        {"\\ya-Zellen \\[(Pancreas)\\]", "\\ya cells \\[(pancreas)\\]", {"stomach"}, "%s. Pancreas", "%see Pancreas"},
        {"Vertebra prominens \\[(C\\t7)\\]", "Vertebra prominens \\[(C\\t7)\\]", {"neck"}},
        {"Totalkapazität", "Total lung capacity", {"lungs", "bronchi"}},
        {"Herzzeitvolumen", "Cardiac output", {"heart_chambers"}},
        {"McBurney-Punkt", "McBurney's point", {"colon"}, "%s. Appendix vermiformis", "%see Appendix vermiformis"},
        {"Adnexa uteri", "Adnexa uteri", {"uterus"}, "%s. Tuba uterina;%s. Ovarium", "%see Tuba uterina;%see Ovarium"},
        {"Canalis alimentarius", "Canalis alimentarius", {"digestive_seq"}},
        {"Lobus hepatis dexter", "Lobus hepatis dexter", {"liver"}, "&vgl. Hepar", "&cf. Hepar"},
        {"Glandulae salivariae majores", "Glandulae salivariae majores", {"salivary", "head"}},
        {"Insulin", "Insulin", {"stomach"}, "%s. Pancreas", "%see Pancreas"},
        {"Glukagon", "Glucagon", {"stomach"}, "%s. Pancreas", "%see Pancreas"},
        {"Thyroxin \\[(T\\t4)\\]", "Thyroxine \\[(T\\t4)\\]", {"thyroid"}},
        {"Cortisol", "Cortisol", {"kidney"}},
        {"Adrenalin", "Adrenaline", {"kidney"}},
        {"Liquor cerebrospinalis", "Cerebrospinal fluid", {"brain_meninges"}},
        {"Parkinson-Krankheit", "Parkinson's disease", {"brain_horizontal"}},
        {"Herzinfarkt", "Myocardial infarction", {"coronary"}, "%s. Arteria coronaria", "%see Arteria coronaria"},
        {"Embolie", "Embolism", {"heart_chambers"}},
        {"Spinalnerven", "Spinal nerves", {"pathways"}, "%s. Nervi spinales", "%see Nervi spinales"},
        {"Sulcus centralis", "Sulcus centralis", {"brain_lateral"}},
        {"Zyklus, weiblicher", "Menstrual cycle", {"uterus"}},
    };
}

} // namespace atlasgen
