/*
 * Turns index entries into plain search text. CleanIndexSearchText works in a fixed order:
 * asterisks, then an outer bracket pair, then the remaining square brackets, and last the
 * abbreviation in the first word, since a bracket left in front would keep that word from matching
 * the tables. SeeAlsoSearchText stands apart and strips a see-also item down to the name it refers
 * to.
 */
#include "pages/IndexSearchText.h"

#include "data/Texts.h"

#include <array>

namespace zafirel {

namespace {

// Both forms are upper case and without the dot, as WrittenOut compares them; singular and plural
// give the same singular word, so MM becomes Musculus too.
struct TAbbreviation {
    std::string_view Form1, Form2, Latin, English;
};

constexpr std::array<TAbbreviation, 8> AbbreviationTable{{
    {"A", "AA", "Arteria", "Artery"},
    {"ART", "ARTT", "Articulatio", "Articulation"},
    {"LIG", "LIGG", "Ligamentum", "Ligament"},
    {"M", "MM", "Musculus", "Muscle"},
    {"N", "NN", "Nervus", "Nerve"},
    {"PROC", "PROCC", "Processus", "Process"},
    {"R", "RR", "Ramus", "Ramus"},
    {"V", "VV", "Vena", "Vein"},
}};

struct TEnglishAbbreviation {
    std::string_view Abbreviation, Word;
};

// Consulted in language 3 only, after the table above (so its "ART" is
// never reached).
constexpr std::array<TEnglishAbbreviation, 35> EnglishAbbreviationTable{{
    {"ANT", "anterior"},       {"ART", "ramus"},          {"BR", "branch"},         {"BRR", "branches"},
    {"CAUD", "caudal"},        {"CRAN", "cranial"},       {"DIST", "distal"},       {"DIV", "division"},
    {"DIVV", "divisions"},     {"DORS", "dorsal"},        {"EXT", "external"},      {"EXTEN", "extensor"},
    {"FLEX", "flexor"},        {"INF", "inferior"},       {"INT", "internal"},      {"INTERMED", "intermediate"},
    {"INTEROSS", "interosseous"}, {"LAT", "lateral"},     {"LUMBR", "lumbrical"},   {"MED", "medial"},
    {"OBL", "oblique"},        {"POST", "posterior"},     {"PROT", "protuberance"}, {"PROX", "proximal"},
    {"SUP", "superior"},       {"SUPERF", "superficial"}, {"SURF", "surface"},      {"SUT", "suture"},
    {"TRANSV", "transverse"},  {"TUBERC", "tubercle"},    {"TUBEROS", "tuberosity"}, {"VAR", "variant"},
    {"VENT", "ventral"},       {"VERT", "vertebra"},      {"VERTT", "vertebrae"},
}};

constexpr int16_t kEnglishWords = 3;

// A leading "(" (or "[") goes, and with it a closing one at the end, or
// else the first one anywhere.
void DropOuterBracket(std::string& s, char open, char close)
{
    // Acts on a leading bracket only: "(A) b" becomes "A b", and "b (A)" stays as it is.
    if (s.empty() || s.front() != open)
        return;
    s.erase(0, 1);
    if (!s.empty() && s.back() == close)
        s.pop_back();
    else if (const size_t at = s.find(close); at != std::string::npos)
        s.erase(at, 1);
}

// Gives an empty view for a word it does not know; LAT is known in language 3 only.
std::string_view WrittenOut(std::string_view word, int16_t language)
{
    for (const TAbbreviation& a : AbbreviationTable)
        if (word == a.Form1 || word == a.Form2)
            return language == kEnglishWords ? a.English : a.Latin;
    if (language == kEnglishWords)
        for (const TEnglishAbbreviation& a : EnglishAbbreviationTable)
            if (word == a.Abbreviation)
                return a.Word;
    return {};
}

} // namespace

std::string CleanIndexSearchText(std::string_view text, int16_t language)
{
    std::string s(text);
    if (!s.empty() && s.front() == '*')
        s.clear();
    while (!s.empty() && s.back() == '*')
        s.pop_back();
    DropOuterBracket(s, '(', ')');
    DropOuterBracket(s, '[', ']');
    for (;;) {
        const size_t open = s.find('[');
        const size_t close = s.find(']');
        // A bracket without a partner stays in the text.
        if (open == std::string::npos || close == std::string::npos)
            break;
        if (open < close) {
            s.erase(open, close - open + 1);
        } else {
            // The later bracket goes first, so that the index of the earlier one still holds:
            // "a]b[c" becomes "abc".
            s.erase(open, 1);
            s.erase(close, 1);
        }
    }
    // Every dot of the first word, from its end: the part before it may be
    // an abbreviation.
    const size_t firstWord = std::min(s.find(' '), s.size());
    // k counts the characters up to and including the dot. In "A. carotis" k is 2, the word is
    // "A", and the replacement takes the dot along; an unknown word keeps its dot.
    for (size_t k = firstWord; k >= 1; --k) {
        if (k > s.size() || s[k - 1] != '.')
            continue;
        const std::string word = UpperCaseText(std::string_view(s).substr(0, k - 1));
        if (const std::string_view full = WrittenOut(word, language); !full.empty())
            s.replace(0, k, full);
    }
    return s;
}

std::string SeeAlsoSearchText(std::string_view item)
{
    std::string t;
    for (size_t i = 0; i < item.size(); ++i) {
        if (item[i] != '(') {
            t.push_back(item[i]);
            continue;
        }
        const size_t close = item.find(')', i);
        if (close == std::string_view::npos)
            break;
        i = close;
    }
    // Done after the brackets, so that a blank inside them does not count: "siehe(N. X) Nervus"
    // gives "Nervus". An item without a blank stays whole.
    if (const size_t blank = t.find(' '); blank != std::string::npos)
        t.erase(0, blank + 1);
    return t;
}

} // namespace zafirel
