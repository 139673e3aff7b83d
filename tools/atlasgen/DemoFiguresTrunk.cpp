// Figures of chapters 5-8: heart and vessels, upper abdomen, intestine,
// urinary organs.

#include "atlasgen/DemoContent.h"

namespace atlasgen {

namespace {

// Appends chapter 5 as four cuts of the Male drawing at different scales. With 400 pixels of
// height each, heart_situs spans 22 units, or 18 pixels per unit, the two close-ups span 12 units,
// or 33 pixels per unit, and the course of the aorta spans 50 units, or 8 pixels per unit. The
// first figure and the close-ups refer to each other by key, so their keys can't be changed one at
// a time.
void AddHeart(std::vector<FigureSpec>& figures)
{
    // Overlay positions are fractions of the picture, so the text at 0.02, 0.02 stays in the top
    // left corner whatever the size in pixels. The overlay text takes the German wording first and
    // the English second. The lungs get one label entry for each half, while the ellipse names
    // cor, which is painted here. The legend holds {PS} and {P:...} instead of figure numbers, so
    // inserting a figure needs no change to the text.
    figures.push_back(FigureSpec{
        .key = "heart_situs",
        .chapter = 5,
        .subChapter = 0,
        .titleDe = "Herz in situ",
        .titleEn = "Heart in situ",
        .drawing = Drawing::Male,
        .area = {42, 34, 64, 56},
        .width = 400,
        .height = 400,
        .painted = {"pulmo", "cor", "aorta", "bronchus"},
        .labels = {{"cor"}, {"aorta", {Arrow()}}, {"pulmo", {In(kLeftHalf), In(kRightHalf)}}, {"bronchus"}},
        .overlay = {OverlayEllipse("cor"), OverlayText(0.02, 0.02, "#ventral", "#anterior")},
        .legendDe = R"~(\fAbb. {PS}  Herz in situ \n(\kCor\n)
Das \^-{S} {R:cor};Herz\! liegt im Mittelfellraum zwischen den beiden \^-{S} {R:pulmo};Lungen\!, zu zwei Dritteln links der Medianebene. Aus der linken Kammer entspringt die \^-{S} {R:aorta};Aorta\!.
Gewicht \y» 300 g (\m) bzw. 250 g (\w). Kammern und Klappen: \^{F:heart_chambers};Abb. {P:heart_chambers}\!.)~",
        .legendEn = R"~(\fFig. {PS}  Heart in situ \n(\kCor\n)
The \^-{S} {R:cor};heart\! lies in the mediastinum between the two \^-{S} {R:pulmo};lungs\!, two thirds of it left of the median plane. The \^-{S} {R:aorta};aorta\! leaves the left ventricle.
Weight \y» 300 g (\m) or 250 g (\w). Chambers and valves: \^{F:heart_chambers};Fig. {P:heart_chambers}\!.)~",
    });
    // Digits directly after a backslash are codes, so \625/4\1 is the code \6 followed by the
    // pressure 25/4, just as \r120/5\1 holds 120/5. The code \h is written before each raised
    // character, hence twice in min\h-\h1. The amounts agree: 70 ml times 70 beats is 4900 ml,
    // about 5 l per minute. The table has four numbers after \D and three {T} per row. Its
    // tableTerms name the three valves with an {R:...}; the aortic valve has none. The legendTerms
    // list only two of the structures that the legend refers to.
    figures.push_back(FigureSpec{
        .key = "heart_chambers",
        .chapter = 5,
        .subChapter = 0,
        .titleDe = "Herz, Kammern und Klappen",
        .titleEn = "Heart, chambers and valves",
        .drawing = Drawing::Male,
        .area = {48, 40, 59, 52},
        .width = 367,
        .height = 400,
        .painted = {"cor", "aorta", "auricula", "atrium_sin", "ventriculus_sin", "valva_tricuspidalis",
                    "valva_mitralis", "valva_pulmonalis"},
        .labels = {{"atrium_sin"},
                   {"ventriculus_sin"},
                   {"auricula", {Arrow()}},
                   {"valva_mitralis", {Arrow()}},
                   {"valva_tricuspidalis", {Arrow()}},
                   {"valva_pulmonalis", {Arrow()}},
                   {"aorta"},
                   {"cor"}},
        .overlay = {OverlayBracket('T', "valva_tricuspidalis"), OverlayText(0.03, 0.95, "$Ansicht von ventral", "$anterior view")},
        .legendDe = R"~(\Z\U\4Abb. {PS}  Herz, Kammern und Klappen\n
\N\kAnsicht von ventral\n; die Vorderwand von Vorhöfen und Kammern ist entfernt.
\fBlutweg links:\n Lungenvenen \y® \^-{S} {R:atrium_sin};linker Vorhof\! \y® \^-{S} {R:valva_mitralis};Mitralklappe\! \y® \^-{S} {R:ventriculus_sin};linke Kammer\! \y® \^-{S} {R:aorta};Aorta\!.
\fBlutweg rechts:\n Hohlvenen \y® rechter Vorhof \y® \^-{S} {R:valva_tricuspidalis};Trikuspidalklappe\! \y® rechte Kammer \y® \^-{S} {R:valva_pulmonalis};Pulmonalklappe\!.
\uSegelklappen\n schließen in der Systole, \uTaschenklappen\n in der Diastole.
Drücke: linke Kammer \r120/5\1 mmHg, rechte Kammer \625/4\1 mmHg (\kp\n\ts\ty\ts/\kp\n\td\ti\ta); 1 mmHg \= 133 Pa.
Schlagvolumen \y» 70 ml; Herzzeitvolumen \y» 5 l min\h-\h1 = Schlagvolumen \y´ Frequenz.
Vektor der elektrischen Herzachse: E\» ; Mittelwert der Frequenz: f\¯ \y» 70 min\h-\h1; Ladung Na\+ , Mittelwert n\¬ , Abstand 1\z2.
\KMerke:\n Ein Gerinnsel im \^-{S} {R:auricula};Herzohr\! ist eine häufige Quelle von Embolien.
\3Herzkranzgefäße:\1 \^{F:coronary};Abb. {P:coronary}\!, Lage: \^{F:heart_situs};Abb. {P:heart_situs}\!.
\{Die Bezeichnungen folgen der Terminologia Anatomica.}\0(verborgen)\1)~",
        .legendEn = R"~(\Z\U\4Fig. {PS}  Heart, chambers and valves\n
\N\kAnterior view\n; the anterior walls of atria and ventricles are removed.
\fLeft path of blood:\n pulmonary veins \y® \^-{S} {R:atrium_sin};left atrium\! \y® \^-{S} {R:valva_mitralis};mitral valve\! \y® \^-{S} {R:ventriculus_sin};left ventricle\! \y® \^-{S} {R:aorta};aorta\!.
\fRight path of blood:\n venae cavae \y® right atrium \y® \^-{S} {R:valva_tricuspidalis};tricuspid valve\! \y® right ventricle \y® \^-{S} {R:valva_pulmonalis};pulmonary valve\!.
\uAtrioventricular valves\n close in systole, \usemilunar valves\n in diastole.
Pressures: left ventricle \r120/5\1 mmHg, right ventricle \625/4\1 mmHg (\kp\n\ts\ty\ts/\kp\n\td\ti\ta); 1 mmHg \= 133 Pa.
Stroke volume \y» 70 ml; cardiac output \y» 5 l min\h-\h1 = stroke volume \y´ rate.
Vector of the electrical axis: E\» ; mean rate: f\¯ \y» 70 min\h-\h1; charge Na\+ , mean n\¬ , spacing 1\z2.
\KNote:\n a clot in the \^-{S} {R:auricula};auricle\! is a frequent source of emboli.
\3Coronary vessels:\1 \^{F:coronary};Fig. {P:coronary}\!, position: \^{F:heart_situs};Fig. {P:heart_situs}\!.
\{Terms follow the Terminologia Anatomica.}\0(hidden)\1)~",
        .tableDe = R"~(\D28,-10,18,12;\~U\fKlappe{T}Seite{T}Bauart{T}schließt\n
\>\|A4\^-{S} {R:valva_tricuspidalis};Valva tricuspidalis\!{T}rechts{T}Segelklappe{T}Systole
\^-{S} {R:valva_mitralis};Valva mitralis\!{T}links{T}Segelklappe{T}Systole
\-M-
\^-{S} {R:valva_pulmonalis};Valva trunci pulmonalis\!{T}rechts{T}Taschenklappe{T}Diastole
Valva aortae{T}links{T}\#-LO;Taschenklappe{T}Diastole
\-5-
\<\kHerztöne:\n 1. Herzton \= Schluss der Segelklappen, 2. Herzton \= Schluss der Taschenklappen.
Auskultation der Mitralklappe über der Herzspitze (5. Zwischenrippenraum).)~",
        .tableEn = R"~(\D28,-10,18,12;\~U\fValve{T}Side{T}Type{T}closes in\n
\>\|A4\^-{S} {R:valva_tricuspidalis};Tricuspid valve\!{T}right{T}atrioventricular{T}systole
\^-{S} {R:valva_mitralis};Mitral valve\!{T}left{T}atrioventricular{T}systole
\-M-
\^-{S} {R:valva_pulmonalis};Pulmonary valve\!{T}right{T}semilunar{T}diastole
Aortic valve{T}left{T}\#-LO;semilunar{T}diastole
\-5-
\<\kHeart sounds:\n first sound \= closure of the atrioventricular valves, second sound \= closure of the semilunar valves.
The mitral valve is heard best over the apex (fifth intercostal space).)~",
        .legendTerms = {"atrium_sin", "valva_mitralis"},
        .tableTerms = {"valva_tricuspidalis", "valva_mitralis", "valva_pulmonalis"},
    });
    // Uses the same window and size as heart_chambers, so both pictures lie exactly over each
    // other; a change to one area or size has to be made in the other as well. The width follows
    // from the window of 11 by 12 units: 400 * 11 / 12 = 366.7, rounded to 367. The painted list
    // leaves out the valves, the atrium and the ventricle and adds a_coronaria, which gets one
    // label entry per half, each with a second argument of true.
    figures.push_back(FigureSpec{
        .key = "coronary",
        .chapter = 5,
        .subChapter = 1,
        .titleDe = "Herzkranzarterien",
        .titleEn = "Coronary arteries",
        .drawing = Drawing::Male,
        .area = {48, 40, 59, 52},
        .width = 367,
        .height = 400,
        .painted = {"cor", "aorta", "auricula", "a_coronaria"},
        .labels = {{"a_coronaria", {In(kLeftHalf, true), In(kRightHalf, true)}}, {"cor"}, {"aorta"}, {"auricula"}},
        .legendDe = R"~(\fAbb. {PS}  Herzkranzarterien \n(\kAa. coronariae\n)
Die \^-{S} {R:a_coronaria};Herzkranzarterien\! entspringen aus der \^-{S} {R:aorta};Aorta\! dicht über der Aortenklappe und versorgen den Herzmuskel.
\rVerschluss\1 eines Astes führt zum Herzinfarkt. Das Herz verbraucht in Ruhe etwa 10 % des Sauerstoffs des Körpers.)~",
        .legendEn = R"~(\fFig. {PS}  Coronary arteries \n(\kAa. coronariae\n)
The \^-{S} {R:a_coronaria};coronary arteries\! arise from the \^-{S} {R:aorta};aorta\! just above the aortic valve and supply the heart muscle.
\rOcclusion\1 of a branch causes myocardial infarction. At rest the heart uses about 10 % of the body's oxygen.)~",
    });
    // The long vessel has three label boxes across the full width, from 0 to 0.25, from 0.35 to
    // 0.6 and from 0.7 to 1 of the height. The gaps between them keep the boxes apart. The bracket
    // also follows the aorta, whose name serves as figure key and as structure. Numbers are
    // written to suit each language, 2,5 to 3,5 cm in German and 2.5 to 3.5 cm in English, so they
    // can't be copied from one legend to the other. Width is 400 * 26 / 50 = 208.
    figures.push_back(FigureSpec{
        .key = "aorta",
        .chapter = 5,
        .subChapter = 2,
        .titleDe = "Verlauf der Aorta",
        .titleEn = "Course of the aorta",
        .drawing = Drawing::Male,
        .area = {40, 34, 66, 84},
        .width = 208,
        .height = 400,
        .painted = {"oesophagus", "cor", "diaphragma", "ren", "aorta"},
        .labels = {{"aorta", {In({0, 0, 1, 0.25}), In({0, 0.35, 1, 0.6}), In({0, 0.7, 1, 1})}},
                   {"cor"},
                   {"ren", {In(kLeftHalf), In(kRightHalf)}},
                   {"oesophagus", {Arrow()}},
                   {"diaphragma"}},
        .overlay = {OverlayBracket('R', "aorta")},
        .legendDe = R"~(\fAbb. {PS}  Verlauf der Aorta
{I}4;Pars ascendens und Arcus aortae: aus der linken Kammer nach oben und links über den linken Hauptbronchus.
{I}4;Pars descendens: links neben der \^-{S} {R:oesophagus};Speiseröhre\! durch das \^-{S} {R:diaphragma};Zwerchfell\! in den Bauchraum, dort Abgang der Nierenarterien zu den \^-{S} {R:ren};Nieren\!.
Durchmesser der \^-{S} {R:aorta};Aorta\! 2,5\y-3,5 cm.)~",
        .legendEn = R"~(\fFig. {PS}  Course of the aorta
{I}4;Ascending part and aortic arch: up from the left ventricle and to the left over the left main bronchus.
{I}4;Descending part: left of the \^-{S} {R:oesophagus};oesophagus\! through the \^-{S} {R:diaphragma};diaphragm\! into the abdomen, where the renal arteries leave for the \^-{S} {R:ren};kidneys\!.
Diameter of the \^-{S} {R:aorta};aorta\! 2.5\y-3.5 cm.)~",
    });
}

// Appends chapter 6 as a survey followed by two close-ups whose windows lie inside that of the
// survey. Both close-ups are 20 by 18 units and 439 by 395 pixels, so liver and stomach appear at
// the same scale, about 22 pixels per unit against 14.6 in the survey. Widening one window alone
// would make the organs no longer comparable in size.
void AddUpperAbdomen(std::vector<FigureSpec>& figures)
{
    // The picture shows the body from the front, so the right side of the body is on the left of
    // the picture: the text for right stands at x 0.02 and the one for left at 0.86. The legend
    // speaks of sides of the body as well, which is why the liver is called right. It sends the
    // reader to liver and stomach by key, and both are added after this figure.
    figures.push_back(FigureSpec{
        .key = "upper_abdomen",
        .chapter = 6,
        .subChapter = 0,
        .titleDe = "Organe des Oberbauchs",
        .titleEn = "Organs of the upper abdomen",
        .drawing = Drawing::Male,
        .area = {38, 52, 68, 78},
        .width = 439,
        .height = 380,
        .painted = {"hepar", "vesica_biliaris", "gaster", "splen", "pancreas", "duodenum"},
        .labels = {{"hepar"},
                   {"vesica_biliaris"},
                   {"gaster"},
                   {"splen"},
                   {"pancreas"},
                   {"duodenum"}},
        .overlay = {OverlayText(0.02, 0.02, "#rechts", "#right"), OverlayText(0.86, 0.02, "#links", "#left"),
                    OverlayStroke(0.5, 0.0, 380, 270, 4)},
        .legendDe = R"~(\fAbb. {PS}  Organe des Oberbauchs
Rechts unter dem Zwerchfell die \^-{S} {R:hepar};Leber\! mit der \^-{S} {R:vesica_biliaris};Gallenblase\!, links der \^-{S} {R:gaster};Magen\! und die \^-{S} {R:splen};Milz\!. Hinter dem Magen liegt quer die \^-{S} {R:pancreas};Bauchspeicheldrüse\!, umfasst vom \^-{S} {R:duodenum};Zwölffingerdarm\!.
Einzelheiten: \^{F:liver};Abb. {P:liver}\! (Leber), \^{F:stomach};Abb. {P:stomach}\! (Magen, Milz, Pankreas).)~",
        .legendEn = R"~(\fFig. {PS}  Organs of the upper abdomen
On the right below the diaphragm the \^-{S} {R:hepar};liver\! with the \^-{S} {R:vesica_biliaris};gallbladder\!, on the left the \^-{S} {R:gaster};stomach\! and the \^-{S} {R:splen};spleen\!. The \^-{S} {R:pancreas};pancreas\! lies across behind the stomach, embraced by the \^-{S} {R:duodenum};duodenum\!.
Details: \^{F:liver};Fig. {P:liver}\! (liver), \^{F:stomach};Fig. {P:stomach}\! (stomach, spleen, pancreas).)~",
    });
    // The first hepar label has two boxes, up to 0.45 and from 0.55 of the width, with a strip
    // between them that belongs to neither. The second label is also tied to hepar but carries its
    // own text for the right lobe and keeps to the left 40 percent of the picture, since the right
    // side of the body is shown there. Its wording is the Latin name in both languages, though the
    // English legend says right lobe. The figure key liver differs from the structure key hepar.
    figures.push_back(FigureSpec{
        .key = "liver",
        .chapter = 6,
        .subChapter = 1,
        .titleDe = "Leber und Gallenblase",
        .titleEn = "Liver and gallbladder",
        .drawing = Drawing::Male,
        .area = {40, 54, 60, 72},
        .width = 439,
        .height = 395,
        .painted = {"hepar", "vesica_biliaris", "gaster", "duodenum"},
        .labels = {{"hepar", {In({0, 0, 0.45, 1}), In({0.55, 0, 1, 1})}},
                   {"vesica_biliaris", {Arrow()}},
                   {"gaster"},
                   {"duodenum"},
                   {"hepar", {In({0, 0, 0.4, 1})}, "*Lobus hepatis dexter*", "*Lobus hepatis dexter*"}},
        .overlay = {OverlayEllipse("vesica_biliaris")},
        .legendDe = R"~(\fAbb. {PS}  Leber und Gallenblase \n(\kHepar, Vesica biliaris\n)
Die \^-{S} {R:hepar};Leber\! ist mit 1,5 kg die größte Drüse des Körpers. Der \fLobus hepatis dexter\n ist viel größer als der linke Lappen.
Feinbau: \7Leberläppchen\1 mit Zentralvene. Die \^-{S} {R:vesica_biliaris};Gallenblase\! speichert und dickt die Galle ein (Fassungsvermögen 40\y-70 ml); ihr Gang mündet mit dem Lebergang in den \^-{S} {R:duodenum};Zwölffingerdarm\!.)~",
        .legendEn = R"~(\fFig. {PS}  Liver and gallbladder \n(\kHepar, Vesica biliaris\n)
At 1.5 kg the \^-{S} {R:hepar};liver\! is the largest gland of the body. The \fright lobe\n is much larger than the left.
Fine structure: \7hepatic lobules\1 with a central vein. The \^-{S} {R:vesica_biliaris};gallbladder\! stores and concentrates the bile (capacity 40\y-70 ml); its duct joins the hepatic duct and opens into the \^-{S} {R:duodenum};duodenum\!.)~",
    });
    // The window overlaps that of liver in x from 48 to 60 and in y from 58 to 72, and gaster and
    // duodenum are painted in both figures. The height follows from 439 * 18 / 20 = 395.1. The
    // legend names the cardia in plain text without {R:...}, as it is neither painted nor labelled
    // here. The volumes are written with a decimal comma in German and a point in English.
    figures.push_back(FigureSpec{
        .key = "stomach",
        .chapter = 6,
        .subChapter = 2,
        .titleDe = "Magen, Milz und Bauchspeicheldrüse",
        .titleEn = "Stomach, spleen and pancreas",
        .drawing = Drawing::Male,
        .area = {48, 58, 68, 76},
        .width = 439,
        .height = 395,
        .painted = {"oesophagus", "gaster", "splen", "pancreas", "duodenum"},
        .labels = {{"gaster"}, {"oesophagus", {Arrow()}}, {"splen"}, {"pancreas"}, {"duodenum"}},
        .overlay = {OverlayBracket('B', "pancreas")},
        .legendDe = R"~(\fAbb. {PS}  Magen, Milz und Bauchspeicheldrüse
Die \^-{S} {R:oesophagus};Speiseröhre\! mündet am Mageneingang (Cardia) in den \^-{S} {R:gaster};Magen\! (Fassungsvermögen 1,5\y-2,5 l). Die \^-{S} {R:splen};Milz\! liegt links hinten unter dem Zwerchfell.
Die \^-{S} {R:pancreas};Bauchspeicheldrüse\! bildet täglich 1,5 l Verdauungssaft und in den Inselzellen Insulin (\yb-Zellen) und Glukagon (\ya-Zellen).)~",
        .legendEn = R"~(\fFig. {PS}  Stomach, spleen and pancreas
The \^-{S} {R:oesophagus};oesophagus\! opens at the cardia into the \^-{S} {R:gaster};stomach\! (capacity 1.5\y-2.5 l). The \^-{S} {R:splen};spleen\! lies at the back on the left, below the diaphragm.
The \^-{S} {R:pancreas};pancreas\! makes 1.5 l of digestive juice a day and, in its islets, insulin (\yb cells) and glucagon (\ya cells).)~",
    });
}

// Appends chapter 7: first a picture made of several frames, then two still pictures. The first
// figure leads to the others through the references under its table. The key colon exists twice in
// these texts, as {R:colon} for the structure and as {F:colon} and {P:colon} for the figure, so a
// search and replace over the name would mix up the two.
void AddIntestine(std::vector<FigureSpec>& figures)
{
    // Frames count from 1: startFrame 2 is the entry with gaster, which agrees with the resting
    // picture given in the legend. The last number of the first six labels ties each to its frame,
    // such as colon to 5; the group label for the whole canal has no number. Inserting a frame
    // before the stomach means shifting these label numbers and startFrame, and adapting the
    // sequence in both legends. Frames may name structures that aren't in the painted list, such
    // as cardia, ileum, caecum and appendix. The rectum has a frame but no table row, so
    // tableTerms leaves it out.
    figures.push_back(FigureSpec{
        .key = "digestive_seq",
        .chapter = 7,
        .subChapter = 0,
        .titleDe = "Verdauungskanal (Bildfolge)",
        .titleEn = "Alimentary canal (sequence)",
        .drawing = Drawing::Male,
        .area = {36, 24, 70, 100},
        .width = 180,
        .height = 400,
        .painted = {"oesophagus", "gaster", "duodenum", "intestinum_tenue", "colon", "rectum"},
        .labels = {{"oesophagus", {}, {}, {}, 1},
                   {"gaster", {}, {}, {}, 2},
                   {"duodenum", {}, {}, {}, 3},
                   {"intestinum_tenue", {}, {}, {}, 4},
                   {"colon", {}, {}, {}, 5},
                   {"rectum", {}, {}, {}, 6},
                   {"gaster", {{"oesophagus"}, {"rectum"}}, "*Canalis alimentarius*", "*Canalis alimentarius*"}},
        .legendDe = R"~(\fAbb. {PS}  Der Verdauungskanal \n(Bildfolge, Ruhebild: Magen)
Fahren Sie mit der Maus über das Bild: von links nach rechts folgen \^-{S} {R:oesophagus};Speiseröhre\!, \^-{S} {R:gaster};Magen\!, \^-{S} {R:duodenum};Zwölffingerdarm\!, \^-{S} {R:intestinum_tenue};Dünndarm\!, \^-{S} {R:colon};Dickdarm\! und \^-{S} {R:rectum};Mastdarm\!.
Gesamtlänge des Verdauungskanals \y» 8 m; Verweildauer der Nahrung 1\y-3 Tage.)~",
        .legendEn = R"~(\fFig. {PS}  The alimentary canal \n(sequence, resting picture: stomach)
Move the mouse across the picture: from left to right follow the \^-{S} {R:oesophagus};oesophagus\!, \^-{S} {R:gaster};stomach\!, \^-{S} {R:duodenum};duodenum\!, \^-{S} {R:intestinum_tenue};small intestine\!, \^-{S} {R:colon};colon\! and \^-{S} {R:rectum};rectum\!.
Total length of the alimentary canal \y» 8 m; food stays 1\y-3 days.)~",
        .tableDe = R"~(\D24,12,30;\~U\fAbschnitt{T}Länge{T}Aufgabe\n
\>\^-{S} {R:oesophagus};Oesophagus\!{T}25 cm{T}Transport
\^-{S} {R:gaster};Gaster\!{T}\y»25 cm{T}Speicher, Eiweißverdauung
\^-{S} {R:duodenum};Duodenum\!{T}30 cm{T}Galle, Pankreassaft
\^-{S} {R:intestinum_tenue};Intestinum tenue\!{T}4\y-6 m{T}Aufnahme der Nährstoffe
\^-{S} {R:colon};Colon\!{T}1,5 m{T}Wasserrückgewinnung
\-M-
\<Dünndarm: \^{F:small_intestine};Abb. {P:small_intestine}\!, Dickdarm: \^{F:colon};Abb. {P:colon}\!.)~",
        .tableEn = R"~(\D24,12,30;\~U\fPart{T}Length{T}Task\n
\>\^-{S} {R:oesophagus};Oesophagus\!{T}25 cm{T}transport
\^-{S} {R:gaster};Stomach\!{T}\y»25 cm{T}store, digestion of protein
\^-{S} {R:duodenum};Duodenum\!{T}30 cm{T}bile, pancreatic juice
\^-{S} {R:intestinum_tenue};Small intestine\!{T}4\y-6 m{T}absorption of nutrients
\^-{S} {R:colon};Colon\!{T}1.5 m{T}recovery of water
\-M-
\<Small intestine: \^{F:small_intestine};Fig. {P:small_intestine}\!, large intestine: \^{F:colon};Fig. {P:colon}\!.)~",
        .tableTerms = {"oesophagus", "gaster", "duodenum", "intestinum_tenue", "colon"},
        .frames = {{{"oesophagus"}},
                   {{"gaster", "cardia"}},
                   {{"duodenum"}},
                   {{"intestinum_tenue", "ileum"}},
                   {{"colon", "caecum", "appendix"}},
                   {{"rectum"}}},
        .startFrame = 2,
    });
    // The window lies within that of the colon figure, and four structures are painted in both:
    // intestinum_tenue, caecum, appendix and colon. Here duodenum takes the place of rectum. The
    // legend mentions jejunum and ileum in plain text, since only intestinum_tenue is painted and
    // labelled for both. The window is 30 units wide and 30 high, hence 400 by 400.
    figures.push_back(FigureSpec{
        .key = "small_intestine",
        .chapter = 7,
        .subChapter = 1,
        .titleDe = "Dünndarm",
        .titleEn = "Small intestine",
        .drawing = Drawing::Male,
        .area = {38, 64, 68, 94},
        .width = 400,
        .height = 400,
        .painted = {"duodenum", "intestinum_tenue", "caecum", "appendix", "colon"},
        .labels = {{"intestinum_tenue"}, {"duodenum"}, {"caecum"}, {"appendix", {Arrow()}}, {"colon", {Arrow()}}},
        .legendDe = R"~(\fAbb. {PS}  Dünndarm \n(\kIntestinum tenue\n)
Auf den \^-{S} {R:duodenum};Zwölffingerdarm\! folgen Jejunum und Ileum; das Ileum mündet rechts unten in den \^-{S} {R:caecum};Blinddarm\!, den Anfang des \^-{S} {R:colon};Dickdarms\!.
Die Schleimhautfalten, Zotten und Mikrovilli vergrößern die Oberfläche auf \y» 200 m\h2.)~",
        .legendEn = R"~(\fFig. {PS}  Small intestine \n(\kIntestinum tenue\n)
The \^-{S} {R:duodenum};duodenum\! is followed by the jejunum and the ileum; the ileum opens at the lower right into the \^-{S} {R:caecum};caecum\!, the beginning of the \^-{S} {R:colon};large intestine\!.
Folds, villi and microvilli of the mucosa enlarge its surface to \y» 200 m\h2.)~",
    });
    // The three boxes follow the course of the colon: the left one holds the ascending part,
    // because the right side of the body is on the left of the picture, the middle one the part
    // that crosses at the top, and the right one the descending part. The middle box overlaps its
    // neighbours at the corners, for instance in x from 0.3 to 0.35 and y from 0.2 to 0.35, so the
    // boxes don't divide the picture into separate fields. Width is 400 * 32 / 38 = 336.8, hence
    // 337.
    figures.push_back(FigureSpec{
        .key = "colon",
        .chapter = 7,
        .subChapter = 2,
        .titleDe = "Dickdarm",
        .titleEn = "Large intestine",
        .drawing = Drawing::Male,
        .area = {36, 62, 68, 100},
        .width = 337,
        .height = 400,
        .painted = {"intestinum_tenue", "colon", "caecum", "appendix", "rectum"},
        .labels = {{"colon", {In({0, 0.2, 0.35, 0.9}), In({0.3, 0, 0.7, 0.35}), In({0.65, 0.2, 1, 0.9})}},
                   {"caecum"},
                   {"appendix", {Arrow()}},
                   {"rectum"},
                   {"intestinum_tenue"}},
        .overlay = {OverlayBracket('L', "caecum"), OverlayText(0.7, 0.94, "Anus", "anus")},
        .legendDe = R"~(\fAbb. {PS}  Dickdarm \n(\kIntestinum crassum\n)
Vom \^-{S} {R:caecum};Blinddarm\! mit dem \^-{S} {R:appendix};Wurmfortsatz\! steigt das \^-{S} {R:colon};Colon\! rechts auf, zieht quer durch den Oberbauch und links abwärts zum \^-{S} {R:rectum};Mastdarm\!.
\kMerke:\n Der Wurmfortsatz liegt meist am \fMcBurney\n-Punkt.)~",
        .legendEn = R"~(\fFig. {PS}  Large intestine \n(\kIntestinum crassum\n)
From the \^-{S} {R:caecum};caecum\! with the \^-{S} {R:appendix};vermiform appendix\! the \^-{S} {R:colon};colon\! ascends on the right, crosses the upper abdomen and descends on the left to the \^-{S} {R:rectum};rectum\!.
\kNote:\n the appendix usually lies at \fMcBurney\n's point.)~",
    });
}

// Appends chapter 8, which takes its two figures from different drawings: the kidneys from Male
// and the bladder from Female. An area has a meaning only together with its drawing, so changing
// the drawing of a figure means checking its window and its painted names as well. Neither legend
// refers to another figure, so both keys can be changed without touching the texts of this
// chapter.
void AddUrinaryOrgans(std::vector<FigureSpec>& figures)
{
    // Paired organs get one label entry per half, but the cortex_renalis is pointed at in the left
    // half only. The legendTerms hold just gl_suprarenalis although the legend also refers to ren
    // and cortex_renalis, so the list is a choice and not a copy of the references. The two
    // filtration figures support each other: 120 ml per minute over 1440 minutes is 172.8 l, close
    // to the 180 l a day given above. Width is 400 * 26 / 24 = 433.3, hence 433.
    figures.push_back(FigureSpec{
        .key = "kidney",
        .chapter = 8,
        .subChapter = 0,
        .titleDe = "Nieren und Nebennieren",
        .titleEn = "Kidneys and suprarenal glands",
        .drawing = Drawing::Male,
        .area = {40, 50, 66, 74},
        .width = 433,
        .height = 400,
        .painted = {"aorta", "ren", "cortex_renalis", "gl_suprarenalis"},
        .labels = {{"ren", {In(kLeftHalf), In(kRightHalf)}},
                   {"cortex_renalis", {Arrow(kLeftHalf)}},
                   {"gl_suprarenalis", {In(kLeftHalf), In(kRightHalf)}},
                   {"aorta"}},
        .overlay = {OverlayBracket('L', "ren"), OverlayText(0.02, 0.95, "#dorsal", "#posterior")},
        .legendDe = R"~(\R\fAbb. {PS}  Nieren und Nebennieren \n(\kRenes, Glandulae suprarenales\n)
Die \^-{S} {R:ren};Nieren\! liegen hinter dem Bauchfell beiderseits der Wirbelsäule, die rechte etwas tiefer. Auf jedem oberen Pol sitzt eine \^-{S} {R:gl_suprarenalis};Nebenniere\!.
In der \^-{S} {R:cortex_renalis};Nierenrinde\! liegen die \y» 1 Million Nierenkörperchen je Niere; sie filtern täglich \y» 180 l Primärharn.
\L\5Hormone der Nebenniere\1: Cortisol, Aldosteron (Rinde), Adrenalin (Mark).
\9Harnfluss:\1 Niere \y® Harnleiter \y® Blase; Filtrationsrate \kGFR\n\: \y» 120 ml/min; Harnleiter 25\/30 cm, Gefälle x\« .)~",
        .legendEn = R"~(\R\fFig. {PS}  Kidneys and suprarenal glands \n(\kRenes, Glandulae suprarenales\n)
The \^-{S} {R:ren};kidneys\! lie behind the peritoneum on both sides of the spine, the right one a little lower. A \^-{S} {R:gl_suprarenalis};suprarenal gland\! sits on each upper pole.
The \^-{S} {R:cortex_renalis};renal cortex\! holds \y» 1 million renal corpuscles per kidney; they filter \y» 180 l of primary urine a day.
\L\5Hormones of the suprarenal gland\1: cortisol, aldosterone (cortex), adrenaline (medulla).
\9Flow of urine:\1 kidney \y® ureter \y® bladder; filtration rate \kGFR\n\: \y» 120 ml/min; ureter 25\/30 cm, slope x\« .)~",
        .legendTerms = {"gl_suprarenalis"},
    });
    // The Female drawing is needed because uterus and vagina are painted and the legend describes
    // the bladder by its position in front of them. The key vesica_urinaria is the same one that
    // the Male drawing uses for male_pelvis, so a structure keeps one name across both drawings.
    // The square window of 20 by 20 units gives 400 by 400.
    figures.push_back(FigureSpec{
        .key = "bladder",
        .chapter = 8,
        .subChapter = 1,
        .titleDe = "Harnblase der Frau",
        .titleEn = "Urinary bladder, female",
        .drawing = Drawing::Female,
        .area = {42, 78, 62, 98},
        .width = 400,
        .height = 400,
        .painted = {"m_detrusor", "vesica_urinaria", "uterus", "vagina"},
        .labels = {{"vesica_urinaria"}, {"m_detrusor", {Arrow()}}, {"uterus"}, {"vagina"}},
        .legendDe = R"~(\fAbb. {PS}  Harnblase der Frau \n(\kVesica urinaria\n)
Die \^-{S} {R:vesica_urinaria};Harnblase\! liegt hinter der Schambeinfuge, bei der Frau vor \^-{S} {R:uterus};Gebärmutter\! und \^-{S} {R:vagina};Scheide\!. Fassungsvermögen 300\y-500 ml; Harndrang ab \y» 250 ml.
Der \^-{S} {R:m_detrusor};M. detrusor vesicae\! entleert die Blase.)~",
        .legendEn = R"~(\fFig. {PS}  Urinary bladder, female \n(\kVesica urinaria\n)
The \^-{S} {R:vesica_urinaria};urinary bladder\! lies behind the pubic symphysis, in women in front of the \^-{S} {R:uterus};uterus\! and the \^-{S} {R:vagina};vagina\!. Capacity 300\y-500 ml; urge to void from \y» 250 ml.
The \^-{S} {R:m_detrusor};detrusor muscle\! empties the bladder.)~",
    });
}

} // namespace

// Entry point for chapters 5 to 8; the helpers are local to the unnamed namespace. It appends
// twelve figures, four, three, three and two per chapter, behind whatever the vector already
// holds. As with the single helpers, keys aren't compared, so a repeated call would leave each of
// the twelve in the list twice.
void AddTrunkFigures(std::vector<FigureSpec>& figures)
{
    // The calls run in ascending order of chapter, and within each helper the subChapter numbers
    // ascend too, so the figures stand in the vector in the order of the book.
    AddHeart(figures);
    // Each {F:...} in the trunk texts names a figure of the same chapter, so no helper here
    // depends on what another one has added. Within a chapter, references can still point forward,
    // as from upper_abdomen to liver.
    AddUpperAbdomen(figures);
    // Adds the only figure of these four chapters that has frames; the others leave frames and
    // startFrame at their defaults.
    AddIntestine(figures);
    // Adds the one figure of the trunk chapters that uses the Female drawing, the bladder; the
    // other eleven are cut from Male.
    AddUrinaryOrgans(figures);
}

} // namespace atlasgen
