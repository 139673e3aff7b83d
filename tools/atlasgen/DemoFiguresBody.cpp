// Figures of chapters 1-4: general anatomy, head, neck, thorax and lungs.

#include "atlasgen/DemoContent.h"

namespace atlasgen {

namespace {

// Appends five figures for the four sub-chapters of chapter 1. A packed sub-chapter is only a
// first figure, a count and a last column, so figures that share one must stand next to each
// other: situs_m and situs_f take positions 1 and 2, counted from 0, and no figure of another
// sub-chapter may come between them.
void AddGeneralAnatomy(std::vector<FigureSpec>& figures)
{
    // Designated initialisers must keep the member order of FigureSpec; members left out take
    // their defaults. The legends are raw strings, in which line breaks and leading blanks belong
    // to the text, so their continuation lines start at the left margin. In the overlay "right"
    // stands at x 0.03, on the left of the picture, and "left" at 0.80: the man faces the reader,
    // and the sides are meant as seen from the body.
    figures.push_back(FigureSpec{
        .key = "regions",
        .chapter = 1,
        .subChapter = 0,
        .titleDe = "Körperregionen",
        .titleEn = "Regions of the body",
        .drawing = Drawing::Male,
        .area = {0, 0, 106, 195},
        .width = 220,
        .height = 400,
        .painted = {"cutis"},
        .labels = {{"caput"},
                   {"collum"},
                   {"thorax"},
                   {"abdomen"},
                   {"pelvis"},
                   {"membrum_sup", {In({0.02, 0.2, 0.18, 0.5})}},
                   {"membrum_inf"},
                   {"cutis", {In({0.2, 0.25, 0.4, 0.45}, true)}}},
        .overlay = {OverlayText(0.03, 0.02, "&rechts", "&right"), OverlayText(0.80, 0.02, "&links", "&left"),
                    OverlayStroke(0.5, 0.005, 392, 270, 1), OverlayText(0.53, 0.965, "$Medianebene", "$median plane"),
                    OverlayBracket('R', "thorax"), OverlayBracket('R', "abdomen")},
        .legendDe = R"~(\fAbb. {PS}  Körperregionen \n(\kRegiones corporis\n)
Mann, Ansicht von ventral. Der Körper gliedert sich in \^-{S} {R:caput};Kopf\!, \^-{S} {R:collum};Hals\!, Rumpf und Gliedmaßen; der Rumpf in \^-{S} {R:thorax};Brust\!, \^-{S} {R:abdomen};Bauch\! und \^-{S} {R:pelvis};Becken\!.
Die gestrichelte Linie zeigt die \kMedianebene\n, die den Körper in eine rechte und eine linke Hälfte teilt. Rechts und links gelten immer vom Körper aus gesehen.
Die Lage der Organe zeigen \^{F:situs_m};Abb. {P:situs_m}\! (\m) und \^{F:situs_f};Abb. {P:situs_f}\! (\w).)~",
        .legendEn = R"~(\fFig. {PS}  Regions of the body \n(\kRegiones corporis\n)
Male, anterior view. The body is divided into \^-{S} {R:caput};head\!, \^-{S} {R:collum};neck\!, trunk and limbs; the trunk into \^-{S} {R:thorax};chest\!, \^-{S} {R:abdomen};abdomen\! and \^-{S} {R:pelvis};pelvis\!.
The dashed line marks the \kmedian plane\n, which divides the body into a right and a left half. Right and left are always meant as seen from the body.
The position of the organs is shown in \^{F:situs_m};Fig. {P:situs_m}\! (\m) and \^{F:situs_f};Fig. {P:situs_f}\! (\w).)~",
    });

    // A pointer to a string literal, which lasts for the whole run and so may outlive this
    // function. Only situs_m uses it. The names in {F:...} and {P:...} are figure keys, those in
    // {R:...} structure keys; renaming a key means changing the texts of both languages.
    const auto situsLegendDe = R"~(\fAbb. {PS}  Lage der inneren Organe beim \m Mann \n(\kSitus viscerum\n)
Ansicht von ventral, Bauchwand und Brustwand entfernt. Im Brustraum liegen das \^-{S} {R:cor};Herz\! und die beiden \^-{S} {R:pulmo};Lungen\!; unter dem Zwerchfell rechts die \^-{S} {R:hepar};Leber\!, links \^-{S} {R:gaster};Magen\! und \^-{S} {R:splen};Milz\!.
Vergleiche die Frau in \^{F:situs_f};Abb. {P:situs_f}\! und die Körperregionen in Abb. {P:regions}.)~";
    // The crop runs from 28 to 78 across, so its middle is 53, the middle of the whole 0..106
    // drawing. That lets kLeftHalf and kRightHalf mark one lung each; a crop shifted sideways
    // would move the split off the body's middle. 50 by 110 units go to 184 by 400 pixels, about
    // 3.7 a unit, so a changed area needs a matching size. legendTerms adds two structures that
    // have neither a label nor an {R:...} token here.
    figures.push_back(FigureSpec{
        .key = "situs_m",
        .chapter = 1,
        .subChapter = 1,
        .titleDe = "Lage der inneren Organe beim Mann",
        .titleEn = "Position of the internal organs, male",
        .drawing = Drawing::Male,
        .area = {28, 0, 78, 110},
        .width = 184,
        .height = 400,
        .painted = {"encephalon", "gl_thyroidea", "trachea", "pulmo", "cor", "hepar", "gaster", "splen", "colon",
                    "intestinum_tenue", "vesica_urinaria"},
        .labels = {{"encephalon"},
                   {"gl_thyroidea"},
                   {"pulmo", {In(kLeftHalf), In(kRightHalf)}},
                   {"cor"},
                   {"hepar"},
                   {"gaster"},
                   {"splen", {Arrow()}},
                   {"colon"},
                   {"intestinum_tenue"},
                   {"vesica_urinaria"}},
        .overlay = {OverlayEllipse("cor")},
        .legendDe = situsLegendDe,
        .legendEn = R"~(\fFig. {PS}  Position of the internal organs, \m male \n(\kSitus viscerum\n)
Anterior view, the walls of the thorax and abdomen removed. The chest holds the \^-{S} {R:cor};heart\! and both \^-{S} {R:pulmo};lungs\!; below the diaphragm lie the \^-{S} {R:hepar};liver\! on the right, \^-{S} {R:gaster};stomach\! and \^-{S} {R:splen};spleen\! on the left.
Compare the female in \^{F:situs_f};Fig. {P:situs_f}\! and the regions of the body in Fig. {P:regions}.)~",
        .legendTerms = {"thorax", "abdomen"},
    });
    // Has the same crop and picture size as situs_m, so the two can be compared at one scale;
    // change them together. The lists differ: splen and trachea are left out, uterus and ovarium
    // come in. The ovaries get one arrow marker in each half, so they too depend on a centred
    // crop.
    figures.push_back(FigureSpec{
        .key = "situs_f",
        .chapter = 1,
        .subChapter = 1,
        .titleDe = "Lage der inneren Organe bei der Frau",
        .titleEn = "Position of the internal organs, female",
        .drawing = Drawing::Female,
        .area = {28, 0, 78, 110},
        .width = 184,
        .height = 400,
        .painted = {"encephalon", "gl_thyroidea", "pulmo", "cor", "hepar", "gaster", "colon", "intestinum_tenue",
                    "uterus", "ovarium", "vesica_urinaria"},
        .labels = {{"encephalon"},
                   {"gl_thyroidea"},
                   {"pulmo", {In(kLeftHalf), In(kRightHalf)}},
                   {"cor"},
                   {"hepar"},
                   {"gaster"},
                   {"colon"},
                   {"intestinum_tenue"},
                   {"uterus"},
                   {"ovarium", {In(kLeftHalf, true), In(kRightHalf, true)}},
                   {"vesica_urinaria"}},
        .legendDe = R"~(\fAbb. {PS}  Lage der inneren Organe bei der \w Frau \n(\kSitus viscerum\n)
Ansicht von ventral. Im kleinen Becken liegen vor dem Mastdarm die \^-{S} {R:vesica_urinaria};Harnblase\! und die \^-{S} {R:uterus};Gebärmutter\! mit den beiden \^-{S} {R:ovarium};Eierstöcken\!.
\kMerke:\n Bei der Frau steht das Zwerchfell im Mittel etwas tiefer als beim Mann (\^{F:situs_m};Abb. {P:situs_m}\!).)~",
        .legendEn = R"~(\fFig. {PS}  Position of the internal organs, \w female \n(\kSitus viscerum\n)
Anterior view. In the lesser pelvis the \^-{S} {R:vesica_urinaria};urinary bladder\! and the \^-{S} {R:uterus};uterus\! with both \^-{S} {R:ovarium};ovaries\! lie in front of the rectum.
\kNote:\n in women the diaphragm stands, on average, a little lower than in men (\^{F:situs_m};Fig. {P:situs_m}\!).)~",
    });
    // Only nervi, nodi_lymph and the spinal cord are painted; the single nerves and nodes are told
    // apart by windows, which are fractions of the picture. The window of n_medianus, x 0.02..0.22
    // and y 0.3..0.55, covers pixels 4..48 and 120..220 of 220 by 400. A different area means
    // working these windows out again. In the table two numbers follow \D, one for each column,
    // and a row has one {T} between its two cells.
    figures.push_back(FigureSpec{
        .key = "pathways",
        .chapter = 1,
        .subChapter = 2,
        .titleDe = "Nerven und Lymphknoten",
        .titleEn = "Nerves and lymph nodes",
        .drawing = Drawing::Male,
        .area = {0, 0, 106, 195},
        .width = 220,
        .height = 400,
        .painted = {"nervi", "nodi_lymph", "medulla_spinalis"},
        .labels = {{"medulla_spinalis"},
                   {"n_intercostalis", {In({0.3, 0.17, 0.47, 0.3})}},
                   {"n_medianus", {In({0.02, 0.3, 0.22, 0.55}, true)}},
                   {"n_ischiadicus", {In({0.52, 0.5, 0.75, 0.7})}},
                   {"nodi_cervicales", {In({0.3, 0.08, 0.7, 0.16})}},
                   {"nodi_axillares", {In({0.0, 0.16, 0.45, 0.25}, true)}},
                   {"nodi_inguinales", {In({0.0, 0.42, 0.5, 0.56})}},
                   {"nervi", {In({0.55, 0.75, 0.8, 0.95})}}},
        .overlay = {OverlayText(0.02, 0.965, "#ventral", "#anterior")},
        .legendDe = R"~(\fAbb. {PS}  Nerven und Lymphknoten \n(\kNervi et Nodi lymphoidei\n)
Aus dem \^-{S} {R:medulla_spinalis};Rückenmark\! ziehen 31 Paare von Spinalnerven zu Rumpf und Gliedmaßen, z. B. die \^-{S} {R:n_intercostalis};Zwischenrippennerven\!, der \^-{S} {R:n_medianus};N. medianus\! und der \^-{S} {R:n_ischiadicus};N. ischiadicus\!, der stärkste Nerv des Körpers.
\2\fLymphknoten\1\n sitzen gehäuft am Hals, in der Achselhöhle und in der Leiste (\^-{S} {R:nodi_inguinales};Nodi lymphoidei inguinales\!).
\NDie Tabelle der Lymphknotenstationen öffnet die Tafel-Schaltfläche.)~",
        .legendEn = R"~(\fFig. {PS}  Nerves and lymph nodes \n(\kNervi et Nodi lymphoidei\n)
From the \^-{S} {R:medulla_spinalis};spinal cord\! 31 pairs of spinal nerves pass to the trunk and limbs, e.g. the \^-{S} {R:n_intercostalis};intercostal nerves\!, the \^-{S} {R:n_medianus};median nerve\! and the \^-{S} {R:n_ischiadicus};sciatic nerve\!, the strongest nerve of the body.
\2\fLymph nodes\1\n cluster in the neck, the axilla and the groin (\^-{S} {R:nodi_inguinales};inguinal lymph nodes\!).
\NThe table button opens the table of lymph node groups.)~",
        .tableDe = R"~(\D30,-44;\~U\fLymphknotengruppe{T}Einzugsgebiet\n
\>Nodi lymphoidei cervicales{T}Kopf und Hals
Nodi lymphoidei axillares{T}Arm, Brustwand, \^{F:breast};Brustdrüse\!
Nodi lymphoidei inguinales{T}Bein, äußeres Genitale, Bauchwand unterhalb des Nabels
\-Z-
\<Alle Lymphe fließt über den \kDuctus thoracicus\n oder den rechten Hauptlymphgang in das Venensystem.)~",
        .tableEn = R"~(\D30,-44;\~U\fLymph node group{T}Drainage area\n
\>Cervical lymph nodes{T}head and neck
Axillary lymph nodes{T}arm, chest wall, \^{F:breast};breast\!
Inguinal lymph nodes{T}leg, external genitalia, abdominal wall below the navel
\-Z-
\<All lymph flows through the \kthoracic duct\n or the right lymphatic duct into the venous system.)~",
        .tableTerms = {"nodi_cervicales", "nodi_axillares", "nodi_inguinales"},
    });
    // n_ischiadicus and nodi_inguinales return from pathways with other windows because the crop
    // differs: 0..0.2 of the height is 86 to about 108 drawing units here, while 0.42..0.56 of the
    // full figure is about 82 to 109. The table has three columns, so three numbers follow \D and
    // a row of cells carries two {T}. tableTerms has no entry for the muscle row.
    figures.push_back(FigureSpec{
        .key = "leg",
        .chapter = 1,
        .subChapter = 3,
        .titleDe = "Muskeln, Knochen und Gelenke des Beins",
        .titleEn = "Muscles, bones and joints of the leg",
        .drawing = Drawing::Male,
        .area = {28, 86, 78, 195},
        .width = 184,
        .height = 400,
        .painted = {"m_quadriceps", "medulla_ossium", "tibia_m", "cartilago", "nodi_lymph", "nervi"},
        .labels = {{"m_quadriceps"},
                   {"medulla_ossium"},
                   {"tibia_m"},
                   {"cartilago", {Arrow()}},
                   {"n_ischiadicus", {In({0.5, 0.3, 1, 0.6})}},
                   {"nodi_inguinales", {In({0, 0, 1, 0.2}, true)}}},
        .overlay = {OverlayBracket('L', "m_quadriceps"), OverlayBracket('R', "tibia_m"),
                    OverlayText(0.72, 0.37, "&Femur", "&femur")},
        .legendDe = R"~(\fAbb. {PS}  Bein von ventral \n(\kMembrum inferius\n)
Der \^-{S} {R:m_quadriceps};M. quadriceps femoris\! streckt das Knie. Im Femur ist das \^-{S} {R:medulla_ossium};rote Knochenmark\! eingezeichnet, am Kniegelenk der \^-{S} {R:cartilago};Gelenkknorpel\!.
{I}3;Unterschenkel:  \^-{S} {R:tibia_m};Tibia\! und Fibula tragen das Körpergewicht zum Fuß; die Tibia liegt medial und unmittelbar unter der Haut.)~",
        .legendEn = R"~(\fFig. {PS}  Leg, anterior view \n(\kMembrum inferius\n)
The \^-{S} {R:m_quadriceps};quadriceps femoris muscle\! extends the knee. The \^-{S} {R:medulla_ossium};red bone marrow\! is drawn inside the femur, the \^-{S} {R:cartilago};articular cartilage\! at the knee joint.
{I}3;Lower leg:  the \^-{S} {R:tibia_m};tibia\! and the fibula carry the body's weight to the foot; the tibia lies medially, just beneath the skin.)~",
        .tableDe = R"~(\D22,20,26;\~O\fGewebe{T}Zellen{T}Aufgabe\n
\>\#;Knochen{T}Osteozyten{T}Stütze, Kalkspeicher
\#-;Knorpel{T}Chondrozyten{T}Gleitfläche im \^-{S} {R:cartilago};Gelenk\!
Skelettmuskel{T}Muskelfasern{T}Bewegung
\-b3
Knochenmark{T}Blutstammzellen{T}Blutbildung
\|X3)~",
        .tableEn = R"~(\D22,20,26;\~O\fTissue{T}Cells{T}Task\n
\>\#;Bone{T}osteocytes{T}support, store of calcium
\#-;Cartilage{T}chondrocytes{T}gliding surface of the \^-{S} {R:cartilago};joint\!
Skeletal muscle{T}muscle fibres{T}movement
\-b3
Bone marrow{T}blood stem cells{T}formation of blood
\|X3)~",
        .tableTerms = {"tibia_m", "cartilago", "medulla_ossium"},
    });
}

// One figure for each of the three sub-chapters of chapter 2, in their order in DemoChapters. The
// crops are tighter than in chapter 1: a drawing unit takes about 14 to 25 pixels instead of 2 to
// 4.
void AddHead(std::vector<FigureSpec>& figures)
{
    // 28 by 28 units on 400 by 400 pixels. The middle of the crop is again 53, so the half windows
    // separate the two eyeballs and the two parotid glands. Text positions are fractions as well:
    // y 0.965 is pixel 386, which leaves 14 pixels below it.
    figures.push_back(FigureSpec{
        .key = "head",
        .chapter = 2,
        .subChapter = 0,
        .titleDe = "Kopf von ventral",
        .titleEn = "Head, anterior view",
        .drawing = Drawing::Male,
        .area = {39, 0, 67, 28},
        .width = 400,
        .height = 400,
        .painted = {"encephalon", "bulbus_oculi", "nasus", "septum_nasi", "cavitas_oris", "gl_parotidea",
                    "gl_submandibularis"},
        .labels = {{"encephalon"},
                   {"bulbus_oculi", {In(kLeftHalf), In(kRightHalf)}},
                   {"cavitas_oris"},
                   {"septum_nasi", {Arrow()}},
                   {"gl_parotidea", {In(kLeftHalf), In(kRightHalf)}},
                   {"gl_submandibularis"}},
        .overlay = {OverlayText(0.44, 0.005, "#kranial", "#cranial"), OverlayText(0.45, 0.965, "#kaudal", "#caudal"),
                    OverlayBracket('R', "gl_parotidea")},
        .legendDe = R"~(\Z\fAbb. {PS}  Kopf von ventral\n
Das \^-{S} {R:encephalon};Gehirn\! füllt die Schädelhöhle. Vor ihm liegen die \^-{S} {R:bulbus_oculi};Augäpfel\!, darunter die Nase mit der \^-{S} {R:septum_nasi};Nasenscheidewand\! und die \^-{S} {R:cavitas_oris};Mundhöhle\!.
Die \^-{S} {R:gl_parotidea};Ohrspeicheldrüse\! liegt vor dem Ohr, die \^-{S} {R:gl_submandibularis};Unterkieferspeicheldrüse\! unter dem Unterkiefer; Einzelheiten in \^{F:salivary};Abb. {P:salivary}\!.)~",
        .legendEn = R"~(\Z\fFig. {PS}  Head, anterior view\n
The \^-{S} {R:encephalon};brain\! fills the cranial cavity. In front of it lie the \^-{S} {R:bulbus_oculi};eyeballs\!, below them the nose with the \^-{S} {R:septum_nasi};nasal septum\! and the \^-{S} {R:cavitas_oris};oral cavity\!.
The \^-{S} {R:gl_parotidea};parotid gland\! lies in front of the ear, the \^-{S} {R:gl_submandibularis};submandibular gland\! below the mandible; details in \^{F:salivary};Fig. {P:salivary}\!.)~",
    });
    // The last label gathers two structures under one name. Its markers spell out their
    // structures, one in each half, whereas In() leaves the structure empty and so means the
    // label's own; gl_salivariae itself is not painted. The two strings after the markers are the
    // label's German and English texts, equal here because the term is Latin.
    figures.push_back(FigureSpec{
        .key = "salivary",
        .chapter = 2,
        .subChapter = 1,
        .titleDe = "Große Speicheldrüsen",
        .titleEn = "Major salivary glands",
        .drawing = Drawing::Female,
        .area = {44, 14, 62, 28},
        .width = 439,
        .height = 342,
        .painted = {"gl_parotidea", "gl_submandibularis", "cavitas_oris", "tonsilla"},
        .labels = {{"gl_parotidea", {In(kLeftHalf), In(kRightHalf)}},
                   {"gl_submandibularis", {In(kLeftHalf), In(kRightHalf)}},
                   {"cavitas_oris"},
                   {"tonsilla", {Arrow()}},
                   {"gl_salivariae", {{"gl_parotidea", kLeftHalf}, {"gl_submandibularis", kRightHalf}},
                    "*Glandulae salivariae majores*", "*Glandulae salivariae majores*"}},
        .legendDe = R"~(\fAbb. {PS}  Große Speicheldrüsen \n(\kGlandulae salivariae majores\n)
1.{I}3;Die \^-{S} {R:gl_parotidea};Ohrspeicheldrüse\! ist die größte; ihr Gang mündet gegenüber dem 2. oberen Backenzahn.
2.{I}3;Die \^-{S} {R:gl_submandibularis};Unterkieferspeicheldrüse\! liefert etwa 70 % des Ruhespeichels.
3.{I}3;Die Unterzungendrüse ist nicht dargestellt.
Täglich werden 0,5\y-1,5 l Speichel gebildet (pH 6,8\y»7,2).)~",
        .legendEn = R"~(\fFig. {PS}  Major salivary glands \n(\kGlandulae salivariae majores\n)
1.{I}3;The \^-{S} {R:gl_parotidea};parotid gland\! is the largest; its duct opens opposite the second upper molar.
2.{I}3;The \^-{S} {R:gl_submandibularis};submandibular gland\! supplies about 70 % of the resting saliva.
3.{I}3;The sublingual gland is not shown.
0.5\y-1.5 l of saliva are formed every day (pH 6.8\y»7.2).)~",
    });
    // 15 by 16 units become 375 by 400 pixels, exactly 25 a unit. The crop's middle is 52.5, close
    // to 52.7, the middle of the female drawing's full width of 105.4, so the half windows still
    // split near the middle of the face. The ellipse names a structure and no coordinates, so it
    // has no numbers to adjust when the crop changes.
    figures.push_back(FigureSpec{
        .key = "face",
        .chapter = 2,
        .subChapter = 2,
        .titleDe = "Auge, Nase und Mundhöhle",
        .titleEn = "Eye, nose and oral cavity",
        .drawing = Drawing::Female,
        .area = {45, 8, 60, 24},
        .width = 375,
        .height = 400,
        .painted = {"bulbus_oculi", "nasus", "septum_nasi", "nasopharynx", "cavitas_oris", "tonsilla"},
        .labels = {{"bulbus_oculi", {In(kLeftHalf, true), In(kRightHalf, true)}},
                   {"nasus"},
                   {"septum_nasi"},
                   {"nasopharynx"},
                   {"cavitas_oris"},
                   {"tonsilla"}},
        .overlay = {OverlayEllipse("cavitas_oris")},
        .legendDe = R"~(\fAbb. {PS}  Auge, Nase und Mundhöhle
Die \^-{S} {R:septum_nasi};Nasenscheidewand\! teilt die Nasenhöhle in zwei Hälften; hinten öffnet sie sich in den \^-{S} {R:nasopharynx};Nasenrachen\!.
In der \^-{S} {R:cavitas_oris};Mundhöhle\! liegt die Zunge; seitlich am Rachenengen die \^-{S} {R:tonsilla};Gaumenmandeln\!.
\kAuge:\n Durchmesser des \^-{S} {R:bulbus_oculi};Augapfels\! etwa 24 mm; Brechkraft \y» 60 dpt.)~",
        .legendEn = R"~(\fFig. {PS}  Eye, nose and oral cavity
The \^-{S} {R:septum_nasi};nasal septum\! divides the nasal cavity into two halves; behind, it opens into the \^-{S} {R:nasopharynx};nasopharynx\!.
The tongue lies in the \^-{S} {R:cavitas_oris};oral cavity\!; the \^-{S} {R:tonsilla};palatine tonsils\! at the sides of the fauces.
\kEye:\n diameter of the \^-{S} {R:bulbus_oculi};eyeball\! about 24 mm; refractive power \y» 60 D.)~",
    });
}

// One figure for each of the two sub-chapters of chapter 3. The legend of neck refers to thyroid,
// which is appended after it, so figure keys can be resolved only against the finished list.
void AddNeck(std::vector<FigureSpec>& figures)
{
    // The width follows from the height: 18 units * 400 / 26 = 276.9, given as 277. The bracket
    // names the trachea, but the stroke and the caption for the thyroid cartilage are placed by
    // fractions, y 0.78 and 0.72, or pixels 312 and 288. They have to be moved together, and set
    // again for a new crop.
    figures.push_back(FigureSpec{
        .key = "neck",
        .chapter = 3,
        .subChapter = 0,
        .titleDe = "Halseingeweide",
        .titleEn = "Viscera of the neck",
        .drawing = Drawing::Male,
        .area = {44, 16, 62, 42},
        .width = 277,
        .height = 400,
        .painted = {"pharynx", "nasopharynx", "trachea", "oesophagus", "gl_thyroidea", "gl_submandibularis", "lingua"},
        .labels = {{"pharynx"},
                   {"nasopharynx"},
                   {"trachea", {Arrow()}},
                   {"oesophagus"},
                   {"gl_thyroidea"},
                   {"gl_submandibularis"}},
        .overlay = {OverlayBracket('L', "trachea"), OverlayStroke(0.12, 0.78, 60, 0, 2),
                    OverlayText(0.05, 0.72, "&Schildknorpel", "&thyroid cartilage")},
        .legendDe = R"~(\fAbb. {PS}  Halseingeweide
Hinter der \^-{S} {R:trachea};Luftröhre\! liegt die \^-{S} {R:oesophagus};Speiseröhre\!; beide beginnen auf Höhe des 6. Halswirbels (C\t6). Der \^-{S} {R:pharynx};Rachen\! ist der gemeinsame Weg von Luft und Speise.
Die \^-{S} {R:gl_thyroidea};Schilddrüse\! umgreift die Luftröhre von vorn: \^{F:thyroid};Abb. {P:thyroid}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Viscera of the neck
The \^-{S} {R:oesophagus};oesophagus\! lies behind the \^-{S} {R:trachea};trachea\!; both begin at the level of the sixth cervical vertebra (C\t6). The \^-{S} {R:pharynx};pharynx\! is the common way of air and food.
The \^-{S} {R:gl_thyroidea};thyroid gland\! embraces the trachea from the front: \^{F:thyroid};Fig. {P:thyroid}\!.)~",
    });
    // About 36 pixels a unit, the closest view in chapters 1 to 4. The table reaches beyond the
    // picture: it refers to kidney, stomach and cns_situs, figures of later chapters, so renaming
    // those keys affects this text. tableTerms follows the four rows and includes gl_suprarenalis,
    // pancreas and hypophysis, which are neither painted nor labelled here.
    figures.push_back(FigureSpec{
        .key = "thyroid",
        .chapter = 3,
        .subChapter = 1,
        .titleDe = "Schilddrüse",
        .titleEn = "Thyroid gland",
        .drawing = Drawing::Female,
        .area = {48, 25, 58, 36},
        .width = 364,
        .height = 400,
        .painted = {"gl_thyroidea", "trachea", "oesophagus", "pharynx"},
        .labels = {{"gl_thyroidea", {In(kLeftHalf, true), In(kRightHalf, true)}},
                   {"trachea"},
                   {"oesophagus"},
                   {"pharynx"}},
        .overlay = {OverlayEllipse("gl_thyroidea")},
        .legendDe = R"~(\fAbb. {PS}  Schilddrüse \n(\kGlandula thyroidea\n)
Zwei Lappen, durch eine schmale Brücke (Isthmus) vor der 2.\y-4. Trachealspange verbunden. Gewicht 20\y-25 g.
Hormone: \fThyroxin\n (T\t4) und \fTrijodthyronin\n (T\t3), dazu Calcitonin aus den C-Zellen. Jodbedarf 150\y-200 µg/Tag.
\{Die Tabelle der Hormondrüsen gehört zu dieser Abbildung.})~",
        .legendEn = R"~(\fFig. {PS}  Thyroid gland \n(\kGlandula thyroidea\n)
Two lobes joined by a narrow bridge (isthmus) in front of the 2nd\y-4th tracheal rings. Weight 20\y-25 g.
Hormones: \fthyroxine\n (T\t4) and \ftriiodothyronine\n (T\t3), besides calcitonin from the C cells. Iodine requirement 150\y-200 µg a day.
\{The table of endocrine glands belongs to this figure.})~",
        .tableDe = R"~(\D28,-20,30;\~U\f\#;Drüse{T}\#;Lage{T}\#;Hormone\n
\>\^{F:thyroid};Glandula thyroidea\!{T}Hals{T}T\t3, T\t4, Calcitonin
\^{F:kidney};Glandula suprarenalis\!{T}Nierenpol{T}Cortisol, Adrenalin
\^{F:stomach};Pancreas\!{T}Oberbauch{T}Insulin, Glukagon
\^{F:cns_situs};Hypophysis\!{T}Türkensattel{T}STH, ACTH, TSH, ...
\-O-
\<\kThyreotropes\n Hormon (TSH) der Hypophyse steuert die \^-{S} {R:gl_thyroidea};Schilddrüse\!.)~",
        .tableEn = R"~(\D28,-20,30;\~U\f\#;Gland{T}\#;Position{T}\#;Hormones\n
\>\^{F:thyroid};Thyroid gland\!{T}neck{T}T\t3, T\t4, calcitonin
\^{F:kidney};Suprarenal gland\!{T}pole of the kidney{T}cortisol, adrenaline
\^{F:stomach};Pancreas\!{T}upper abdomen{T}insulin, glucagon
\^{F:cns_situs};Pituitary gland\!{T}sella turcica{T}GH, ACTH, TSH, ...
\-O-
\<\kThyroid-stimulating\n hormone (TSH) of the pituitary controls the \^-{S} {R:gl_thyroidea};thyroid gland\!.)~",
        .tableTerms = {"gl_thyroidea", "gl_suprarenalis", "pancreas", "hypophysis"},
    });
}

// Four figures for the three sub-chapters of chapter 4; lungs and bronchi share sub-chapter 1 and
// must stay neighbours. All four crops are centred on 53, so the half windows split the chest at
// the same place in each.
void AddThorax(std::vector<FigureSpec>& figures)
{
    // The number that ends a label is the position of its frame, counted from 1: trachea has 3,
    // and the third entry of frames holds trachea. Inserting a frame therefore means renumbering
    // the labels after it. The first frame has two structures, of which only nasopharynx is
    // labelled. Together the frames name the same six structures as painted. The empty braces
    // before the number leave the label's texts, and mostly its markers, at their defaults. A
    // table row that begins with {T} has an empty first cell.
    figures.push_back(FigureSpec{
        .key = "airways_seq",
        .chapter = 4,
        .subChapter = 0,
        .titleDe = "Atemwege (Bildfolge)",
        .titleEn = "Airways (sequence)",
        .drawing = Drawing::Male,
        .area = {36, 8, 70, 60},
        .width = 264,
        .height = 400,
        .painted = {"nasus", "nasopharynx", "pharynx", "trachea", "bronchus", "pulmo"},
        .labels = {{"nasopharynx", {}, {}, {}, 1},
                   {"pharynx", {}, {}, {}, 2},
                   {"trachea", {}, {}, {}, 3},
                   {"bronchus", {}, {}, {}, 4},
                   {"pulmo", {In(kRightHalf)}, {}, {}, 5}},
        .legendDe = R"~(\fAbb. {PS}  Der Weg der Atemluft \n(Bildfolge)
Bewegen Sie die Maus über das Bild von links nach rechts: die Abschnitte erscheinen nacheinander. Ein Klick in die Beschriftungsliste spielt die Folge bis zum gewählten Abschnitt ab.
1.{I}3;\^-{S} {R:nasopharynx};Nasenrachen\! (Pars nasalis pharyngis)
2.{I}3;\^-{S} {R:pharynx};Rachen\!
3.{I}3;\^-{S} {R:trachea};Luftröhre\!, 4. \^-{S} {R:bronchus};Bronchien\!, 5. \^-{S} {R:pulmo};Lunge\!
Atemzugvolumen in Ruhe etwa 0,5 l; Totraum \y» 150 ml.)~",
        .legendEn = R"~(\fFig. {PS}  The path of the air \n(sequence)
Move the mouse across the picture from left to right: the parts appear one after the other. A click in the label list plays the sequence up to the chosen part.
1.{I}3;\^-{S} {R:nasopharynx};nasopharynx\! (Pars nasalis pharyngis)
2.{I}3;\^-{S} {R:pharynx};pharynx\!
3.{I}3;\^-{S} {R:trachea};trachea\!, 4. \^-{S} {R:bronchus};bronchi\!, 5. \^-{S} {R:pulmo};lung\!
Tidal volume at rest about 0.5 l; dead space \y» 150 ml.)~",
        .tableDe = R"~(\D26,32;\~U\fAbschnitt{T}Wandbau\n
\>Obere Atemwege{T}\&TNase, Rachen
{T}\&>Schleimhaut mit Flimmerepithel
Untere Atemwege{T}\&LKehlkopf, \^{F:bronchi};Luftröhre, Bronchien\!
\-R-
\<Die \kKnorpelspangen\n halten Luftröhre und Bronchien offen.)~",
        .tableEn = R"~(\D26,32;\~U\fPart{T}Wall\n
\>Upper airways{T}\&Tnose, pharynx
{T}\&>mucosa with ciliated epithelium
Lower airways{T}\&Llarynx, \^{F:bronchi};trachea, bronchi\!
\-R-
\<\kCartilaginous rings\n keep the trachea and the bronchi open.)~",
        .tableTerms = {"trachea", "bronchus"},
        .frames = {{{"nasus", "nasopharynx"}}, {{"pharynx"}}, {{"trachea"}}, {{"bronchus"}}, {{"pulmo"}}},
    });

    // Shared by lungs and bronchi, so it refers to both figures by key. The link on the trachea
    // has a number after each figure, 2 for lungs and 0 for bronchi; these are the trachea's
    // places, counted from 0, in the two label lists. Reordering either list means changing the
    // number here and in the English text.
    const auto lungsLegendDe = R"~(\fAbb. {PS}  Lunge und Bronchialbaum \n(\kPulmo\n)
Die \^-{F:lungs} 2,-{F:bronchi} 0;Luftröhre\! teilt sich in die beiden Hauptbronchien; die rechte Lunge hat drei, die linke zwei Lappen.
Totalkapazität 5\y-6 l, Vitalkapazität 3,5\y-5 l. Gasaustauschfläche der Alveolen \y» 100 m\h2.
Gesamtansicht: \^{F:lungs};Abb. {P:lungs}\!, Bronchialbaum: \^{F:bronchi};Abb. {P:bronchi}\!.)~";
    // Carries the same two pairs of figure and number as the German text. They are plain
    // characters in a literal, so the compiler does not notice when they no longer agree with the
    // labels.
    const auto lungsLegendEn = R"~(\fFig. {PS}  Lungs and bronchial tree \n(\kPulmo\n)
The \^-{F:lungs} 2,-{F:bronchi} 0;trachea\! divides into the two main bronchi; the right lung has three lobes, the left two.
Total capacity 5\y-6 l, vital capacity 3.5\y-5 l. Gas exchange surface of the alveoli \y» 100 m\h2.
Overall view: \^{F:lungs};Fig. {P:lungs}\!, bronchial tree: \^{F:bronchi};Fig. {P:bronchi}\!.)~";
    // Keep trachea third among the labels, for the 2 in the shared legend. 34 by 42 units go to
    // 324 by 400 pixels, about 9.5 a unit; pulmo and bronchus get one marker in each half.
    figures.push_back(FigureSpec{
        .key = "lungs",
        .chapter = 4,
        .subChapter = 1,
        .titleDe = "Lunge und Pleura",
        .titleEn = "Lungs and pleura",
        .drawing = Drawing::Male,
        .area = {36, 28, 70, 70},
        .width = 324,
        .height = 400,
        .painted = {"pleura", "pulmo", "bronchus", "trachea", "diaphragma", "cor"},
        .labels = {{"pulmo", {In(kLeftHalf), In(kRightHalf)}},
                   {"bronchus", {In(kLeftHalf), In(kRightHalf)}},
                   {"trachea"},
                   {"diaphragma"},
                   {"pleura", {Arrow()}},
                   {"cor"}},
        .overlay = {OverlayBracket('L', "pulmo"), OverlayBracket('B', "diaphragma")},
        .legendDe = lungsLegendDe,
        .legendEn = lungsLegendEn,
    });
    // Enlarges a part of the lungs view: 44..62 by 28..50 lies inside 36..70 by 28..70, at 400 /
    // 22 = 18.2 pixels a unit, nearly twice the scale. trachea has to stay the first label, for
    // the 0 in the shared legend.
    figures.push_back(FigureSpec{
        .key = "bronchi",
        .chapter = 4,
        .subChapter = 1,
        .titleDe = "Bronchialbaum",
        .titleEn = "Bronchial tree",
        .drawing = Drawing::Male,
        .area = {44, 28, 62, 50},
        .width = 327,
        .height = 400,
        .painted = {"pulmo", "aorta", "trachea", "bronchus"},
        .labels = {{"trachea"}, {"bronchus", {In(kLeftHalf), In(kRightHalf)}}, {"pulmo"}, {"aorta", {Arrow()}}},
        .legendDe = lungsLegendDe,
        .legendEn = lungsLegendEn,
    });
    // This crop is wider than high: 439 / 34 gives 12.9 pixels a unit, and 30 units then make 387.
    // The line and its caption stand at y 0.3 and 0.24, pixels 116 and 93, and are tied to no
    // structure, so a changed area means placing them again. Each of the six painted structures
    // has one label.
    figures.push_back(FigureSpec{
        .key = "diaphragm",
        .chapter = 4,
        .subChapter = 2,
        .titleDe = "Zwerchfell und Oberbauchorgane",
        .titleEn = "Diaphragm and upper abdominal organs",
        .drawing = Drawing::Male,
        .area = {36, 44, 70, 74},
        .width = 439,
        .height = 387,
        .painted = {"pulmo", "cor", "diaphragma", "hepar", "gaster", "splen"},
        .labels = {{"diaphragma"}, {"hepar"}, {"gaster"}, {"splen"}, {"pulmo"}, {"cor"}},
        .overlay = {OverlayStroke(0.02, 0.3, 420, 0, 3), OverlayText(0.02, 0.24, "&Atemmittellage", "&mid-respiratory position")},
        .legendDe = R"~(\fAbb. {PS}  Zwerchfell \n(\kDiaphragma\n)
Das \^-{S} {R:diaphragma};Zwerchfell\! trennt Brust- und Bauchhöhle und ist der wichtigste Atemmuskel. Seine Kuppeln stehen rechts (über der \^-{S} {R:hepar};Leber\!) etwas höher als links.
Durchtritte: Aorta, Speiseröhre und untere Hohlvene. Innervation: \kN. phrenicus\n (C\t3\y-C\t5).
\8Aussprache:\1 Di\'aphragma, H\'epar, Pl\¯eura, P\.ulmo; Zeichen: \' betont, \¯ lang, \. kurz.)~",
        .legendEn = R"~(\fFig. {PS}  Diaphragm \n(\kDiaphragma\n)
The \^-{S} {R:diaphragma};diaphragm\! separates the thoracic and abdominal cavities and is the chief muscle of respiration. Its right dome (above the \^-{S} {R:hepar};liver\!) stands a little higher than the left.
Openings: aorta, oesophagus and inferior vena cava. Nerve supply: \kphrenic nerve\n (C\t3\y-C\t5).
\8Pronunciation:\1 Di\'aphragma, H\'epar, Pl\¯eura, P\.ulmo; marks: \' stressed, \¯ long, \. short.)~",
    });
}

} // namespace

// Appends without clearing the list, so the positions depend on what is already in it. DemoCatalog
// calls this first, on an empty vector, and the 14 figures take positions 0 to 13.
void AddBodyFigures(std::vector<FigureSpec>& figures)
{
    // These calls must stay in chapter order, since the place in the vector is the place in the
    // atlas: 0 to 4 for chapter 1, 5 to 7 for chapter 2, 8 and 9 for chapter 3, 10 to 13 for
    // chapter 4.
    AddGeneralAnatomy(figures);
    AddHead(figures);
    AddNeck(figures);
    AddThorax(figures);
}

} // namespace atlasgen
