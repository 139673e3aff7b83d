/*
 * Supplies the titles of the chapters and sub-chapters, as pairs of German and English text.
 * Position carries the meaning: figures refer to a chapter counted from 1 and to a sub-chapter
 * counted from 0, so inserting or moving an entry changes the heading of the figures filed after
 * it. Chapter 2, sub-chapter 1, for example, is "Salivary glands" under "Head".
 */
#include "atlasgen/DemoContent.h"

namespace atlasgen {

std::vector<ChapterSpec> DemoChapters()
{
    // The list has to keep 11 chapters, the only count EncodeChapterFile accepts, and a title may
    // not exceed 255 bytes there. A sub-chapter added here also needs a figure, since
    // PackSubChapter rejects a count of 0.
    return {
        {"Allgemeine Anatomie",
         "General anatomy",
         {{"Körperregionen", "Regions of the body"},
          {"Lage der inneren Organe", "Position of the internal organs"},
          {"Leitungsbahnen: Nerven und Lymphknoten", "Pathways: nerves and lymph nodes"},
          {"Bewegungsapparat der unteren Extremität", "Locomotor system of the lower limb"}}},
        {"Kopf",
         "Head",
         {{"Übersicht", "Overview"},
          {"Speicheldrüsen", "Salivary glands"},
          {"Auge, Nase und Mundhöhle", "Eye, nose and oral cavity"}}},
        {"Hals", "Neck", {{"Halseingeweide", "Viscera of the neck"}, {"Schilddrüse", "Thyroid gland"}}},
        {"Brustkorb und Lunge",
         "Thorax and lungs",
         {{"Atemwege", "Airways"}, {"Lunge und Bronchialbaum", "Lungs and bronchial tree"}, {"Zwerchfell", "Diaphragm"}}},
        {"Herz und Gefäße",
         "Heart and vessels",
         {{"Herz", "Heart", 1}, {"Herzkranzgefäße", "Coronary vessels"}, {"Aorta", "Aorta"}}},
        {"Oberbauch",
         "Upper abdomen",
         {{"Übersicht", "Overview"},
          {"Leber und Gallenblase", "Liver and gallbladder"},
          {"Magen, Milz und Bauchspeicheldrüse", "Stomach, spleen and pancreas"}}},
        {"Darm",
         "Intestine",
         {{"Verdauungskanal", "Alimentary canal"}, {"Dünndarm", "Small intestine"}, {"Dickdarm", "Large intestine"}}},
        {"Harnorgane",
         "Urinary organs",
         {{"Niere und Nebenniere", "Kidney and suprarenal gland"}, {"Harnblase", "Urinary bladder"}}},
        {"Männliche Geschlechtsorgane",
         "Male genital organs",
         {{"Beckenorgane des Mannes", "Male pelvic organs"}, {"Hoden und Nebenhoden", "Testis and epididymis"}}},
        {"Weibliche Geschlechtsorgane",
         "Female genital organs",
         {{"Beckenorgane der Frau", "Female pelvic organs"},
          {"Gebärmutter und Adnexe", "Uterus and adnexa"},
          {"Weibliche Brust", "Female breast"}}},
        {"Zentralnervensystem",
         "Central nervous system",
         {{"Gehirn", "Brain"},
          {"Schnitte durch das Gehirn", "Sections of the brain"},
          {"Gehirn und Rückenmark in situ", "Brain and spinal cord in situ"}}},
    };
}

} // namespace atlasgen
