// Figures of chapters 9-11: male and female genital organs, central nervous
// system.

#include "atlasgen/DemoContent.h"

namespace atlasgen {

namespace {

// Appends chapter 9, a survey picture and a close-up of part of it, each built as a FigureSpec
// with designated initialisers. These must follow the order in which the fields are declared, so a
// further field goes in at its proper place, not simply at the end. A field that isn't named, such
// as overlay or tableDe here, keeps its default. Entries already in the vector stay, but push_back
// may move them in memory, so a caller can't hold references to elements across this call.
void AddMaleOrgans(std::vector<FigureSpec>& figures)
{
    // The area gives left, top, right and bottom in units of the drawing, and width and height
    // repeat its proportions: 64 - 42 and 106 - 84 are both 22, hence a square of 400 by 400. The
    // paired gl_vesiculosa gets one In entry for each half of the picture, while the
    // ductus_deferens is pointed at in the left half alone.
    figures.push_back(FigureSpec{
        .key = "male_pelvis",
        .chapter = 9,
        .subChapter = 0,
        .titleDe = "Beckenorgane des Mannes",
        .titleEn = "Male pelvic organs",
        .drawing = Drawing::Male,
        .area = {42, 84, 64, 106},
        .width = 400,
        .height = 400,
        .painted = {"rectum", "vesica_urinaria", "prostata", "gl_vesiculosa", "ductus_deferens", "testis", "epididymis",
                    "penis"},
        .labels = {{"vesica_urinaria"},
                   {"prostata", {Arrow()}},
                   {"gl_vesiculosa", {In(kLeftHalf), In(kRightHalf)}},
                   {"ductus_deferens", {Arrow(kLeftHalf)}},
                   {"testis"},
                   {"epididymis"},
                   {"penis"},
                   {"rectum"}},
        .legendDe = R"~(\fAbb. {PS}  Beckenorgane des Mannes \m
Unter der \^-{S} {R:vesica_urinaria};Harnblase\! umgibt die \^-{S} {R:prostata};Prostata\! die Harnröhre; hinter der Blase liegen die \^-{S} {R:gl_vesiculosa};Bläschendrüsen\!.
Der \^-{S} {R:ductus_deferens};Samenleiter\! zieht vom \^-{S} {R:epididymis};Nebenhoden\! durch den Leistenkanal ins Becken. Vergleiche die Frau: \^{F:female_pelvis};Abb. {P:female_pelvis}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Male pelvic organs \m
Below the \^-{S} {R:vesica_urinaria};urinary bladder\! the \^-{S} {R:prostata};prostate\! surrounds the urethra; the \^-{S} {R:gl_vesiculosa};seminal glands\! lie behind the bladder.
The \^-{S} {R:ductus_deferens};ductus deferens\! runs from the \^-{S} {R:epididymis};epididymis\! through the inguinal canal into the pelvis. Compare the female: \^{F:female_pelvis};Fig. {P:female_pelvis}\!.)~",
    });
    // The window lies inside that of male_pelvis and shows it at about twice the scale: 439 / 12
    // is 36.6 pixels per unit against 400 / 22, or 18.2. The height follows from the width, 439 *
    // 8 / 12 = 292.7, rounded to 293. The key testis names both this figure and a structure;
    // {R:testis} in the legend means the structure, whereas figures are addressed with {F:...} and
    // {P:...}.
    figures.push_back(FigureSpec{
        .key = "testis",
        .chapter = 9,
        .subChapter = 1,
        .titleDe = "Hoden und Nebenhoden",
        .titleEn = "Testis and epididymis",
        .drawing = Drawing::Male,
        .area = {47, 98, 59, 106},
        .width = 439,
        .height = 293,
        .painted = {"penis", "ductus_deferens", "epididymis", "testis"},
        .labels = {{"testis", {In(kLeftHalf), In(kRightHalf)}},
                   {"epididymis", {In(kLeftHalf, true), In(kRightHalf, true)}},
                   {"ductus_deferens"},
                   {"penis"}},
        .legendDe = R"~(\fAbb. {PS}  Hoden und Nebenhoden \n(\kTestis, Epididymis\n)
Der \^-{S} {R:testis};Hoden\! (4\y-5 cm lang) bildet die Samenzellen und Testosteron; im \^-{S} {R:epididymis};Nebenhoden\! reifen die Samenzellen und werden gespeichert.
Die Temperatur im Hodensack liegt \y» 2\y-3 \h0C unter der Körpertemperatur.)~",
        .legendEn = R"~(\fFig. {PS}  Testis and epididymis \n(\kTestis, Epididymis\n)
The \^-{S} {R:testis};testis\! (4\y-5 cm long) forms the sperm cells and testosterone; in the \^-{S} {R:epididymis};epididymis\! the sperm cells mature and are stored.
The temperature in the scrotum is \y» 2\y-3 \h0C below body temperature.)~",
    });
}

// Appends chapter 10, with the Female drawing throughout. The legends are raw strings with ~ in
// the delimiter, so a text ends only at the closing parenthesis followed by ~ and a quote, and
// ordinary parentheses can stand inside it. Backslashes reach the text as written: \n here is two
// characters of markup, not a line break. A real line break in the literal becomes part of the
// text, and indenting a continuation line would put blanks into the legend.
void AddFemaleOrgans(std::vector<FigureSpec>& figures)
{
    // This legend and that of male_pelvis point at each other through {F:...} and {P:...}, so
    // renaming either key means changing both languages of the other figure. The size again
    // follows the window of 22 by 20 units: 439 * 20 / 22 = 399.1, hence 399. The bracket overlay
    // names tuba_uterina, which is also in the painted list.
    figures.push_back(FigureSpec{
        .key = "female_pelvis",
        .chapter = 10,
        .subChapter = 0,
        .titleDe = "Beckenorgane der Frau",
        .titleEn = "Female pelvic organs",
        .drawing = Drawing::Female,
        .area = {42, 80, 64, 100},
        .width = 439,
        .height = 399,
        .painted = {"vesica_urinaria", "uterus", "tuba_uterina", "ovarium", "cervix_uteri", "vagina"},
        .labels = {{"uterus"},
                   {"tuba_uterina", {In(kLeftHalf), In(kRightHalf)}},
                   {"ovarium", {In(kLeftHalf), In(kRightHalf)}},
                   {"cervix_uteri", {Arrow()}},
                   {"vagina"},
                   {"vesica_urinaria"}},
        .overlay = {OverlayBracket('T', "tuba_uterina")},
        .legendDe = R"~(\fAbb. {PS}  Beckenorgane der Frau \w
Die \^-{S} {R:uterus};Gebärmutter\! liegt zwischen \^-{S} {R:vesica_urinaria};Harnblase\! und Mastdarm. Seitlich gehen die \^-{S} {R:tuba_uterina};Eileiter\! ab, deren Trichter die \^-{S} {R:ovarium};Eierstöcke\! umfassen.
Der \^-{S} {R:cervix_uteri};Gebärmutterhals\! ragt in die \^-{S} {R:vagina};Scheide\!. Vergleiche den Mann: \^{F:male_pelvis};Abb. {P:male_pelvis}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Female pelvic organs \w
The \^-{S} {R:uterus};uterus\! lies between the \^-{S} {R:vesica_urinaria};urinary bladder\! and the rectum. The \^-{S} {R:tuba_uterina};uterine tubes\! leave it at the sides; their funnels embrace the \^-{S} {R:ovarium};ovaries\!.
The \^-{S} {R:cervix_uteri};cervix\! projects into the \^-{S} {R:vagina};vagina\!. Compare the male: \^{F:male_pelvis};Fig. {P:male_pelvis}\!.)~",
    });
    // The ovarium has two labels on purpose of the layout: the plain one takes the right half, and
    // the one in the left half carries its own German and English text, Adnexe and Adnexa, in
    // place of a term of its own. Merging them would lose the group name. The box {0, 0, 1, 0.35}
    // for the uterus spans the full width but only the top 35 percent of the height.
    figures.push_back(FigureSpec{
        .key = "uterus",
        .chapter = 10,
        .subChapter = 1,
        .titleDe = "Gebärmutter und Adnexe",
        .titleEn = "Uterus and adnexa",
        .drawing = Drawing::Female,
        .area = {44, 86, 61, 98},
        .width = 439,
        .height = 310,
        .painted = {"uterus", "endometrium", "tuba_uterina", "ovarium", "cervix_uteri", "portio", "placenta"},
        .labels = {{"uterus", {In({0, 0, 1, 0.35})}},
                   {"endometrium"},
                   {"tuba_uterina", {In(kLeftHalf)}},
                   {"ovarium", {In(kRightHalf)}},
                   {"cervix_uteri"},
                   {"portio", {Arrow()}},
                   {"placenta", {Arrow()}},
                   {"ovarium", {In(kLeftHalf)}, "*Adnexe*", "*Adnexa*"}},
        .legendDe = R"~(\fAbb. {PS}  Gebärmutter und Adnexe \n(\kUterus, Adnexa uteri\n)
Die \^-{S} {R:endometrium};Schleimhaut\! der \^-{S} {R:uterus};Gebärmutter\! baut sich in jedem Zyklus (\y» 28 Tage) auf und wird mit der Regelblutung abgestoßen.
\fAdnexe\n sind \^-{S} {R:tuba_uterina};Eileiter\! und \^-{S} {R:ovarium};Eierstock\!. Die \^-{S} {R:placenta};Placenta\! ist nur in der Schwangerschaft vorhanden.)~",
        .legendEn = R"~(\fFig. {PS}  Uterus and adnexa \n(\kUterus, Adnexa uteri\n)
The \^-{S} {R:endometrium};mucosa\! of the \^-{S} {R:uterus};uterus\! builds up in every cycle (\y» 28 days) and is shed with the menstrual bleeding.
The \fadnexa\n are the \^-{S} {R:tuba_uterina};uterine tube\! and the \^-{S} {R:ovarium};ovary\!. The \^-{S} {R:placenta};placenta\! exists only in pregnancy.)~",
    });
    // The label uses nodi_axillares although the painted list holds nodi_lymph, so a label term
    // need not be one of the painted names, and the two lists have to be maintained separately.
    // The legend links to the figure pathways by key, in both languages. The window of 34 by 20
    // units gives 439 * 20 / 34 = 258.2, hence the height of 258.
    figures.push_back(FigureSpec{
        .key = "breast",
        .chapter = 10,
        .subChapter = 2,
        .titleDe = "Weibliche Brust",
        .titleEn = "Female breast",
        .drawing = Drawing::Female,
        .area = {36, 38, 70, 58},
        .width = 439,
        .height = 258,
        .painted = {"textus_adiposus", "mamma", "nodi_lymph", "cor"},
        .labels = {{"mamma", {In(kLeftHalf), In(kRightHalf)}}, {"textus_adiposus"}, {"nodi_axillares", {Arrow()}}, {"cor"}},
        .legendDe = R"~(\fAbb. {PS}  Weibliche Brust \n(\kMamma\n)
Die Brustdrüse besteht aus 15\y-20 Drüsenlappen in \^-{S} {R:textus_adiposus};Fettgewebe\!. Ihre Lymphe fließt vor allem zu den \^-{S} {R:nodi_axillares};Achsellymphknoten\! (Tabelle bei \^{F:pathways};Abb. {P:pathways}\!).)~",
        .legendEn = R"~(\fFig. {PS}  Female breast \n(\kMamma\n)
The mammary gland consists of 15\y-20 lobes embedded in \^-{S} {R:textus_adiposus};adipose tissue\!. Its lymph drains mainly to the \^-{S} {R:nodi_axillares};axillary lymph nodes\! (table with \^{F:pathways};Fig. {P:pathways}\!).)~",
    });
}

// Appends chapter 11. The Brain drawing holds several views side by side, and the area alone
// decides which one is shown: x from 72 to 143 with y from 62 to 121 is the lateral view, x from 0
// to 66 the median section, and y from 0 to 60 the horizontal section. These windows don't
// overlap, so a wrong corner shows blank space or a piece of another view. The last figure takes
// the Male drawing instead.
void AddNervousSystem(std::vector<FigureSpec>& figures)
{
    // Each table starts with \D and one number per column, here two, and each row then has one {T}
    // between its two cells; a further column needs a number and a {T} in every row, in both
    // languages. The tableTerms repeat exactly the structures that the rows refer to with {R:...}.
    // The cerebellum is labelled and named in the legend but has no row, so it isn't among them.
    figures.push_back(FigureSpec{
        .key = "brain_lateral",
        .chapter = 11,
        .subChapter = 0,
        .titleDe = "Gehirn von lateral",
        .titleEn = "Brain, lateral view",
        .drawing = Drawing::Brain,
        .area = {72, 62, 143, 121},
        .width = 439,
        .height = 365,
        .painted = {"lobus_frontalis", "lobus_parietalis", "lobus_temporalis", "lobus_occipitalis", "cerebellum"},
        .labels = {{"lobus_frontalis"},
                   {"lobus_parietalis"},
                   {"lobus_temporalis"},
                   {"lobus_occipitalis", {Arrow()}},
                   {"cerebellum"}},
        .overlay = {OverlayText(0.02, 0.02, "#frontal", "#frontal"), OverlayText(0.86, 0.02, "#okzipital", "#occipital")},
        .legendDe = R"~(\fAbb. {PS}  Gehirn von lateral \n(linke Seite)
Die Großhirnrinde gliedert sich in \^-{S} {R:lobus_frontalis};Stirn-\!, \^-{S} {R:lobus_parietalis};Scheitel-\!, \^-{S} {R:lobus_temporalis};Schläfen-\! und \^-{S} {R:lobus_occipitalis};Hinterhauptslappen\!; darunter liegt das \^-{S} {R:cerebellum};Kleinhirn\!.
Gewicht des Gehirns \y» 1300\y-1400 g; Oberfläche der Rinde \y» 2200 cm\h2. Schnitte: \^{F:brain_median};Abb. {P:brain_median}\!, \^{F:brain_horizontal};Abb. {P:brain_horizontal}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Brain, lateral view \n(left side)
The cerebral cortex is divided into the \^-{S} {R:lobus_frontalis};frontal\!, \^-{S} {R:lobus_parietalis};parietal\!, \^-{S} {R:lobus_temporalis};temporal\! and \^-{S} {R:lobus_occipitalis};occipital lobes\!; below lies the \^-{S} {R:cerebellum};cerebellum\!.
Weight of the brain \y» 1300\y-1400 g; surface of the cortex \y» 2200 cm\h2. Sections: \^{F:brain_median};Fig. {P:brain_median}\!, \^{F:brain_horizontal};Fig. {P:brain_horizontal}\!.)~",
        .tableDe = R"~(\D26,-46;\~U\fLappen{T}Funktion (Beispiele)\n
\>\^-{S} {R:lobus_frontalis};Lobus frontalis\!{T}Bewegung, Planung, Sprache (motorisch)
\^-{S} {R:lobus_parietalis};Lobus parietalis\!{T}Körperempfindung
\^-{S} {R:lobus_temporalis};Lobus temporalis\!{T}Hören, Gedächtnis
\^-{S} {R:lobus_occipitalis};Lobus occipitalis\!{T}Sehen
\-B-
\<Die Lappen sind durch Furchen getrennt (\kSulcus centralis, Sulcus lateralis\n).)~",
        .tableEn = R"~(\D26,-46;\~U\fLobe{T}Function (examples)\n
\>\^-{S} {R:lobus_frontalis};Frontal lobe\!{T}movement, planning, speech (motor)
\^-{S} {R:lobus_parietalis};Parietal lobe\!{T}body sensation
\^-{S} {R:lobus_temporalis};Temporal lobe\!{T}hearing, memory
\^-{S} {R:lobus_occipitalis};Occipital lobe\!{T}vision
\-B-
\<The lobes are separated by sulci (\kcentral sulcus, lateral sulcus\n).)~",
        .tableTerms = {"lobus_frontalis", "lobus_parietalis", "lobus_temporalis", "lobus_occipitalis"},
    });
    // The ten painted names are the same as the ten label terms but stand in another order, so a
    // structure added to one list has to be added to the other by hand. Area and size equal those
    // of brain_meninges, which makes the two pictures match point for point; change them together.
    // The window gives 439 * 55 / 66 = 365.8, hence 366.
    figures.push_back(FigureSpec{
        .key = "brain_median",
        .chapter = 11,
        .subChapter = 0,
        .titleDe = "Gehirn im Medianschnitt",
        .titleEn = "Brain, median section",
        .drawing = Drawing::Brain,
        .area = {0, 66, 66, 121},
        .width = 439,
        .height = 366,
        .painted = {"locus_caeruleus", "diencephalon", "medulla_oblongata", "gl_pinealis", "thalamus", "hypothalamus",
                    "hippocampus", "gyrus_cinguli", "corpus_amygdaloideum", "cerebellum"},
        .labels = {{"gyrus_cinguli"},
                   {"diencephalon", {Arrow()}},
                   {"thalamus"},
                   {"hypothalamus"},
                   {"gl_pinealis", {Arrow()}},
                   {"hippocampus"},
                   {"corpus_amygdaloideum", {Arrow()}},
                   {"medulla_oblongata"},
                   {"locus_caeruleus", {Arrow()}},
                   {"cerebellum"}},
        .overlay = {OverlayStroke(0.05, 0.45, 100, 20, 2)},
        .legendDe = R"~(\fAbb. {PS}  Gehirn im Medianschnitt
Im \^-{S} {R:diencephalon};Zwischenhirn\! liegen \^-{S} {R:thalamus};Thalamus\! und \^-{S} {R:hypothalamus};Hypothalamus\!, darüber die \^-{S} {R:gyrus_cinguli};Gürtelwindung\!. Hinten sitzt die \^-{S} {R:gl_pinealis};Zirbeldrüse\!.
Der Hirnstamm geht in das \^-{S} {R:medulla_oblongata};verlängerte Mark\! über; im \^-{S} {R:locus_caeruleus};Locus caeruleus\! entspringen noradrenerge Bahnen.
Hirnhäute und Ventrikel: \^{F:brain_meninges};Abb. {P:brain_meninges}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Brain, median section
The \^-{S} {R:diencephalon};diencephalon\! holds the \^-{S} {R:thalamus};thalamus\! and the \^-{S} {R:hypothalamus};hypothalamus\!, with the \^-{S} {R:gyrus_cinguli};cingulate gyrus\! above. The \^-{S} {R:gl_pinealis};pineal gland\! sits at the back.
The brain stem passes into the \^-{S} {R:medulla_oblongata};medulla oblongata\!; noradrenergic pathways arise in the \^-{S} {R:locus_caeruleus};locus caeruleus\!.
Meninges and ventricles: \^{F:brain_meninges};Fig. {P:brain_meninges}\!.)~",
    });
    // The putamen is labelled twice: once under its own name and once as the anchor of the group
    // name for the basal nuclei. The second label lists all three nuclei as its targets, so a
    // nucleus added to the painted list also has to be added there to belong to the group.
    figures.push_back(FigureSpec{
        .key = "brain_horizontal",
        .chapter = 11,
        .subChapter = 1,
        .titleDe = "Horizontalschnitt durch das Großhirn",
        .titleEn = "Horizontal section of the cerebrum",
        .drawing = Drawing::Brain,
        .area = {72, 0, 143, 60},
        .width = 439,
        .height = 371,
        .painted = {"nucleus_caudatus", "putamen", "globus_pallidus"},
        .labels = {{"nucleus_caudatus", {Arrow()}},
                   {"putamen"},
                   {"globus_pallidus", {Arrow()}},
                   {"putamen",
                    {{"nucleus_caudatus"}, {"putamen"}, {"globus_pallidus"}},
                    "*Nuclei basales*",
                    "*Basal nuclei*"}},
        .legendDe = R"~(\fAbb. {PS}  Horizontalschnitt durch das Großhirn
Die \fBasalkerne\n: \^-{S} {R:nucleus_caudatus};Nucleus caudatus\! und \^-{S} {R:putamen};Putamen\! (zusammen Striatum) sowie der \^-{S} {R:globus_pallidus};Globus pallidus\! steuern Bewegungsabläufe.
Ihr Ausfall führt z. B. zur Parkinson-Krankheit. Lage des Schnitts: siehe Übersichtsstreifen.)~",
        .legendEn = R"~(\fFig. {PS}  Horizontal section of the cerebrum
The \fbasal nuclei\n: the \^-{S} {R:nucleus_caudatus};caudate nucleus\! and the \^-{S} {R:putamen};putamen\! (together the striatum) and the \^-{S} {R:globus_pallidus};globus pallidus\! control movements.
Their failure leads, for example, to Parkinson's disease. Level of the section: see the overview strip.)~",
    });
    // Repeats the window and size of brain_median with another painted list, so the same section
    // shows the meninges and the ventricle; only gyrus_cinguli is painted in both. The amounts in
    // the legend belong together: 150 ml renewed 3 to 4 times a day means 450 to 600 ml daily.
    figures.push_back(FigureSpec{
        .key = "brain_meninges",
        .chapter = 11,
        .subChapter = 1,
        .titleDe = "Hirnhäute und Seitenventrikel",
        .titleEn = "Meninges and lateral ventricle",
        .drawing = Drawing::Brain,
        .area = {0, 66, 66, 121},
        .width = 439,
        .height = 366,
        .painted = {"dura_mater", "gyrus_cinguli", "ventriculus_lat", "nucleus_accumbens"},
        .labels = {{"dura_mater", {Arrow()}}, {"ventriculus_lat"}, {"gyrus_cinguli"}, {"nucleus_accumbens", {Arrow()}}},
        .overlay = {OverlayBracket('T', "dura_mater")},
        .legendDe = R"~(\fAbb. {PS}  Hirnhäute und Seitenventrikel
Die \^-{S} {R:dura_mater};harte Hirnhaut\! kleidet die Schädelhöhle aus. Die Hirnkammern (\^-{S} {R:ventriculus_lat};Seitenventrikel\!) enthalten \y» 150 ml Liquor, der täglich 3\y-4 mal erneuert wird.)~",
        .legendEn = R"~(\fFig. {PS}  Meninges and lateral ventricle
The \^-{S} {R:dura_mater};dura mater\! lines the cranial cavity. The ventricles (\^-{S} {R:ventriculus_lat};lateral ventricle\!) hold \y» 150 ml of cerebrospinal fluid, renewed 3\y-4 times a day.)~",
    });
    // The tall window of 46 by 90 units is limited by its height: 400 * 46 / 90 = 204.4, hence a
    // width of 204. The spinal cord has two label boxes, from 0.14 to 0.35 and from 0.45 to 0.8 of
    // the height. The label n_intercostalis differs from the painted name nervi, and the
    // hypophysis is painted without a label, its name standing in the legend as plain text with no
    // {R:...}.
    figures.push_back(FigureSpec{
        .key = "cns_situs",
        .chapter = 11,
        .subChapter = 2,
        .titleDe = "Gehirn und Rückenmark in situ",
        .titleEn = "Brain and spinal cord in situ",
        .drawing = Drawing::Male,
        .area = {30, 0, 76, 90},
        .width = 204,
        .height = 400,
        .painted = {"nervi", "encephalon", "medulla_spinalis", "hypophysis"},
        .labels = {{"encephalon"},
                   {"medulla_spinalis", {In({0, 0.14, 1, 0.35}), In({0, 0.45, 1, 0.8})}},
                   {"n_intercostalis", {In({0.1, 0.35, 0.45, 0.6})}}},
        .overlay = {OverlayBracket('R', "medulla_spinalis")},
        .legendDe = R"~(\fAbb. {PS}  Gehirn und Rückenmark in situ
Das \^-{S} {R:medulla_spinalis};Rückenmark\! (45 cm) reicht vom \^-{S} {R:encephalon};Gehirn\! bis zum 1.\y-2. Lendenwirbel. Unter dem Gehirn hängt die Hirnanhangsdrüse (Hypophysis), hinten liegt das Kleinhirn.
Ansichten des Gehirns: \^{F:brain_lateral};Abb. {P:brain_lateral}\!, Nerven: \^{F:pathways};Abb. {P:pathways}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Brain and spinal cord in situ
The \^-{S} {R:medulla_spinalis};spinal cord\! (45 cm) reaches from the \^-{S} {R:encephalon};brain\! to the first or second lumbar vertebra. The pituitary gland (hypophysis) hangs below the brain, the cerebellum lies at the back.
Views of the brain: \^{F:brain_lateral};Fig. {P:brain_lateral}\!, nerves: \^{F:pathways};Fig. {P:pathways}\!.)~",
    });
}

} // namespace

// Only this function has external linkage; the three helpers sit in the unnamed namespace. It
// appends ten figures, two, three and five for chapters 9, 10 and 11. Nothing checks for keys that
// are already present, so a second call on the same vector would add all ten again under the same
// keys.
void AddPelvisBrainFigures(std::vector<FigureSpec>& figures)
{
    // After this call the legend of male_pelvis refers to female_pelvis, which isn't in the vector
    // until the next call. Figure references can therefore be looked up only once the list is
    // filled, not while figures are being added.
    AddMaleOrgans(figures);
    AddFemaleOrgans(figures);
    // The texts of this chapter refer to other figures of chapter 11 and to pathways, but to none
    // of chapters 9 and 10. The position of this call thus sets the order in the vector and has no
    // bearing on which keys the texts need.
    AddNervousSystem(figures);
}

} // namespace atlasgen
