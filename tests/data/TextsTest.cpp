/*
 * Checks what the program gets when it loads a text: the language choice, the decoding of quote
 * sequences, the length limit, placeholders and upper case. SetStringTable installs a table,
 * Language selects the half, and LoadText reads both, so the two are state shared by all tests in
 * the process. Each fixture therefore owns a TextsGuard that restores them. ReplacePlaceholder and
 * UpperCaseText are tested with plain arguments and need no table.
 */
#include "TextsFixture.h"

#include <gtest/gtest.h>

namespace zafirel::test {
namespace {

// Runs the tests on the program's own table. The guard is a member, so it is built before SetUp
// replaces the table and copies the earlier state; its destructor puts that state back after the
// test body, even when an assertion ended the test early.
class ProgramTexts : public ::testing::Test {
protected:
    void SetUp() override { SetStringTable(ParseStringTable(ProgramTableText())); }
    TextsGuard guard_;
};

struct KnownText {
    // The number passed to LoadText in either language. The English text is stored 1000 higher, so
    // 108 reads entry 108 in German and 1108 in English.
    int Number;
    const char* German;  // UTF-8 here; the table gives Windows-1252
    const char* English;
};

// A sample across the program, worded as the texts are specified: quotes,
// line feeds, TABs, blanks at either end and the no-break space included.
const KnownText kKnownTexts[] = {
    {100, "Zafirel 21 - Atlas der Anatomie des Menschen", "Zafirel 13 - Atlas of Human Anatomy"},
    {101, "Zafirel - CD-ROM konnte nicht gefunden werden!", "Zafirel - CD-ROM could not be found!"},
    {103, "Beenden|\n\"Zafirel - Atlas - Anatomie\"  wirklich beenden?|&Ja|&Nein",
     "Exit|\"Zafirel - Atlas of Human Anatomy\"\n\nDo you really want to exit?|&Yes|&No"},
    {108, "Abbruch", "Cancel"},
    {109, "Schließen", "Close"},
    {112, "Hinzufügen", "Add"},
    {200, "&Inhalt\tStrg+I", "Content&s\tCtrl+S"},
    {202, "&Register\tStrg+R", "In&dex\tCtrl+X"},
    {208, "&Übersicht...\tUmsch+Strg+N", "&Overview...\tShift+Ctrl+N"},
    {211, "N&ächste\tRechts", "N&ext\tRight"},
    {227, "&Beenden...\tAlt+F4", "E&xit...\tAlt+F4"},
    {230, "&Einfügen\tStrg+V", "&Paste\tCtrl+V"},
    {231, "&Löschen\tEntf", "&Delete\tDel"},
    {239, "&Quiz beenden\tStrg+Q", "Exit &quiz\tCtrl+Q"},
    {245, "Legende", "Captions"},
    {251, "Windrose", "Wind mill"},
    {300, "s. Legende", "see captions"},
    {301, " wird gedruckt ...", " is beeing printed ..."},
    {400, "Inhalt|Abbildung|Register|Tabellen", "Contents|Illustrations|Index|Tables"},
    {402, "Abbildung", "Illustrations"},
    {405, "Register ", "Index "},
    {406, "Glossar anatomischer Begriffe ", "Glossary of anatomic terms "},
    {408, "Kapitel", "Chapters"},
    {501, "&Leider war das nicht der richtige Markierung.   -   2. Versuch...",
     "&Sorry ! This is the wrong marker.   -   Try again..."},
    {502,
     "#Falsche Markierung - Mauszeiger wird auf der richtigen Markierung positioniert.\u00A0"
     "- Bitte klicken Sie diese Markierung an...",
     "#Wrong marker - correct marker is selected.\u00A0- Please click on this marker for next question..."},
    {504, "Ergebnis:    \"%1\" richtig  /  \"%2\" im 2. Versuch richtig  /  \"%3\" falsch.",
     "Result:    \"%1\" correct  /  \"%2\" correct in second try  /  \"%3\" wrong."},
    {505,
     "Quiz|Sie haben %1 Frage(n) beantwortet:\n\nErgebnis:    \"%2\" richtig  /  \"%3\" im 2. Versuch "
     "richtig  /  \"%4\" falsch.|&OK",
     "Quiz|You have answered %1 questions:\n\nResult:    \"%2\" correct  /  \"%3\" correct in second try  /  "
     "\"%4\" wrong.|&OK"},
    {507, "  Register in Abbildungsebene anwählen mit:  ", "  Select index in illustration level by:  "},
    {511, "  Maximale &Größe", "  &Maximum size"},
    {519, "Seitenränder [mm]", "Page margins [mm]"},
    {522, "#Falsche Beschriftung - Mauszeiger wird positioniert.\nBitte doppelt anklicken...",
     "#Wrong structure name - Correct structure name is now highlighted.\nPlease doubleclick the "
     "highlighted structure name for a new question..."},
    {525, "Falsch im 2. Versuch!", "Wrong in second try!"},
    {526, "  &Sicherheitsfrage beim Schließen", "  &Safety confirmation command"},
    {600, "Notizen alle löschen|\nSollen wirklich alle Notizen (%1) gelöscht werden?|&Ja|&Nein",
     "Delete all notes|\nDo you really want to delete all (%1) notes?|&Yes|&No"},
    {603, "Notizen-Übersicht", "Notes survey"},
    {606, "Gehe zu Abbildung", "Go to illustration"},
    {608, "Sammlung", "Collection"},
};

// The comparison is exact, byte for byte in Windows-1252, so a change of wording, blanks or line
// feeds in the table needs the same change in the sample above.
TEST_F(ProgramTexts, KnownTextsInBothLanguages)
{
    for (const KnownText& known : kKnownTexts) {
        Language = 1;
        EXPECT_EQ(LoadText(known.Number), Ansi(known.German)) << "text " << known.Number;
        Language = 2;
        EXPECT_EQ(LoadText(known.Number), Ansi(known.English)) << "text " << known.Number;
    }
}

TEST_F(ProgramTexts, EveryLanguageButGermanGivesEnglish)
{
    // The casts give all elements one type, which the braced list needs to be usable in a range
    // for. The values cover zero, a negative number and one above 2: English is the fallback, not
    // just the meaning of 2.
    for (int16_t language : {int16_t(0), int16_t(2), int16_t(3), int16_t(-1)}) {
        Language = language;
        EXPECT_EQ(LoadText(108), "Cancel") << "language " << language;
    }
    Language = 1;
    EXPECT_EQ(LoadText(108), "Abbruch");
}

TEST_F(ProgramTexts, NoBreakSpaceIsOneWindows1252Byte)
{
    Language = 1;
    std::string text = LoadText(502);
    size_t at = text.find('\xA0');
    // Must stop the test on failure, because the next line computes at - 1 from the position.
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at - 1, 3), ".\xA0-");
    // In UTF-8 the no-break space is the two bytes C2 A0; a C2 left in the text would mean that it
    // was not converted.
    EXPECT_EQ(text.find("\xC2"), std::string::npos);
}

TEST_F(ProgramTexts, QuizSummaryFilledIn)
{
    Language = 1;
    // This text counts its placeholders differently from 504: %1 is the total and %2 to %4 are the
    // three results, here 5 = 2 + 1 + 2. The quotes around the results belong to the text, not to
    // the values.
    std::string text = LoadText(505);
    ReplacePlaceholder(text, 1, "5");
    ReplacePlaceholder(text, 2, "2");
    ReplacePlaceholder(text, 3, "1");
    ReplacePlaceholder(text, 4, "2");
    EXPECT_EQ(text, "Quiz|Sie haben 5 Frage(n) beantwortet:\n\nErgebnis:    \"2\" richtig  /  \"1\" im 2. Versuch "
                    "richtig  /  \"2\" falsch.|&OK");
}

// Runs the tests on small tables made by hand, so the expected results do not depend on the
// program's wording.
class TableTexts : public ::testing::Test {
protected:
    // Sets both pieces of state that LoadText depends on. With the default language 1, the number
    // asked for is the number stored, without the offset of 1000.
    void Use(StringTable table, int16_t language = 1)
    {
        SetStringTable(std::move(table));
        Language = language;
    }
    TextsGuard guard_;
};

TEST_F(TableTexts, MissingTextIsEmpty)
{
    // The English lookups add 1000: 5 finds 1005, 64535 leads to 65535, which is not in the table,
    // and 64536 leads to 65536, which no uint16_t key can hold. Entry 64535 does exist, so the
    // empty result in English also shows that there is no fall back to the German text.
    Use({{5, "five"}, {1005, "FIVE"}, {64535, "last"}});
    EXPECT_EQ(LoadText(5), "five");
    EXPECT_EQ(LoadText(6), "");
    EXPECT_EQ(LoadText(-1), "");
    EXPECT_EQ(LoadText(70000), "");
    Language = 2;
    EXPECT_EQ(LoadText(5), "FIVE");
    EXPECT_EQ(LoadText(64535), ""); // 65535 has no text
    EXPECT_EQ(LoadText(64536), ""); // beyond the table's numbers
}

TEST_F(TableTexts, QuoteSequences)
{
    struct Case {
        const char* Stored;
        const char* Loaded;
    };
    // Each "\\042" in these literals is four characters: a backslash and three digits.
    // ParseStringTable leaves the sequence alone; LoadText turns it into a quote. Exactly three
    // digits belong to it, so in "\\0420" the last 0 stays as text.
    const Case cases[] = {
        {"\\042Zafirel\\042", "\"Zafirel\""},
        {"a\\042\\042b", "a\"\"b"},
        {"\\\\042", "\\\""},   // the first backslash stays
        {"\\04", "\\04"},      // not the whole sequence
        {"\\0420", "\"0"},
        {"%1 \\042%2\\042", "%1 \"%2\""},
    };
    for (const Case& c : cases) {
        Use({{1, c.Stored}});
        EXPECT_EQ(LoadText(1), c.Loaded) << c.Stored;
    }
}

TEST_F(TableTexts, AtMost255Characters)
{
    std::string longText(300, 'x');
    // Puts a changing digit at every tenth position, so a cut at the wrong end or a shifted text
    // would not compare equal as a plain run of x would.
    for (int i = 0; i < 300; i += 10) longText[i] = static_cast<char>('0' + i / 10 % 10);
    // The cut comes first: a quote sequence across character 255 stays cut.
    std::string acrossCut = std::string(253, 'a') + "\\042";
    // One within: the text gets three characters shorter.
    std::string within = std::string(251, 'a') + "\\042" + "zz";
    Use({{1, std::string(255, 'y')}, {2, longText}, {3, acrossCut}, {4, within}});

    EXPECT_EQ(LoadText(1), std::string(255, 'y'));
    EXPECT_EQ(LoadText(2), longText.substr(0, kMaxTextLength));
    // 253 + 4 characters are cut to 255, which leaves only the backslash and the 0 of the
    // sequence, too little to decode.
    EXPECT_EQ(LoadText(3), std::string(253, 'a') + "\\0");
    // 251 + 4 + 2 = 257 characters lose "zz" in the cut. The sequence then ends exactly at
    // character 255, is decoded, and the result is 252 long. The room gained is not filled with
    // the lost characters.
    EXPECT_EQ(LoadText(4), std::string(251, 'a') + "\"");
}

TEST(ReplacePlaceholder, Cases)
{
    struct Case {
        const char* Text;
        int N;
        const char* Value;
        const char* Result;
    };
    // A placeholder is a percent sign and one digit. So "%12" is %1 followed by a 2, and in "%%3%"
    // the first percent sign is passed over before %3 matches. A text without the placeholder
    // stays unchanged.
    const Case cases[] = {
        {"(%1)", 1, "12", "(12)"},
        {"%1 and %1", 1, "x", "x and %1"},          // only the first
        {"%2 %1", 1, "a", "%2 a"},                  // only its own digit
        {"no placeholder", 3, "x", "no placeholder"},
        {"end %4", 4, "", "end "},                  // an empty value removes it
        {"%%3%", 3, "7", "%7%"},
        {"%", 1, "x", "%"},
        {"%12", 1, "x", "x2"},
        {"", 1, "x", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.Text;
        // Works on the string in place and replaces one occurrence per call, hence the copy made
        // for each case.
        ReplacePlaceholder(text, c.N, c.Value);
        EXPECT_EQ(text, c.Result) << c.Text << " %" << c.N;
    }
}

TEST(UpperCaseText, Cases)
{
    struct Case {
        const char* Text;  // UTF-8 here
        const char* Upper;
    };
    // The function works on Windows-1252 bytes: a to z and the bytes from 224 up lose 32, so ä
    // (228) becomes Ä (196). The same step turns 255 into 223, which is ß, and 247 into 215, which
    // is ×. The braces (123 and 125) lie just above z and must stay.
    const Case cases[] = {
        {"a. carotis", "A. CAROTIS"},
        {"Proc", "PROC"},
        {"äöü ÄÖÜ", "ÄÖÜ ÄÖÜ"},
        {"éèçñ", "ÉÈÇÑ"},
        {"ß", "ß"},                // 223: below 224, stays
        {"ÿ÷", "ß×"},              // 255 and 247 lose the bit like the rest
        {"µ š œ ž", "µ š œ ž"},    // below 224: stay
        {"09 .,;-[]{}", "09 .,;-[]{}"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UpperCaseText(Ansi(c.Text)), Ansi(c.Upper)) << c.Text;
}

} // namespace
} // namespace zafirel::test
