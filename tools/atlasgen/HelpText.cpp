/*
 * Supplies the help page as one complete HTML document per language and converts it to the atlas's
 * text encoding on request. The page declares windows-1252 in its head, so that declaration and
 * the output of ToAtlasText must agree, or umlauts would show as wrong characters.
 */
#include "atlasgen/HelpText.h"

#include "atlasgen/AtlasModel.h"
#include "atlasgen/AtlasText.h"

namespace atlasgen {

namespace {

// The raw string starts right after the opening parenthesis, so the doctype is the first thing in
// the page. Quotes, backslashes and line breaks inside are taken literally, which lets attributes
// stand without escapes; just the closing sequence of parenthesis, tilde and quote must not occur
// in the text. The umlauts are written as plain characters and rely on the conversion in
// BuildHelpText.
constexpr const char* kGermanHelp = R"~(<!DOCTYPE html>
<html lang="de"><head><meta charset="windows-1252"><title>Zafirel - Hilfe</title></head>
<body>
<h1>Zafirel - Atlas der Anatomie des Menschen</h1>
<h2>Die vier Seiten</h2>
<ul>
<li><b>Inhalt</b>: Klicken Sie auf eine Körperregion des Inhaltsbildes, um ein Hauptkapitel zu öffnen; die
Unterkapitel stehen rechts, darunter die Bildchen ihrer Abbildungen. Ein Doppelklick öffnet die Abbildung.</li>
<li><b>Abbildung</b>: das Bild mit Endpunkten, rechts die Beschriftungen, unten die Legende. Zeigen Sie auf einen
Endpunkt, um seine Beschriftung zu sehen; ein Klick mit der rechten Maustaste schlägt ihn im Register nach.</li>
<li><b>Register und Glossar</b>: Tippen Sie die ersten Buchstaben eines Begriffs. Abkürzungen wie "A." werden
ausgeschrieben. Die Bildchen zeigen die Abbildungen, in denen der Begriff vorkommt.</li>
<li><b>Tafeln</b>: die Liste der Tabellen; ein Doppelklick zeigt die Abbildung mit ihrer Tafel.</li>
</ul>
<h2>Bild</h2>
<p>Vergrößern Sie mit dem Schieberegler von 50 % bis 200 % oder mit einem Doppelklick. Ein großes Bild verschieben
Sie mit gedrückter linker Maustaste. Bei einer Bildfolge folgt das gezeigte Bild der Maus über das Bild.</p>
<p>Die Windrose öffnet benachbarte Ansichten, der Übersichtsstreifen über den Beschriftungen zeigt die Lage von
Schnitten: ein Klick auf eine blaue Linie öffnet den Schnitt.</p>
<h2>Quiz, Notizen, Sammlung</h2>
<p>Das Quiz fragt die Beschriftungen der gezeigten Abbildung ab. Zu jeder Abbildung können Sie eine Notiz schreiben
und Abbildungen in Ihrer Sammlung ablegen.</p>
<h2>Herkunft der Zeichnungen</h2>
<p>Die Zeichnungen beruhen auf den Anatomogrammen des EMBL-EBI Expression Atlas (Creative Commons Namensnennung 4.0,
https://creativecommons.org/licenses/by/4.0/); sie wurden ausgeschnitten, eingefärbt und verkleinert.</p>
</body></html>
)~";

// Has the same four sections in the same order as the German page, so a change to the behaviour
// described belongs in both. The last section names the source of the drawings, the licence and
// the changes made; the Attribution licence asks for this credit, so it has to stay in both
// languages.
constexpr const char* kEnglishHelp = R"~(<!DOCTYPE html>
<html lang="en"><head><meta charset="windows-1252"><title>Zafirel - Help</title></head>
<body>
<h1>Zafirel - Atlas of Human Anatomy</h1>
<h2>The four pages</h2>
<ul>
<li><b>Contents</b>: click a region of the body in the contents picture to open a main chapter; its sub-chapters
are listed on the right, the thumbnails of their figures below. A double click opens the figure.</li>
<li><b>Illustration</b>: the picture with its markers, the labels on the right, the legend below. Point at a marker
to see its label; a click with the right mouse button looks it up in the index.</li>
<li><b>Index and glossary</b>: type the first letters of a term. Abbreviations such as "A." are written out. The
thumbnails show the figures in which the term occurs.</li>
<li><b>Tables</b>: the list of tables; a double click shows the figure with its table.</li>
</ul>
<h2>Picture</h2>
<p>Zoom from 50 % to 200 % with the slider or with a double click. Drag a large picture with the left mouse button
held down. In a sequence picture the frame shown follows the mouse across the picture.</p>
<p>The windrose opens neighbouring views; the overview strip above the labels shows where sections lie: a click on a
blue line opens the section.</p>
<h2>Quiz, notes, collection</h2>
<p>The quiz asks for the labels of the figure shown. You can write a note for every figure and keep figures in your
collection.</p>
<h2>Source of the drawings</h2>
<p>The drawings are based on the anatomograms of the EMBL-EBI Expression Atlas (Creative Commons Attribution 4.0,
https://creativecommons.org/licenses/by/4.0/); they were cropped, coloured and scaled.</p>
</body></html>
)~";

} // namespace

// Any language other than kGerman gets the English page. The conversion runs anew on each call,
// and the caller receives its own string.
std::string BuildHelpText(size_t language) { return ToAtlasText(language == kGerman ? kGermanHelp : kEnglishHelp); }

} // namespace atlasgen
