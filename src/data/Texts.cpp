/*
 * Turns the text form of the string table into a map of Windows-1252 texts and serves single texts
 * from it. ParseStringTable goes line by line through ParseLine and Unescape and gives back a
 * table of its own; LoadText sees it only after SetStringTable has put it in the one shared table.
 * LoadText picks the entry by the current Language on each call, so a change of language needs no
 * new table. ReplacePlaceholder and UpperCaseText work on whatever text they are given.
 */
#include "data/Texts.h"

#include "data/AtlasLanguage.h"
#include "platform/kernel/Cp1252.h"

#include <algorithm>
#include <charconv>

namespace zafirel {

namespace {

constexpr int kEnglishOffset = 1000;

// The table is built on first use, so it exists even for a caller that runs during static
// initialisation.
StringTable& Table()
{
    static StringTable table;
    return table;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The escapes of the text form: \n, \t and \\; any other backslash stands
// for itself, so "\042" reaches LoadText as written.
std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash at the very end has no partner and is kept.
        if (c == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

struct ParsedLine {
    uint16_t Number = 0;
    std::string Text; // UTF-8, unescaped
};

// One line "number, blanks or TABs, "text"": the text runs to the last
// double quote. Gives the problem, or "" when the line was read.
std::string ParseLine(std::string_view line, ParsedLine& parsed)
{
    // Digits are counted by hand so that from_chars meets neither a sign nor blanks; an indented
    // number is therefore refused as "no text number".
    size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0) return "no text number";
    unsigned value = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + digits, value);
    // The error code covers numbers too large even for unsigned, the comparison those that would
    // not fit the 16-bit key.
    if (error != std::errc() || value > 0xFFFF) return "text number above 65535";
    size_t pos = digits;
    if (pos >= line.size() || !IsBlank(line[pos])) return "no TAB after the text number";
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] != '"') return "the text does not begin with a double quote";
    // Searching from the end lets a text hold bare quotes: 12 "say "hi"" gives say "hi". If the
    // opening quote is the only one, both positions are equal.
    size_t close = line.rfind('"');
    if (close == pos) return "the text does not end with a double quote";
    for (size_t k = close + 1; k < line.size(); ++k)
        if (!IsBlank(line[k])) return "characters after the closing double quote";
    parsed.Number = static_cast<uint16_t>(value);
    parsed.Text = Unescape(line.substr(pos + 1, close - pos - 1));
    return {};
}

} // namespace

StringTable ParseStringTable(std::string_view utf8, std::vector<StringTableProblem>* problems)
{
    auto report = [&](int line, std::string message) {
        if (problems) problems->push_back({line, std::move(message)});
    };
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());

    StringTable table;
    int lineNumber = 0;
    while (!utf8.empty()) {
        size_t eol = utf8.find('\n');
        std::string_view line = utf8.substr(0, eol);
        // The last line may lack a line feed; the whole rest is then taken, which also ends the
        // loop.
        utf8.remove_prefix(eol == std::string_view::npos ? utf8.size() : eol + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);

        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;

        ParsedLine parsed;
        if (std::string problem = ParseLine(line, parsed); !problem.empty()) {
            report(lineNumber, problem);
            continue;
        }
        // Plain ASCII is the same in both; what else does not come back
        // unchanged was not in the code page (or not UTF-8 at all).
        const bool ascii = std::none_of(parsed.Text.begin(), parsed.Text.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        std::string text = ascii ? std::string(parsed.Text) : kernel::Utf8ToCp1252(parsed.Text);
        // Here the text is only reported: it still goes into the table, with its replaced
        // characters.
        if (!ascii && kernel::Cp1252ToUtf8(text) != parsed.Text)
            report(lineNumber, "characters outside Windows-1252 in text " + std::to_string(parsed.Number));
        // emplace leaves an existing entry alone, which is what keeps the first text of a number.
        if (!table.emplace(parsed.Number, std::move(text)).second)
            report(lineNumber, "a second text " + std::to_string(parsed.Number));
    }
    return table;
}

void SetStringTable(StringTable table) { Table() = std::move(table); }

const StringTable& CurrentStringTable() { return Table(); }

std::string LoadText(int n)
{
    int id = Language == 1 ? n : n + kEnglishOffset;
    // The check must come before the cast, or 65,548 would wrap round to entry 12.
    if (id < 0 || id > 0xFFFF) return {};
    auto found = Table().find(static_cast<uint16_t>(id));
    if (found == Table().end()) return {};

    // The cut comes before the quotes are put in, so each "\042" counts as four characters: a
    // longer text with two of them in its first 255 comes out 249 long.
    std::string text = found->second.substr(0, kMaxTextLength);
    constexpr std::string_view kQuote = "\\042";
    for (size_t at = text.find(kQuote); at != std::string::npos; at = text.find(kQuote, at + 1))
        text.replace(at, kQuote.size(), 1, '"');
    return text;
}

void ReplacePlaceholder(std::string& text, int n, std::string_view value)
{
    // The value goes in as it is, so a "%2" inside it can be met by a later call for 2.
    std::string placeholder = "%" + std::to_string(n);
    size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

std::string UpperCaseText(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // The unsigned code is needed because char may be signed, and codes from 224 would then
        // compare as negative. For example 228 becomes 196, while 223 stays.
        auto code = static_cast<uint8_t>(c);
        if (code >= 'a' && code <= 'z')
            c = static_cast<char>(code - 32);
        else if (code >= 224)
            c = static_cast<char>(code & ~32);
    }
    return out;
}

} // namespace zafirel
