/*
 * Holds the fixed table that ties a short key to an element id of the drawings, to the Latin,
 * German and English names and to a tint. Other code names structures by key, gets the entry
 * through StructureByKey and takes the id and tint from it for painting, or walks the whole table
 * through AllStructures. Several keys may lead to one id, as thorax and pulmo do, and such entries
 * also share their tint, so the shape looks the same whichever key is used. Entries are filled by
 * position: two swapped strings still compile and show up only as wrong names or ids.
 */
#include "atlasgen/Structures.h"

#include <array>
#include <stdexcept>
#include <string>

namespace atlasgen {

namespace {

using T = Tint;

// Several entries may share a drawing's structure: they are named parts of
// it (a nerve of the limb nerves, a body region around an organ).
constexpr Structure kStructures[] = {
    // Whole body and regions.
    {"cutis", "UBERON_0000014", "Cutis", "Haut", "skin", T::Skin},
    {"caput", "UBERON_0000955", "Caput", "Kopf", "head", T::Brain},
    {"collum", "UBERON_0002046", "Collum", "Hals", "neck", T::Gland},
    {"thorax", "UBERON_0002048", "Thorax", "Brustkorb", "chest", T::Lung},
    {"abdomen", "UBERON_0002108", "Abdomen", "Bauch", "abdomen", T::Gut},
    {"pelvis", "UBERON_0001255", "Pelvis", "Becken", "pelvis", T::Gland},
    {"membrum_sup", "UBERON_0001021", "Membrum superius", "Arm", "upper limb", T::Nerve},
    {"membrum_inf", "UBERON_0001134", "Membrum inferius", "Bein", "lower limb", T::Muscle},
    // Pathways, locomotor system.
    {"nervi", "UBERON_0001021", "Nervi spinales", "Rückenmarksnerven", "spinal nerves", T::Nerve},
    {"n_ischiadicus", "UBERON_0001021", "N. ischiadicus", "Ischiasnerv", "sciatic nerve", T::Nerve},
    {"n_medianus", "UBERON_0001021", "N. medianus", "Mittelarmnerv", "median nerve", T::Nerve},
    {"n_intercostalis", "UBERON_0001021", "N. intercostalis", "Zwischenrippennerv", "intercostal nerve", T::Nerve},
    {"nodi_lymph", "UBERON_0000029", "Nodi lymphoidei", "Lymphknoten", "lymph nodes", T::Lymph},
    {"nodi_axillares", "UBERON_0000029", "Nodi lymphoidei axillares", "Achsellymphknoten", "axillary lymph nodes",
     T::Lymph},
    {"nodi_inguinales", "UBERON_0000029", "Nodi lymphoidei inguinales", "Leistenlymphknoten",
     "inguinal lymph nodes", T::Lymph},
    {"nodi_cervicales", "UBERON_0000029", "Nodi lymphoidei cervicales", "Halslymphknoten", "cervical lymph nodes",
     T::Lymph},
    {"m_quadriceps", "UBERON_0001134", "M. quadriceps femoris", "Vierköpfiger Oberschenkelmuskel",
     "quadriceps femoris muscle", T::Muscle},
    {"medulla_ossium", "UBERON_0002371", "Medulla ossium rubra", "rotes Knochenmark", "red bone marrow",
     T::Artery},
    {"tibia_m", "UBERON_00024818", "Tibia", "Schienbein", "tibia", T::Bone},
    {"tibia_f", "UBERON_0002481", "Tibia", "Schienbein", "tibia", T::Bone},
    {"cartilago", "UBERON_0007844", "Cartilago articularis", "Gelenkknorpel", "articular cartilage", T::Vein},
    {"textus_adiposus", "UBERON_0001013", "Textus adiposus", "Fettgewebe", "adipose tissue", T::Nerve},
    // Head.
    {"encephalon", "UBERON_0000955", "Encephalon", "Gehirn", "brain", T::Brain},
    {"bulbus_oculi", "UBERON_0000970", "Bulbus oculi", "Augapfel", "eyeball", T::Vein},
    {"retina", "UBERON_0000966", "Retina", "Netzhaut", "retina", T::Nerve},
    {"nasus", "UBERON_0000004", "Nasus externus", "äußere Nase", "external nose", T::Skin},
    {"septum_nasi", "UBERON_0001706", "Septum nasi", "Nasenscheidewand", "nasal septum", T::Bone},
    {"cavitas_oris", "UBERON_0000167", "Cavitas oris", "Mundhöhle", "oral cavity", T::Lung},
    {"lingua", "UBERON_0001723", "Lingua", "Zunge", "tongue", T::Muscle},
    {"tonsilla", "UBERON_0002372", "Tonsilla palatina", "Gaumenmandel", "palatine tonsil", T::Lymph},
    {"gl_parotidea", "UBERON_0001831", "Glandula parotidea", "Ohrspeicheldrüse", "parotid gland", T::Gland},
    {"gl_submandibularis", "UBERON_0001736", "Glandula submandibularis", "Unterkieferspeicheldrüse",
     "submandibular gland", T::Gland},
    {"gl_salivariae", "UBERON_0001044", "Glandulae salivariae majores", "große Speicheldrüsen",
     "major salivary glands", T::Gland},
    {"hypophysis", "UBERON_0000007", "Hypophysis", "Hirnanhangsdrüse", "pituitary gland", T::Gland},
    // Neck.
    {"gl_thyroidea", "UBERON_0002046", "Glandula thyroidea", "Schilddrüse", "thyroid gland", T::Gland},
    {"trachea", "UBERON_0003126", "Trachea", "Luftröhre", "trachea", T::Vein},
    {"oesophagus", "UBERON_0001043", "Oesophagus", "Speiseröhre", "oesophagus", T::Gut},
    {"pharynx", "UBERON_0000341", "Pharynx", "Rachen", "pharynx", T::Gut},
    {"nasopharynx", "UBERON_0001728", "Pars nasalis pharyngis", "Nasenrachen", "nasopharynx", T::Lung},
    // Thorax.
    {"pulmo", "UBERON_0002048", "Pulmo", "Lunge", "lung", T::Lung},
    {"pleura", "UBERON_0000977", "Pleura", "Brustfell", "pleura", T::Vein},
    {"bronchus", "UBERON_0002185", "Bronchus principalis", "Hauptbronchus", "main bronchus", T::Vein},
    {"diaphragma", "UBERON_0001103", "Diaphragma", "Zwerchfell", "diaphragm", T::Muscle},
    {"mamma", "UBERON_0000310", "Mamma", "weibliche Brust", "breast", T::Skin},
    // Heart and vessels.
    {"cor", "UBERON_0000948", "Cor", "Herz", "heart", T::Muscle},
    {"atrium_sin", "UBERON_0002079", "Atrium sinistrum", "linker Vorhof", "left atrium", T::Lung},
    {"ventriculus_sin", "UBERON_0002084", "Ventriculus sinister", "linke Herzkammer", "left ventricle",
     T::Muscle},
    {"auricula", "UBERON_0006618", "Auricula atrii", "Herzohr", "auricle of atrium", T::Spleen},
    {"valva_mitralis", "UBERON_0002135", "Valva mitralis", "Mitralklappe", "mitral valve", T::Bone},
    {"valva_tricuspidalis", "UBERON_0002134", "Valva tricuspidalis", "Trikuspidalklappe", "tricuspid valve",
     T::Bone},
    {"valva_pulmonalis", "UBERON_0002146", "Valva trunci pulmonalis", "Pulmonalklappe", "pulmonary valve",
     T::Bone},
    {"a_coronaria", "UBERON_0001621", "A. coronaria", "Herzkranzarterie", "coronary artery", T::Artery},
    {"aorta", "UBERON_0000947", "Aorta", "Hauptschlagader", "aorta", T::Artery},
    // Upper abdomen.
    {"hepar", "UBERON_0002107", "Hepar", "Leber", "liver", T::Liver},
    {"vesica_biliaris", "UBERON_0002110", "Vesica biliaris", "Gallenblase", "gallbladder", T::Bile},
    {"gaster", "UBERON_0000945", "Gaster", "Magen", "stomach", T::Gut},
    {"cardia", "UBERON_0007650", "Pars cardiaca gastris", "Mageneingang", "cardia of stomach", T::Colon},
    {"splen", "UBERON_0002106", "Splen (Lien)", "Milz", "spleen", T::Spleen},
    {"pancreas", "UBERON_0001264", "Pancreas", "Bauchspeicheldrüse", "pancreas", T::Gland},
    {"duodenum", "UBERON_0002114", "Duodenum", "Zwölffingerdarm", "duodenum", T::Gut},
    // Intestine.
    {"intestinum_tenue", "UBERON_0002108", "Intestinum tenue", "Dünndarm", "small intestine", T::Gut},
    {"ileum", "UBERON_0002116", "Ileum", "Krummdarm", "ileum", T::Lung},
    {"caecum", "UBERON_0001153", "Caecum", "Blinddarm", "caecum", T::Colon},
    {"appendix", "UBERON_0001154", "Appendix vermiformis", "Wurmfortsatz", "vermiform appendix", T::Muscle},
    {"colon", "UBERON_0001155", "Colon", "Grimmdarm", "colon", T::Colon},
    {"rectum", "UBERON_0001052", "Rectum", "Mastdarm", "rectum", T::Kidney},
    // Urinary organs.
    {"ren", "UBERON_0002113", "Ren", "Niere", "kidney", T::Kidney},
    {"cortex_renalis", "UBERON_0001225", "Cortex renalis", "Nierenrinde", "renal cortex", T::Liver},
    {"gl_suprarenalis", "UBERON_0002369", "Glandula suprarenalis", "Nebenniere", "suprarenal gland", T::Gland},
    {"vesica_urinaria", "UBERON_0001255", "Vesica urinaria", "Harnblase", "urinary bladder", T::Gland},
    {"m_detrusor", "UBERON_0001135", "M. detrusor vesicae", "Blasenwandmuskel", "detrusor muscle", T::Muscle},
    // Male genital organs.
    {"prostata", "UBERON_0002367", "Prostata", "Vorsteherdrüse", "prostate", T::Gland},
    {"gl_vesiculosa", "UBERON_0000998", "Glandula vesiculosa", "Bläschendrüse", "seminal gland", T::Colon},
    {"ductus_deferens", "UBERON_0001000", "Ductus deferens", "Samenleiter", "ductus deferens", T::Nerve},
    {"testis", "UBERON_0000473", "Testis", "Hoden", "testis", T::Lung},
    {"epididymis", "UBERON_0001301", "Epididymis", "Nebenhoden", "epididymis", T::Spleen},
    {"penis", "UBERON_0000989", "Penis", "männliches Glied", "penis", T::Skin},
    // Female genital organs.
    {"uterus", "UBERON_0000995", "Uterus", "Gebärmutter", "uterus", T::Muscle},
    {"endometrium", "UBERON_0001295", "Tunica mucosa uteri", "Gebärmutterschleimhaut", "endometrium", T::Lung},
    {"cervix_uteri", "UBERON_0000002", "Cervix uteri", "Gebärmutterhals", "cervix of uterus", T::Spleen},
    {"portio", "UBERON_0012249", "Portio vaginalis cervicis", "Portio", "vaginal part of cervix", T::Lung},
    {"tuba_uterina", "UBERON_0003889", "Tuba uterina", "Eileiter", "uterine tube", T::Gut},
    {"ovarium", "UBERON_0000992", "Ovarium", "Eierstock", "ovary", T::Gland},
    {"vagina", "UBERON_0000996", "Vagina", "Scheide", "vagina", T::Lung},
    {"placenta", "UBERON_0001987", "Placenta", "Mutterkuchen", "placenta", T::Liver},
    // Brain and spinal cord.
    {"cortex_cerebri", "UBERON_0000956", "Cortex cerebri", "Großhirnrinde", "cerebral cortex", T::Brain},
    {"lobus_frontalis", "UBERON_0001870", "Lobus frontalis", "Stirnlappen", "frontal lobe", T::Brain},
    {"cortex_praefrontalis", "UBERON_0000451", "Cortex praefrontalis", "präfrontaler Kortex", "prefrontal cortex",
     T::Skin},
    {"lobus_temporalis", "UBERON_0001871", "Lobus temporalis", "Schläfenlappen", "temporal lobe", T::Bone},
    {"lobus_parietalis", "UBERON_0001872", "Lobus parietalis", "Scheitellappen", "parietal lobe", T::Lung},
    {"lobus_occipitalis", "UBERON_0002021", "Lobus occipitalis", "Hinterhauptslappen", "occipital lobe", T::Gut},
    {"gyrus_frontalis_medius", "UBERON_0002702", "Gyrus frontalis medius", "mittlere Stirnwindung",
     "middle frontal gyrus", T::Colon},
    {"gyrus_temporalis_medius", "UBERON_0002771", "Gyrus temporalis medius", "mittlere Schläfenwindung",
     "middle temporal gyrus", T::Gland},
    {"cerebellum", "UBERON_0002037", "Cerebellum", "Kleinhirn", "cerebellum", T::Spleen},
    {"hemispherium_cerebelli", "UBERON_0002245", "Hemispherium cerebelli", "Kleinhirnhalbkugel",
     "cerebellar hemisphere", T::Spleen},
    {"hippocampus", "UBERON_0002421", "Hippocampus", "Ammonshorn", "hippocampus", T::Lymph},
    {"corpus_amygdaloideum", "UBERON_0001876", "Corpus amygdaloideum", "Mandelkern", "amygdaloid body",
     T::Artery},
    {"medulla_spinalis", "UBERON_0002240", "Medulla spinalis", "Rückenmark", "spinal cord", T::Nerve},
    {"medulla_oblongata", "UBERON_0001896", "Medulla oblongata", "verlängertes Mark", "medulla oblongata",
     T::Nerve},
    {"diencephalon", "UBERON_0001894", "Diencephalon", "Zwischenhirn", "diencephalon", T::Skin},
    {"thalamus", "UBERON_0001897", "Thalamus", "Sehhügel", "thalamus", T::Colon},
    {"hypothalamus", "UBERON_0001898", "Hypothalamus", "Hypothalamus", "hypothalamus", T::Gland},
    {"gl_pinealis", "UBERON_0001905", "Glandula pinealis", "Zirbeldrüse", "pineal gland", T::Bile},
    {"locus_caeruleus", "UBERON_0002148", "Locus caeruleus", "blauer Kern", "locus caeruleus", T::Vein},
    {"gyrus_cinguli", "UBERON_0003027", "Gyrus cinguli", "Gürtelwindung", "cingulate gyrus", T::Lung},
    {"ventriculus_lat", "UBERON_0002285", "Ventriculus lateralis", "Seitenventrikel", "lateral ventricle",
     T::Vein},
    {"dura_mater", "UBERON_0002360", "Dura mater cranialis", "harte Hirnhaut", "cranial dura mater", T::Vein},
    {"nucleus_caudatus", "UBERON_0001873", "Nucleus caudatus", "Schweifkern", "caudate nucleus", T::Kidney},
    {"putamen", "UBERON_0001874", "Putamen", "Schalenkern", "putamen", T::Colon},
    {"globus_pallidus", "UBERON_0001875", "Globus pallidus", "bleicher Kern", "globus pallidus", T::Bone},
    {"nucleus_accumbens", "UBERON_0001882", "Nucleus accumbens", "Nucleus accumbens", "nucleus accumbens",
     T::Bile},
    {"substantia_nigra", "UBERON_0002038", "Substantia nigra", "schwarze Substanz", "substantia nigra",
     T::Liver},
};

} // namespace

// Gives a view of the table itself, in the order it is written, without copying. The table is a
// constant with static lifetime, so the span and references to its entries stay valid for the
// whole run. The length follows from the array, so a new entry needs no change here. A caller that
// collects drawing ids from it must expect repeats: nervi, n_medianus and membrum_sup, for
// instance, all carry UBERON_0001021.
std::span<const Structure> AllStructures() { return kStructures; }

// Looks an entry up by its exact key, case included: "cor" finds the heart, while "Cor", its Latin
// name, does not. Drawing ids are not accepted either, since one id can belong to several entries.
// The reference points into the constant table, so callers may keep it and need not copy the
// entry. An entry's key is thus what catalogues and pictures depend on, and renaming one breaks
// each place that uses the old spelling.
const Structure& StructureByKey(std::string_view key)
{
    // Goes through the table from the top, because it is grouped by body region and not sorted by
    // key; a binary search would miss entries. "cutis" is found at the first comparison and
    // "substantia_nigra" only at the last. The first match wins, so a second entry with the same
    // key would never be reached: keys must stay unique, although ids need not be. tibia_m and
    // tibia_f show why the key decides, as they have the same names and tint but different ids.
    for (const Structure& s : kStructures)
        if (s.key == key)
            return s;
    // An unknown key, the empty one included, ends in an exception and not in a default entry, so
    // the reference returned above always belongs to a real structure. RenderPanel and
    // StripPicture do not catch it, so a misspelt key there reaches their callers. The key is
    // copied into a string because a string_view cannot be joined to text with +, and it is in the
    // message so that the wrong spelling can be found.
    throw std::out_of_range("unknown structure " + std::string(key));
}

} // namespace atlasgen
